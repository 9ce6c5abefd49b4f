#!/usr/bin/env bash
# How many draw calls a frame the Windows build hands Direct3D 9 under wine: the game runs under a
# virtual X server with wine's d3d9 trace channel on, SECONDS on the title screen and SECONDS in a
# new game, and for each phase the Direct3D draw calls (DrawPrimitive and its kin) are divided by
# the frames presented (Present). Not a test: a figure for the notes.
#   bench/wine_draw_calls.sh [GAME.exe [SECONDS]]   (from the repository root; GAME defaults to
#                                                     build-windows/zwackel.exe)
# Runs in the Windows build's wine prefix (build-windows/wine, made by its tests), as a player who
# has seen the help card. Where OpenGL names a software rasterizer (as under Xvfb) the game shows
# its frames with SDL's software renderer and Direct3D counts nothing: SDL_RENDER_DRIVER=direct3d
# asks for Direct3D. Needs: xvfb xdotool x11-utils wine64.
set -euo pipefail
game=${1:-build-windows/zwackel.exe}
seconds=${2:-5}
[ -e "$game" ] || { echo "wine_draw_calls: $game not found; build first" >&2; exit 2; }
prefix=$PWD/build-windows/wine
[ -d "$prefix/drive_c" ] || { echo "wine_draw_calls: no wine prefix; run the Windows tests first" >&2; exit 2; }
source "$(dirname "$0")/game_on_screen.sh"
card_seen_in_prefix "$prefix"

start_virtual_screen 800x700x24
log=$(mktemp)
mkdir -p "$prefix-home"
HOME=$prefix-home WINEPREFIX=$prefix WINEDEBUG=trace+d3d9 \
  WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' \
  /usr/lib/wine/wine64 "$game" --mute >/dev/null 2>"$log" &
pid=$!
stop() {
  if kill $pid 2>/dev/null; then sleep 0.3; fi
  kill -9 $pid 2>/dev/null || true
  kill $virtual_screen 2>/dev/null || true
  rm -f "$log"
}
trap stop EXIT
wait_for_window $pid wine_draw_calls

# Prints the draw calls a frame over the next $seconds seconds, from the trace's new lines.
measure() {
  local label=$1 from to
  sleep 2
  from=$(wc -l <"$log")
  sleep "$seconds"
  to=$(wc -l <"$log")
  sed -n "$((from + 1)),${to}p" "$log" | awk -v l="$label" '
    /d3d9_device_(DrawPrimitive|DrawIndexedPrimitive|DrawPrimitiveUP|DrawIndexedPrimitiveUP) / { draws++ }
    /d3d9_device_Present / { frames++ }
    /d3d9_device_Reset / { resets++ }
    END { printf "%-14s %6d frames, %8.1f draw calls a frame, %d device resets\n", l, frames,
          frames ? draws / frames : 0, resets }'
}

echo "wine_draw_calls: $game, $seconds s per phase"
measure "title screen"
xdotool keydown --window "$window" Return
sleep 0.2
xdotool keyup --window "$window" Return
measure "game"
echo "device resets in the whole run (start, Enter): $(grep -c 'd3d9_device_Reset ' "$log" || true)"
