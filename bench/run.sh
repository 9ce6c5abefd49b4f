#!/usr/bin/env bash
# Builds the benchmarks (release) and prints one table: the CPU time of every benchmark with its
# allocation counts, then the side-by-side ratios the performance targets are stated in, then the
# instructions of a game frame, a title screen frame and a tick at Normal as callgrind counts them
# (skipped without valgrind, or with ZW_COUNTS=0; they take a few minutes).
# Arguments go to the benchmark binary, e.g. --benchmark_filter=BM_Tick.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target zwackel_bench zwackel-sim >/dev/null
echo "$(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
build/bench/zwackel_bench --benchmark_format=csv "$@" 2>/dev/null | awk -F, '
  function unquote(s) { gsub(/"/, "", s); return s }
  function micros(t, unit) {
    return unit == "ns" ? t / 1000 : unit == "ms" ? t * 1000 : unit == "s" ? t * 1e6 : t
  }
  /^name,/ { for (i = 1; i <= NF; i++) col[unquote($i)] = i; next }
  !("name" in col) { next }
  {
    name = unquote($col["name"])
    cpu[name] = micros($col["cpu_time"], $col["time_unit"])
    order[++n] = name
    label[name] = unquote($col["label"])
    allocs[name] = ("allocs" in col) ? $col["allocs"] : ""
    born[name] = ("new_actors" in col) ? $col["new_actors"] : ""
  }
  function ratio(what, slow, fast) {
    if ((slow in cpu) && (fast in cpu) && cpu[fast] > 0)
      printf "| %s | %.1f x |\n", what, cpu[slow] / cpu[fast]
  }
  END {
    print "| benchmark | variant | CPU time (us) | allocations / iteration | new actors / iteration |"
    print "|---|---|---:|---:|---:|"
    for (i = 1; i <= n; i++) {
      k = order[i]
      printf "| %s | %s | %.1f | %s | %s |\n", k, label[k], cpu[k], allocs[k], born[k]
    }
    print ""
    print "| side by side | brute force (or tile by tile) / grid (or the faster way) |"
    print "|---|---:|"
    ratio("tick, Normal", "BM_Tick/brute:1/persons:100", "BM_Tick/brute:0/persons:100")
    ratio("tick, 10,000 villagers", "BM_Tick/brute:1/persons:10000/iterations:5",
          "BM_Tick/brute:0/persons:10000/iterations:5")
    split("100 300 1000 3000 10000", sizes, " ")
    for (s = 1; s <= 5; s++)
      ratio("interaction pass, " sizes[s] " villagers", "BM_InteractActors/brute:1/persons:" sizes[s],
            "BM_InteractActors/brute:0/persons:" sizes[s])
    ratio("frame on the software renderer, in memory", "BM_Frame/drawing:0", "BM_Frame/drawing:2")
    ratio("frame on the software renderer, grid picture", "BM_Frame/drawing:0", "BM_Frame/drawing:1")
  }'

[ "${ZW_COUNTS:-1}" != 0 ] && command -v valgrind >/dev/null || exit 0
counts=$(mktemp -d)
trap 'rm -rf "$counts"' EXIT
# The instructions callgrind counted in FILE, and how often FUNCTION was called: the calls listed
# above the line that names FUNCTION itself in the callers' tree.
total() { callgrind_annotate "$1" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
calls() {
  callgrind_annotate --threshold=100 --tree=caller "$1" | awk -v f="$2" '
    /^ *$/ { n = 0; next }
    /<.*\([0-9,]+x\)/ { match($0, /\([0-9,]+x\)/); c = substr($0, RSTART + 1, RLENGTH - 3)
                         gsub(",", "", c); n += c; next }
    /\*/ && index($0, f) { print n; exit }'
}
# Instructions per call of FUNCTION while the benchmark FILTER runs.
per_call() {
  local out="$counts/${1//[^A-Za-z0-9]/_}.out"
  SDL_VIDEODRIVER=dummy valgrind --tool=callgrind --callgrind-out-file="$out" \
    --collect-atstart=no "--toggle-collect=$2" build/bench/zwackel_bench \
    --benchmark_filter="$1" --benchmark_min_time=0.3 >/dev/null 2>&1
  echo $(( $(total "$out") / $(calls "$out" "$2") ))
}
valgrind --tool=callgrind --callgrind-out-file="$counts/tick.out" \
  build/zwackel-sim --quiet --ticks 1200 --seed 5 >/dev/null 2>&1
# The ticks alone: a run of one tick more, less a run of one tick (the start and the first tick).
for ticks in 1 1201; do
  valgrind --tool=callgrind --callgrind-out-file="$counts/ticks$ticks.out" \
    build/zwackel-sim --quiet --ticks $ticks --seed 5 >/dev/null 2>&1
done
echo
echo "| instructions (callgrind) | count |"
echo "|---|---:|"
echo "| game frame, 600 x 600, in memory (BM_Frame/drawing:2, runTick) | $(per_call 'BM_Frame/drawing:2' 'zw::runTick(zw::Game&)') |"
echo "| title screen frame, drawn and shown (BM_TitleFrame, App::step) | $(per_call BM_TitleFrame 'zw::App::step()') |"
echo "| tick at Normal (zwackel-sim --ticks 1200 --seed 5, whole run / 1200) | $(( $(total "$counts/tick.out") / 1200 )) |"
echo "| tick at Normal, the ticks alone (--ticks 1201 minus --ticks 1, / 1200) | $(( ($(total "$counts/ticks1201.out") - $(total "$counts/ticks1.out")) / 1200 )) |"
