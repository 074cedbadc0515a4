#!/usr/bin/env bash
# Runs clang-tidy with the committed .clang-tidy over our own sources (game/, ui/, main.cpp), using
# the compile commands of a clang configure; exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh window clang-14 clang-tidy-14

build=build/tidy
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DPILVO_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_BUILD_TYPE=Debug \
    -DBUILD_TESTING=OFF -DPILVO_BUILD_BENCHMARKS=OFF -DCMAKE_AUTOGEN_ORIGIN_DEPENDS=OFF >/dev/null
# The window's sources include what moc generates, so generate it (no compiling needed).
autogen=$(ninja -C "$build" -t targets all | sed -n 's/^\([A-Za-z0-9_.-]*_autogen\): phony$/\1/p')
[[ -z "$autogen" ]] || cmake --build "$build" --target $autogen >/dev/null

here=$(pwd)
run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet "^$here/(game|ui)/[^/]*\.cpp$" "^$here/main\.cpp$" \
    2>&1 | sed 's/\x1b\[[0-9;]*m//g' > "$build/tidy.log" ||
  { grep -E -A3 'error:|warning:' "$build/tidy.log"; echo "clang-tidy has findings"; exit 1; }
echo "clang-tidy: no findings in $(grep -c '^clang-tidy-14' "$build/tidy.log") files"
