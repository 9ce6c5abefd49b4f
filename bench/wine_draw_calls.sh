#!/usr/bin/env bash
# How many draw calls a frame the Windows build hands Direct3D 9 under wine: the game runs under a
# virtual X server with wine's d3d9 trace channel on, SECONDS on the title screen and SECONDS in a
# new game, and for each phase the Direct3D draw calls (DrawPrimitive and its kin) are divided by
# the frames presented (Present). Not a test: a figure for the notes.
#   bench/wine_draw_calls.sh [GAME.exe [SECONDS]]   (from the repository root; GAME defaults to
#                                                     build-windows/zwackel.exe)
# Runs in the Windows build's wine prefix (build-windows/wine, made by its tests), as a player who
# has seen the help card. Needs: xvfb xdotool wine64.
set -euo pipefail
game=${1:-build-windows/zwackel.exe}
seconds=${2:-5}
[ -e "$game" ] || { echo "wine_draw_calls: $game not found; build first" >&2; exit 2; }
prefix=$PWD/build-windows/wine
[ -d "$prefix/drive_c" ] || { echo "wine_draw_calls: no wine prefix; run the Windows tests first" >&2; exit 2; }
for roaming in "$prefix"/drive_c/users/*/AppData/Roaming; do
  [ "${roaming#*/users/Public/}" = "$roaming" ] || continue
  mkdir -p "$roaming/Zwackel/Zwackel"
  printf 'zwackel-settings 1\nhelp-seen on\n' >"$roaming/Zwackel/Zwackel/settings.txt"
done

for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
Xvfb :$n -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:$n
log=$(mktemp)
mkdir -p "$prefix-home"
HOME=$prefix-home WINEPREFIX=$prefix WINEDEBUG=trace+d3d9 \
  WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d' \
  /usr/lib/wine/wine64 "$game" --mute >/dev/null 2>"$log" &
pid=$!
stop() {
  if kill $pid 2>/dev/null; then sleep 0.3; fi
  kill -9 $pid 2>/dev/null || true
  kill $xvfb 2>/dev/null || true
  rm -f "$log"
}
trap stop EXIT
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --pid $pid 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "wine_draw_calls: no game window appeared" >&2; exit 1; }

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
