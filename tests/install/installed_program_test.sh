#!/usr/bin/env bash
# Installs the game into a temporary prefix, checks the installed files, then starts the installed
# program on a virtual display, opens Help Topics from its menu and closes its window; then the same
# in German, from the catalogue installed where gettext keeps every program's, and from the one in
# the build tree.
# Usage: installed_program_test.sh BUILD_DIR BINDIR
set -euo pipefail
build_dir=$1
bindir=$2
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
id=io.github.pilvo.PilvoDice
expected=("$bindir/pilvo-dice" share/pilvo-dice/help/contents.txt share/applications/$id.desktop
          share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg
          share/man/man6/pilvo-dice.6.gz share/doc/pilvo-dice/copyright
          share/doc/pilvo-dice/changelog.Debian.gz share/locale/de/LC_MESSAGES/pilvo-dice.mo
          share/locale/fi/LC_MESSAGES/pilvo-dice.mo)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
  [[ -s $prefix/$file ]] || { echo "FAIL: not installed: $file" >&2; exit 1; }
done
# The desktop entry and the catalogue's entry speak German and Finnish too.
for language in de fi; do
  grep -q "^Comment\[$language\]=." "$prefix/share/applications/$id.desktop" &&
    grep -q "<summary xml:lang=\"$language\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "FAIL: the desktop entry or the metainfo has no $language" >&2; exit 1; }
done
for topic in $(grep -v '^#' "$prefix/share/pilvo-dice/help/contents.txt"); do
  [[ -s $prefix/share/pilvo-dice/help/$topic ]] || { echo "FAIL: help topic missing: $topic" >&2; exit 1; }
done

# The program needs a real display here, not the off-screen one the widget tests use.
drive() {
  env -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES "$@" xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$here/drive_program.sh" "$program" "$title"
}
program=$prefix/$bindir/pilvo-dice title="Help Topics" drive LANGUAGE= LANG=C.UTF-8
echo "PASS: installed to a temporary prefix, started, showed Help Topics and quit on close"
program=$prefix/$bindir/pilvo-dice title=Hilfethemen drive LANGUAGE=de LANG=de_DE.UTF-8
echo "PASS: the installed program speaks German from share/locale/de/LC_MESSAGES"
program=$build_dir/ui/pilvo-dice title=Hilfethemen drive LANGUAGE=de LANG=de_DE.UTF-8
echo "PASS: the program in the build tree speaks German from its catalogue there"
