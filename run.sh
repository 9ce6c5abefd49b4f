#!/usr/bin/env bash
# Installs what the game needs, builds the game alone (release) and starts it; arguments go to
# the game (./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh game
cmake --preset release >/dev/null
cmake --build --preset release --target zwackel
exec build/zwackel "$@"
