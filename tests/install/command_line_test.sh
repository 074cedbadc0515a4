#!/usr/bin/env bash
# The program's command line and start-up without a display, each case in an otherwise empty
# environment: --help and --version print and exit 0 without a display; with no display to open,
# or one named that does not answer, or a platform that does not exist, the program says why in
# one line on standard error and exits 1 (no abort, no core dump); a platform that needs no
# display still starts, with Qt's own options too; an option neither Qt's nor the program's, or
# an argument, is answered with one line and status 2. The program copied alone, without its data,
# starts without a warning about the icons it lacks.
# Usage: command_line_test.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# name | environment (words) | arguments | exit status | stdout (regex) | stderr (regex; one line)
unset='^pilvo-dice: no display to open the window on'
failed='^pilvo-dice: cannot open the window: '
# Qt's offscreen platform warns when the session has no runtime folder, as a desktop's always does.
mkdir -m 700 "$work/runtime"
runtime=XDG_RUNTIME_DIR=$work/runtime
no_wayland='(Wayland display wayland-77 does not answer|no Qt platform plugin "wayland" is installed)'
cases=(
  "--version||--version|0|^pilvo-dice ${version//./\\.}\$|"
  "--help||--help|0|^Usage: pilvo-dice .*--version|"
  "-h||-h|0|^Usage: pilvo-dice|"
  "--help wins over Qt's options|DISPLAY=:12345|-style fusion --help|0|^Usage: pilvo-dice|"
  "no display at all|||1|^\$|$unset"
  "empty DISPLAY|DISPLAY=||1|^\$|$unset"
  "X11 asked for, no DISPLAY|QT_QPA_PLATFORM=xcb||1|^\$|$unset"
  "Wayland then X11 asked for, neither there|QT_QPA_PLATFORM=wayland;xcb||1|^\$|$unset"
  "an X display that does not answer|DISPLAY=:4321||1|^\$|${failed}X display :4321 does not answer\$"
  "a Wayland display that does not answer|WAYLAND_DISPLAY=wayland-77 XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=wayland||1|^\$|$failed$no_wayland\$"
  "no platform of that name|QT_QPA_PLATFORM=nonesuch||1|^\$|${failed}no Qt platform plugin \"nonesuch\" is installed\$"
  "-platform naming none|DISPLAY=:4321|-platform nonesuch|1|^\$|${failed}no Qt platform plugin \"nonesuch\" is installed\$"
  "two platforms, neither answers|DISPLAY=:4321 XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=wayland;xcb||1|^\$|$failed.*X display :4321 does not answer\$"
  "a platform with no display starts|QT_QPA_PLATFORM=offscreen||124|^\$|-"
  "Qt's own options are taken|QT_QPA_PLATFORM=offscreen|-style fusion -reverse -qwindowtitle x|124|^\$|-"
  "an unknown option|$runtime QT_QPA_PLATFORM=offscreen|--frobnicate|2|^\$|^pilvo-dice: unknown option --frobnicate \\(see pilvo-dice --help\\)\$"
  "an unknown option after Qt's|$runtime DISPLAY=:4321|-platform offscreen -x|2|^\$|^pilvo-dice: unknown option -x "
  "an argument|$runtime QT_QPA_PLATFORM=offscreen|game.sav|2|^\$|^pilvo-dice: unexpected argument game\\.sav "
)
for case in "${cases[@]}"; do
  IFS='|' read -r name environment arguments want_status want_out want_err <<<"$case"
  status=0
  # shellcheck disable=SC2086 # the environment and the arguments are words
  env -i HOME="$work" $environment timeout 5 "$program" $arguments \
    >"$work/out" 2>"$work/err" </dev/null || status=$?
  problems=()
  [[ $status == "$want_status" ]] || problems+=("exit status $status, expected $want_status")
  [[ $(cat "$work/out") =~ $want_out ]] || problems+=("standard output does not match $want_out")
  if [[ $want_err != - ]]; then
    lines=$(wc -l <"$work/err")
    if [[ -z $want_err ]]; then
      ((lines == 0)) || problems+=("$lines lines on standard error, expected none")
    elif ((lines != 1)) || ! [[ $(cat "$work/err") =~ $want_err ]]; then
      problems+=("standard error is not one line matching $want_err")
    fi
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

# Copied alone into an empty folder, the program has no icons, catalogues or help beside it: it
# plays all the same, and Qt has nothing to say about the files it does not find.
mkdir "$work/alone"
cp "$program" "$work/alone/"
status=0
env -i HOME="$work" "$runtime" QT_QPA_PLATFORM=offscreen \
  timeout 3 "$work/alone/$(basename "$program")" >"$work/out" 2>"$work/err" </dev/null || status=$?
if ((status != 124)) || grep -q -e icons/ -e 'device not open' "$work/err"; then
  echo "FAIL: the program alone in a folder: exit status $status (expected 124), or a warning of a missing file"
  sed 's/^/  stderr: /' "$work/err"
  failures=$((failures + 1))
else
  echo "PASS: the program alone in a folder"
fi
exit $((failures > 0))
