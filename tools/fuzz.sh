#!/usr/bin/env bash
# Builds the fuzz targets with clang under address and undefined-behaviour sanitizers and runs each
# for a bounded time on a copy of its committed corpus. Exits non-zero when a run finds a fault;
# the input that shows it is left in build/fuzz/artifacts/.
# FUZZ_SECONDS sets each target's time (default 60); FUZZ_TARGETS picks the targets (all three).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh cmake ninja-build clang-14 libclang-rt-14-dev

build=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DPILVO_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS=-O1 -DPILVO_BUILD_FUZZERS=ON -DPILVO_BUILD_UI=OFF -DBUILD_TESTING=OFF \
    -DPILVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build"

seconds=${FUZZ_SECONDS:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"
for target in ${FUZZ_TARGETS:-spin_field_fuzz sheet_play_fuzz saved_game_fuzz}; do
  cp -r "fuzz/corpus/$target" "$work/$target"
  dict=()
  [[ -f "fuzz/${target%_fuzz}.dict" ]] && dict=("-dict=fuzz/${target%_fuzz}.dict")
  echo "== $target for ${seconds}s"
  "$build/fuzz/$target" "$work/$target" "${dict[@]}" -max_total_time="$seconds" \
      -runs=50000000 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" 2>"$work/$target.log" ||
    { tail -40 "$work/$target.log"; echo "$target found a fault"; exit 1; }
  grep -E '^(stat::number_of_executed_units|stat::new_units_added|Done)' "$work/$target.log" || true
done
echo "fuzzing found no fault"
