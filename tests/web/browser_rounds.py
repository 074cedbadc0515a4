"""The browser edition plays as the desktop rules do: the page, served from 127.0.0.1 and driven
in headless Chromium with real clicks and keys, opens with every control at the desktop window's
place and with its hint, then plays a replay script step by step; after each step every label,
list entry, field, die, the button, the status line, the level's check mark and every message must
read exactly as the native replay of the same script prints them. Help Topics opens in the page.
The page runs under its own strict content security policy, unbroken, and a file of its own that
does not arrive is told to the player."""
import argparse
import difflib
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading

import engines
import page
from selenium.webdriver.common.keys import Keys

# The engine the test plays the page in (--engine).
ENGINE = "chromium"


def new_browser(**options):
    return page.browser(ENGINE, **options)


def replay_steps(replay, script):
    """The native replay's output as (step, messages, lines) in order."""
    out = subprocess.run([replay, script], check=True, capture_output=True, text=True).stdout
    steps = []
    for block in out.replace("\r\n", "\n").split("== ")[1:]:
        head, *body = block.rstrip("\n").split("\n")
        first_line = next(i for i, line in enumerate(body) if line.startswith("lround: "))
        messages = "\n".join(body[:first_line]).split("message: ")[1:]
        steps.append((head, [m.rstrip("\n") for m in messages], body[first_line:]))
    return steps


# A row of the game's table of controls: its name, place, kind, hint and place in the Tab order.
CONTROL_ROW = re.compile(r'\{"(\w+)", (\d+), (\d+), (\d+), (\d+), (\w+)(?:, (?:N_\("([^"]*)"\)|\{\}))?(?:, (-?\d+))?')


def places(layout_source):
    """Each control's place and hint, from the game's window table."""
    return {m[1]: ((int(m[2]), int(m[3]), int(m[4]), int(m[5])), m[7])
            for m in CONTROL_ROW.finditer(pathlib.Path(layout_source).read_text())}


def tab_order(layout_source):
    """The order Tab visits the controls in, from the game's window table."""
    tabs = {int(m[8]): m[1] for m in CONTROL_ROW.finditer(pathlib.Path(layout_source).read_text())
            if m[8] is not None and int(m[8]) >= 0}
    return [tabs[i] for i in sorted(tabs)]


def check_tab_order(driver, url, seed, layout_source):
    """The window opens with the focus on the first control of the table's tab order; with kind 9
    in every row, Tab visits every control in that order and goes round to the first again."""
    expected = tab_order(layout_source)
    page.open_game(driver, url, seed)
    focused = lambda: driver.execute_script("return document.activeElement.id")
    problems = [] if focused() == expected[0] else [f"the window opens with the focus on {focused()}"]
    for name in ("Bet1", "Bet2", "Bet3"):
        page.pick(driver, page.element(driver, name), 9)
        page.settle(driver)
    driver.execute_script("document.getElementById(arguments[0]).focus()", expected[0])
    visited = [focused()]
    for _ in expected:
        page.press_keys(driver, Keys.TAB)
        page.settle(driver)
        visited.append(focused())
    if visited != expected + expected[:1]:
        problems.append(f"Tab visits {visited}, the window table says {expected}")
    return problems


SELECTION = "const f = document.activeElement; return [f.id, f.selectionStart, f.selectionEnd];"


def check_keys_and_focus(driver, url, seed):
    """The page hands the game its keys and focus as they come: Enter held on the button presses it
    once; a click into a field leaves the caret where it lands and Tab into it selects its text; New
    from the menu puts the focus on the first list; each die answers a click."""
    page.open_game(driver, url, seed)
    problems = []
    page.element(driver, "BetAmt3").click()
    page.settle(driver)
    _, start, end = driver.execute_script(SELECTION)
    if start != end:
        problems.append(f"a click into a field selected {start} to {end}")
    for _ in range(3):
        page.press_keys(driver, Keys.TAB, shift=True)
    page.press_keys(driver, Keys.TAB)
    page.settle(driver)
    if driver.execute_script(SELECTION) != ["BetAmt2", 0, 2]:
        problems.append(f"Tab into a field selected {driver.execute_script(SELECTION)}")
    page.element(driver, "Button1").click()  # thrown
    page.settle(driver)
    for die in ("Dice3", "Dice2", "Dice1"):
        page.element(driver, die).click()
        page.settle(driver)
        if f"{die}: face" not in " ".join(line for line in page.snapshot(driver) if "boss" in line):
            problems.append(f"a click on {die} did not make it the boss")
    driver.execute_script("document.getElementById('Button1').focus()")
    engines.held_enter(driver)
    page.close_messages(driver)
    if "lround: Round: 2" not in page.snapshot(driver) or "Button1: Throw Dice" not in page.snapshot(driver):
        problems.append(f"Enter held on Ok did not press it once: {page.snapshot(driver)[:1]} "
                        f"{[line for line in page.snapshot(driver) if 'Button1' in line]}")
    page.play(driver, "menu", "New1", "")
    page.settle(driver)
    if driver.execute_script("return document.activeElement.id") != "Bet1":
        problems.append(f"after New the focus is on {driver.execute_script('return document.activeElement.id')!r}")
    return problems


def translations(po_file):
    """Each (context, English) of a .po file with its translation, read as the file writes them."""
    found = {}
    for entry in pathlib.Path(po_file).read_text(encoding="utf-8").split("\n\n"):
        fields = {}
        for m in re.finditer(r'^(msgctxt|msgid|msgstr)((?:\s*"[^\n]*"\n?)+)', entry + "\n", re.M):
            text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', m[2]))
            fields[m[1]] = text.replace("\\n", "\n").replace('\\"', '"')
        if fields.get("msgid") and "msgstr" in fields:  # plural forms are left out
            found[(fields.get("msgctxt", ""), fields["msgid"])] = fields["msgstr"]
    return found


def check_german(site, po_file, help_dir):
    """A browser set to German gets the game in German: the page's language, the window's texts and
    a thrown round's status, each as the German catalogue writes it, and the German help."""
    german = translations(po_file)
    problems = []
    with page.serve(site) as url, new_browser(languages="de-DE,de") as driver:
        page.open_game(driver, url, 1)
        text = lambda id: driver.execute_script(f"return document.getElementById('{id}').textContent")
        expected = {
            "lang": ("de", driver.execute_script("return document.documentElement.lang")),
            "Button1": (german[("", "&Throw Dice")].replace("&", ""), text("Button1")),
            "Label1": (german[("", "Total of Normal Dice")], text("Label1")),
            "Game1": (german[("", "&Game")].replace("&", ""), text("Game1")),
        }
        page.element(driver, "Button1").click()
        page.settle(driver)
        expected["Stat"] = (german[("", "Click one of the dice to make it the boss")], text("Stat"))
        problems += [f"German, {name}: the page shows {shown!r}, the catalogue says {want!r}"
                     for name, (want, shown) in expected.items() if shown != want]
        page.close_messages(driver)
        problems += check_help(driver, help_dir, "de")
    return problems


