# Sourced by the bench scripts that watch the game on a virtual X server (bash): starting the
# server, finding the game's window, and a wine prefix whose player has seen the help card.

# start_virtual_screen SIZE: Xvfb (SIZE as 640x640x24) on a free display; sets DISPLAY and
# virtual_screen, the server's process.
start_virtual_screen() {
  local n
  for n in $(seq 150 199); do [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break; done
  Xvfb :$n -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  virtual_screen=$!
  export DISPLAY=:$n
  for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# wait_for_window PID WHO: sets window to the first window of process PID, waiting up to 30 s;
# without one, WHO says so and the script ends.
wait_for_window() {
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --pid "$1" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "$2: no game window appeared" >&2; exit 1; }
}

# card_seen_in FOLDER: the settings the game finds in FOLDER say the player has seen the help
# card, so that the game does not open it by itself.
card_seen_in() {
  mkdir -p "$1"
  printf 'zwackel-settings 1\nhelp-seen on\n' >"$1/settings.txt"
}

# card_seen_in_prefix PREFIX: the same for every user of a wine prefix.
card_seen_in_prefix() {
  local roaming
  for roaming in "$1"/drive_c/users/*/AppData/Roaming; do
    [ "${roaming#*/users/Public/}" = "$roaming" ] || continue
    card_seen_in "$roaming/Zwackel/Zwackel"
  done
}
