#!/usr/bin/env bash
# Builds the rules' benchmarks in Release and runs them. Times are reported as ratios to Calc's,
# measured in the same run; fails when Calc, a payoff or the house's choice allocates.
# Extra arguments go to the benchmark program, e.g. --benchmark_min_time=0.01 for a quick run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh benchmarks
build=build/bench
cmake -S . -B "$build" -G Ninja -DPILVO_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_BUILD_TYPE=Release -DPILVO_BUILD_UI=OFF \
    -DBUILD_TESTING=OFF -DPILVO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target rules_bench
csv="$build/rules_bench.csv"
"$build/bench/rules_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$csv" --benchmark_out_format=csv "$@"

# The medians, each as a multiple of Calc's median CPU time, with the allocations per iteration.
awk -F, '
  $1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    order[++n] = name; cpu[name] = $4; allocs[name] = $NF
  }
  END {
    if (!("BM_Calc" in cpu) || cpu["BM_Calc"] <= 0) { print "no median for BM_Calc"; exit 1 }
    printf "\n%-32s %14s %10s\n", "benchmark (median CPU time)", "x BM_Calc", "allocs"
    bad = 0
    for (i = 1; i <= n; ++i) {
      name = order[i]
      printf "%-32s %14.2f %10.2f\n", name, cpu[name] / cpu["BM_Calc"], allocs[name]
      if (name ~ /^BM_(Calc|GetPayoff|GetExpPayoff|EvaluateOptions)/ && allocs[name] >= 0.5) {
        print "  " name " allocates on its hot path"; bad = 1
      }
    }
    exit bad
  }' "$csv"