# The texts of the window that its own box or another control cuts off; a closed list is checked for
# the entry it shows: whole up to its border, over the arrow, or cut short before the arrow's 16
# pixels with its rate whole.
TEXTS_CUT = """
const client = document.getElementById('client'), box = client.getBoundingClientRect();
const shown = [...client.querySelectorAll('.label, .die, select, .spin, #Button1, #Stat')]
  .filter((e) => e.getClientRects().length > 0 && !e.closest('.slot.closed'));
const name = (e) => e.id || e.dataset.field;
const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
const measure = document.createElement('canvas').getContext('2d');
const cut = [];
for (const e of shown) {
  const r = e.getBoundingClientRect();
  if (r.left < box.left || r.right > box.right || r.top < box.top || r.bottom > box.bottom) cut.push(`${name(e)} leaves the window`);
  if (e.matches('#Button1, #Stat') && e.scrollWidth > e.clientWidth) cut.push(`${name(e)}: ${e.textContent}`);
  if (e.matches('select')) {
    // The entry is drawn from the list's left padding up to its border, over the arrow; a
    // look-alike drawn over a longer one keeps its rate whole before the arrow.
    const style = getComputedStyle(e), entry = e.selectedOptions[0].text, face = e.nextElementSibling;
    const room = e.clientWidth - parseFloat(style.paddingLeft);
    measure.font = style.font;
    if (face?.matches('.list-face')) {
      const rate = entry.split(/\s+/).at(-1), width = measure.measureText(face.textContent).width;
      // The entry with fewer blanks before its rate is the entry whole.
      const whole = face.textContent.replace(/\s+/g, ' ') === entry.replace(/\s+/g, ' ');
      if (whole ? width > room : !face.textContent.endsWith(' ' + rate) || width > room - 16)
        cut.push(`${name(e)}: "${face.textContent}" shown for "${entry}"`);
    } else if (measure.measureText(entry).width > room) cut.push(`${name(e)}: ${entry}`);
  }
  if (e.matches('.label')) for (const o of shown) if (o !== e && meet(r, o.getBoundingClientRect())) cut.push(`${name(e)} covers ${name(o)}`);
}
return cut;
"""


def texts_cut(driver):
    return driver.execute_script(TEXTS_CUT)


# What a closed list shows of its entry: the look-alike drawn over it, if any, the entry, and whether
# the entry as the browser lays it out is wider than the list's room.
LIST_SHOWS = """
const list = document.getElementById(arguments[0]), style = getComputedStyle(list);
const measure = document.createElement('canvas').getContext('2d');
measure.font = style.font;
const entry = list.selectedOptions[0].text;
return [list.nextElementSibling?.textContent ?? null, entry,
        measure.measureText(entry).width > list.clientWidth - parseFloat(style.paddingLeft)];
"""


def check_english_lists(driver, url, seed):
    """In English every entry of every list shows whole: as the browser draws it, or, only where the
    browser's glyphs make it wider than the list, with fewer blanks before its rate (WebKitGTK rounds
    each glyph's advance up to whole pixels)."""
    page.open_game(driver, url, seed)
    problems = []
    for list_id in ("Bet1", "Bet2", "Bet3"):
        for entry in range(page.option_count(driver, list_id)):
            page.play(driver, "pick", list_id, str(entry))
            page.settle(driver)
            face, text, too_wide = driver.execute_script(LIST_SHOWS, list_id)
            if face is not None and (not too_wide or face.split() != text.split()):
                problems.append(f"English: {list_id}'s entry {entry} {text!r} is shown as {face!r}")
    return problems


def check_pseudo(site, screenshot=None):
    """In the pseudo-language, every text 40 % longer and accented (tools/i18n_pseudo.py), every text
    of the desktop-sized window shows whole: as the window opens, with each entry of each list picked
    (a closed list keeps a long entry's rate whole), with every expected value and its caption
    shown, and in rounds under way."""
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        pseudo_site = pathlib.Path(folder) / "site"
        shutil.copytree(site, pseudo_site)
        subprocess.run(["bash", str(pathlib.Path(__file__).parents[2] / "tools" / "i18n-pseudo.sh"),
                        str(pseudo_site / "locale" / "qps.mo")], check=True, capture_output=True)
        with page.serve(pseudo_site) as url, new_browser(languages="qps") as driver:
            page.open_game(driver, url, 44)
            if not page.element(driver, "Button1").text.startswith("["):
                return ["the pseudo-language was not used"]
            problems += [f"pseudo-language, opening: {cut}" for cut in texts_cut(driver)]
            if screenshot:
                pathlib.Path(screenshot).write_bytes(engines.picture(driver, "window"))
            for list_id in ("Bet1", "Bet2", "Bet3"):
                for entry in range(page.option_count(driver, list_id)):
                    page.play(driver, "pick", list_id, str(entry))
                    page.settle(driver)
                    problems += [f"pseudo-language, entry {entry}: {cut}" for cut in texts_cut(driver)]
            problems += [f"pseudo-language, expected values: {cut}" for cut in texts_cut(driver)]
            for list_id in ("Bet1", "Bet2", "Bet3"):
                page.play(driver, "pick", list_id, "0")
            for round_number in range(1, 5):
                page.play(driver, "click", "Button1", "")
                page.settle(driver)
                page.play(driver, "key", "1", "")
                page.settle(driver)
                problems += [f"pseudo-language, round {round_number}: {cut}" for cut in texts_cut(driver)]
                page.play(driver, "click", "Button1", "")
                page.close_messages(driver)
    return problems


def normalised(message):
    return "\n".join(line.strip() for line in message.strip().split("\n"))


def play_steps(driver, steps, play=page.play, press=lambda button: button.click()):
    """Plays the replay's steps on the page; after each, the page must show what the rules show."""
    problems = []
    for head, expected_messages, expected in steps:
        action, target, *rest = head.split(" ", 2) + [""]
        if action != "seed":
            play(driver, action, target, rest[0])
        messages = page.close_messages(driver, press)
        shown = page.snapshot(driver)
        if [normalised(m) for m in messages] != [normalised(m) for m in expected_messages]:
            problems.append(f"after '{head}' the page said {messages}, the rules {expected_messages}")
        if shown != expected:
            diff = "\n".join(difflib.unified_diff(expected, shown, "rules", "page", lineterm="", n=0))
            problems.append(f"after '{head}' the page shows:\n{diff}")
        if len(problems) > 8:
            break
    return problems


