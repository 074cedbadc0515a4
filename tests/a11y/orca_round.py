#!/usr/bin/python3
"""Plays the game by the keyboard under Debian's Orca and checks what Orca says after each key.

Runs inside accessibility_bus.sh, which gives it a private display, session bus and accessibility
bus. Starts speech-dispatcher and Orca (orca_session.py), then the program with chance fixed, reads a
help topic line by line, and plays: a round where the player makes a 6 the boss (a rethrow), a round
where the house chooses, a quote closed, then twenty throws by Alt+T, each checked for a menu left
focused, rounds staking everything until the game is lost, and New then a level. Then the program
again, with chance that makes the house choose a 6: the result of that round after its rethrow; and
once more in German, its fields' bounds. Prints everything Orca said.

Usage: orca_round.py PROGRAM [--transcript-only] [--alt-t=N]
  --transcript-only  plays one round and prints what Orca said, asserting nothing
  --alt-t=N          the number of throws by Alt+T (20)
"""
import os
import re
import subprocess
import sys
import time

from orca_session import Orca

TIMEOUT = 15
# What Orca says when the menu bar or a menu takes the focus.
MENU = re.compile(r"^(Game|Help|New|Help Topics)\.?$|\bmenu\b")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Player:
    def __init__(self, orca):
        self.orca = orca
        self.transcript = []  # (key, what Orca said after it)

    def press(self, key, expect=None, timeout=TIMEOUT, settle=0.5):
        """Presses the key and returns what Orca said after it, once it is quiet again; with
        `expect`, waits until what it said matches each pattern, in order, and fails otherwise."""
        self.orca.new_speech()
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=TIMEOUT)
        if expect:
            found = self.orca.wait_for_speech(lambda said: said_in_order(said, expect), timeout)
            if found is None:
                self.orca.quiet(settle)
                said = self.orca.new_speech()
                self.transcript.append((key, said))
                raise Failure("after %s Orca said %r, not %r" % (key, said, expect))
        self.orca.quiet(settle)
        said = self.orca.new_speech()
        self.transcript.append((key, said))
        return said

    def type(self, text):
        subprocess.run(["xdotool", "type", text], check=True, timeout=TIMEOUT)
        self.orca.quiet()
        self.transcript.append(("type " + text, self.orca.new_speech()))

    def print_transcript(self, out=sys.stdout):
        for key, said in self.transcript:
            print("  %-10s %s" % (key, " | ".join(said)), file=out)


def report(player, started, failure=None):
    """Prints what Orca said, with the failure or the time it took; the exit status."""
    if failure:
        print("FAIL:", failure, file=sys.stderr)
        print("Orca said:", file=sys.stderr)
        player.print_transcript(sys.stderr)
        return 1
    print("Orca said:")
    player.print_transcript()
    print("PASS in %.1f s" % (time.monotonic() - started))
    return 0


def said_in_order(said, patterns):
    at = 0
    for pattern in patterns:
        while at < len(said) and not re.search(pattern, said[at]):
            at += 1
        if at == len(said):
            return False
        at += 1
    return True


def focus_game():
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pilvo Dice$"],
                            capture_output=True, text=True, timeout=TIMEOUT, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=TIMEOUT)


def one_round(player):
    """A keyboard round for the transcript: the second row's amount stepped, the throw, the first
    die made the boss, Ok (and OK of a message)."""
    for key in ("Tab", "Tab", "Up", "Tab", "Tab", "Tab", "Return", "1", "Return", "Return"):
        player.press(key, settle=1.5)


THROWN = r"^Dice thrown: (\d), (\d) and (\d)\. "
SETTLED = (r"^You (won \$\d+|lost \$\d+|won nothing and lost nothing) in round %d\. After the next round's fee of \$10 you have \$\d+\. "
           r"The bank has \$\d+\.%s Place Bets and Throw Dice\.( Throw Dice button\.)?$")
# After the house's own round, the lists are back at their first kinds at the rates it set.
NEW_RATES = r"( The house changed its rates\.)? The bets are back to Even \d+%, Even \d+% and Different \d+%\."
LOST = r"^You lost \$\d+ in round \d+\. You have \$\d+\. The bank has \$\d+\.$"


def faces_told(said):
    for s in said:
        match = re.search(THROWN, s)
        if match:
            return [int(f) for f in match.groups()]
    raise Failure("no throw told in %r" % said)


