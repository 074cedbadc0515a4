#!/usr/bin/env bash
# The Windows edition under Wine on a private display, played from outside by window_driver with
# real window messages and read back from its windows: the opening and one seeded round against
# texts worked out by hand (round.expected, and what a screen reader is told of it, round.told), a
# longer seeded script against the native replay of it, the window in German, Help Topics and its
# search, what the accessibility interface names each control, Exit and the close box ending the
# program, the zip run from a folder of its own, and the installer installing, starting and
# removing the game.
# Usage: windows_window_test.sh BUILD (a tools/windows.sh build folder) REPLAY (the native
#        pilvo-replay) PACKAGES (the folder tools/windows-package.sh wrote into)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "$1")
replay=$(realpath "$2")
packages=$(realpath "$3")
source "$here/wine_display.sh"
start_wine_display

game=$build/win/pilvo-dice-fixed-seed.exe
driver=$build/tests/win/window_driver.exe
passed=0
failed=0
check() {  # NAME EXPECTED-FILE ACTUAL-FILE
  if diff -u "$2" "$3" >"$work/diff"; then
    echo "PASS $1"
    passed=$((passed + 1))
  else
    echo "FAIL $1"
    head -40 "$work/diff"
    failed=$((failed + 1))
  fi
}
language=()
drive() {  # PROGRAM ARGS... ; the driver's output with Windows' line ends taken off
  env "${language[@]}" wine "$driver" "$(winepath -w "$1")" "${@:2}" 2>"$work/driver.err" | tr -d '\r' || cat "$work/driver.err" >&2
}

# The opening and one round of seed 7, every text worked out by hand.
PILVO_TEST_SEED=7 drive "$game" play "$(winepath -w "$here/round.script")" >"$work/round.out"
check "opening and a seeded round" "$here/round.expected" "$work/round.out"

# What a screen reader is told of the same round, as the window's news: where Windows has no
# UI Automation notification (Wine has none), its live region's, heard through a WinEvent hook. The
# money it tells is the round.script's, worked out by hand ($52 lost: -25 + 13 - 40).
PILVO_TEST_SEED=7 drive "$game" tell "$(winepath -w "$here/round.script")" >"$work/told.out"
check "what a screen reader is told of the round" "$here/round.told" "$work/told.out"

# A longer script against the native replay. Wine keeps a program's menus to itself, so the
# level's check mark cannot be read from outside there: the replay's level lines are left out.
PILVO_TEST_SEED=44 drive "$game" play "$(winepath -w "$here/../web/rounds.script")" >"$work/rounds.out"
"$replay" "$here/../web/rounds.script" | grep -v '^level: ' >"$work/rounds.replay"
check "the browser's script, as the native replay plays it" "$work/rounds.replay" "$work/rounds.out"

# The window in German, as Windows' display language says. Wine takes the language from LANG as
# its server starts, so the server is started anew around each German run.
in_german() {
  wineserver -k 2>/dev/null || true
  wineserver -w
  language=(LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LANGUAGE=de)
  "$@"
  language=()
  wineserver -k 2>/dev/null || true
  wineserver -w
}
echo "seed 2" >"$work/opening.script"
in_german drive "$game" play "$(winepath -w "$work/opening.script")" >"$work/de.out"
grep -F -x -f "$here/opening.de.expected" "$work/de.out" >"$work/de.found" || true
check "the opening in German" "$here/opening.de.expected" "$work/de.found"

# Help Topics: the search finds the topic, and Enter opens the first one found.
drive "$game" help "boss rethrow" >"$work/help.out"
check "Help Topics finds a topic by search" "$here/help.expected" "$work/help.out"

# What a screen reader is told each control is: the game's names and descriptions, and a die's
# role (43, a push button), the window's own; the other roles are Wine's for a control it does not
# know (10, a client), where Windows tells the control's own.
drive "$game" names >"$work/names.out"
check "the controls' accessible names" "$here/names.expected" "$work/names.out"

# Exit and the close box end the program.
printf 'menu Exit1\n' >"$work/exit.script"
printf 'close\n' >"$work/close.script"
drive "$game" play "$(winepath -w "$work/exit.script")" | tail -1 >"$work/exit.out"
drive "$game" play "$(winepath -w "$work/close.script")" | tail -1 >"$work/close.out"
echo terminated >"$work/terminated"
check "Exit ends the program" "$work/terminated" "$work/exit.out"
check "closing the window ends it" "$work/terminated" "$work/close.out"

# The zip, unpacked into a folder with a blank in its name, speaks German from its own catalogues.
zip=$(ls "$packages"/pilvo-dice-*-windows-x64.zip)
unzipped="$WINEPREFIX/drive_c/Some Games"
mkdir -p "$unzipped"
/usr/bin/python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$unzipped"
program=$(ls "$unzipped"/*/pilvo-dice.exe)
in_german drive "$program" play "$(winepath -w "$work/opening.script")" >"$work/zip.out"
grep -F -x -f "$here/opening.de.expected" "$work/zip.out" >"$work/zip.found" || true
check "the zip's program runs from any folder, in German" "$here/opening.de.expected" "$work/zip.found"

# The installer: installed under Program Files with a Start menu entry, the installed game
# starts, and removing it leaves nothing behind.
msi=$(winepath -w "$(ls "$packages"/pilvo-dice-*-windows-x64.msi)")
installed="$WINEPREFIX/drive_c/Program Files/Pilvo Dice"
wine msiexec /i "$msi" /qn
{
  ls "$installed"
  find "$WINEPREFIX/drive_c" -name 'Pilvo Dice.lnk' -path '*Start Menu*' | sed 's|.*/||'
  drive "$installed/pilvo-dice.exe" names | head -1 | cut -d' ' -f1-4
  wine msiexec /x "$msi" /qn
  [[ -e $installed ]] && echo "still installed"
  find "$WINEPREFIX/drive_c" -name 'Pilvo Dice.lnk' | sed 's|.*/|still there: |'
} >"$work/msi.out" 2>&1
printf '%s\n' LICENSE.txt help locale pilvo-dice.exe 'Pilvo Dice.lnk' 'Dice1: name "Dice One"' >"$work/msi.expected"
check "the installer installs, the game starts, the removal removes it" "$work/msi.expected" "$work/msi.out"

echo "Windows window: $passed passed, $failed failed"
((failed == 0))