def check_opening(driver, layout):
    """Every control at its place, relative to the first label's, with its hint as its tooltip."""
    problems = []
    rects = driver.execute_script(
        "return Object.fromEntries(arguments[0].map((id) => { const r = document.getElementById(id)"
        ".getBoundingClientRect(); return [id, [r.left, r.top, r.width, r.height]]; }))", list(layout))
    (x0, y0, _, _), _ = layout["lround"]
    left0, top0 = rects["lround"][0] - x0, rects["lround"][1] - y0
    for name, ((x, y, w, h), hint) in layout.items():
        left, top, width, height = rects[name]
        where = (round(left - left0), round(top - top0))
        if where != (x, y):
            problems.append(f"{name} is at {where}, not at {(x, y)}")
        if not name.startswith(("l", "Label")) and (round(width), round(height)) != (w, h):
            problems.append(f"{name} is {round(width)} x {round(height)}, not {w} x {h}")
        title = page.element(driver, name).get_attribute("title") or None
        if name != "Stat" and title != hint:
            problems.append(f"{name} hints {title!r}, not {hint!r}")
    return problems


def check_help(driver, help_dir, language=""):
    """Help Topics lists every topic of the contents by its title, in the language's own help."""
    titles = []
    for line in (help_dir / "contents.txt").read_text().splitlines():
        if line and not line.startswith("#"):
            match = re.search(r"<title>(.*?)</title>", (help_dir / language / line).read_text(encoding="utf-8"))
            titles.append(match[1])
    page.play(driver, "menu", "Rules1", "")
    help_window = page.element(driver, "help")
    page.wait_until(lambda: all(t in help_window.text for t in titles), "the help contents")
    return []


def check_opening_copy(driver, url, page_source):
    """The window the page paints before the game loads is the one the game first shows."""
    html = pathlib.Path(page_source).read_text()
    if page.with_opening_window(html, page.opening_window(driver, url)) != html:
        return ["the opening window in web/index.html differs from the game's first view: "
                "run bash tools/web-opening.sh"]
    return check_opening_look(driver, url, page.opening_markup(html))


def check_opening_look(driver, url, markup):
    """The copy, drawn with plain elements, looks exactly like the live window it gives way to."""
    page.open_game(driver, url, 1)
    driver.execute_script("document.activeElement.blur()")
    # WebKit draws the list's focus ring gone a frame later.
    page.next_frames(driver)
    live = engines.picture(driver, "window")
    driver.execute_script("document.getElementById('window').outerHTML = arguments[0]", markup)
    page.next_frames(driver)
    copy = engines.picture(driver, "window")
    if live == copy:
        return []
    folder = pathlib.Path(tempfile.mkdtemp(prefix="pilvo-opening-"))
    (folder / "live.png").write_bytes(live)
    (folder / "copy.png").write_bytes(copy)
    return [f"the opening window in web/index.html does not look like the live one: see {folder}"]


def arrow_mark(rows):
    """The dark pixels of a list's arrow, in the right 16 pixels inside its border, as (x, y) from
    the mark's top left corner."""
    area = [row[-17:-1] for row in rows[1:-1]]
    ground = sum(area[0][0])
    dark = {(x, y) for y, row in enumerate(area) for x, pixel in enumerate(row) if sum(pixel) < ground / 2}
    if not dark:
        return dark
    left, top = min(x for x, _ in dark), min(y for _, y in dark)
    return {(x - left, y - top) for x, y in dark}


