#!/usr/bin/env bash
# Checks the Debian package with lintian, failing on any error or warning: the package given, or
# one cpack builds in BUILD_DIR. The report is kept in BUILD_DIR/lintian.txt (beside the package
# given); lintian 2.116 exits with 2 under --show-overrides even when nothing fails, so the
# overridden tag is left out of it.
# Usage: lintian_test.sh BUILD_DIR | PACKAGE.deb
set -euo pipefail
if [[ $1 == *.deb ]]; then
  debs=("$1")
  build_dir=$(dirname "$1")
else
  build_dir=$1
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
  debs=("$out"/pilvo-dice_*.deb)
fi
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no pilvo-dice package" >&2; exit 1; }
status=0
# lintian warns on standard error when it runs as root, as CI does; that is not about the package.
lintian --fail-on error,warning --display-info --pedantic "${debs[0]}" >"$build_dir/lintian.txt" \
  2> >(grep -v 'running with root privileges is not recommended' >&2) || status=$?
echo "lintian $(lintian --version | awk '{ print $2 }') on $(basename "${debs[0]}"), exit status $status:"
cat "$build_dir/lintian.txt"
exit "$status"
