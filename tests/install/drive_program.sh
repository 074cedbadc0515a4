#!/usr/bin/env bash
# Runs inside a virtual display: starts the program, opens "&Help" > "&Help Topics" with the
# keyboard, checks that the help window appears under its title (in the language the program
# speaks: "Help Topics" unless another is given), closes the game window and waits for the exit.
# Usage: drive_program.sh PROGRAM [HELP_TITLE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$1" &
pid=$!
fail() {
  echo "FAIL: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}
# Prints the first visible window whose title matches, waiting up to 15 seconds for it.
find_window() { timeout 15 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

game=$(find_window '^Pilvo Dice$') || true
[[ -n $game ]] || fail "no window titled \"Pilvo Dice\""
xdotool windowfocus --sync "$game"
sleep 0.3
xdotool key alt+h
sleep 0.3
xdotool key h
help_title=${2:-Help Topics}
help=$(find_window "^$help_title") || true
[[ -n $help ]] || fail "Help Topics did not open a help window titled \"$help_title\""

/usr/bin/python3 "$here/close_window.py" "$game"
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs after its window was closed"
wait "$pid" || fail "the program exited with status $?"
