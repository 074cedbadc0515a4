#!/usr/bin/env bash
# Builds a release of the committed HEAD, from a clean clone of it, into one folder (release/ or
# the one given): the Debian package (Release, hardened, checked by lintian), the browser
# edition's finished site as a .tar.gz for any static web server, the Windows edition as a zip and
# an installer (cross-built with mingw-w64, packaged with wixl), the source tarball, and
# SHA256SUMS over them all. Every archive is made reproducibly: sorted, owned by root, dated by
# the commit. Uncommitted changes are not part of a release.
# Usage: tools/release.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-release}")
bash tools/deps.sh window packaging web git cross-build windows-packaging

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-local . "$work/src"
commit=$(git -C "$work/src" rev-parse HEAD)
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "note: uncommitted changes are not released, only commit $commit"
version=$(sed -n 's/^project(pilvo-dice VERSION \([0-9.]*\) .*/\1/p' "$work/src/CMakeLists.txt")
[[ -n $version ]] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
export SOURCE_DATE_EPOCH=$(git -C "$work/src" log -1 --format=%ct)
rm -rf "$out"
mkdir -p "$out"
echo "Releasing Pilvo Dice $version from $commit into $out"

# The source, as committed.
git -C "$work/src" archive --format=tar --prefix="pilvo-dice-$version/" HEAD |
  gzip -9n >"$out/pilvo-dice-$version.tar.gz"

# The Debian package, built as a packager builds: Release, the project's defaults.
cmake -S "$work/src" -B "$work/deb" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/deb" -j2 >/dev/null
cpack -G DEB --config "$work/deb/CPackConfig.cmake" -B "$work/deb-out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
cp "$work/deb-out"/pilvo-dice_*.deb "$out/"
bash tests/install/lintian_test.sh "$out"/pilvo-dice_*.deb >"$work/lintian.out" ||
  { cat "$work/lintian.out"; echo "lintian found faults in the package" >&2; exit 1; }
head -1 "$work/lintian.out"
mv "$out/lintian.txt" "$work/"

# The browser edition's site, under one folder named after the release.
site=$(bash "$work/src/tools/web.sh" --build-only "$work/web" 2>"$work/web.log" | tail -1) ||
  { cat "$work/web.log"; exit 1; }
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
    --transform="s|^\.|pilvo-dice-web-$version|" -C "$site" -cf - . |
  gzip -9n >"$out/pilvo-dice-web-$version.tar.gz"

# The Windows edition, one .exe linked statically, with its help and catalogues beside it.
cmake -S "$work/src" -B "$work/win" -G Ninja --toolchain "$work/src/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPILVO_BUILD_UI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/win" --target pilvo-dice -j2 >"$work/win.log" 2>&1 || { cat "$work/win.log"; exit 1; }
bash "$work/src/tools/windows-package.sh" "$work/win/win" "$out" "$version" >/dev/null

cd "$out"
sha256sum -- *.deb *.tar.gz *.zip *.msi >SHA256SUMS
echo "Artefacts:"
ls -l --time-style=+ -- * | awk 'NR > 1 { printf "  %-40s %9d bytes\n", $NF, $5 }'
sha256sum -c SHA256SUMS
