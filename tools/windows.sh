#!/usr/bin/env bash
# Cross-compiles the rules and their tests, and the Windows edition, for Windows with mingw-w64;
# runs the rules' tests under Wine, headless, and plays the Windows edition under Wine on a private
# display (tests/win/windows_window_test.sh), its zip and installer packaged first. The build makes
# `long double` 64 bits wide, as Windows compilers commonly do, so the tests pass only if no rule
# depends on the 80-bit format; the rules' sources are also checked for the standard library's
# random machinery and POSIX headers.
# Usage: tools/windows.sh [--no-window]   (the rules' tests alone)
set -euo pipefail
cd "$(dirname "$0")/.."

window=1
[[ ${1:-} == --no-window ]] && window=0
bash tools/deps.sh cmake ninja-build cross-build
((window)) && bash tools/deps.sh windows-tests windows-packaging

# Comments are stripped first: they may name what the code avoids.
forbidden='long double|#include <random>|_distribution|#include <(unistd|pthread|dlfcn|fcntl)\.h>|#include <sys/'
if found=$(for f in game/*.h game/*.cpp; do sed 's|//.*||' "$f" | grep -nE "$forbidden" | sed "s|^|$f:|"; done) &&
   [[ -n "$found" ]]; then
  echo "The rules must not depend on these:"; echo "$found"; exit 1
fi

flags="-mlong-double-64"
echo '#include <cfloat>
static_assert(LDBL_MANT_DIG == 53, "long double is not 64 bits wide");' |
  x86_64-w64-mingw32-g++-posix $flags -fsyntax-only -x c++ -

build=build/mingw
cmake -S . -B "$build" -G Ninja -DPILVO_WARNINGS_AS_ERRORS=ON \
    --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELEASE=-O2 -DPILVO_BUILD_UI=OFF \
    -DPILVO_BUILD_BENCHMARKS=OFF -DCMAKE_FIND_PACKAGE_PREFER_CONFIG=ON \
    -DGTest_DIR="$PWD/cmake/gtest-from-source" >/dev/null
targets=(game_tests)
((window)) && targets+=(pilvo-dice pilvo-dice-fixed-seed window_driver)
cmake --build "$build" --target "${targets[@]}"

# The rules' tests: a throw-away Wine prefix, set up quietly first; no display is needed for a
# console program.
rules_tests() {
  WINEPREFIX=$(mktemp -d)
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
  export WINEPREFIX WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w
  local status=0
  wine "$build/tests/game/game_tests.exe" --gtest_brief=1 || status=$?
  wineserver -w
  return "$status"
}
if ((!window)); then
  rules_tests
  exit
fi

# The window's test needs the native replay, which the development build has; else it is built.
replay=build/dev/tests/web/pilvo-replay
if [[ ! -x $replay ]]; then
  cmake -S . -B build/native-replay -G Ninja -DPILVO_BUILD_UI=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/native-replay --target pilvo-replay >/dev/null
  replay=build/native-replay/tests/web/pilvo-replay
fi
version=$(sed -n 's/^project(pilvo-dice VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
bash tools/windows-package.sh "$build/win" "$build/packages" "$version" >/dev/null
(rules_tests) &
rules=$!
status=0
bash tests/win/windows_window_test.sh "$build" "$replay" "$build/packages" || status=$?
wait "$rules" || status=$?
exit "$status"
