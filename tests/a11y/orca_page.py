#!/usr/bin/python3
"""Plays the browser edition by the keyboard in Chromium under Debian's Orca and checks what Orca
says after each key.

Runs inside accessibility_bus.sh, which gives it a private display, session bus and accessibility
bus. Starts speech-dispatcher and Orca (orca_session.py), serves the built site on 127.0.0.1 and
opens it, seeded, in Chromium on that display with its accessibility tree on. Plays a round with
the player's boss showing a 6 (a rethrow), the house's round after which the rates change, and a
round with everything staked that loses the game; then closes the help by Escape in Orca's browse
mode; then throws once more in a browser set to German. Along the way: the arrows in a list after a
message box, a quote closed, the fields' bounds, New and then a level, an amount typed over the
money. Prints everything Orca said.

Usage: orca_page.py SITE [--transcript-only]
  --transcript-only  plays one round and prints what Orca said, asserting nothing
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web"))

import page  # noqa: E402  (the static server of the browser test)
from browser_rounds import translations  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from orca_round import Failure, Player, check, report  # noqa: E402
from orca_session import Orca  # noqa: E402

TIMEOUT = 15
# Chance as the page takes it from ?seed=: the first throw shows 2, 3 and 6, the third round with
# everything staked on an even total and the first die as the boss loses the game.
SEED = 9


class Chromium:
    """Chromium on the private display, not headless, with a profile of its own and its
    accessibility tree on, started through its driver only to know when the page is ready. The
    page opens in an app window, as the installed game does: with no address bar to start in, the
    keyboard is the page's from the first key."""

    def __init__(self, languages=None):
        self.profile = tempfile.mkdtemp(prefix="pilvo-chromium-")
        self.languages = languages
        self.driver = None

    def open(self, url):
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--force-renderer-accessibility", f"--user-data-dir={self.profile}", "--no-first-run",
                     "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-gpu", "--disable-dev-shm-usage", "--disable-quic",
                     "--password-store=basic", "--window-position=0,0", "--window-size=1000,800",
                     f"--app={url}"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        if self.languages:
            options.add_argument(f"--lang={self.languages.split(',')[0]}")
            options.add_experimental_option("prefs", {"intl.accept_languages": self.languages})
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.get(url)
        page.wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                        "the page ready for the player", timeout=TIMEOUT * 4)

    def stop(self):
        if self.driver:
            self.driver.quit()
            self.driver = None
        shutil.rmtree(self.profile, ignore_errors=True)


def focus_page():
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pilvo Dice( - Chromium)?$"],
                            capture_output=True, text=True, timeout=TIMEOUT * 2, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)


def start_on_first_list(browser, orca):
    """Orca reads a page as it loads, moving the page's focus along as it goes; the player starts
    where the page put the focus, on the first list."""
    if browser.driver.execute_script("return document.activeElement.id") != "Bet1":
        browser.driver.execute_script("document.getElementById('Bet1').focus()")
        orca.quiet(1.5, TIMEOUT * 2)


def one_round(player):
    """A keyboard round for the transcript: the second row's amount stepped, the throw, the third
    die made the boss (a 6 with this seed), Ok and OK of the rethrow's message."""
    for key in ("Tab", "Tab", "Up", "Tab", "Tab", "Tab", "Return", "3", "Return", "Return"):
        player.press(key, settle=1.5)


def told(said, *patterns):
    """Whether everything said after a key, read as one text, holds the patterns in this order."""
    return re.search(".*".join("(?:%s)" % p for p in patterns), " | ".join(said)) is not None


def press_told(player, key, *patterns):
    """Presses the key and waits until Orca has said the patterns, in order, in whatever pieces."""
    player.orca.new_speech()
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=TIMEOUT)
    found = player.orca.wait_for_speech(lambda said: told(said, *patterns), TIMEOUT)
    player.orca.quiet(0.5)
    said = player.orca.new_speech()
    player.transcript.append((key, said))
    check(found is not None, "after %s Orca said %r, not %r in this order" % (key, said, patterns))
    return said


THROWN = r"Dice thrown: (\d), (\d) and (\d)\. "
SETTLED = (r"You (won|lost) \$\d+ in round %d\. After the next round's fee of \$10 you have \$\d+\. "
           r"The bank has \$\d+\.")
PLACE_BETS = r"Place Bets and Throw Dice\."
# What Orca says of a list: its name and role, or an entry with its rate.
LIST_READ = re.compile(r"combo box|^\S+(\s\S+)*\s{2,}\d+%$")


