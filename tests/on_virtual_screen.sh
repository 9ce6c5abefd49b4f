#!/bin/sh
# on_virtual_screen.sh COMMAND...: runs the command with DISPLAY on a virtual X server of its own
# (Xvfb on a free display number, 800 x 700, ended afterwards), and exits with its status.
set -u
read_end=$(mktemp -u)
mkfifo "$read_end"
Xvfb -displayfd 3 -screen 0 800x700x24 -nolisten tcp 3>"$read_end" 2>/dev/null &
server=$!
display=$(head -n 1 "$read_end")
rm -f "$read_end"
[ -n "$display" ] || { echo "on_virtual_screen: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$display "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
