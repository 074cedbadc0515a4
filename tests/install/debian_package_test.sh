#!/usr/bin/env bash
# Builds the Debian package with cpack, checks its control fields, unpacks it and starts the
# packaged program on a virtual display as the installed program test does.
# Usage: debian_package_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/pilvo-dice_*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no pilvo-dice package" >&2; exit 1; }
deb=${debs[0]}
check_field() {
  local value
  value=$(dpkg-deb -f "$deb" "$1")
  [[ $value =~ $2 ]] || { echo "FAIL: $1 is \"$value\"" >&2; exit 1; }
}
check_field Package '^pilvo-dice$'
check_field Section '^games$'
check_field Maintainer '.+'
check_field Depends 'libqt6widgets6'
check_field Version '^[0-9.]+-[0-9]+$'
# A player's install pulls run-time libraries only.
[[ ! $(dpkg-deb -f "$deb" Depends) =~ -dev ]] || { echo "FAIL: Depends names a development package" >&2; exit 1; }

dpkg-deb -x "$deb" "$out/root"
for file in usr/games/pilvo-dice usr/share/doc/pilvo-dice/copyright \
            usr/share/doc/pilvo-dice/changelog.Debian.gz usr/share/man/man6/pilvo-dice.6.gz \
            usr/share/locale/de/LC_MESSAGES/pilvo-dice.mo usr/share/locale/fi/LC_MESSAGES/pilvo-dice.mo; do
  [[ -s $out/root/$file ]] || { echo "FAIL: not in the package: $file" >&2; exit 1; }
done
env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$here/drive_program.sh" "$out/root/usr/games/pilvo-dice"
echo "PASS: the package has its fields, unpacks, starts, shows Help Topics and quits on close"
