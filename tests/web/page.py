"""The browser edition in headless Chromium: a static server on 127.0.0.1 for the built site,
a browser driven through Selenium, the player's actions of a replay script done with real clicks
and keys, and what the page shows written out in the replay program's own form."""
import contextlib
import functools
import http.server
import shutil
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

MENU_OF_ITEM = {"New1": "Game1", "LittleGame1": "Game1", "Intermediate1": "Game1",
                "BigBucks1": "Game1", "Exit1": "Game1", "Rules1": "Help1", "Quote1": "Help1",
                "About1": "Help1"}


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open and small writes sent at once, as web servers do.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def log_message(self, *args):
        pass


@contextlib.contextmanager
def serve(site, port=0):
    """The site on a free port of 127.0.0.1 (or the one given), for as long as the block runs."""
    handler = functools.partial(QuietHandler, directory=str(site))
    http.server.ThreadingHTTPServer.allow_reuse_address = True
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


# Every breach of the page's content security policy, kept for the tab's whole visit.
WATCH_POLICY = """
document.addEventListener('securitypolicyviolation', (event) => {
  const seen = JSON.parse(sessionStorage.getItem('policy-violations') ?? '[]');
  seen.push(`${event.effectiveDirective} blocked ${event.blockedURI || 'inline code'} in ${event.sourceFile}:${event.lineNumber}`);
  sessionStorage.setItem('policy-violations', JSON.stringify(seen));
});
"""


def policy_violations(driver):
    """The breaches of the content security policy in this tab on the page's site so far."""
    return driver.execute_script("return JSON.parse(sessionStorage.getItem('policy-violations') ?? '[]')")


@contextlib.contextmanager
def chromium(scale=1, languages=None):
    """Headless Chromium with a profile of its own, removed afterwards; languages as a browser
    set to them sends them ("de-DE,de")."""
    profile = tempfile.mkdtemp(prefix="pilvo-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--disable-dev-shm-usage", f"--force-device-scale-factor={scale}",
                "--window-size=800,600", f"--user-data-dir={profile}"):
        options.add_argument(arg)
    if languages:
        options.add_argument(f"--lang={languages.split(',')[0]}")
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_POLICY})
    try:
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def wait_until(condition, what, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.02)
    raise AssertionError(f"timed out waiting for {what}")


def open_game(driver, url, seed):
    """Opens the page with chance fixed by the seed, or with no seed as a player opens it."""
    driver.get(url if seed is None else f"{url}?seed={seed}")
    wait_for_start(driver)


def wait_for_start(driver):
    outcome = wait_until(lambda: driver.execute_script(
        "return document.body.dataset.ready ? 'ready' : document.body.dataset.error && "
        "document.getElementById('load-error').textContent"), "the page's first complete frame")
    if outcome != "ready":
        raise AssertionError(f"the page did not start: {outcome} {policy_violations(driver)}")


def element(driver, name):
    return driver.find_element(By.ID, name)


def press_keys(driver, *keys, alt=False):
    chain = ActionChains(driver)
    if alt:
        chain.key_down(Keys.ALT)
    for key in keys:
        chain.send_keys(key)
    if alt:
        chain.key_up(Keys.ALT)
    chain.perform()


def pick(driver, list_element, entry):
    """Picks an entry with the mouse; the entry the list already shows is picked again from the
    keyboard, the list opened with Alt+Down and the entry taken with Enter, since a click on the
    option the list shows sends no event at all in Chromium's driver."""
    if list_element.get_property("selectedIndex") != entry:
        Select(list_element).select_by_index(entry)
        return
    driver.execute_script("arguments[0].focus()", list_element)
    ActionChains(driver).key_down(Keys.ALT).send_keys(Keys.ARROW_DOWN).key_up(Keys.ALT).perform()
    ActionChains(driver).send_keys(Keys.ENTER).perform()


