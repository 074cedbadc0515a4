"""The browser edition in a real browser: a static server on 127.0.0.1 for the built site, a
browser of any of the three engines (engines.py), the player's actions of a replay script done
with real clicks and keys, and what the page shows written out in the replay program's own form."""
import contextlib
import http.server
import json
import pathlib
import threading
import time
import urllib.parse
import zlib

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

import engines
from engines import browser, phone, tap as tap_at  # noqa: F401  (for the tests)

MENU_OF_ITEM = {"New1": "Game1", "LittleGame1": "Game1", "Intermediate1": "Game1",
                "BigBucks1": "Game1", "Exit1": "Game1", "Rules1": "Help1", "Quote1": "Help1",
                "About1": "Help1"}
CSP_REPORTS = "/csp-reports"


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the server's site as it stands at each request. Every page carries its own content
    security policy once more as a header that only reports, to the server, so that each breach
    is known whichever browser runs it; a file kept back is answered as missing."""
    # Connections kept open and small writes sent at once, as web servers do.
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True

    def translate_path(self, path):
        relative = urllib.parse.unquote(urllib.parse.urlsplit(path).path).lstrip("/")
        return str(pathlib.Path(self.server.site) / relative)

    def send_head(self):
        path = urllib.parse.urlsplit(self.path).path.lstrip("/")
        self.server.requested.append(path)
        if self.server.before_answer:
            self.server.before_answer(path)
        if path in self.server.kept_back:
            self.send_error(404)
            return None
        return super().send_head()

    def end_headers(self):
        if self.server.policy:
            self.send_header("Content-Security-Policy-Report-Only", f"{self.server.policy}; report-uri {CSP_REPORTS}")
        if self.server.kept_back:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path == CSP_REPORTS:
            report = json.loads(body or b"{}").get("csp-report", {})
            self.server.breaches.append(f"{report.get('effective-directive') or report.get('violated-directive')} "
                                        f"blocked {report.get('blocked-uri') or 'inline code'} in "
                                        f"{report.get('source-file')}:{report.get('line-number')}")
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def page_policy(site):
    """The content security policy the site's page declares."""
    html = (pathlib.Path(site) / "index.html").read_text(encoding="utf-8")
    start = html.find('http-equiv="Content-Security-Policy" content="')
    if start < 0:
        return ""
    start += len('http-equiv="Content-Security-Policy" content="')
    return html[start:html.index('"', start)]


SERVERS = {}


@contextlib.contextmanager
def serve(site, port=0):
    """The site on a free port of 127.0.0.1 (or the one given), for as long as the block runs. The
    server (SERVERS[url]) can keep files back (kept_back), be told of each request before it is
    answered (before_answer) and serve another folder (site)."""
    http.server.ThreadingHTTPServer.allow_reuse_address = True
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), SiteHandler)
    server.site, server.kept_back, server.before_answer = str(site), set(), None
    server.requested, server.breaches, server.policy = [], [], page_policy(site)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    SERVERS[url] = server
    try:
        yield url
    finally:
        SERVERS.pop(url, None)
        server.shutdown()
        server.server_close()


def server_of(driver):
    origin = urllib.parse.urlsplit(driver.execute_script("return location.href"))
    return SERVERS.get(f"{origin.scheme}://{origin.netloc}/")


def policy_violations(driver):
    """The breaches of the content security policy the site's server has been told of so far."""
    server = server_of(driver)
    return list(server.breaches) if server else []


@contextlib.contextmanager
def chromium(scale=1, languages=None):
    """Headless Chromium with a profile of its own, removed afterwards; languages as a browser
    set to them sends them ("de-DE,de")."""
    with engines.browser("chromium", scale, languages) as driver:
        yield driver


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


def press_keys(driver, *keys, alt=False, shift=False):
    engines.press_keys(driver, *keys, alt=alt, shift=shift)


def option_count(driver, list_id):
    return driver.execute_script("return document.getElementById(arguments[0]).options.length", list_id)


# WebDriver's click on an entry of a list, as its standard has a driver do it (Selenium's Select
# with Chromium's and WebKit's drivers): the list pressed, focused, its entry chosen, released.
CLICK_OPTION = """
const list = document.getElementById(arguments[0]), option = list.options[arguments[1]];
const mouse = (type) => list.dispatchEvent(new MouseEvent(type, {bubbles: true, cancelable: true, view: window}));
mouse('mouseover'); mouse('mousemove'); mouse('mousedown');
list.focus();
if (!option.selected) {
  option.selected = true;
  list.dispatchEvent(new Event('input', {bubbles: true}));
  list.dispatchEvent(new Event('change', {bubbles: true}));
}
mouse('mouseup'); mouse('click');
"""


def pick(driver, list_element, entry):
    """Picks an entry with the mouse; the entry the list already shows is picked again as a
    player does it by the keyboard, the list opened with a click (Alt+Down in Chromium, whose
    driver clicks an entry the list shows with no event at all) and the entry taken with Enter."""
    list_id = list_element.get_property("id")
    if list_element.get_property("selectedIndex") != entry:
        if driver.engine == "firefox":
            driver.execute_script(CLICK_OPTION, list_id, entry)
        else:
            Select(list_element).select_by_index(entry)
        return
    if driver.engine == "chromium":
        driver.execute_script("document.getElementById(arguments[0]).focus()", list_id)
        press_keys(driver, Keys.ARROW_DOWN, alt=True)
    else:
        list_element.click()
    press_keys(driver, Keys.ENTER)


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
copy.querySelectorAll('button').forEach((button) => {
  // A caption in a box of its own, which centres its line as a button does.
  const caption = document.createElement('span');
  caption.append(...button.childNodes);
  lookAlike(button, '', ...(caption.hasChildNodes() ? [caption] : []));
});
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


def next_frames(driver):
    """Waits until the browser has drawn what the page changed: two frames on."""
    driver.execute_script("return new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")


def png_pixels(data):
    """A PNG's width, height and pixels as rows of (red, green, blue), for the 8-bit RGB and RGBA
    pictures browsers take, not interlaced."""
    chunks, at = {}, 8
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height = int.from_bytes(chunks[b"IHDR"][:4], "big"), int.from_bytes(chunks[b"IHDR"][4:8], "big")
    depth, colour, interlace = chunks[b"IHDR"][8], chunks[b"IHDR"][9], chunks[b"IHDR"][12]
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"a PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    step = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(chunks[b"IDAT"]), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up, corner = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def element_pixels(driver, element_id):
    """The element's pixels as rows of (red, green, blue), at one pixel a CSS pixel."""
    _, _, rows = png_pixels(engines.picture(driver, element_id))
    if driver.engine != "webkit":
        return rows
    left, top, width, height = driver.execute_script(
        "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height].map(Math.round)", element_id)
    return [row[left:left + width] for row in rows[top:top + height]]


def tap(driver, target):
    """A finger's tap in the middle of an element, scrolled into view first."""
    tap_at(driver, target.get_property("id"))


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
