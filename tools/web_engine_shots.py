"""The page in Firefox and in WebKit, for the README: as it opens at the window's size, and a round
thrown on a phone held upright (360 x 740). Usage: web_engine_shots.py SITE OUT_DIR"""
import base64
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import engines  # noqa: E402
import page  # noqa: E402


def picture(driver):
    if driver.engine == "firefox":
        return base64.b64decode(driver.call("screenshot", id=None))
    return driver.get_screenshot_as_png()


def main(site, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    for engine in ("firefox", "webkit"):
        with page.serve(site) as url, page.browser(engine) as driver:
            page.open_game(driver, url, 44)
            (out_dir / f"web-{engine}-opening.png").write_bytes(picture(driver))
            engines.phone(driver, 360, 740)
            page.open_game(driver, url, 44)
            for action, target, rest in (("pick", "Bet1", "9"), ("click", "Button1", ""), ("key", "2", "")):
                page.play_by_touch(driver, action, target, rest)
                page.settle(driver)
            driver.execute_script("window.scrollTo(0, 0)")
            (out_dir / f"web-{engine}-phone-thrown.png").write_bytes(picture(driver))
        print(f"saved {out_dir}/web-{engine}-opening.png and web-{engine}-phone-thrown.png")


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
