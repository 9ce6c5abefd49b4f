#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60), one after the other, keeping what each
# learns in build-fuzz/corpus/<target> for the next run. A finding is saved as
# build-fuzz/findings/<target>/crash-... (or leak-, timeout-, oom-); shrink it with
#   build-fuzz/tests/fuzz/fuzz_<target> -minimize_crash=1 -runs=10000 FILE
# and commit the result under tests/fuzz/regressions/<target>/, where the regular tests replay it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++-14 >/dev/null; then
  echo "zwackel: fuzzing needs clang++-14 (tools/setup.sh installs it)" >&2
  exit 1
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
status=0
while read -r name fuzzer max_len; do
  corpus=build-fuzz/corpus/$name
  findings=build-fuzz/findings/$name
  mkdir -p "$corpus" "$findings"
  echo "== $name: $seconds s"
  if ! "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" \
      -dict="tests/fuzz/dictionaries/$name.dict" -artifact_prefix="$findings/" \
      -print_final_stats=1 "$corpus" "tests/fuzz/corpus/$name" 2>"build-fuzz/$name.log"; then
    echo "   FINDING: see $findings and build-fuzz/$name.log"
    status=1
  fi
  grep -E "^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)" \
    "build-fuzz/$name.log" | sed 's/^/   /'
  grep -E "^#[0-9]+ +DONE" "build-fuzz/$name.log" | sed 's/^/   /' || true
done < build-fuzz/fuzzers.txt
exit $status
