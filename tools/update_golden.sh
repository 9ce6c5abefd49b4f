#!/usr/bin/env bash
# Rewrites the golden traces and the golden recording under tests/golden/ with the current rules.
# Run it only when a change of the game's behaviour (or its version) is intended, then review
# `git diff --stat tests/golden` before committing.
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
# The golden recording: the scripted session of the recording tests, as the game records it.
cmake --build --preset release --target zwackel_tests
ZW_WRITE_GOLDEN_RECORDING=1 build/tests/zwackel_tests \
  --gtest_filter=RecordingTest.TheGoldenRecordingIsWhatTheSessionRecordsToday >/dev/null
echo "wrote tests/golden/session.zwrec ($(wc -c <tests/golden/session.zwrec) bytes)"
