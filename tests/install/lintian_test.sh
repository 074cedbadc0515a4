#!/usr/bin/env bash
# Builds the Debian package with cpack and checks it with lintian, failing on any error or
# warning. The report is kept in BUILD_DIR/lintian.txt; lintian 2.116 exits with 2 under
# --show-overrides even when nothing fails, so the overridden tag is left out of it.
# Usage: lintian_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/pilvo-dice_*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: cpack made no pilvo-dice package" >&2; exit 1; }
status=0
# lintian warns on standard error when it runs as root, as CI does; that is not about the package.
lintian --fail-on error,warning --display-info --pedantic "${debs[0]}" >"$build_dir/lintian.txt" \
  2> >(grep -v 'running with root privileges is not recommended' >&2) || status=$?
echo "lintian $(lintian --version | awk '{ print $2 }') on $(basename "${debs[0]}"), exit status $status:"
cat "$build_dir/lintian.txt"
exit "$status"
