#!/usr/bin/env bash
# Builds the browser edition of the game and serves it on this machine only, for a player:
# open http://127.0.0.1:8000/ (another port with PILVO_WEB_PORT). With --build-only it only
# builds, in build/web or the folder given after it, and prints the folder that holds the site.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
[[ "${1:-}" == --build-only ]] && build_only=true
build=${2:-build/web}
bash tools/deps.sh web
# Debian's emscripten finds its JavaScript modules there, whichever node comes first on the path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake --preset web -B "$build" >/dev/null
cmake --build "$build" -j2
site=$build/web/dist
if $build_only; then
  echo "$site"
  exit 0
fi
port=${PILVO_WEB_PORT:-8000}
echo "Pilvo Dice is at http://127.0.0.1:$port/ (Ctrl+C stops it)"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
