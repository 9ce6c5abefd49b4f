#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, optimised and under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
status=0
for preset in release asan; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
ctest --preset release -j2 || status=1
ctest --preset asan -j2 || status=1
exit $status
