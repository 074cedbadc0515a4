#!/usr/bin/env bash
# Builds the game alone, optimized and without its tests, and starts it. Installs only what
# building and running the window need.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh window
cmake --preset play >/dev/null
cmake --build --preset play --target pilvo-dice
exec ./build/play/ui/pilvo-dice "$@"
