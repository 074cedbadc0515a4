"""The three browser engines the browser test plays the page in, each from Debian's packages and
each behind the same small part of Selenium's interface: get, refresh, execute_script,
find_element by id (click, send_keys, the element's properties, text and picture), tabs and quit.
Chromium (chromium with chromium-driver) and WebKitGTK (WebKitWebDriver driving its MiniBrowser
on an Xvfb screen of its own) are Selenium's own drivers; Firefox ESR is driven over WebDriver BiDi
by puppeteer-core, in a Node process (firefox/firefox_driver.mjs) that FirefoxDriver talks to.
What one engine does differently (keys, a phone's screen, a finger, what the console said) is in
the functions at the end, by the driver's engine."""
import atexit
import base64
import contextlib
import json
import os
import pathlib
import shutil
import subprocess
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

ENGINES = ("chromium", "firefox", "webkit")
HERE = pathlib.Path(__file__).resolve().parent
AS_ROOT = hasattr(os, "geteuid") and os.geteuid() == 0
WINDOW = (800, 600)
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# Where tools/npm-tools.sh installed puppeteer-core for the Firefox driver.
FIREFOX_TOOLS = os.environ.get("PILVO_FIREFOX_TOOLS", str(HERE.parents[1] / "build" / "dev" / "tests" / "web" / "firefox-driver"))


@contextlib.contextmanager
def browser(engine, scale=1, languages=None, dark=False, scripts=True):
    """A new browser of the engine with a profile of its own, at the window's size; languages as a
    browser set to them sends them ("de-DE,de"), the dark look asked for, or no script run."""
    launch = {"chromium": chromium, "firefox": firefox, "webkit": webkit}[engine]
    with launch(scale, languages, dark, scripts) as driver:
        driver.engine = engine
        yield driver


@contextlib.contextmanager
def chromium(scale=1, languages=None, dark=False, scripts=True):
    profile = tempfile.mkdtemp(prefix="pilvo-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for arg in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-dev-shm-usage", f"--force-device-scale-factor={scale}",
                f"--window-size={WINDOW[0]},{WINDOW[1]}", f"--user-data-dir={profile}"):
        options.add_argument(arg)
    if AS_ROOT:
        options.add_argument("--no-sandbox")
    if languages:
        options.add_argument(f"--lang={languages.split(',')[0]}")
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    driver.engine = "chromium"
    if dark:
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
    if not scripts:
        driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


