#!/usr/bin/env bash
# Builds everything and runs every test; exits non-zero on any failure or when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh window tests packaging web browser-tests
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j2