def is_a_v(mark):
    """Whether the mark is a V: the same mirrored, each column one unbroken stroke, each starting
    lower than the one outside it, down to the middle."""
    if not mark:
        return False
    width = max(x for x, _ in mark) + 1
    if {(width - 1 - x, y) for x, y in mark} != mark:
        return False
    tops = []
    for column in range(width):
        ys = sorted(y for x, y in mark if x == column)
        if not ys or ys != list(range(ys[0], ys[-1] + 1)):
            return False
        tops.append(ys[0])
    half = tops[:(width + 1) // 2]
    return all(outer < inner for outer, inner in zip(half, half[1:]))


def check_list_arrows(driver, url):
    """Each list draws its drop-down arrow as the same V, wherever it stands (its entry's text made
    clear, so that only the arrow is seen)."""
    page.open_game(driver, url, 1)
    driver.execute_script("document.activeElement.blur();"
                          "for (const list of document.querySelectorAll('#client select')) list.style.color = 'transparent'")
    page.next_frames(driver)
    marks = {name: arrow_mark(page.element_pixels(driver, name)) for name in ("Bet1", "Bet2", "Bet3")}
    problems = []
    for name, mark in marks.items():
        if not is_a_v(mark) or mark != marks["Bet1"]:
            rows = ["".join("#" if (x, y) in mark else "." for x in range(12)) for y in range(7)]
            problems.append(f"{name}'s arrow is not the V of the others: {' '.join(rows)}")
    return problems


# What Option and a letter type on a Mac's US keyboard, where Alt and the letter type the letter:
# another character, or nothing yet (a dead key, which waits for the next).
MAC_OPTION = {"t": "\u2020", "g": "\u00a9", "h": "\u02d9", "n": "Dead", "i": "Dead", "s": "\u00df", "c": "\u00e7"}

# Alt (Option on a Mac) and a letter, as its keyboard sends them to the control with the focus.
PRESS_OPTION = """
const [key, code] = arguments, target = document.activeElement ?? document.body;
for (const type of ['keydown', 'keyup'])
  target.dispatchEvent(new KeyboardEvent(type, {key, code, altKey: true, bubbles: true, cancelable: true, composed: true}));
"""

# Where the page stands beside what the window shows: the focus, the menu open, the help's tab.
PAGE_STATE = """
return [document.activeElement?.id, document.querySelector('.menu-title[aria-expanded="true"]')?.id,
        document.getElementById('help').open, document.querySelector('.help-tabs [aria-selected="true"]')?.id];
"""


def open_help(driver):
    page.play(driver, "menu", "Rules1", "")
    page.wait_until(lambda: driver.execute_script("return document.getElementById('help-contents')?.options.length > 0"),
                    "the help")


def help_index(driver):
    open_help(driver)
    page.element(driver, "help-tab-index").click()


# Alt and a letter where the player stands: the button's letter, each menu's, the other menu's in
# an open menu, an item's (a dead key on a Mac), and the help's tabs'.
ACCESS_KEYS = [
    ("the window", lambda driver: None, "t"),
    ("the window", lambda driver: None, "g"),
    ("the window", lambda driver: None, "h"),
    ("the Game menu", lambda driver: page.element(driver, "Game1").click(), "h"),
    ("the Game menu", lambda driver: page.element(driver, "Game1").click(), "n"),
    ("the help", open_help, "i"),
    ("the help", open_help, "s"),
    ("the help's index", help_index, "c"),
]


def check_mac_option_keys(driver, url, seed):
    """Option and a letter on a Mac does what Alt and the letter does elsewhere, though the key it
    sends names another character (Option+T is "\u2020", code KeyT) or a dead key."""
    problems = []
    for where, go_there, letter in ACCESS_KEYS:
        outcomes = []
        for key in (letter, MAC_OPTION[letter]):
            page.open_game(driver, url, seed)
            go_there(driver)
            page.settle(driver)
            before = page.snapshot(driver) + driver.execute_script(PAGE_STATE)
            driver.execute_script(PRESS_OPTION, key, f"Key{letter.upper()}")
            page.settle(driver)
            outcomes.append(page.snapshot(driver) + driver.execute_script(PAGE_STATE))
            page.close_messages(driver)
        if outcomes[0] == before:
            problems.append(f"Alt+{letter.upper()} in {where} did nothing")
        elif outcomes[1] != outcomes[0]:
            changed = [f"{a} -> {b}" for a, b in zip(outcomes[0], outcomes[1]) if a != b]
            problems.append(f"Option+{letter.upper()} on a Mac in {where} did not do what Alt+{letter.upper()} does: {changed}")
    return problems


STRICT_SCRIPTS = {"'self'", "'wasm-unsafe-eval'"}


def check_policy(driver):
    """The page declares a policy that lets scripts come only from the site, and nothing broke it."""
    policy = driver.execute_script(
        "return document.querySelector('meta[http-equiv=\"Content-Security-Policy\"]')?.content ?? ''")
    directives = {d.split()[0]: set(d.split()[1:]) for d in policy.split(";") if d.strip()}
    problems = []
    if directives.get("script-src") != STRICT_SCRIPTS:
        problems.append(f"the page's policy allows scripts {directives.get('script-src')}, not {STRICT_SCRIPTS}")
    problems += [f"content security policy: {v}" for v in page.policy_violations(driver)]
    return problems


# A file of the site kept from the page, what the player then does, and what the player is told.
MISSING_FILES = [
    ("core.js", None, "Pilvo Dice could not start: its file core.js did not load. Reload the page to try again."),
    ("menus.js", None, "Pilvo Dice could not start: its file menus.js did not load. Reload the page to try again."),
    ("pilvo_core.wasm", None, "Pilvo Dice could not start: one of its files could not be loaded or run. Reload the page to try again."),
    ("help.js", "Rules1", "The help could not be opened: its file help.js did not load."),
    ("help.css", "Rules1", "The help could not be opened: its file help.css did not load."),
    ("help/contents.txt", "Rules1", "The help file help/contents.txt could not be found."),
]

LOAD_ERROR = """
const line = document.getElementById('load-error');
return document.body.dataset.error === 'true' && line.checkVisibility() ? line.textContent : null;
"""


def keep_back(url, *files):
    """The server answers these files as missing, and no file to be kept by the browser; the
    service worker is among them, so that no earlier visit's copy of the site stands in."""
    page.SERVERS[url].kept_back = {"service_worker.js", *files} if files else set()


def check_missing_files(url):
    """A file of the page's own that does not arrive is told to the player, not only to the console."""
    problems = []
    with new_browser() as driver:
        for file, action, expected in MISSING_FILES:
            keep_back(url, file)
            driver.get(f"{url}?seed=1")
            if action is None:
                told = page.wait_until(lambda: driver.execute_script(LOAD_ERROR), f"the note that {file} is missing")
            else:
                page.wait_until(lambda: driver.execute_script("return document.body.dataset.ready === 'true'"),
                                "the page's first complete frame")
                page.play(driver, "menu", action, "")
                # The help loads on its own, not as the game's input: its message comes when it comes.
                page.wait_until(lambda: driver.execute_script("return document.getElementById('message').open"),
                                f"a message that {file} is missing")
                told = page.close_messages(driver)[0]
            if told != expected:
                problems.append(f"without {file} the page says {told!r}, not {expected!r}")
        keep_back(url)
    return problems


# The line the no-script notice's switch draws: the text found at its first letters (a switch lays
# out every text in some engines, but draws and hits only the one it chose).
NOSCRIPT_SHOWN = """
return [...document.querySelectorAll('noscript svg, p.notice svg')].map((svg) => {
  const r = svg.getBoundingClientRect();
  return document.elementFromPoint(r.left + 3, r.top + 11)?.closest('text')?.textContent ?? null;
});
"""


def check_page_lines(site, po_dir):
    """The page's own lines that do not wait for the game follow the browser's language, as the
    catalogue of a browser set to it (German of Germany, Finnish of Finland) writes them: the line
    for a file that did not load, the one for no script, and the installed app's manifest."""
    problems = []
    for language in ("de", "fi"):
        want = translations(po_dir / f"{language}.po")
        browser = f"{language}-{language.upper()}"
        with page.serve(site) as url, new_browser(languages=browser) as driver:
            keep_back(url, "core.js")
            driver.get(f"{url}?seed=1")
            told = page.wait_until(lambda: driver.execute_script(LOAD_ERROR), "the note that core.js is missing")
            expected = want[("", "Pilvo Dice could not start: its file {file} did not load. Reload the page to "
                                 "try again.")].replace("{file}", "core.js")
            if told != expected:
                problems.append(f"{browser}: without core.js the page says {told!r}, not {expected!r}")
            manifest = driver.execute_script("return document.querySelector('link[rel=\"manifest\"]').href")
            described = json.loads((site / pathlib.Path(manifest).name).read_text(encoding="utf-8"))["description"]
            expected = want[("", "Bet against the house with three dice; one of them becomes the boss and changes "
                                 "the outcome.")]
            if described != expected:
                problems.append(f"{browser}: the manifest {manifest} describes the game as {described!r}")
        with page.serve(site) as url, new_browser(languages=browser, scripts=False) as driver:
            driver.get(url)
            shown = driver.execute_script(NOSCRIPT_SHOWN)
            expected = [want[("", "Pilvo Dice needs JavaScript to run.")]]
            if shown != expected:
                problems.append(f"{browser}: with no script the page shows {shown!r}, not {expected!r}")
    return problems


FILE_ADDRESS = """
const line = document.getElementById('file-address');
const loaded = performance.getEntriesByType('resource').map((e) => e.name.split('/').pop());
return [line.checkVisibility() ? line.textContent : null, document.getElementById('window')?.checkVisibility() ?? false,
        loaded.filter((name) => name.endsWith('.js') && name !== 'file_address.js')];
"""


def check_file_address(site, po_dir):
    """Opened from its folder, the page says in the player's language that it must be served by a
    web server and how, in place of the window, and no module of the game runs."""
    problems = []
    english = "Pilvo Dice must be served by a web server, not opened as a file. In its folder, run: " \
              "python3 -m http.server --bind 127.0.0.1 8000 and open http://127.0.0.1:8000/"
    for languages, expected in ((None, english), ("de-DE,de", translations(po_dir / "de.po")[("", english)])):
        with new_browser(languages=languages) as driver:
            driver.get((pathlib.Path(site).resolve() / "index.html").as_uri())
            try:
                told, window_shown, modules = page.wait_until(
                    lambda: (lambda seen: seen[0] is not None and seen)(driver.execute_script(FILE_ADDRESS)), "", 5)
            except AssertionError:
                told, window_shown, modules = driver.execute_script(FILE_ADDRESS)
            if told != expected or window_shown or modules:
                problems.append(f"from its folder ({languages}) the page says {told!r}, shows the window: "
                                f"{window_shown}, ran {modules}")
    return problems


# One round played from the start: the player's boss chosen and the bets settled.
ONE_ROUND = ["click Button1", "click Dice1", "click Button1"]


def one_round(replay, seed, before=()):
    with tempfile.NamedTemporaryFile("w", suffix=".script") as script:
        script.write("\n".join([f"seed {seed}", *before, *ONE_ROUND]) + "\n")
        script.flush()
        return replay_steps(replay, script.name)


KEPT_SITE = "return navigator.serviceWorker.getRegistration().then((r) => Boolean(r?.active))"
NEW_VERSION = '<meta name="version" content="next">'


# Every file the browser keeps for the site, in each of its caches, with the SHA-256 of its bytes.
KEPT_FILES = """
return (async () => {
  const hex = (bytes) => [...new Uint8Array(bytes)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
  const kept = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    kept[name] = {};
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      kept[name][new URL(request.url).pathname.slice(1)] = hex(await crypto.subtle.digest('SHA-256', bytes));
    }
  }
  return kept;
})();
"""

# Which version this visit's page is, the scripts it loaded, and those of them that are the next
# version's (make_next_version).
VISIT_RAN = """
const loaded = performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.slice(1))
  .filter((name) => name.endsWith('.js') && name !== 'service_worker.js');
return [document.querySelector('meta[name=version]') !== null, [...new Set(loaded)].sort(),
        [...new Set(globalThis.pilvoNext ?? [])].sort()];
"""


def visit_ran(driver, visit):
    """Whether the visit's page is the next version, and what it ran of two versions."""
    second, loaded, ran_second = driver.execute_script(VISIT_RAN)
    if ran_second != (loaded if second else []):
        return second, [f"the {visit} ran the scripts {ran_second} of the second version and "
                        f"{sorted(set(loaded) - set(ran_second))} of the first"]
    return second, []


# The worker's install over: failed, which leaves no worker (a first install), or done.
INSTALL_ENDED = ("return navigator.serviceWorker.getRegistration()"
                 ".then((r) => !r || (!r.installing && Boolean(r.active)))")
# The worker that this visit's page registered active.
WORKER_ACTIVE = ("return navigator.serviceWorker.getRegistration()"
                 ".then((r) => Boolean(r?.active) && !r.installing && !r.waiting)")


def site_digests(site):
    """Each file of a site, as the page names it, with the SHA-256 of its bytes; the page's own
    address stands for index.html."""
    digests = {str(f.relative_to(site)): hashlib.sha256(f.read_bytes()).hexdigest() for f in site.rglob("*") if f.is_file()}
    return {**digests, "": digests["index.html"]}


def versions_kept(driver, versions):
    """Which of the versions (name: its site's digests) each cache of the browser holds whole; a
    cache that holds none whole, files of two versions or some of one, is named with its files."""
    problems, whole = [], []
    for name, files in driver.execute_script(KEPT_FILES).items():
        if name == "pilvo-dice-pages":  # the worker's notes of the version each page runs
            continue
        of = [version for version, digests in versions.items()
              if all(digests.get(file) == digest for file, digest in files.items())
              and set(digests) - {"service_worker.js"} <= set(files)]
        if of:
            whole.append(of[0])
            continue
        mixed = {file: [v for v, digests in versions.items() if digests.get(file) == digest] for file, digest in files.items()}
        problems.append(f"the browser keeps {name} with files of {sorted({v for vs in mixed.values() for v in vs})}: "
                        f"{sorted((f, vs) for f, vs in mixed.items() if vs != list(versions))[:6]}")
    return whole, problems


def check_update_during_install(built_site, web_source):
    """The site changed in the middle of a first visit's keeping of it: the browser keeps no mix of
    the two versions, the next visits the worker serves run one version, and the second is kept
    whole within two visits. (A visit no worker serves, as the one after such a first visit, takes
    each file from the browser's own cache or the server as they have it, which may mix them.)"""
    folder = pathlib.Path(tempfile.mkdtemp(prefix="pilvo-sites-"))
    first, second = folder / "first", folder / "second"
    shutil.copytree(built_site, first)
    shutil.copytree(built_site, second)
    make_next_version(second, web_source)
    versions = {"the first version": site_digests(first), "the second version": site_digests(second)}
    problems = []
    with page.serve(first) as url, new_browser() as driver:
        server, lock, asked = page.SERVERS[url], threading.Lock(), []

        # The site changes once the worker has asked for its third file.
        def change_site(path):
            with lock:
                asked.append(path)
                if "service_worker.js" in asked and len(asked) - asked.index("service_worker.js") == 4:
                    server.site = str(second)

        server.before_answer = change_site
        page.open_game(driver, url, 1)
        page.wait_until(lambda: server.site == str(second), "the site changed while the worker keeps it")
        page.wait_until(lambda: driver.execute_script(INSTALL_ENDED), "the worker's install to end")
        problems += visit_ran(driver, "first visit")[1]
        whole, kept = versions_kept(driver, versions)
        problems += [f"the site changed while kept: {p}" for p in kept]
        if whole:
            problems.append(f"the site changed while kept, and the browser keeps {whole} whole")
        # The browser's own cache may give the next visit the first version once more; a visit after
        # that, the worker's, is the second version.
        for visit in ("next visit", "visit after it", "third visit"):
            page.open_game(driver, url, 1)
            page.wait_until(lambda: driver.execute_script(WORKER_ACTIVE), "the worker of the second version")
            if driver.execute_script("return navigator.serviceWorker.controller !== null"):
                second_shown, mixed = visit_ran(driver, visit)
                problems += mixed
                if second_shown:
                    break
        else:
            problems.append("three visits after the site changed, none was the second version from the worker")
        whole, kept = versions_kept(driver, versions)
        problems += [f"the second version: {p}" for p in kept]
        if whole != ["the second version"]:
            problems.append(f"after visits to the changed site the browser keeps {whole} whole")
    shutil.rmtree(folder, ignore_errors=True)
    return problems


def check_installed_offline(built_site, replay, help_dir, web_source):
    """The page installs as an app; after a first visit it starts, plays a round and opens its help
    with the server gone; a new version served later is taken on the visit after the one that
    found it."""
    problems = []
    seed = 7
    site = pathlib.Path(tempfile.mkdtemp(prefix="pilvo-site-")) / "site"
    shutil.copytree(built_site, site)
    with new_browser() as driver:
        with page.serve(site) as url:
            page.open_game(driver, url, seed)
            # Only Chromium tells whether it would install the page, through its own protocol.
            if driver.engine == "chromium":
                errors = driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"]
                problems += [f"Chromium cannot install the page: {e['errorId']} {e['errorArguments']}"
                             for e in errors]
            page.wait_until(lambda: driver.execute_script(
                "return navigator.serviceWorker.getRegistration().then((r) => Boolean(r?.active))"),
                "the site kept for offline play")
        try:
            page.open_game(driver, url, seed)
        except AssertionError as error:
            return problems + [f"offline: {error}"]
        problems += [f"offline: {p}" for p in play_steps(driver, one_round(replay, seed))]
        problems += check_help(driver, help_dir)
        problems += check_next_version(driver, site, url, web_source)
    shutil.rmtree(site.parent, ignore_errors=True)
    return problems


# A player's round with the boss chosen and all of the last 12 staked on bets that lose: an odd
# total, an even die and two different dice, with 1 and 1 thrown. Ok ends the game.
LOSING_ROUND = """pilvo-dice-game 1
money 51988 22 12 10 100
round 0 0 0 3 3 0
faces 1 1 3
base 100 100 120 120 75 150 86 86 120 300
base 67 67 67 67 90 90 90 90 90 164
base 60 300 200 200 100 200 200 180 69 900
rates 100 100 120 120 75 150 86 86 120 300
rates 67 67 67 67 90 90 90 90 90 164
rates 60 300 200 200 100 200 200 180 69 900
saved 0 0 0 0 0 0 0 0
staked 1 1 0 0 10 1 1 2 1 1 1
lists 1 0 0
BetAmt1 2000 0 1:10
BetAmt2 2000 0 1:1
BetAmt3 2000 0 1:1
Value1 12 0 0:2
Value2 6 0 0:1
Value3a 6 0 0:1
Value3b 6 0 0:1
labels 0 1 0 1 0 1
"""

# A round thrown with an expected value open and an amount stepped: all of it must outlive a reload.
THROWN_ROUND = ["pick Bet1 9", "click Value1-up", "click Value1-up", "click BetAmt2-up", "click Button1"]


def check_reload(url):
    """A game in progress is the same game after a reload of the page, and plays on."""
    problems = []
    with new_browser() as driver:
        page.open_game(driver, url, None)
        for line in THROWN_ROUND:
            action, target, rest = (line.split(" ", 2) + [""])[:3]
            page.play(driver, action, target, rest)
            page.close_messages(driver)
        before = page.snapshot(driver)
        driver.refresh()
        page.wait_for_start(driver)
        after = page.snapshot(driver)
        if after != before:
            diff = "\n".join(difflib.unified_diff(before, after, "before", "after", lineterm="", n=0))
            problems.append(f"after a reload the page shows:\n{diff}")
        page.play(driver, "click", "Dice1", "")
        page.close_messages(driver)
        page.play(driver, "click", "Button1", "")
        page.close_messages(driver)
        if "lround: Round: 2" not in page.snapshot(driver):
            problems.append("the round thrown before the reload could not be played on after it")
        problems += check_reload_in_a_message(driver)
        problems += check_damaged_kept_game(driver)
    return problems


KEPT = "return localStorage.getItem('pilvo-dice.game')"
MESSAGE_TEXT = "return document.getElementById('message-text').innerText"


def check_reload_in_a_message(driver):
    """A reload with a message open shows the message again over the same game, and the game goes
    on from there: the quote's, and the end of a game's, whose rule is never played again."""
    problems = []
    page.play(driver, "menu", "Quote1", "")
    page.settle(driver)
    quote = driver.execute_script(MESSAGE_TEXT)
    before = page.snapshot(driver)
    driver.refresh()
    page.wait_for_start(driver)
    if page.close_messages(driver) != [quote]:
        problems.append(f"a reload with the quote open did not show it again: {quote}")
    if page.snapshot(driver) != before:
        problems.append("a reload with the quote open did not go on with the game")
    driver.execute_script("localStorage.setItem('pilvo-dice.game', arguments[0])", LOSING_ROUND)
    driver.refresh()
    page.wait_for_start(driver)
    page.play(driver, "click", "Button1", "")
    if not page.settle(driver):
        return problems + ["the kept losing round did not end the game"]
    lost = driver.execute_script(MESSAGE_TEXT)
    kept = driver.execute_script(KEPT)
    driver.refresh()
    page.wait_for_start(driver)
    if driver.execute_script(KEPT) != kept:
        problems.append("a reload as the game ended played the end of the game again")
    if page.close_messages(driver) != [lost]:
        problems.append(f"a reload as the game ended did not show its message again: {lost}")
    shown = page.snapshot(driver)
    if "lround: Round: 1" not in shown or "lcurrent: Current Round: $1990" not in shown:
        problems.append(f"after the game ended and the page was reloaded, no new game: {shown[:4]}")
    return problems


def check_damaged_kept_game(driver):
    """A kept text that cannot be read gives a new game and says so once in the status line."""
    driver.execute_script("localStorage.setItem('pilvo-dice.game', 'pilvo-dice-game 0')")
    driver.refresh()
    page.wait_for_start(driver)
    shown = page.snapshot(driver)
    expected = "Stat: The game kept from before could not be read; a new game has started."
    problems = [] if expected in shown else [f"a damaged kept game shows {shown[-2:]}"]
    page.play(driver, "pick", "Bet1", "1")
    page.settle(driver)
    if expected in page.snapshot(driver):
        problems.append("the note on the damaged kept game stays after the next input")
    return problems


def make_next_version(site, web_source):
    """The site made its next version, as a build would: the page and every script changed, each
    script to say that it ran (VISIT_RAN), and the service worker written anew for them."""
    index = site / "index.html"
    index.write_text(index.read_text().replace("<title>", NEW_VERSION + "\n<title>"))
    for script in site.glob("*.js"):
        if script.name != "service_worker.js":
            script.write_text(script.read_text() + f"\n;(globalThis.pilvoNext ??= []).push('{script.name}');\n")
    subprocess.run([shutil.which("cmake") or "cmake", f"-DSITE={site}", f"-DTEMPLATE={web_source / 'service_worker.js.in'}",
                    f"-DOUT={site / 'service_worker.js'}", "-P", str(web_source / "site_files.cmake")],
                   check=True, capture_output=True)
    return re.search(r"const VERSION = '(\w+)'", (site / "service_worker.js").read_text())[1]


def check_next_version(driver, site, url, web_source):
    """A changed site changes its service worker; the browser finds it on a visit, which goes on
    with the version it started with, its help too, which it loads only then; the next visit shows
    the new one, and the old version is let go."""
    version = make_next_version(site, web_source)
    shows_new = "return document.querySelector('meta[name=version]') !== null"
    kept = "return caches.keys().then((names) => names.filter((name) => name !== 'pilvo-dice-pages').sort())"
    problems = []
    with page.serve(site, int(url.rsplit(":", 1)[1].strip("/"))):
        page.open_game(driver, url, 1)
        if driver.execute_script(shows_new):
            return ["a new version of the site was shown before the browser could have found it"]
        page.wait_until(lambda: f"pilvo-dice-{version}" in driver.execute_script(kept) and driver.execute_script(
            "return navigator.serviceWorker.ready.then((r) => r.active === navigator.serviceWorker.controller)"),
            "the new version kept, its worker serving the page")
        open_help(driver)
        if driver.execute_script(shows_new) or driver.execute_script("return globalThis.pilvoNext ?? null"):
            problems.append(f"the visit that found a new version ran of it {driver.execute_script('return globalThis.pilvoNext')}")
        page.open_game(driver, url, 1)
        if not driver.execute_script(shows_new):
            problems.append("the visit after a new version was found still shows the old one")
        page.wait_until(lambda: driver.execute_script(kept) == [f"pilvo-dice-{version}"], "the old version let go")
    return problems


# The controls a finger uses, each to be at least 44 x 44 px and wholly on the screen's width.
CONTROLS_ON_SCREEN = r"""
const controls = [...document.querySelectorAll(
  '#window :is(select, input, button, .die, .menu-title, .menu .item), dialog[open] :is(button, input, select)')]
  .filter((e) => e.checkVisibility());
const width = document.documentElement.clientWidth;
const problems = controls.flatMap((e) => {
  const r = e.getBoundingClientRect();
  const name = e.id || e.textContent.trim();
  return [
    ...(r.width < 44 || r.height < 44 ? [`${name} is ${Math.round(r.width)} x ${Math.round(r.height)} px`] : []),
    ...(r.left < 0 || r.right > width ? [`${name} lies outside the screen (${Math.round(r.left)}..${Math.round(r.right)})`] : []),
  ];
});
if (document.documentElement.scrollWidth > width) problems.push(`the page scrolls sideways (${document.documentElement.scrollWidth} px)`);
const small = [...document.querySelectorAll('#window *, dialog[open] *')].filter((e) => e.checkVisibility()
  && [...e.childNodes].some((n) => n.nodeType === 3 && n.data.trim()) && parseFloat(getComputedStyle(e).fontSize) < 16);
problems.push(...small.slice(0, 3).map((e) => `${e.id || e.localName} "${e.textContent.trim().slice(0, 20)}" has text of ${getComputedStyle(e).fontSize}`));
return [controls.length, problems];
"""


def controls_on_screen(driver, where):
    count, problems = driver.execute_script(CONTROLS_ON_SCREEN)
    if count < 10:
        problems.append(f"only {count} controls to be seen")
    return [f"phone, {where}: {p}" for p in problems]


MESSAGE_PLACE = """
const box = document.getElementById('message').getBoundingClientRect();
const game = document.getElementById('window').getBoundingClientRect();
const status = document.getElementById('Stat').getBoundingClientRect();
return [box.left + box.width / 2 - (game.left + game.width / 2), box.top + box.height / 2 - (game.top + game.height / 2),
        box.bottom > status.top];
"""


def check_message_place(driver, url):
    """At the window's own size a message box stands over the middle of the game's window, clear
    of the status line."""
    page.open_game(driver, url, 1)
    page.play(driver, "menu", "Quote1", "")
    page.settle(driver)
    across, down, covers = driver.execute_script(MESSAGE_PLACE)
    page.close_messages(driver)
    if abs(across) > 1 or abs(down) > 1 or covers:
        return [f"a message box stands {across:.0f}, {down:.0f} px off the game's middle, over the status line: {covers}"]
    return []


def menu_names(driver):
    """The menu titles' names as Chromium tells them to assistive technology."""
    names = []
    for menu in ("Game1", "Help1"):
        root = driver.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        node = driver.execute_cdp_cmd("DOM.querySelector", {"nodeId": root, "selector": f"#{menu}"})["nodeId"]
        tree = driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {"nodeId": node, "fetchRelatives": False})
        names.append(tree["nodes"][0]["name"]["value"])
    return names


