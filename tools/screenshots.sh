#!/usr/bin/env bash
# Makes the README's pictures with the simulator, no display needed: the title screen, noon of the
# first day (tick 450) and its night (tick 1000), after the Player walked south-east for 120 ticks
# from the start in the corner. The same seed and keys give the same pictures every time.
#   tools/screenshots.sh [OUTDIR]   (default docs/screenshots; SIM names another zwackel-sim)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sim=${SIM:-$root/build/zwackel-sim}
out=${1:-$root/docs/screenshots}
[ -x "$sim" ] || { echo "screenshots: $sim not found; build first" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

keys=$(mktemp)
trap 'rm -f "$keys"' EXIT
for _ in $(seq 1 120); do echo "S D"; done >"$keys"

# The repository's own data, whatever else the simulator might find.
"$sim" --data "$root/res" --quiet --seed 1 --ticks 1000 --keys "$keys" \
  --shot "title:$out/title.png" --shot "450:$out/day.png" --shot "1000:$out/night.png"
echo "screenshots: $out/title.png $out/day.png $out/night.png"