@contextlib.contextmanager
def private_display(screen="1280x1024x24"):
    """An Xvfb screen of its own for as long as the block runs; yields its DISPLAY."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp"],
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
def webkit(scale=1, languages=None, dark=False, scripts=True):
    """MiniBrowser in its automation mode on a screen of its own; WebKitGTK takes the languages,
    the scale and the screen from the environment its driver starts it in."""
    options = WebKitOptions()
    options.binary_location = MINIBROWSER
    options.add_argument("--automation")
    options.add_argument("--enable-write-console-messages-to-stdout=true")
    if dark:
        options.add_argument("--dark-mode")
    if not scripts:
        options.add_argument("--enable-javascript=false")
    log = tempfile.NamedTemporaryFile(prefix="pilvo-webkit-", suffix=".log", delete=False)
    with private_display() as display:
        environment = {"DISPLAY": display, "GDK_SCALE": str(scale), "GDK_BACKEND": "x11",
                       **locale_of((languages or "en-US").split(",")[0])}
        saved = {name: os.environ.get(name) for name in environment}
        os.environ.update(environment)
        try:
            driver = webdriver.WebKitGTK(executable_path=shutil.which("WebKitWebDriver") or "/usr/bin/WebKitWebDriver",
                                         options=options, service_log_path=log.name)
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        driver.engine = "webkit"
        driver.console_log = pathlib.Path(log.name)
        try:
            set_viewport(driver, *WINDOW)
            yield driver
        finally:
            driver.quit()
            os.unlink(log.name)


LOCALES = tempfile.mkdtemp(prefix="pilvo-locales-")
atexit.register(shutil.rmtree, LOCALES, True)


def locale_of(language):
    """The environment of a system set to the language: WebKitGTK tells the page the one language of
    its locale. Made in a folder of its own, from the system's definition of the language and
    country ("de-DE"), or from English's under the language's name, which is all a page reads."""
    name = language.replace("-", "_")
    source = name if (pathlib.Path("/usr/share/i18n/locales") / name).exists() else "en_US"
    folder = pathlib.Path(LOCALES) / name
    if not folder.exists():
        subprocess.run(["localedef", "-i", source, "-f", "UTF-8", str(folder)], check=True, capture_output=True)
    return {"LOCPATH": LOCALES, "LC_ALL": name}


def set_viewport(driver, width, height):
    """WebKit's window at the size that leaves the page this viewport below MiniBrowser's bar."""
    driver.set_window_size(width, height)
    inner = driver.execute_script("return [innerWidth, innerHeight]")
    driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])


class FirefoxElement:
    """An element of the page by its id, as Selenium's WebElement offers what the test uses."""

    def __init__(self, driver, element_id):
        self.driver, self.id = driver, element_id

    def _read(self, expression):
        return self.driver.execute_script(f"const e = document.getElementById(arguments[0]); return {expression};",
                                          self.id)

    def click(self):
        self.driver.call("click", id=self.id)

    def send_keys(self, *keys):
        # As Selenium's: the element takes the focus first, unless it has it.
        self._read("document.activeElement === e || e.focus()")
        self.driver.call("keys", keys="".join(keys), held=[])

    def get_property(self, name):
        return self._read(f"e[{json.dumps(name)}]")

    def get_attribute(self, name):
        return self._read(f"e.getAttribute({json.dumps(name)})")

    def is_displayed(self):
        return self._read("e.checkVisibility()")

    @property
    def text(self):
        return self._read("e.innerText.trim()")

    @property
    def screenshot_as_png(self):
        return base64.b64decode(self.driver.call("screenshot", id=self.id))

    def screenshot(self, path):
        pathlib.Path(path).write_bytes(self.screenshot_as_png)


class FirefoxDriver:
    """Firefox ESR through firefox/firefox_driver.mjs: one JSON command a line each way."""

    engine = "firefox"

    def __init__(self, prefs, scale):
        tools = pathlib.Path(FIREFOX_TOOLS)
        options = {"binary": shutil.which("firefox-esr") or "/usr/bin/firefox-esr", "prefs": prefs,
                   "width": WINDOW[0], "height": WINDOW[1], "scale": scale, "modules": str(tools / "node_modules")}
        self.process = subprocess.Popen(["node", str(HERE / "firefox" / "firefox_driver.mjs"), json.dumps(options)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.tabs = [0]
        self.current_window_handle = 0
        self.switch_to = FirefoxTabs(self)
        self.capabilities = {"browserVersion": self.call("version")}

    def call(self, command, **args):
        self.process.stdin.write(json.dumps({"command": command, **args}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the Firefox driver ended on '{command}'")
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"Firefox, {command}: {answer['error']}")
        return answer["value"]

    def get(self, url):
        self.call("get", url=url)

    def refresh(self):
        self.call("reload")

    def execute_script(self, script, *args):
        return self.call("run", script=script, args=list(args))

    def find_element(self, by, value):
        if by != By.ID:
            raise ValueError("the Firefox driver finds elements by id only")
        if not self.execute_script("return document.getElementById(arguments[0]) !== null", value):
            raise LookupError(f"no element {value}")
        return FirefoxElement(self, value)

    def close(self):
        self.call("closeTab")

    def quit(self):
        if self.process.poll() is None:
            self.process.stdin.write(json.dumps({"command": "quit"}) + "\n")
            self.process.stdin.close()
            self.process.wait(timeout=30)


class FirefoxTabs:
    def __init__(self, driver):
        self.driver = driver

    def new_window(self, kind="tab"):
        self.driver.current_window_handle = self.driver.call("newTab")

    def window(self, handle):
        self.driver.call("tab", index=handle)
        self.driver.current_window_handle = handle


@contextlib.contextmanager
def firefox(scale=1, languages=None, dark=False, scripts=True):
    # A new profile each time (puppeteer makes it); no first-run pages and no network of its own.
    prefs = {"browser.shell.checkDefaultBrowser": False, "datareporting.policy.dataSubmissionEnabled": False,
             "app.update.enabled": False, "extensions.update.enabled": False, "network.captive-portal-service.enabled": False}
    if languages:
        prefs["intl.accept_languages"] = languages
    if dark:
        prefs["layout.css.prefers-color-scheme.content-override"] = 0
    if not scripts:
        prefs["javascript.enabled"] = False
    driver = FirefoxDriver(prefs, scale)
    try:
        yield driver
    finally:
        driver.quit()


# What differs between the engines.

def press_keys(driver, *keys, alt=False, shift=False):
    """The keys pressed one after another, with Alt or Shift held down over them."""
    held = [name for name, down in ((Keys.ALT, alt), (Keys.SHIFT, shift)) if down]
    if driver.engine == "firefox":
        driver.call("keys", keys="".join(keys), held=["Alt" if k == Keys.ALT else "Shift" for k in held])
        return
    chain = ActionChains(driver)
    for key in held:
        chain.key_down(key)
    for key in keys:
        chain.send_keys(key)
    for key in reversed(held):
        chain.key_up(key)
    chain.perform()


def held_enter(driver):
    """Enter pressed and held: its first press and one that repeats, as a keyboard sends them (a key
    pressed again while down repeats, in WebDriver's actions)."""
    if driver.engine == "chromium":
        for repeat in (False, True):
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": "keyDown", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "text": "\r",
                "autoRepeat": repeat})
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Enter", "code": "Enter",
                                                          "windowsVirtualKeyCode": 13})
    elif driver.engine == "firefox":
        driver.call("hold", key="Enter")
    else:
        ActionChains(driver).key_down(Keys.ENTER).key_down(Keys.ENTER).key_up(Keys.ENTER).perform()