# The help's lists to be seen: each one's size (1 for a drop-down) and the height of its rows.
HELP_LISTS = """
return [...document.querySelectorAll('#help select')].filter((list) => list.checkVisibility())
  .map((list) => [list.id, list.size, [...list.options].map((o) => o.getBoundingClientRect().height)]);
"""


def check_help_by_finger(driver):
    """On a phone the help's topics are picked by a finger: a list is a drop-down or has rows at
    least 44 px high, and the topic picked in it is shown."""
    problems = []
    lists = driver.execute_script(HELP_LISTS)
    for name, size, rows in lists:
        if size > 1 and min(rows, default=44) < 44:
            problems.append(f"phone, help: the rows of {name} are {min(rows):.0f} px high")
    if not lists:
        return ["phone, help: no list of topics to be seen"]
    page.pick(driver, page.element(driver, "help-contents"), 2)
    title = driver.execute_script("return document.getElementById('help-contents').options[2].text")
    page.wait_until(lambda: driver.execute_script("return document.querySelector('#help-page h1')?.textContent")
                    == title, f"the topic {title!r} picked on a phone")
    return problems


# Widths of phones held upright, from the narrowest the page serves to just below the window's.
PHONE_SIZES = [(360, 740), (390, 844), (525, 900)]


def check_phone(site, replay):
    """On a phone the page lays its controls out for a finger: at every width from 360 px every
    control is on the screen and big enough, the menus and the help too, and a whole round plays
    by touch as the rules play it."""
    problems = []
    seed = 44
    with page.serve(site) as url, new_browser() as driver:
        for width, height in PHONE_SIZES:
            page.phone(driver, width, height)
            page.open_game(driver, url, seed)
            problems += controls_on_screen(driver, f"{width} px")
        page.phone(driver, *PHONE_SIZES[0])
        page.open_game(driver, url, seed)
        # What a screen reader calls the menus, which Chromium tells through its own protocol.
        if driver.engine == "chromium" and menu_names(driver) != ["Game", "Help"]:
            problems.append(f"phone: the menus are named {menu_names(driver)}")
        page.tap(driver, page.element(driver, "Game1"))
        page.wait_until(lambda: page.element(driver, "New1").is_displayed(), "the Game menu")
        problems += controls_on_screen(driver, "Game menu open")
        page.tap(driver, page.element(driver, "Game1"))
        steps = one_round(replay, seed, ["pick Bet1 9", "click Value1-up", "click BetAmt2-up"])
        problems += [f"phone: {p}" for p in play_steps(driver, steps, page.play_by_touch, lambda b: page.tap(driver, b))]
        page.play_by_touch(driver, "menu", "Rules1", "")
        page.wait_until(lambda: driver.execute_script("return document.getElementById('help').open"), "the help")
        problems += [p for p in controls_on_screen(driver, "help open") if "only" not in p]
        problems += check_help_by_finger(driver)
    return problems


