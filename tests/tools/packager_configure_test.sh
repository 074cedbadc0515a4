#!/usr/bin/env bash
# The build as a distribution packager configures it: with BUILD_TESTING=OFF no test-only package
# or program is looked for, and warnings are errors only with PILVO_WARNINGS_AS_ERRORS=ON.
# Usage: packager_configure_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What only the tests use: a cache entry for any of these means configuring looked for it.
test_only='^(GTEST_|GTest_|GMOCK_|benchmark_|Qt6Test_|XVFB_RUN|XDOTOOL|DESKTOP_FILE_VALIDATE|APPSTREAMCLI|LINTIAN)'

failures=0
# name | cache arguments | test-only tools looked for (yes/no) | -Werror (yes/no)
cases=(
  "Release without tests|-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF|no|no"
  "Release with tests|-DCMAKE_BUILD_TYPE=Release|yes|no"
  "warnings as errors asked for|-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPILVO_WARNINGS_AS_ERRORS=ON|no|yes"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name arguments want_test_tools want_werror <<<"$case"
  build=$work/build
  rm -rf "$build"
  problems=()
  # shellcheck disable=SC2086 # the cache arguments are words
  if ! cmake -S "$source_dir" -B "$build" -G Ninja $arguments >"$work/log" 2>&1; then
    problems+=("configuring failed")
  else
    found=$(cut -d: -f1 "$build/CMakeCache.txt" | grep -E "$test_only" | paste -sd' ') || true
    [[ -n $found ]] && test_tools=yes || test_tools=no
    [[ $test_tools == "$want_test_tools" ]] ||
      problems+=("test-only tools looked for: $test_tools (${found:-none}), expected $want_test_tools")
    grep -q -- '-Werror ' "$build/compile_commands.json" && werror=yes || werror=no
    [[ $werror == "$want_werror" ]] || problems+=("-Werror: $werror, expected $want_werror")
  fi
  if ((${#problems[@]})); then
    echo "FAIL: $name: ${problems[*]}"
    tail -20 "$work/log" | sed 's/^/  /'
    failures=$((failures + 1))
  else
    echo "PASS: $name"
  fi
done
exit $((failures > 0))
