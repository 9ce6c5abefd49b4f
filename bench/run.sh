#!/usr/bin/env bash
# Builds the benchmarks (release) and prints one table: the CPU time of every benchmark with its
# allocation counts, then the side-by-side ratios the performance targets are stated in.
# Arguments go to the benchmark binary, e.g. --benchmark_filter=BM_Tick.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target zwackel_bench >/dev/null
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
    ratio("frame on the software renderer, tinted cells", "BM_Frame/layers:0", "BM_Frame/layers:2")
    ratio("frame on the software renderer, grid picture", "BM_Frame/layers:0", "BM_Frame/layers:1")
  }'
