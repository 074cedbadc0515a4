"""Lighthouse and axe-core on the browser edition against a plain page with one line of text, served
side by side from 127.0.0.1 and measured in the same run with Debian's Chromium: Lighthouse's four
category scores, its total blocking time and largest contentful paint (mobile preset, the median of
three runs each, taken in turns), then axe-core's violations on each page. Prints the figures; the
goals are reported beside them, not enforced, as the scores move with the machine's load."""
import argparse
import json
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import page  # noqa: E402
from web_budget import PLAIN_PAGE  # noqa: E402

CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
AUDITS = {"total-blocking-time": "total blocking time", "largest-contentful-paint": "largest contentful paint"}
RUNS = 3


def lighthouse(tools, url, out):
    # Chromium's sandbox refuses to start as root; any other user keeps it.
    flags = "--headless=new --disable-gpu --disable-dev-shm-usage" + (" --no-sandbox" if os.geteuid() == 0 else "")
    subprocess.run(
        ["node", str(tools / "lighthouse" / "cli" / "index.js"), url, "--quiet", "--output=json",
         f"--output-path={out}", f"--only-categories={','.join(CATEGORIES)}", f"--chrome-flags={flags}"],
        check=True, env={**os.environ, "CHROME_PATH": shutil.which("chromium") or "/usr/bin/chromium"})
    report = json.loads(out.read_text())
    figures = {c: report["categories"][c]["score"] * 100 for c in CATEGORIES}
    figures.update({a: report["audits"][a]["numericValue"] for a in AUDITS})
    failed = [a for a, audit in report["audits"].items()
              if audit.get("score") is not None and audit["score"] < 1 and audit.get("scoreDisplayMode") == "binary"]
    return figures, failed


def axe(tools, url):
    """axe-core's violations on the page once it is ready, each with the number of elements."""
    source = (tools / "axe-core" / "axe.min.js").read_text()
    with page.chromium() as driver:
        driver.get(url)
        page.wait_until(lambda: driver.execute_script(
            "return document.readyState === 'complete' && (document.body.dataset.ready === 'true' || !document.getElementById('window'))"),
            "the page ready")
        driver.execute_script(source)
        result = driver.execute_async_script("axe.run().then((r) => arguments[arguments.length - 1](r.violations))")
    return [f"{v['id']} ({len(v['nodes'])})" for v in result]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--tools", required=True)
    args = parser.parse_args()
    tools = pathlib.Path(args.tools)
    runs = {"game": [], "plain": []}
    failed = {"game": set(), "plain": set()}
    with tempfile.TemporaryDirectory() as folder:
        site = pathlib.Path(folder) / "site"
        shutil.copytree(args.site, site)
        (site / "plain.html").write_text(PLAIN_PAGE)
        with page.serve(site) as url:
            pages = {"game": url, "plain": url + "plain.html"}
            for _ in range(RUNS):
                for name, address in pages.items():
                    figures, audits = lighthouse(tools, address, pathlib.Path(folder) / f"{name}.json")
                    runs[name].append(figures)
                    failed[name].update(audits)
            violations = {name: axe(tools, address) for name, address in pages.items()}
    median = {name: {key: statistics.median(r[key] for r in rs) for key in rs[0]} for name, rs in runs.items()}
    print(f"Lighthouse, mobile preset, median of {RUNS}:   game   plain page")
    for key in CATEGORIES:
        print(f"  {key:34s} {median['game'][key]:5.0f}  {median['plain'][key]:5.0f}")
    for key, name in AUDITS.items():
        print(f"  {name + ' (ms)':34s} {median['game'][key]:5.0f}  {median['plain'][key]:5.0f}")
    for name in ("game", "plain"):
        print(f"  audits not passed on the {name} page: {', '.join(sorted(failed[name])) or 'none'}")
    gap = median["plain"]["performance"] - median["game"]["performance"]
    print(f"  performance {gap:.0f} points below the plain page (goal: within 5)")
    for name in ("game", "plain"):
        print(f"axe-core on the {name} page: {', '.join(violations[name]) or 'no violations'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