def help_topic(player):
    """Alt+H opens the Help menu; a topic reads as a document, line by line with the arrows, each
    line as the page shows it and once, and all of it with Say All; Escape closes help and the game
    has the keyboard again."""
    player.press("alt+h", [r"^Help Topics\.$"])
    player.press("Return", [r"^Help Topics dialog\.$"])
    player.press("Tab", [r"^Contents\.$"])
    player.press("Down", [r"^How a round goes\.$"])
    player.press("Tab", [r"^Help topic read only document frame How a round goes\.?$"])
    player.press("Down", [r"^1\. Place your three bets$"])
    first = player.press("Down", [r"^There is one bet in each row"])
    second = player.press("Down", [r"\w"])
    check(not any("There is one bet" in s for s in second) and len(" ".join(first)) < 200,
          "a wrapped paragraph was read whole for each of its lines: %r, then %r" % (first, second))
    player.press("Up")
    player.press("Up", [r"^1\. Place your three bets$"])
    player.press("KP_Add", [r"^There is one bet in each row: "], settle=0.3)
    player.press("Escape", [r"^Pilvo Dice frame\.$", r"^Total of Normal Dice combo box\.$"])


def players_round_with_rethrow(player):
    """Every step of a player's round is told once: the field with its name, value and bounds,
    its steps and its clamp, the button, the faces, the boss and its effect, the rethrow and the
    money; nothing about text selection."""
    player.press("Tab", [r"^Value of a Single Dice combo box\.$"])
    player.press("Tab", [r"^Value of a Single Dice, amount 10 spin button\.$", r"from 1 to 1970\.$"])
    player.press("Up", [r"^20$"])
    player.type("99999")
    player.press("Tab", [r"^1970$", r"^Both Dices are combo box\.$"])
    player.press("Down", [r"^Same 300%$"])
    player.press("Tab", [r"^Both Dices are, amount 10 spin button\.$", r"from 1 to 10\.$"])
    player.press("Tab", [r"^Throw Dice push button\.$"])
    said = player.press("Return", [THROWN + r"Choose the boss with the key 1, 2 or 3\.$"])
    faces = faces_told(said)
    check(6 in faces, "the first throw of this program shows a 6: %s" % faces)
    boss = faces.index(6) + 1
    player.press(str(boss), [r"^You chose die %d, showing 6, as the boss\. Boss 6 will rethrow the other two "
                             r"dices\. Press Ok\. Ok button\.$" % boss])
    said = player.press("Return", [r"^alert Pilvo Dice\.$", r"^The two dices have been rethrown\. Their new values are "
                                   r"\d,\d\.$", r"^OK push button\.$"])
    check(not any(s.startswith("Rethrown") for s in said), "the new faces were told twice: %r" % said)
    player.press("Return", [SETTLED % (1, "")])


def houses_round(player):
    said = player.press("Return", [THROWN + r"The house chose die \d, showing \d, as the boss\. .* Press Ok\.$"])
    player.press("Return", [SETTLED % (2, NEW_RATES)])
    return said


def quote_closed(player):
    """A quote told in its box; closing it says the button the focus is back on and no round."""
    player.press("alt+h", [r"^Help Topics\.$"])
    player.press("Down", [r"^Quote\.$"])
    player.press("Return", [r" #-?\d+\.?$"])
    said = player.press("Return", [r"push button"])
    check(not any("in round" in s for s in said), "closing the quote told a round again: %r" % said)


def new_game_then_level(player):
    """New, and then a level, each told as a new game naming its level."""
    player.press("alt+g", [r"^New\.$"])
    player.press("Return", [r"^A new game\. You have \$1990, the bank has \$50010\. The level is Small Change\. "])
    player.press("alt+g", [r"^New\.$"])
    for _ in range(3):
        player.press("Down")
    player.press("Return", [r"^A new game\. You have \$14500, the bank has \$1000500\. The level is Big Bucks\. "])


def houses_rethrow(player):
    """With this chance the player's 6 comes first, then the house makes a 6 the boss: the result of
    the house's round is told once its rethrow's message is closed, with the rates it set."""
    player.press("alt+t", [THROWN + r"Choose the boss"])
    player.press("3", [r"^You chose die 3, showing 6"])
    player.press("Return", [r"have been rethrown"])
    player.press("Return", [SETTLED % (1, "")])
    player.press("alt+t", [THROWN + r"The house chose die \d, showing 6, as the boss\."])
    player.press("Return", [r"have been rethrown"])
    player.press("Return", [SETTLED % (2, NEW_RATES)])


