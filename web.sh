#!/usr/bin/env bash
# Builds the browser version of the game and prints the path of its page, build-web/zwackel.html.
#   ./web.sh                 installs what is missing (tools/setup.sh web), builds
#   ./web.sh --serve [PORT]  also serves it on 127.0.0.1 (port 8080 unless given) until stopped
# The page needs a web server (a page opened from a file may not load its parts).
set -euo pipefail
cd "$(dirname "$0")"
serve=false
case "${1:-}" in
  "") ;;
  --serve) serve=true ;;
  *) echo "usage: ./web.sh [--serve [PORT]]" >&2; exit 2 ;;
esac
tools/setup.sh web
# The desktop build decodes the sheets for the page (export_sheets) and gives the browser tests
# the simulator and the desktop's title frame.
cmake --preset release >/dev/null
cmake --build --preset release --target export_sheets zwackel-sim desktop_title
cmake --preset web >/dev/null
cmake --build --preset web
echo "$PWD/build-web/zwackel.html"
if $serve; then
  exec node tools/web/serve.mjs build-web "${2:-8080}"
fi
