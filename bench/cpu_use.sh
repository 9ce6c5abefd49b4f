#!/usr/bin/env bash
# How much processor time the game takes while a player looks at it: it runs under a virtual X
# server for SECONDS on the title screen, SECONDS in a new game standing still and SECONDS walking,
# and prints the share of one core each phase used (user + system time from /proc/PID/stat over
# wall time). Not a test: the figures depend on the machine and on what else runs on it.
#   bench/cpu_use.sh [GAME [SECONDS]]     (from the repository root; GAME defaults to build/zwackel)
# A GAME ending in .exe runs under wine in the Windows build's prefix (build-windows/wine-run, made
# by its tests; WINE_RUN names another). SDL_RENDER_DRIVER passes through, as to any run.
# The game starts as a player who has seen the help card, so that it does not open by itself.
# Needs: xvfb xdotool x11-utils imagemagick. XVFB_SCREEN (default 640x640x24) sets the virtual screen.
set -euo pipefail
game=${1:-build/zwackel}
seconds=${2:-20}
screen=${XVFB_SCREEN:-640x640x24}
[ -e "$game" ] || { echo "cpu_use: $game not found; build first" >&2; exit 2; }
source "$(dirname "$0")/game_on_screen.sh"
run=()
home=$(mktemp -d)
if [[ $game == *.exe ]]; then
  run=("${WINE_RUN:-build-windows/wine-run}")
  card_seen_in_prefix "$(sed -n "s/^export WINEPREFIX='\([^']*\)'.*/\1/p" "${run[0]}")"
else
  card_seen_in "$home/zwackel"
  export XDG_CONFIG_HOME=$home
fi

start_virtual_screen "$screen"

# Wine starts the Windows program in the process it was started as.
"${run[@]}" "$game" --mute >/dev/null 2>&1 &
pid=$!
stop() {
  if kill $pid 2>/dev/null; then sleep 0.3; fi
  kill -9 $pid 2>/dev/null || true
  kill $virtual_screen 2>/dev/null || true
  rm -rf "$home"
}
trap stop EXIT
wait_for_window $pid cpu_use

ticks_per_second=$(getconf CLK_TCK)
# User plus system time of the game so far, in clock ticks (fields 14 and 15 of its stat line;
# the name in field 2 has no spaces here).
cpu_ticks() { awk '{ print $14 + $15 }' /proc/$pid/stat; }
now_ms() { date +%s%3N; }

# Prints the share of one core the game used over the next $seconds seconds.
measure() {
  local label=$1 ticks0 ticks1 ms0 ms1
  sleep 2  # let the phase settle
  ticks0=$(cpu_ticks) ms0=$(now_ms)
  sleep "$seconds"
  ticks1=$(cpu_ticks) ms1=$(now_ms)
  kill -0 $pid || { echo "cpu_use: the game ended early" >&2; exit 1; }
  awk -v t=$((ticks1 - ticks0)) -v hz="$ticks_per_second" -v ms=$((ms1 - ms0)) -v l="$label" \
    'BEGIN { printf "%-22s %5.1f %% of one core\n", l, 100 * t / hz / (ms / 1000) }'
}

echo "cpu_use: $game (renderer ${SDL_RENDER_DRIVER:-default}), $seconds s per phase, Xvfb $screen, load average $(cut -d' ' -f1-3 /proc/loadavg)"
measure "title screen"
# Held for a moment, as a finger would: the game asks whether Enter is held, and a press and release
# sent at once may both be read before it asks (older builds then missed it).
xdotool keydown --window "$window" Return
sleep 0.2
xdotool keyup --window "$window" Return
sleep 1
# The title screen's dark red backdrop fills the bottom-left corner; a game shows no such red.
if import -window "$window" -crop 1x1+2+590 -depth 8 txt:- 2>/dev/null | grep -q '#A90000'; then
  echo "cpu_use: Enter did not start a game" >&2
  exit 1
fi
measure "game, standing still"
# South: from the start in the top-left corner, east is a wall.
xdotool keydown --window "$window" s
measure "game, walking"
xdotool keyup --window "$window" s