def german_bounds(player):
    """In German the fields tell their bounds in German, as the catalogue words them."""
    player.press("Tab", [r"Kombinationsfeld|combo box"])
    player.press("Tab", [r", von 1 bis 1970\.$"])


# What Orca says once Ok has been pressed, before the next key: the round settled, or the message
# of a rethrow, which must be closed first. Under load Orca may still be saying earlier keys.
SETTLED_ANY = r"in round \d+\."
RETHROW_MESSAGE = r"have been rethrown\."
ROUND_OVER = "%s|%s" % (SETTLED_ANY, RETHROW_MESSAGE)


def alt_t_throws(player, throws):
    """Throws by Alt+T and settles by Ok; counts the throws after which a menu had the focus."""
    menus = 0
    for _ in range(throws):
        said = player.press("alt+t", [THROWN], settle=0.8)
        if any(MENU.search(s) for s in said):
            menus += 1
            player.press("Escape")
            player.press("Escape")
            focus_game()
        player.press("1")
        said = player.press("Return", [ROUND_OVER], settle=0.8)
        if said_in_order(said, [RETHROW_MESSAGE]):
            player.press("Return", [SETTLED_ANY])
    return menus


def game_lost(player, rounds=8):
    """Stakes all the money on the total round after round until the game is lost: the last round
    is told, then the message that ends the game, and closing it tells the new game."""
    for _ in range(rounds):
        player.press("Tab", [r"^Total of Normal Dice, amount \d+ spin button\.$"])
        player.type("99999")
        player.press("Tab")
        said = player.press("alt+t", [THROWN])
        if "Choose the boss" in " ".join(said):
            player.press("1", [r"^You chose die 1"])
        said = player.press("Return", [ROUND_OVER], settle=1.5)
        if said_in_order(said, [RETHROW_MESSAGE]):
            said = player.press("Return", [SETTLED_ANY], settle=1.5)
        if said_in_order(said, [LOST]):
            check(said_in_order(said, [LOST, r"You lost! Try Again\."]),
                  "the message that ends the game was not told: %r" % said)
            player.press("Return", [r"^A new game\. You have \$1990, the bank has \$50010\. The level is Small Change\. "])
            return
    raise Failure("the game was not lost in %d rounds staking everything" % rounds)


# The chance of the program's test build that makes the house choose a 6 in the second round.
HOUSES_SIX_SEED = "10"


def start_game(program, player, label, **environment):
    game = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, **environment))
    focus_game()
    player.orca.wait_for_speech(lambda said: any("combo box" in s for s in said), TIMEOUT)
    player.orca.quiet()
    player.transcript.append((label, player.orca.new_speech()))
    return game


def stop_game(game):
    game.terminate()
    game.wait(timeout=TIMEOUT)


def main():
    program = sys.argv[1]
    transcript_only = "--transcript-only" in sys.argv[2:]
    orca = Orca()
    game = None
    player = Player(orca)
    started = time.monotonic()
    try:
        orca.start()
        game = start_game(program, player, "(start)")
        if transcript_only:
            one_round(player)
        else:
            help_topic(player)
            players_round_with_rethrow(player)
            houses_round(player)
            quote_closed(player)
            throws = int(dict(a.split("=") for a in sys.argv[2:] if "=" in a).get("--alt-t", "20"))
            menus = alt_t_throws(player, throws)
            print("Alt+T: %d throws, a menu focused after %d" % (throws, menus))
            check(menus == 0, "a menu had the focus after %d of %d throws by Alt+T" % (menus, throws))
            game_lost(player)
            new_game_then_level(player)
            stop_game(game)
            game = start_game(program, player, "(the house's 6)", PILVO_TEST_SEED=HOUSES_SIX_SEED)
            houses_rethrow(player)
            stop_game(game)
            game = start_game(program, player, "(German)", LANGUAGE="de", LANG="de_DE.UTF-8", LC_ALL="")
            german_bounds(player)
    except Failure as failure:
        return report(player, started, failure)
    finally:
        if game:
            game.terminate()
            game.wait(timeout=TIMEOUT)
        orca.stop()
    return report(player, started)


if __name__ == "__main__":
    sys.exit(main())
