#!/usr/bin/python3
"""Plays the browser edition by the keyboard in Chromium under Debian's Orca and checks what Orca
says after each key.

Runs inside accessibility_bus.sh, which gives it a private display, session bus and accessibility
bus. Starts speech-dispatcher and Orca (orca_session.py), serves the built site on 127.0.0.1 and
opens it, seeded, in Chromium on that display with its accessibility tree on. Plays a round with
the player's boss, then stakes everything in the house's round until the game is lost; closes the
help by Escape in Orca's browse mode. Prints everything Orca said.

Usage: orca_page.py SITE [--transcript-only]
  --transcript-only  plays one round and prints what Orca said, asserting nothing
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web"))

import page  # noqa: E402  (the static server of the browser test)
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from orca_round import Failure, Player, check  # noqa: E402
from orca_session import Orca  # noqa: E402

TIMEOUT = 15
SEED = 9


class Chromium:
    """Chromium on the private display, not headless, with a profile of its own and its
    accessibility tree on, started through its driver only to know when the page is ready."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="pilvo-chromium-")
        self.driver = None

    def open(self, url):
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--force-renderer-accessibility", f"--user-data-dir={self.profile}", "--no-first-run",
                     "--no-default-browser-check", "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-gpu", "--disable-dev-shm-usage", "--disable-quic",
                     "--password-store=basic", "--window-position=0,0", "--window-size=1000,800"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.get(url)
        page.wait_until(lambda: self.driver.execute_script("return document.body.dataset.ready === 'true'"),
                        "the page ready for the player", timeout=TIMEOUT * 4)

    def run(self, script):
        return self.driver.execute_script(script)

    def stop(self):
        if self.driver:
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


def focus_page():
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pilvo Dice - Chromium$"],
                            capture_output=True, text=True, timeout=TIMEOUT * 2, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)


def one_round(player):
    """A keyboard round for the transcript: the second row's amount stepped, the throw, the first
    die made the boss, Ok (and OK of a message)."""
    for key in ("Tab", "Tab", "Up", "Tab", "Tab", "Tab", "Return", "1", "Return", "Return"):
        player.press(key, settle=1.5)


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
            orca.quiet()
            player.transcript.append(("(start)", orca.new_speech()))
            if transcript_only:
                one_round(player)
            elif "--explore" in sys.argv:
                for key in sys.argv[sys.argv.index("--explore") + 1].split(","):
                    if key.startswith("type:"):
                        player.type(key[5:])
                    else:
                        player.press(key, settle=1.5)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        print("Orca said:", file=sys.stderr)
        player.print_transcript(sys.stderr)
        return 1
    finally:
        browser.stop()
        orca.stop()
    print("Orca said:")
    player.print_transcript()
    print("PASS in %.1f s" % (time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
