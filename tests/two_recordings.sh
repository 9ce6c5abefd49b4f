#!/bin/sh
# Two copies of the game recording into one file: the second is refused in one line, with status
# 1, before its window opens; the first records on, and its recording plays whole.
# Called as: two_recordings.sh GAME SIM MAP WORK
set -u
game=$1 sim=$2 map=$3 work=$4
rm -rf "$work" && mkdir -p "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
file="$work/same.zwrec"
"$game" --record "$file" 2>"$work/first.err" &
first=$!
# The first copy records once its game has started up: the header is there.
for _ in $(seq 1 100); do grep -q '^startup ' "$file" 2>/dev/null && break; sleep 0.1; done
status=0
# Given 30 s: a copy let in would play on until stopped.
timeout -s TERM 30 "$game" --record "$file" 2>"$work/second.err"
got=$?
expected="zwackel: cannot write recording $file: another copy of the game is recording into it"
if [ "$got" -ne 1 ] || [ "$(cat "$work/second.err")" != "$expected" ]; then
  echo "the second copy: status $got, standard error [$(cat "$work/second.err")]"
  status=1
fi
kill -s TERM "$first"
wait "$first"
got=$?
[ "$got" -eq 143 ] || { echo "the first copy: status $got ($(cat "$work/first.err"))"; status=1; }
"$sim" --map "$map" --play "$file" --quiet 2>"$work/play.err" ||
  { echo "the first copy's recording: $(cat "$work/play.err")"; status=1; }
[ $status -eq 0 ] && rm -rf "$work"
exit $status