def phone(driver, width, height):
    """The engine's picture of a phone held upright: its screen's size, twice the pixels and touch
    where the engine offers them (Chromium both, Firefox both, WebKitGTK neither)."""
    if driver.engine == "chromium":
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    elif driver.engine == "firefox":
        driver.call("viewport", width=width, height=height, scale=2, touch=True)
    else:
        set_viewport(driver, width, height)


def desktop(driver):
    """Back to the window's own size, with a mouse."""
    if driver.engine == "chromium":
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    elif driver.engine == "firefox":
        driver.call("viewport", width=WINDOW[0], height=WINDOW[1], scale=1, touch=False)
    else:
        set_viewport(driver, *WINDOW)


def tap(driver, target_id):
    """A finger's tap in the middle of an element, scrolled into view first."""
    if driver.engine == "firefox":
        driver.call("tap", id=target_id)
        return
    x, y = driver.execute_script(
        "const e = document.getElementById(arguments[0]); e.scrollIntoView({block: 'center'});"
        "const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]", target_id)
    if driver.engine == "chromium":
        point = [{"x": x, "y": y}]
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return
    finger = ActionBuilder(driver, mouse=PointerInput("touch", "finger"))
    finger.pointer_action.move_to_location(int(x), int(y)).pointer_down().pointer_up()
    finger.perform()


def picture(driver, element_id):
    """The element's picture as PNG bytes. WebKitGTK's driver paints the upper part of a larger
    element's picture black: there it is the whole viewport's picture, the element in it."""
    if driver.engine == "webkit":
        return driver.get_screenshot_as_png()
    return driver.find_element(By.ID, element_id).screenshot_as_png


def console_errors(driver):
    """The errors the page wrote to the console so far."""
    if driver.engine == "chromium":
        return [e["message"] for e in driver.get_log("browser") if e["level"] == "SEVERE"]
    if driver.engine == "firefox":
        return driver.call("consoleErrors")
    lines = driver.console_log.read_text(errors="replace").splitlines()
    return [line for line in lines if line.startswith("CONSOLE") and " ERROR " in line]
