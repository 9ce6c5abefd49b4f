#!/usr/bin/env bash
# Soak run: the simulator at every difficulty preset for TICKS ticks each (default 1,000,000),
# printing each run's peak resident memory and ticks per second. Not part of ./test.sh; builds
# the release preset first. Usage: bench/soak.sh [TICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-1000000}
if [ ! -x /usr/bin/time ]; then
  echo "zwackel: bench/soak.sh needs /usr/bin/time (Debian package 'time')" >&2
  exit 1
fi
cmake --preset release >/dev/null
cmake --build --preset release --target zwackel-sim >/dev/null
printf '%-7s %12s %14s %16s\n' preset ticks peak_rss_kb ticks_per_second
for preset in 1 2 3 4 5; do
  stats=$(mktemp)
  summary=$(/usr/bin/time -f %M -o "$stats" build/zwackel-sim --preset "$preset" --seed 1 \
              --ticks "$ticks")
  rate=$(sed -n 's/.*ticks_per_second=\([0-9.]*\).*/\1/p' <<<"$summary")
  printf '%-7s %12s %14s %16s\n' "$preset" "$ticks" "$(tail -n 1 "$stats")" "$rate"
  rm -f "$stats"
done