KEYS = {"up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN, "1": "1", "2": "2", "3": "3"}


def play(driver, action, target, rest):
    """One line of a replay script, done as a player does it."""
    if action == "pick":
        pick(driver, element(driver, target), int(rest))
    elif action == "type":
        field = element(driver, target)
        field.click()
        settle(driver)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(rest)
    elif action == "click":
        element(driver, target).click()
    elif action == "key" and target == "alt+t":
        press_keys(driver, "t", alt=True)
    elif action == "key":
        press_keys(driver, KEYS[target])
    elif action == "menu":
        element(driver, MENU_OF_ITEM[target]).click()
        wait_until(lambda: element(driver, target).is_displayed(), f"the menu holding {target}")
        element(driver, target).click()
    else:
        raise ValueError(f"cannot play '{action} {target} {rest}'")


# Whether a message waits for the player, and whether the game is still busy with an input.
MESSAGE_OR_BUSY = """
return [document.getElementById('message').open, document.body.dataset.busy === 'true'];
"""


def settle(driver):
    """Waits until the page has handled the input or opened a message; True for a message."""
    def outcome():
        message, busy = driver.execute_script(MESSAGE_OR_BUSY)
        if message:
            return "message"
        return None if busy else "idle"
    return wait_until(outcome, "the page to handle the input") == "message"


def close_messages(driver, press=lambda button: button.click()):
    """Closes every message the step opened, one after another, and returns their texts."""
    texts = []
    while settle(driver):
        texts.append(driver.execute_script("return document.getElementById('message-text').innerText"))
        press(element(driver, "message-ok"))
        if len(texts) > 5:
            raise AssertionError(f"messages keep opening: {texts}")
    return texts


# What the page shows, written as the replay program writes it.
SNAPSHOT = r"""
const shown = (e) => e.checkVisibility();
const disabled = (e) => e.disabled === true || e.getAttribute('aria-disabled') === 'true';
const state = (e, canHide = true) => (canHide && !shown(e)) ? ' (hidden)' : disabled(e) ? ' (disabled)' : '';
const text = (e) => e.textContent.replaceAll('\u00a0', ' ');
const byId = (id) => document.getElementById(id);
const lines = [];
for (const id of ['lround', 'lbank', 'lprevious', 'lcurrent', 'Label1', 'Label2', 'Label3', 'Label4',
                  'Label5', 'Label6', 'Label7'])
  lines.push(`${id}: ${text(byId(id))}${state(byId(id))}`);
for (const n of [1, 2, 3]) {
  const die = byId(`Dice${n}`);
  lines.push(`Dice${n}: face ${die.dataset.face}${die.dataset.boss === 'true' ? ', boss' : ''}${state(die, false)}`);
}
for (const n of [1, 2, 3]) {
  const list = byId(`Bet${n}`);
  lines.push(`Bet${n}: entry ${list.selectedIndex}${state(list)}`);
  for (const option of list.options) lines.push(`  ${text(option)}`);
}
for (const id of ['BetAmt1', 'BetAmt2', 'BetAmt3', 'Value1', 'Value2', 'Value3a', 'Value3b'])
  lines.push(`${id}: ${byId(id).value}${state(byId(id))}`);
lines.push(`Button1: ${text(byId('Button1'))}${state(byId('Button1'), false)}`);
lines.push(`Stat: ${text(byId('Stat'))}`);
for (const id of ['LittleGame1', 'Intermediate1', 'BigBucks1'])
  if (byId(id).getAttribute('aria-checked') === 'true') lines.push(`level: ${text(byId(id)).trim()}`);
return lines;
"""


def snapshot(driver):
    return driver.execute_script(SNAPSHOT)


# The live window as markup, showing the game's first view as plain elements: a form control
# costs the first frame far more to draw than a box of text, so each list, field and button becomes
# an element of the same look (see style.css). What is not drawn is left out: the closed menus and
# slots, and everything the window says only to assistive technology, as the live window takes its
# place before anyone could use it.
OPENING_WINDOW = r"""
const live = document.getElementById('window');
const copy = live.cloneNode(true);
const lookAlike = (control, look, ...content) => {
  const plain = document.createElement('div');
  if (control.id) plain.id = control.id;
  const looks = [look, ...control.classList, control.disabled ? 'disabled' : ''].filter(Boolean);
  if (looks.length) plain.className = looks.join(' ');
  plain.append(...content);
  control.replaceWith(plain);
};
copy.querySelectorAll('.menu, .slot.closed, #report').forEach((hidden) => {
  if (hidden.previousSibling?.nodeType === Node.TEXT_NODE) hidden.previousSibling.remove();
  hidden.remove();
});
copy.querySelectorAll('select').forEach((list) =>
  lookAlike(list, 'list', live.querySelector('#' + list.id).selectedOptions[0]?.textContent ?? ''));
copy.querySelectorAll('input').forEach((field) => lookAlike(field, 'field', live.querySelector('#' + field.id).value));
copy.querySelectorAll('button').forEach((button) => lookAlike(button, '', ...button.childNodes));
const drawn = new Set(['id', 'class', 'disabled', 'data-field', 'data-boss', 'elementtiming']);
for (const element of copy.querySelectorAll('*')) {
  if (element instanceof SVGElement) continue;
  for (const name of element.getAttributeNames()) if (!drawn.has(name)) element.removeAttribute(name);
}
for (const name of copy.getAttributeNames()) if (name !== 'id') copy.removeAttribute(name);
copy.setAttribute('inert', '');
copy.setAttribute('aria-hidden', 'true');
return copy.outerHTML;
"""

OPENING_BEGIN = "<!-- opening window -->\n"
OPENING_END = "<!-- end of the opening window -->"


def opening_window(driver, url):
    """The markup of the window as the game first shows it, from a fresh load of the page."""
    open_game(driver, url, 1)
    return driver.execute_script(OPENING_WINDOW)


def opening_markup(html):
    """The copy of the opening window in the page's source."""
    return html[html.index(OPENING_BEGIN) + len(OPENING_BEGIN):html.index(OPENING_END)]


def with_opening_window(html, markup):
    """The page's source with its opening window replaced by this markup."""
    start = html.index(OPENING_BEGIN) + len(OPENING_BEGIN)
    end = html.index(OPENING_END)
    return html[:start] + markup + "\n" + html[end:]


def phone(driver, width, height):
    """Chromium's emulation of a phone held upright, with touch."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def tap(driver, target):
    """A finger's tap in the middle of an element, scrolled into view first."""
    x, y = driver.execute_script(
        "arguments[0].scrollIntoView({block: 'center'}); const r = arguments[0].getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2]", target)
    point = [{"x": x, "y": y}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def play_by_touch(driver, action, target, rest):
    """A line of a replay script done by a finger: taps on the controls and the menus."""
    if action == "click":
        tap(driver, element(driver, target))
    elif action == "menu":
        tap(driver, element(driver, MENU_OF_ITEM[target]))
        wait_until(lambda: element(driver, target).is_displayed(), f"the menu holding {target}")
        tap(driver, element(driver, target))
    else:
        play(driver, action, target, rest)
