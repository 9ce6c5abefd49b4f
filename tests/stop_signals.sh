#!/bin/sh
# The game ended from outside while it records, on the title screen: SIGTERM, SIGINT and SIGHUP
# end it cleanly (it dies of the signal, the recording gets its end line and plays back whole);
# SIGKILL leaves a recording that plays as a cut one, up to where it was.
# Called as: stop_signals.sh GAME SIM MAP WORK
set -u
game=$1 sim=$2 map=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
for case in TERM:15 INT:2 HUP:1 KILL:9; do
  signal=${case%:*} number=${case#*:}
  file="$work/$signal.zwrec"
  "$game" --record "$file" 2>"$work/$signal.err" &
  pid=$!
  sleep 2
  kill -s "$signal" "$pid"
  wait "$pid"
  got=$?
  expected=$((128 + number))
  if [ "$got" -ne "$expected" ]; then
    echo "SIG$signal: exit status $got, expected $expected ($(cat "$work/$signal.err"))"
    status=1
  fi
  "$sim" --map "$map" --play "$file" --quiet 2>"$work/$signal.play"
  played=$?
  if [ "$signal" = KILL ]; then
    want=3  # cut: no end line, everything up to the kill plays
    grep -q "cut after tick 0" "$work/$signal.play" || { echo "SIGKILL: $(cat "$work/$signal.play")"; status=1; }
  else
    want=0
    tail -n 1 "$file" | grep -q '^end ticks=0 fingerprint=' || { echo "SIG$signal: no end line"; status=1; }
  fi
  if [ "$played" -ne "$want" ]; then
    echo "SIG$signal: the recording played with status $played, expected $want: $(cat "$work/$signal.play")"
    status=1
  fi
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