def not_rereading_lists(said):
    check(not any(LIST_READ.search(s) for s in said), "the lists were read out again: %r" % said)


def players_round_with_rethrow(player):
    """The fields and lists by name, the throw's faces, the player's boss and its effect, the
    rethrow told with its message, the money after the round and the button's caption."""
    player.press("Tab", [r"^Value of a Single Dice combo box\.$"])
    said = player.press("Tab", [r"^Value of a Single Dice, amount 10 spin button\.$"])
    check(told(said, r"from 1 to 1970\."), "the field's bounds were not told: %r" % said)
    player.press("Up", [r"^20$"])
    player.press("Tab", [r"^Both Dices are combo box\.$"])
    player.press("Tab", [r"^Both Dices are, amount 10 spin button\.$"])
    player.press("Tab", [r"^Throw Dice push button\.$"])
    said = press_told(player, "Return", THROWN + r"Choose the boss with the key 1, 2 or 3\.")
    faces = [int(f) for f in re.search(THROWN, " ".join(said)).groups()]
    check(faces.count(6) == 1, "the first throw of this seed shows one 6: %s" % faces)
    boss = faces.index(6) + 1
    said = press_told(player, str(boss), r"You chose die %d, showing 6, as the boss\. Boss 6 will rethrow the "
                      r"other two dices\. Press Ok\." % boss)
    check(told(said, r"Ok push button"), "the button's new caption was not told: %r" % said)
    said = press_told(player, "Return", r"The two dices have been rethrown\.\s+Their new values are \d,\d\.")
    check(told(said, r"OK push button"), "the message's button was not told: %r" % said)
    check(len([s for s in said if "new values" in s]) == 1, "the message was told more than once: %r" % said)
    check(not told(said, r"Rethrown"), "the new faces were told twice: %r" % said)
    said = press_told(player, "Return", r"Throw Dice push button", SETTLED % 1 + " " + PLACE_BETS)
    not_rereading_lists(said)
    # Back on a list after the message box, its arrows are heard.
    player.press("Tab", [r"spin button"])
    press_told(player, "Tab", r"Total of Normal Dice combo box")
    press_told(player, "Down", r"Odd\s+\d+%")
    press_told(player, "Up", r"Even\s+\d+%")
    player.press("Shift+Tab", [r"spin button"])
    press_told(player, "Shift+Tab", r"Throw Dice push button")


def houses_round(player):
    """The house's boss and its effect; after it the new rates told once, the lists not read."""
    press_told(player, "Return", THROWN + r"The house chose die \d, showing \d, as the boss\. .* Press Ok\.")
    said = press_told(player, "Return", SETTLED % 2 + r" The house changed its rates\. The bets are back to "
                      r"Even \d+%, Even \d+% and Different \d+%\. " + PLACE_BETS)
    check(len([s for s in said if "rates" in s]) == 1, "the new rates were told more than once: %r" % said)
    not_rereading_lists(said)


def quote_closed(player):
    """A quote told in its box; closing it tells no round again, and the lists are heard after."""
    press_told(player, "alt+h", r"Help Topics")
    press_told(player, "Down", r"Quote")
    press_told(player, "Return", r" #-?\d+")
    said = press_told(player, "Return", r"push button")
    check(not told(said, r"in round"), "closing the quote told a round again: %r" % said)


def new_game_then_level(player):
    """New, and then a level, each told as a new game naming its level."""
    press_told(player, "alt+g", r"New")
    press_told(player, "Return", r"A new game\. You have \$1990, the bank has \$50010\. The level is Small Change\.")
    press_told(player, "alt+g", r"New")
    for _ in range(3):
        player.press("Down")
    press_told(player, "Return", r"A new game\. You have \$14500, the bank has \$1000500\. The level is Big Bucks\.")


def typed_over_the_money(player):
    """More typed than the money left: leaving the field tells the amount it is held to (Big Bucks'
    14500 less the other two rows' 10 and 10)."""
    press_told(player, "Tab", r"Value of a Single Dice combo box")
    press_told(player, "Tab", r"Value of a Single Dice, amount 10 spin button")
    player.type("99999")
    press_told(player, "Tab", r"Both Dices are combo box", r"Value of a Single Dice, amount 14480\.")


