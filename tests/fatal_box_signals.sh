#!/bin/sh
# A fatal error's message box on a virtual X server (the game stopped by a missing sound file):
# SIGTERM while it is shown closes it and ends the game as SIGTERM does (status 143); a game
# killed outright (SIGKILL) takes its box with it instead of leaving it on the screen.
# Called as: fatal_box_signals.sh GAME DATA WORK
set -u
game=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
cp -r "$data" "$work/data" && rm "$work/data/sfx/win.wav" || exit 1
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(cat "$work/display")
export DISPLAY SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
# alive PID: the process runs (a dead one its parent has not reaped yet does not count)
alive() { state=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${state#Z}" = "$state" ]; }
status=0
for signal in TERM KILL; do
  "$game" --data "$work/data" 2>"$work/$signal.err" &
  pid=$!
  box=""
  for _ in $(seq 1 100); do
    box=$(pgrep -P "$pid" | head -n 1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  sleep 1
  if [ -z "$box" ] || ! alive "$box"; then
    echo "SIG$signal: no message box was shown ($(cat "$work/$signal.err"))"
    status=1
    wait "$pid"
    continue
  fi
  kill -s "$signal" "$pid"
  for _ in $(seq 1 100); do alive "$pid" || break; sleep 0.1; done
  if alive "$pid"; then
    echo "SIG$signal: the game still waits for its box 10 s after the signal"
    status=1
    kill -9 "$pid"
  fi
  wait "$pid"
  got=$?
  if [ "$signal" = TERM ] && [ "$got" -ne 143 ]; then
    echo "SIGTERM: exit status $got, expected 143"
    status=1
  fi
  for _ in $(seq 1 50); do alive "$box" || break; sleep 0.1; done
  if alive "$box"; then
    echo "SIG$signal: the box outlived the game"
    status=1
    kill -9 "$box"
  fi
  grep -q "sfx/win.wav: No such file or directory" "$work/$signal.err" ||
    { echo "SIG$signal: standard error: $(cat "$work/$signal.err")"; status=1; }
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
