#!/usr/bin/env bash
# Makes the README's pictures with the simulator, no display needed: the title screen, then one
# day of a game after the Player walked south-east for 100 ticks from the start in the corner, to
# where the Zwackel of seed 34 is in sight: noon (tick 450, day clock 90), dusk (tick 850, clock
# 170), the darkest moment (tick 900, clock 180), the night (tick 1000, clock 200) and its
# brightest end (tick 1200, clock 240). The same seed and keys give the same pictures every time.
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
for _ in $(seq 1 100); do echo "S D"; done >"$keys"

# The repository's own data, whatever else the simulator might find.
"$sim" --data "$root/res" --quiet --seed 34 --ticks 1200 --keys "$keys" \
  --shot "title:$out/title.png" --shot "450:$out/day.png" --shot "850:$out/dusk.png" \
  --shot "900:$out/darkest-night.png" --shot "1000:$out/night.png" \
  --shot "1200:$out/brightest-night.png"
echo "screenshots: $out/title.png $out/day.png $out/dusk.png $out/darkest-night.png" \
  "$out/night.png $out/brightest-night.png"
