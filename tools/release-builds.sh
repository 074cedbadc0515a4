#!/usr/bin/env bash
# Builds the game as a distribution packager does: CMAKE_BUILD_TYPE=Release and the project's
# defaults otherwise (warnings are not errors), with GCC and with clang, once without the tests
# (-DBUILD_TESTING=OFF) and once with them, which are then run. Each build is timed and its
# compiler warnings are counted. Exits non-zero when a build or a test fails.
# Usage: tools/release-builds.sh [gcc] [clang]   (both when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh window tests packaging clang-14

compilers=("$@")
((${#compilers[@]})) || compilers=(gcc clang)
status=0
for compiler in "${compilers[@]}"; do
  case $compiler in
    gcc) env=(CC=gcc CXX=g++) ;;
    clang) env=(CC=clang-14 CXX=clang++-14) ;;
    *) echo "unknown compiler $compiler" >&2; exit 2 ;;
  esac
  for testing in OFF ON; do
    build=build/release-$compiler-tests-${testing,,}
    start=$SECONDS
    log=$build.log
    mkdir -p build
    result=passed
    if ! env "${env[@]}" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DBUILD_TESTING="$testing" >"$log" 2>&1 ||
       ! cmake --build "$build" -j2 >>"$log" 2>&1; then
      result="FAILED to build"
    elif [[ $testing == ON ]] && ! ctest --test-dir "$build" -j2 --output-on-failure >>"$log" 2>&1; then
      result="FAILED its tests"
    fi
    [[ $result == passed ]] || status=1
    printf '== Release, %s, BUILD_TESTING=%s: %s in %ss, %s compiler warnings%s\n' \
      "$(env "${env[@]}" bash -c '$CXX --version | head -1')" "$testing" "$result" \
      "$((SECONDS - start))" "$(grep -c 'warning:' "$log" || true)" \
      "$([[ $testing == ON ]] && grep -o '[0-9]*% tests passed.*' "$log" | sed 's/^/; /' || true)"
    [[ $result == passed ]] || tail -40 "$log"
  done
done
exit "$status"
