#!/usr/bin/env bash
# The program's command line and start-up without a display, each case in an otherwise empty
# environment: --help and --version print and exit 0 without a display; with no display to open
# the program says so in one line on standard error and exits 1 (no abort, no core dump); a
# platform that needs no display still starts.
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# name | environment (words) | arguments | exit status | stdout (regex) | stderr lines
cases=(
  "--version||--version|0|^pilvo-dice ${version//./\\.}\$|0"
  "--help||--help|0|^Usage: pilvo-dice .*--version|0"
  "-h||-h|0|^Usage: pilvo-dice|0"
  "--help wins over Qt's options|DISPLAY=:12345|-style fusion --help|0|^Usage: pilvo-dice|0"
  "no display at all|||1|^\$|1"
  "empty DISPLAY|DISPLAY=||1|^\$|1"
  "X11 asked for, no DISPLAY|QT_QPA_PLATFORM=xcb||1|^\$|1"
  "Wayland then X11 asked for, neither there|QT_QPA_PLATFORM=wayland;xcb||1|^\$|1"
  "a platform with no display starts|QT_QPA_PLATFORM=offscreen||124|^\$|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name environment arguments want_status want_out want_err_lines <<<"$case"
  status=0
  # shellcheck disable=SC2086 # the environment and the arguments are words
  env -i HOME="$work" $environment timeout 5 "$program" $arguments \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
  problems=()
  [[ $status == "$want_status" ]] || problems+=("exit status $status, expected $want_status")
  [[ $(cat "$work/out") =~ $want_out ]] || problems+=("standard output does not match $want_out")
  if [[ -n $want_err_lines ]]; then
    lines=$(wc -l <"$work/err")
    ((lines == want_err_lines)) || problems+=("$lines lines on standard error, expected $want_err_lines")
    ((want_err_lines == 0)) || grep -q 'display' "$work/err" || problems+=("the message does not mention the display")
  fi
  if ((${#problems[@]})); then
    echo "FAIL: $name: ${problems[*]}"
    sed 's/^/  stdout: /' "$work/out"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
  else
    echo "PASS: $name"
  fi
done
exit $((failures > 0))
