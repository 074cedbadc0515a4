"""The page installed as an app and opened in its own window, as a player first sees it: served on
127.0.0.1, visited in Chromium with windows on a private Xvfb screen of 1920 x 1080 without a window
manager (Chromium draws the app window's title bar itself), installed and launched through
Chromium's DevTools, and the X screen's picture of the app window saved at the size Chromium first
gives it."""
import contextlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import page  # noqa: E402

SCREEN = "1920x1080x24"


@contextlib.contextmanager
def private_display():
    """An Xvfb screen of its own for as long as the block runs; yields its DISPLAY."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        # Xvfb writes the number of the display it took once it takes clients.
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        yield f":{number}"
    finally:
        xvfb.terminate()
        xvfb.wait()


@contextlib.contextmanager
def headed_chromium(display):
    """Chromium with windows on the display and a profile of its own. Its driver reaches it over a
    pipe: Chromium takes the DevTools commands that install an app only from such a client."""
    profile = tempfile.mkdtemp(prefix="pilvo-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--remote-debugging-pipe", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-dev-shm-usage", "--password-store=basic", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    # Chromium's sandbox refuses to start as root; any other user keeps it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    # No bar saying that software drives the browser: a player's window has none.
    options.add_experimental_option("excludeSwitches", ["enable-automation"])
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver", env={**os.environ, "DISPLAY": display})
    driver = webdriver.Chrome(service=service, options=options)
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def install_and_launch(driver, url):
    """Visits the page, installs it as an app that opens in a window of its own and launches it;
    leaves the driver in the app's window, the browser's window closed."""
    page.open_game(driver, url, None)
    errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
    if errors:
        raise RuntimeError(f"Chromium cannot install the page: {errors}")
    app = driver.execute_cdp_cmd("Page.getAppId", {})["appId"]
    driver.execute_cdp_cmd("PWA.install", {"manifestId": app, "installUrlOrBundleUrl": url})
    # Installed through DevTools, an app opens in a browser tab until told otherwise.
    driver.execute_cdp_cmd("PWA.changeAppUserSettings", {"manifestId": app, "displayMode": "standalone"})
    browser_window = driver.current_window_handle
    driver.execute_cdp_cmd("PWA.launch", {"manifestId": app})
    app_window = page.wait_until(lambda: next((w for w in driver.window_handles if w != browser_window), None),
                                 "the app's window")
    driver.close()
    driver.switch_to.window(app_window)
    page.wait_for_start(driver)
    if not driver.execute_script("return matchMedia('(display-mode: standalone)').matches"):
        raise RuntimeError("the app did not open in a window of its own")


def x_window_of_app(display):
    """The X window of the installed app: Chromium names its class after the app's id."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "^crx_"],
                           env={**os.environ, "DISPLAY": display}, capture_output=True, text=True, timeout=30,
                           check=True)
    return found.stdout.split()[0]


def grab(display, window, file="rgb:-"):
    return subprocess.run(["import", "-window", window, file], env={**os.environ, "DISPLAY": display},
                          capture_output=True, timeout=30, check=True).stdout


def save_steady_window(display, window, path):
    """Saves the window once it stops changing. For its first seconds Chromium shows the site's
    address in the title bar and fades it out, so the picture waits for that first."""
    time.sleep(4)
    previous = grab(display, window)
    for _ in range(10):
        time.sleep(1)
        current = grab(display, window)
        if current == previous:
            grab(display, window, str(path))
            return
        previous = current
    raise RuntimeError("the app's window kept changing")


def installed_screenshot(site, path):
    with private_display() as display, page.serve(site) as url, headed_chromium(display) as driver:
        install_and_launch(driver, url)
        save_steady_window(display, x_window_of_app(display), path)
    print(f"saved {path}")