# The colours the page draws, as [background, text] where it matters.
COLOURS = r"""
const colour = (e, p) => getComputedStyle(e)[p];
const byId = (id) => document.getElementById(id);
const label = [...document.querySelectorAll('#client .label')].filter((e) => e.checkVisibility());
// A button's ground may be a gradient, each of whose colours its text must stand out from.
const ground = (e) => colour(e, 'backgroundImage').match(/rgba?\([^)]*\)/g) ?? [colour(e, 'backgroundColor')];
// The first control of the window in that state, or null while there is none.
const control = (state) => {
  const e = document.querySelector(`#client :is(${state})`);
  return e && [e.matches('select') ? [colour(e, 'backgroundColor')] : ground(e), colour(e, 'color')];
};
return {
  page: [colour(document.documentElement, 'backgroundColor'), colour(document.body, 'color')],
  menubar: [colour(byId('menubar'), 'backgroundColor'), colour(byId('Game1'), 'color')],
  menu: [colour(byId('Game1-menu'), 'backgroundColor'), colour(byId('New1'), 'color')],
  status: [colour(byId('Stat'), 'backgroundColor'), colour(byId('Stat'), 'color')],
  message: [colour(byId('message'), 'backgroundColor'), colour(byId('message-text'), 'color')],
  table: [colour(byId('client'), 'backgroundColor')],
  die: [colour(byId('Dice2'), 'backgroundColor'), colour(byId('Dice2').querySelector('.top'), 'fill')],
  list: control('select:enabled'),
  field: control('input:enabled'),
  button: control('#Button1:enabled'),
  'disabled list': control('select:disabled'),
  'disabled field': control('input:disabled'),
  'disabled button': control('#Button1:disabled'),
  'message button': [ground(byId('message-ok')), colour(byId('message-ok'), 'color')],
  labels: label.map((e) => [e.id, colour(e, 'color')]),
};
"""