def game_lost(player):
    """Everything staked on the total, a losing boss: the round's result before the message."""
    player.press("Tab", [r"^Total of Normal Dice, amount 1 spin button\.$"])
    player.type("99999")
    press_told(player, "alt+t", THROWN + r"Choose the boss with the key 1, 2 or 3\.")
    press_told(player, "1", r"You chose die 1, showing \d, as the boss\.")
    press_told(player, "Return", r"You lost \$\d+ in round 3\. You have \$\d+\. The bank has \$\d+\.",
               r"You lost! Try Again\.")
    press_told(player, "Return", r"A new game\. You have \$1990, the bank has \$50010\. The level is Small Change\. " + PLACE_BETS)


def german_pattern(german, english):
    """What Orca says of a text as the German catalogue writes it, its numbers any digits."""
    return re.sub(r"\\\{\w+\\\}", r"\\d+", re.escape(german[("", english)]))


def german_round(player, url):
    """A browser set to German: Orca tells the throw and the player's boss in German, as the
    German catalogue writes them."""
    german = translations(pathlib.Path(__file__).resolve().parents[2] / "po" / "de.po")
    browser = Chromium("de-DE,de")
    try:
        browser.open(f"{url}?seed={SEED}")
        focus_page()
        player.orca.wait_for_speech(lambda said: any("combo box" in s for s in said), TIMEOUT * 2)
        player.orca.quiet(1.5, TIMEOUT * 2)
        start_on_first_list(browser, player.orca)
        player.transcript.append(("(German)", player.orca.new_speech()))
        # Orca may open this second window in browse mode, where it keeps the boss key for itself.
        # Tabbing to a field puts it in focus mode, as it does in the English rounds.
        player.press("Tab", [r"combo box"])
        player.press("Tab", [r"spin button"])
        # Thrown by the button's German access letter, as a German player would from the field.
        letter = german[("", "&Throw Dice")].split("&")[1][0].lower()
        press_told(player, f"alt+{letter}", german_pattern(german, "Dice thrown: {first}, {second} and {third}."),
                   german_pattern(german, "Choose the boss with the key 1, 2 or 3."))
        press_told(player, "3", german_pattern(german, "You chose die {die}, showing {face}, as the boss."),
                   german_pattern(german, "Boss 6 will rethrow the other two dices."))
        check(browser.driver.execute_script("return document.documentElement.lang") == "de",
              "the German page does not say it is German")
        press_told(player, "Return", german_pattern(german, "The two dices have been rethrown.\nTheir new values are {first},{second}.")
                   .replace("\\\n", r"\s+"))
        press_told(player, "Return", r"Schaltfläche|push button")
        player.press("Tab", [r"spin button|Drehfeld"])
        said = press_told(player, "Shift+Tab", r"Schaltfläche|push button")
        said = press_told(player, "Shift+Tab", r"spin button|Drehfeld")
        check(told(said, r"von 1 bis \d+\."), "the German field did not tell its bounds in German: %r" % said)
    finally:
        browser.stop()


def escape_closes_help_in_browse_mode(player):
    """The help read in Orca's browse mode up to its title, where the page's focus is on nothing;
    Escape closes it and the game's focus is back where it was: on the first list, after the new
    game before."""
    press_told(player, "alt+h", r"Help Topics")
    press_told(player, "Return", r"Contents page tab")
    # The article is no widget: Orca reads it in browse mode, where Up moves Orca's own caret.
    press_told(player, "Tab", r"Help topic article")
    press_told(player, "Up", r"Contents page tab")
    press_told(player, "Up", r"^Help Topics\.")
    press_told(player, "Escape", r"Total of Normal Dice combo box")


def main():
    site = sys.argv[1]
    transcript_only = "--transcript-only" in sys.argv[2:]
    orca = Orca()
    browser = Chromium()
    player = Player(orca)
    started = time.monotonic()
    try:
        with page.serve(site) as url:
            orca.start()
            browser.open(f"{url}?seed={SEED}")
            focus_page()
            orca.wait_for_speech(lambda said: any("combo box" in s for s in said), TIMEOUT * 2)
            orca.quiet(1.5, TIMEOUT * 2)
            start_on_first_list(browser, orca)
            player.transcript.append(("(start)", orca.new_speech()))
            if transcript_only:
                one_round(player)
            else:
                players_round_with_rethrow(player)
                houses_round(player)
                game_lost(player)
                quote_closed(player)
                new_game_then_level(player)
                escape_closes_help_in_browse_mode(player)
                typed_over_the_money(player)
                browser.stop()
                german_round(player, url)
    except Failure as failure:
        return report(player, started, failure)
    finally:
        browser.stop()
        orca.stop()
    return report(player, started)


if __name__ == "__main__":
    sys.exit(main())
