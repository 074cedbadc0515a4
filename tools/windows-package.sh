#!/usr/bin/env bash
# Packages a cross-built Windows edition (the build folder's win/) as Windows players expect it:
# pilvo-dice-VERSION-windows-x64.zip, the program with its help, catalogues and licence in one
# folder that runs from anywhere, and pilvo-dice-VERSION-windows-x64.msi, the installer made with
# wixl (under Program Files, with a Start menu entry). Both are made reproducibly: the same
# commit, SOURCE_DATE_EPOCH and tools give the same bytes.
# Usage: tools/windows-package.sh BUILD/win OUT-FOLDER VERSION
set -euo pipefail
cd "$(dirname "$0")/.."
built=$(realpath "$1")
out=$(realpath -m "$2")
version=$3
bash tools/deps.sh windows-packaging >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=pilvo-dice-$version-windows-x64
stage=$work/$name
mkdir -p "$stage" "$out"
cp "$built/pilvo-dice.exe" "$stage/"
cp -r "$built/help" "$built/locale" "$stage/"
# The licence as Notepad shows it, with Windows' line ends.
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
find "$stage" -exec touch -h -d "@${SOURCE_DATE_EPOCH:-315532800}" {} +

/usr/bin/python3 tools/windows_package.py zip "$stage" "$out/$name.zip"
cp "$built/pilvo-dice.ico" "$work/"
/usr/bin/python3 tools/windows_package.py wxs "$stage" "$version" pilvo-dice.ico "$work/pilvo-dice.wxs"
(cd "$work" && wixl --arch x64 -o "$out/$name.msi" pilvo-dice.wxs)
/usr/bin/python3 tools/windows_package.py fix-msi "$out/$name.msi" "$version"
echo "$out/$name.zip"
echo "$out/$name.msi"