def rgb(css):
    return [int(v) for v in re.findall(r"\d+", css)[:3]]


def luminance(css):
    """Relative luminance by the WCAG formula."""
    channels = [c / 255 for c in rgb(css)]
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def colours(driver, url):
    """The colours as the round is thrown, with the bets' controls closed to input, and after it."""
    page.open_game(driver, url, 44)
    seen = {}
    # Every label shown, the disabled ones too: a round with the expected values, its boss the player's.
    for action, target, rest in (("pick", "Bet1", "9"), ("pick", "Bet3", "9"), ("click", "Button1", ""),
                                 ("click", "Dice1", ""), ("click", "Button1", "")):
        page.play(driver, action, target, rest)
        page.close_messages(driver)
        for part, value in driver.execute_script(COLOURS).items():
            if value and part not in seen:
                seen[part] = value
    driver.execute_script("document.getElementById('Game1-menu').hidden = false;"
                          "document.getElementById('message').show()")
    final = driver.execute_script(COLOURS)
    return {part: final[part] or seen.get(part) for part in final}


def check_dark(light, dark):
    """Dark mode darkens everything around the table and every list, field and button on it; the
    table keeps its green and its dice."""
    problems = []
    for part in ("page", "menubar", "menu", "status", "message", "list", "field", "button", "disabled list",
                 "disabled field", "disabled button", "message button"):
        if not dark.get(part):
            problems.append(f"dark mode: no {part} to be seen")
            continue
        grounds, text = dark[part]
        least = 4.5 if part.startswith("disabled") else 7
        for background in [grounds] if isinstance(grounds, str) else grounds:
            if luminance(background) > 0.05 or contrast(background, text) < least:
                problems.append(f"dark mode: the {part} is {background} with text {text}")
    for part in ("table", "die"):
        if dark[part] != light[part]:
            problems.append(f"dark mode: the {part} looks {dark[part]}, not {light[part]}")
    return problems


