#!/usr/bin/env bash
# Writes into web/index.html the window as the game first shows it, taken from the live page in
# headless Chromium, so that the page paints the whole window before the game has loaded. The
# browser test fails while the copy differs from what the game shows.
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(bash tools/web.sh --build-only | tail -1)
/usr/bin/python3 - "$site" <<'PY'
import pathlib, sys
sys.path.insert(0, "tests/web")
import page
source = pathlib.Path("web/index.html")
with page.serve(sys.argv[1]) as url, page.chromium() as driver:
    markup = page.opening_window(driver, url)
source.write_text(page.with_opening_window(source.read_text(), markup))
print(f"wrote the opening window into {source}")
PY
