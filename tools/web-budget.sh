#!/usr/bin/env bash
# The browser edition's size and start-up time against their budgets (see tools/web_budget.py);
# arguments go to it, e.g. --screenshots docs to renew the README's pictures of the page.
set -euo pipefail
cd "$(dirname "$0")/.."
# The picture of the installed app is taken from a virtual X screen.
if [[ " $* " == *" --screenshots"* ]]; then
  bash tools/deps.sh xvfb xdotool imagemagick
fi
site=$(bash tools/web.sh --build-only | tail -1)
exec /usr/bin/python3 tools/web_budget.py --site "$site" "$@"
