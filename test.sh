#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, optimised and under
# AddressSanitizer + UndefinedBehaviorSanitizer, and gives each fuzz target a short run; then the
# browser build and its tests in headless chromium, and the Windows build and its tests under
# wine, where their tools are installed (tools/setup.sh web, tools/setup.sh windows; CI installs
# them).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
status=0
for preset in release asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
web=false
if tools/setup.sh --have web; then
  web=true
  ./web.sh
else
  echo "zwackel: no browser tests: their tools are missing (install them with: tools/setup.sh web)"
fi
windows=false
if tools/setup.sh --have windows; then
  windows=true
  ./windows.sh
else
  echo "zwackel: no Windows tests: their tools are missing (install them with: tools/setup.sh windows)"
fi
# A build that lost its tests (GoogleTest not found) fails here instead of passing empty.
ctest --preset release -j2 --no-tests=error || status=1
ctest --preset asan -j2 --no-tests=error || status=1
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz -j2 --no-tests=error || status=1
if $web; then
  ctest --preset web || status=1
fi
if $windows; then
  ctest --preset windows --no-tests=error || status=1
fi
exit $status