def check_looks(url):
    """Dark mode darkens everything but the table's green and its dice; with more contrast (asked
    of Chromium through its own protocol) every text on the green reaches 4.5:1."""
    with new_browser() as driver:
        light = colours(driver, url)
        if driver.engine == "chromium":
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                   {"features": [{"name": "prefers-contrast", "value": "more"}]})
            more = colours(driver, url)
    with new_browser(dark=True) as driver:
        problems = check_dark(light, colours(driver, url))
    if ENGINE != "chromium":
        return problems
    table = more["table"][0]
    for name, text in more["labels"]:
        if contrast(table, text) < 4.5:
            problems.append(f"more contrast: {name} is {text} on {table}, {contrast(table, text):.2f}:1")
    if len(more["labels"]) < 10:
        problems.append(f"more contrast: only {len(more['labels'])} labels to be seen")
    return problems


def main():
    global ENGINE
    parser = argparse.ArgumentParser()
    for option in ("--site", "--replay", "--script", "--layout", "--help-dir", "--page-source"):
        parser.add_argument(option, required=True)
    parser.add_argument("--pseudo-screenshot")
    parser.add_argument("--engine", choices=engines.ENGINES, default="chromium")
    args = parser.parse_args()
    ENGINE = args.engine
    steps = replay_steps(args.replay, args.script)
    seed = steps[0][0].split()[1]
    web_source = pathlib.Path(args.page_source).resolve().parent
    problems = []
    with page.serve(args.site) as url, new_browser() as driver:
        print(f"{ENGINE} {driver.capabilities.get('browserVersion')}")
        problems += check_opening_copy(driver, url, args.page_source)
        page.open_game(driver, url, seed)
        problems += check_opening(driver, places(args.layout))
        problems += play_steps(driver, steps)
        print(f"played {len(steps)} steps of {args.script}")
        problems += check_tab_order(driver, url, seed, args.layout)
        problems += check_keys_and_focus(driver, url, seed)
        problems += check_mac_option_keys(driver, url, seed)
        problems += check_english_lists(driver, url, seed)
        problems += check_help(driver, pathlib.Path(args.help_dir))
        problems += check_message_place(driver, url)
        problems += check_list_arrows(driver, url)
        problems += check_policy(driver)
        problems += [f"browser console: {e}" for e in engines.console_errors(driver) if "favicon" not in e]
        problems += check_missing_files(url)
    checks = [
        lambda: check_installed_offline(args.site, args.replay, pathlib.Path(args.help_dir), web_source),
        lambda: check_update_during_install(pathlib.Path(args.site), web_source),
        lambda: check_pseudo(args.site, args.pseudo_screenshot),
        lambda: check_page_lines(pathlib.Path(args.site), pathlib.Path(__file__).parents[2] / "po"),
        lambda: check_file_address(args.site, pathlib.Path(__file__).parents[2] / "po"),
        lambda: check_german(args.site, pathlib.Path(__file__).parents[2] / "po" / "de.po",
                             pathlib.Path(args.help_dir)),
        lambda: served(args.site, check_reload),
        lambda: check_phone(args.site, args.replay),
        lambda: served(args.site, check_looks),
    ]
    for check in checks:
        problems += check()
    for problem in problems:
        print("FAIL:", problem)
    print(f"browser test in {ENGINE}: {len(problems)} problems")
    return 1 if problems else 0


def served(site, check):
    with page.serve(site) as url:
        return check(url)


if __name__ == "__main__":
    sys.exit(main())
