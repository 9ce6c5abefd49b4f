#!/usr/bin/env bash
# Rewrites the golden traces under tests/golden/ with the current rules. Run it only when a change
# of the game's behaviour is intended, then review `git diff --stat tests/golden` before committing.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target zwackel-sim
while read -r name args; do
  case "$name" in '' | '#'*) continue ;; esac
  # The arguments are split into words on purpose.
  # shellcheck disable=SC2086
  build/zwackel-sim $args --trace "tests/golden/$name.jsonl" --quiet
  echo "wrote tests/golden/$name.jsonl ($(wc -c <"tests/golden/$name.jsonl") bytes)"
done <tests/golden/runs.txt
