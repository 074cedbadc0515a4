#!/usr/bin/env bash
# Installs the npm packages of a folder's package.json, at the versions its package-lock.json pins,
# into another folder, with npm ci; again only when the lock file has changed since.
# Usage: npm-tools.sh SOURCE_FOLDER INSTALL_FOLDER
set -euo pipefail
source=$1
target=$2
bash "$(dirname "$0")/deps.sh" nodejs
# A nodejs from outside Debian brings its own npm, which Debian's npm package would conflict with.
command -v npm >/dev/null || bash "$(dirname "$0")/deps.sh" npm
mkdir -p "$target"
cp "$source/package.json" "$source/package-lock.json" "$target/"
if ! cmp -s "$source/package-lock.json" "$target/node_modules/.package-lock.json.installed" 2>/dev/null; then
  (cd "$target" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$source/package-lock.json" "$target/node_modules/.package-lock.json.installed"
fi
