#!/usr/bin/env bash
# Lighthouse (mobile preset, median of three runs) and axe-core on the browser edition and on a
# plain one-line page in the same run, in Debian's Chromium, their figures side by side (see
# tools/web_lighthouse.py). Both tools are npm packages at the versions tools/lighthouse/package-lock.json
# pins, installed with npm ci into the build folder. (The override in package.json holds a package
# that one of Lighthouse's own asks for as "latest" at the version Lighthouse itself names, so that
# the lock file stays valid when a newer one is published.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh web browser-tests nodejs
# A nodejs from outside Debian brings its own npm, which Debian's npm package would conflict with.
command -v npm >/dev/null || bash tools/deps.sh npm
site=$(bash tools/web.sh --build-only | tail -1)
tools=build/lighthouse
mkdir -p "$tools"
cp tools/lighthouse/package.json tools/lighthouse/package-lock.json "$tools/"
if ! cmp -s tools/lighthouse/package-lock.json "$tools/node_modules/.package-lock.json.installed" 2>/dev/null; then
  (cd "$tools" && npm ci --no-audit --no-fund --loglevel=error)
  cp tools/lighthouse/package-lock.json "$tools/node_modules/.package-lock.json.installed"
fi
exec /usr/bin/python3 tools/web_lighthouse.py --site "$site" --tools "$tools/node_modules" "$@"
