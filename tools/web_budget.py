"""The browser edition's budget, measured in one headless Chromium run: the bytes the first load
of the page transfers, each file counted gzip-compressed (as a server compressing its answers sends
it), against 150 KB; and the time from navigation to the first complete frame (the status line's
text first painted, by the Element Timing API) against a plain page with one line of text measured
the same way, the median of eleven loads of each, taken in turns with the cache off. The page
paints its copy of the game's opening window at once and the live window replaces it once the
game has loaded, so the time until the game takes input is printed as well. With
--screenshots DIR it also saves the README's pictures of the page: the window mid-round at 1x and
2x device pixel ratio, on a phone, in the dark look, and installed as an app (web_installed.py).
Exits non-zero only when the size is over budget: the size does not depend on the machine's load,
the time ratio is reported beside its goal."""
import argparse
import gzip
import pathlib
import shutil
import statistics
import sys
import tempfile
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import page  # noqa: E402
import web_installed  # noqa: E402

SIZE_BUDGET = 150 * 1024
TIME_GOAL = 1.5
PLAIN_PAGE = ('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Pilvo Dice</title>'
              '</head><body><p id="line" elementtiming="first-frame">Pilvo Dice</p></body></html>\n')

FIRST_FRAME = """
const done = arguments[arguments.length - 1];
new PerformanceObserver((list, observer) => {
  for (const entry of list.getEntries()) {
    if (entry.identifier === 'first-frame') { observer.disconnect(); done(entry.renderTime || entry.loadTime); }
  }
}).observe({ type: 'element', buffered: true });
"""

# Milliseconds from navigation until the game takes input (the page marks itself ready).
READY = """
const done = arguments[arguments.length - 1];
const check = () => document.body.dataset.ready === 'true' ? done(performance.now()) : setTimeout(check, 1);
check();
"""


def transferred(driver, site):
    """Each file the page loaded and its size gzip-compressed."""
    urls = driver.execute_script(
        "return [location.href, ...performance.getEntriesByType('resource').map((e) => e.name)]")
    sizes = {}
    for url in urls:
        path = urllib.parse.urlparse(url).path.lstrip("/") or "index.html"
        file = site / path
        if file.is_dir():
            file = file / "index.html"
        if file.is_file():
            sizes[path] = len(gzip.compress(file.read_bytes(), compresslevel=9, mtime=0))
    return sizes


def first_frame_ms(driver, url):
    driver.get(url)
    return driver.execute_async_script(FIRST_FRAME)


def screenshots(site, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    for scale in (1, 2):
        with page.serve(site) as url, page.chromium(scale) as driver:
            page.open_game(driver, url, 44)
            for action, target in (("click", "Button1"), ("key", "2")):
                page.play(driver, action, target, "")
            window = driver.execute_script("return document.getElementById('window') || document.body")
            window.screenshot(str(out_dir / f"web-{scale}x.png"))
            print(f"saved {out_dir / f'web-{scale}x.png'}")
    phone_screenshots(site, out_dir)
    for language in ("de", "fi"):
        language_screenshots(site, out_dir, language)
    from browser_rounds import check_pseudo
    for problem in check_pseudo(site, out_dir / "web-qps.png"):
        print("pseudo-language:", problem)
    print(f"saved {out_dir / 'web-qps.png'}")
    web_installed.installed_screenshot(site, out_dir / "web-installed.png")


# The page in a browser set to another language: the window as it opens, a thrown round, a
# message and the help.
def language_screenshots(site, out_dir, language):
    with page.serve(site) as url, page.chromium(languages=language) as driver:
        page.open_game(driver, url, 44)
        window = lambda: driver.execute_script("return document.getElementById('window')")
        window().screenshot(str(out_dir / f"web-{language}-opening.png"))
        for action, target in (("click", "Button1"), ("key", "2")):
            page.play(driver, action, target, "")
        window().screenshot(str(out_dir / f"web-{language}-thrown.png"))
        page.play(driver, "menu", "Quote1", "")
        page.wait_until(lambda: driver.execute_script("return document.getElementById('message').open"), "the message")
        save_screen(driver, out_dir / f"web-{language}-message.png")
        page.close_messages(driver, lambda button: button.click())
        page.play(driver, "menu", "Rules1", "")
        page.wait_until(lambda: driver.execute_script("return document.getElementById('help').open"), "the help")
        page.settle(driver)
        save_screen(driver, out_dir / f"web-{language}-help.png")


def save_screen(driver, path):
    driver.save_screenshot(str(path))
    print(f"saved {path}")


# The page on a phone held upright (360 x 740 CSS pixels at twice the density), as a finger plays it.
def phone_screenshots(site, out_dir):
    with page.serve(site) as url, page.chromium() as driver:
        page.phone(driver, 360, 740)
        page.open_game(driver, url, 44)
        save_screen(driver, out_dir / "web-phone-opening.png")
        page.play_by_touch(driver, "click", "Button1", "")
        page.settle(driver)
        driver.execute_script("window.scrollTo(0, 0)")
        save_screen(driver, out_dir / "web-phone-thrown.png")
        page.tap(driver, page.element(driver, "Game1"))
        page.wait_until(lambda: page.element(driver, "New1").is_displayed(), "the Game menu")
        save_screen(driver, out_dir / "web-phone-menu.png")
        page.tap(driver, page.element(driver, "Game1"))
        page.play_by_touch(driver, "menu", "Rules1", "")
        page.wait_until(lambda: driver.execute_script("return document.getElementById('help').open"), "the help")
        save_screen(driver, out_dir / "web-phone-help.png")
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        save_screen(driver, out_dir / "web-phone-dark-help.png")
        page.open_game(driver, url, 44)
        save_screen(driver, out_dir / "web-phone-dark.png")
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        page.open_game(driver, url, 44)
        page.play(driver, "menu", "Quote1", "")
        page.settle(driver)
        save_screen(driver, out_dir / "web-dark.png")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--screenshots")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        site = pathlib.Path(folder) / "site"
        shutil.copytree(args.site, site)
        (site / "plain.html").write_text(PLAIN_PAGE)
        with page.serve(site) as url, page.chromium() as driver:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            # Every load is a first one: the site kept for offline play is not used.
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            page.open_game(driver, url, 1)
            sizes = transferred(driver, site)
            game_times, plain_times, ready_times = [], [], []
            for _ in range(11):
                game_times.append(first_frame_ms(driver, url + "index.html"))
                ready_times.append(driver.execute_async_script(READY))
                plain_times.append(first_frame_ms(driver, url + "plain.html"))
        if args.screenshots:
            screenshots(site, pathlib.Path(args.screenshots))
    total = sum(sizes.values())
    print("First load of the page, each file gzip-compressed:")
    for path, size in sorted(sizes.items(), key=lambda item: -item[1]):
        print(f"  {size:8d} B  {path}")
    verdict = "within" if total <= SIZE_BUDGET else "OVER"
    print(f"  {total:8d} B  in all, {verdict} the budget of {SIZE_BUDGET} B ({total / SIZE_BUDGET:.0%})")
    game, plain = statistics.median(game_times), statistics.median(plain_times)
    note = "" if game <= TIME_GOAL * plain else "  above the goal"
    print(f"Navigation to the first complete frame, median of 11: page {game:.1f} ms, plain one-line "
          f"page {plain:.1f} ms, ratio {game / plain:.2f}x (goal {TIME_GOAL}x){note}")
    print(f"Navigation until the game takes input, median of 11: {statistics.median(ready_times):.1f} ms")
    return 0 if total <= SIZE_BUDGET else 1


if __name__ == "__main__":
    sys.exit(main())
