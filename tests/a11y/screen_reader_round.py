#!/usr/bin/python3
"""Plays one round of the game by the keyboard as a screen reader user does, through AT-SPI.

Runs inside accessibility_bus.sh. Starts the program, checks that every control of its window has
a role, a name and, for fields, a value, then plays a round with the keys while listening to the
events a screen reader hears, and checks that the faces, the boss, who chose it, its effect, a
rethrow and the money of the round were all announced, against what the window shows. Last it
opens the help, a dialog, and reads a topic holding a table as plain text.

Usage: screen_reader_round.py PROGRAM [--rethrow]
  --rethrow  the program's first throw shows a 6, which the player makes the boss
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15


class Failure(Exception):
    pass


def pump(seconds):
    """Lets the events that arrived in the meantime reach the listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, found, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump(0.05)
        result = found()
        if result:
            return result
    raise Failure("no " + what)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def walk(accessible):
    yield accessible
    for child in accessible:
        yield from walk(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class Listener:
    """Records what a screen reader hears: name changes, focus and alerts, in order."""

    def __init__(self, app_name):
        self.app_name = app_name
        self.heard = []
        self.status = []  # what the status line said, each change once
        self.focus = []
        for kind in ("object:property-change:accessible-name", "object:state-changed:focused",
                     "window:activate", "object:property-change:accessible-value"):
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def on_event(self, event):
        try:
            source = event.source
            if source.getApplication().name != self.app_name:
                return
            role, name = source.getRoleName(), source.name
        except Exception:  # the object is already gone
            return
        if event.type.startswith("object:state-changed:focused"):
            if not event.detail1:
                return
            value = ""
            if role == "spin button":
                value = " = %g" % source.queryValue().currentValue
            self.focus.append((role, name))
            self.heard.append("focus: %s '%s'%s" % (role, name, value))
        elif event.type.startswith("object:property-change:accessible-value"):
            self.heard.append("value: %s '%s' = %g" % (role, name, source.queryValue().currentValue))
        elif event.type.startswith("window:"):
            said = ""
            if role == "alert":
                said = " saying %r" % [a.name for a in walk(source) if a.getRoleName() == "label" and a.name]
            self.heard.append("%s: %s '%s'%s" % (event.type.split(":")[1], role, name, said))
        elif role == "status bar":
            if not self.status or self.status[-1] != name:
                self.status.append(name)
                self.heard.append("status: '%s'" % name)

    def said(self, pattern):
        """The first thing the status line said that matches, as a match object."""
        def found():
            for text in self.status:
                match = re.fullmatch(pattern, text)
                if match:
                    return match
            return None
        return wait_for("status line announcement matching %r; heard %r" % (pattern, self.status), found)


class Window:
    """The game window as AT-SPI shows it."""

    def __init__(self, frame):
        self.frame = frame

    def find(self, role, name=None, pattern=None):
        for accessible in walk(self.frame):
            if accessible.getRoleName() != role:
                continue
            if name is not None and accessible.name != name:
                continue
            if pattern is not None and not re.fullmatch(pattern, accessible.name):
                continue
            return accessible
        raise Failure("no %s %s in the window" % (role, name or pattern))

    def faces(self):
        """The faces and the boss as the dice tell them: ([4, 1, 6], 3)."""
        faces, boss = [], 0
        for n, die in enumerate(("Dice One", "Dice Two", "Dice Three"), 1):
            match = re.fullmatch(r"Face (\d)(, boss)?", self.find("push button", die).description)
            if not match:
                raise Failure("die %s tells %r" % (die, self.find("push button", die).description))
            faces.append(int(match.group(1)))
            if match.group(2):
                boss = n
        return faces, boss

    def money(self, label):
        return int(self.find("label", pattern=re.escape(label) + r": \$-?\d+").name.split("$")[1])

    def status_text(self):
        """The status line's text as shown, which its panel's label reads."""
        return self.find("status bar")[0].name


def tree(accessible, depth=0):
    """Roles and names in reading order, one a line, the hidden ones marked."""
    lines = []
    for node in walk_depth(accessible, depth):
        node_accessible, level = node
        hidden = "" if showing(node_accessible) else "  (hidden)"
        lines.append("%s%s '%s'%s" % ("  " * level, node_accessible.getRoleName(), node_accessible.name, hidden))
    return lines


def walk_depth(accessible, depth):
    yield accessible, depth
    if accessible.getRoleName() == "combo box":
        return  # its entries are the list's, read when it opens
    for child in accessible:
        yield from walk_depth(child, depth + 1)


CONTROLS = {"label", "push button", "combo box", "spin button", "status bar", "menu item"}


def check_controls(window):
    """Every control has a role and a name; every field is a spin button with a value in bounds."""
    problems = []
    fields = 0
    for accessible in walk(window.frame):
        role = accessible.getRoleName()
        if role in ("unknown", "invalid"):
            problems.append("an object without a role under %s '%s'" % (accessible.parent.getRoleName(), accessible.parent.name))
        if role in CONTROLS and not accessible.name.strip():
            problems.append("a %s without a name" % role)
        if role == "text":
            problems.append("a text object '%s' outside a spin button" % accessible.name)
        if role == "spin button":
            fields += 1
            value = accessible.queryValue()
            if not value.minimumValue <= value.currentValue <= value.maximumValue:
                problems.append("spin button '%s' = %g outside %g..%g" % (accessible.name, value.currentValue, value.minimumValue, value.maximumValue))
            if value.minimumIncrement <= 0 or accessible.childCount:
                problems.append("spin button '%s' steps by %g and has %d children" % (accessible.name, value.minimumIncrement, accessible.childCount))
            if not accessible.description:
                problems.append("spin button '%s' has no description" % accessible.name)
    if fields != 7:
        problems.append("%d spin buttons, not 7" % fields)
    if problems:
        raise Failure("; ".join(problems))


def find_game(app_name):
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == app_name:
                for frame in app:
                    if frame.getRoleName() == "frame" and frame.name == "Pilvo Dice":
                        return frame
        return None
    return Window(wait_for("window titled Pilvo Dice on the accessibility bus", found))


def play_round(window, listener, expect_rethrow):
    fee = window.money("Previous Round") - window.money("Current Round")
    bank = window.money("Bank")
    check(window.find("status bar").name == "Place Bets and Throw Dice", "the status line reads " + window.find("status bar").name)

    # Tab from the first list to the amount of the second row: the focus lands on a spin button.
    key("Tab")
    key("Tab")
    wait_for("focus on the second row's amount",
             lambda: ("spin button", "Value of a Single Dice, amount") in listener.focus)
    # Up steps the amount, and the spin button with the focus tells its new value.
    key("Up")
    wait_for("the stepped amount told", lambda: "value: spin button 'Value of a Single Dice, amount' = 20" in listener.heard)

    # On past the last row to the button, which Enter presses. (Alt+T throws as well, but when the
    # throw clears the focus before Alt is released, the release opens the menu bar at times.)
    key("Tab", "Tab", "Tab")
    wait_for("focus on the button", lambda: listener.focus[-1] == ("push button", "Throw Dice"))
    key("Return")
    thrown = listener.said(r"Dice thrown: (\d), (\d) and (\d)\. (.*)")
    faces, boss = window.faces()
    check([int(f) for f in thrown.group(1, 2, 3)] == faces, "faces told %s, dice show %s" % (thrown.group(1, 2, 3), faces))
    check(thrown.group(4) == "Choose the boss with the key 1, 2 or 3.", "the player is told how to choose: " + thrown.group(4))
    check(window.status_text() == "Click one of the dice to make it the boss", "status shows " + window.status_text())

    refuses_changes_after_the_throw(window)

    pick = faces.index(6) + 1 if 6 in faces else 1
    check(not expect_rethrow or 6 in faces, "this program's first throw shows a 6: %s" % faces)
    key(str(pick))
    chosen = listener.said(r"You chose die (\d), showing (\d), as the boss\. (.*) Press Ok\.")
    faces, boss = window.faces()
    check(boss == pick and int(chosen.group(1)) == pick and int(chosen.group(2)) == faces[pick - 1],
          "boss told as die %s showing %s; die %d is the boss showing %d" % (chosen.group(1), chosen.group(2), boss, faces[boss - 1]))
    check(window.status_text() == chosen.group(3) + "  Press OK", "the effect told %r, shown %r" % (chosen.group(3), window.status_text()))

    # The button takes the focus as it opens, and Enter presses it.
    wait_for("focus on the button", lambda: listener.focus[-1] == ("push button", "Ok"))
    key("Return")
    if faces[pick - 1] == 6:
        rethrown = listener.said(r"Rethrown: die (\d) shows (\d), die (\d) shows (\d)\.")
        alert = wait_for("message box about the rethrow", lambda: next(
            (a for a in listener.heard if a.startswith("activate: alert")), None))
        faces, _ = window.faces()
        told = {int(rethrown.group(1)): int(rethrown.group(2)), int(rethrown.group(3)): int(rethrown.group(4))}
        check(sorted(told) == [n for n in (1, 2, 3) if n != pick], "rethrown dice told: %s" % told)
        check(all(faces[n - 1] == f for n, f in told.items()), "rethrown faces told %s, dice show %s" % (told, faces))
        check("Their new values are %d,%d." % tuple(told[n] for n in sorted(told)) in alert, "the message: " + alert)
        wait_for("focus on the message's OK", lambda: listener.focus[-1] == ("push button", "OK"))
        key("Return")
    else:
        check(not expect_rethrow, "a boss of 6 was chosen")

    settled = listener.said(r"You (won|lost) \$(\d+) in round 1\. After the next round's fee of \$(\d+) "
                            r"you have \$(-?\d+)\. The bank has \$(\d+)\. Place Bets and Throw Dice\.")
    gain = int(settled.group(2)) * (1 if settled.group(1) == "won" else -1)
    previous, current = window.money("Previous Round"), window.money("Current Round")
    check(int(settled.group(3)) == fee, "fee told %s, the game's is %d" % (settled.group(3), fee))
    check(int(settled.group(4)) == current, "money told %s, Current Round shows %d" % (settled.group(4), current))
    check(int(settled.group(5)) == window.money("Bank") == bank - gain + fee, "bank told %s, shows %d" % (settled.group(5), window.money("Bank")))
    check(previous + gain - fee == current, "gain told %d: %d + %d - %d is not %d" % (gain, previous, gain, fee, current))
    check(window.find("label", pattern=r"Round: \d+").name == "Round: 2", "the round label moved on")
    check(window.status_text() == "Place Bets and Throw Dice", "status shows " + window.status_text())


def refuses_changes_after_the_throw(window):
    """A closed amount field keeps its stake whatever assistive technology sets, value or text."""
    amount = window.find("spin button", "Total of Normal Dice, amount")
    staked = amount.queryValue().currentValue
    amount.queryValue().currentValue = 1988
    try:
        amount.queryEditableText().setTextContents("1988")
    except NotImplementedError:
        pass  # no editable text: nothing to refuse
    pump(0.3)
    check(amount.queryValue().currentValue == staked and amount.queryText().getText(0, -1) == "%g" % staked,
          "a closed amount took %g, reads %r" % (amount.queryValue().currentValue, amount.queryText().getText(0, -1)))


def focus_game():
    """Gives the game window the keyboard, as a window manager does once a message box closes."""
    x_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pilvo Dice$"],
                              capture_output=True, text=True, timeout=TIMEOUT, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", x_window], check=True, timeout=TIMEOUT)
    pump(0.5)


def read_help(window, listener):
    """Opens Help Topics, finds a topic with a table by searching, and reads the page's text."""
    # Without a window manager a late activation of the game window can close the menu just
    # opened; the menu is opened again then.
    for attempt in range(3):
        focus_game()
        key("alt+h")
        try:
            wait_for("the Help menu", lambda: listener.focus[-1] == ("menu item", "Help Topics"), 3)
            pump(0.3)
            if listener.focus[-1] == ("menu item", "Help Topics"):
                break
        except Failure:
            pass
        key("Escape")
    key("h")
    app = window.frame.getApplication()
    dialog = wait_for("help dialog", lambda: next(
        (w for w in app if w.getRoleName() == "dialog" and w.name == "Help Topics"), None))
    key("alt+s")
    wait_for("focus on the search", lambda: listener.focus[-1][0] == "text")
    subprocess.run(["xdotool", "type", "Previous Round"], check=True)
    key("Return")
    page = next(a for a in walk(dialog) if a.name == "Help topic")
    text = wait_for("the topic holding the money table", lambda: (
        lambda t: t if "Previous Round" in t and "How a round goes" in t else None)(page.queryText().getText(0, -1)))
    marks = sorted({"U+%04X" % ord(c) for c in text if 0xFDD0 <= ord(c) <= 0xFDEF or ord(c) in (0x2028, 0x2029)})
    check(not marks, "the help page reads %s" % marks)
    listener.heard.append("help: %s '%s' reads %d characters of plain text" % (dialog.getRoleName(), dialog.name, len(text)))
    key("Escape")


def check(condition, message):
    if not condition:
        raise Failure(message)


def main():
    program = sys.argv[1]
    expect_rethrow = "--rethrow" in sys.argv[2:]
    app_name = program.rsplit("/", 1)[-1]
    listener = Listener(app_name)
    game = subprocess.Popen([program])
    try:
        window = find_game(app_name)
        check_controls(window)
        print("The window as a screen reader reads it:")
        print("\n".join(tree(window.frame, 1)))
        focus_game()
        play_round(window, listener, expect_rethrow)
        read_help(window, listener)
        pump(0.5)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        print("Heard:\n  " + "\n  ".join(listener.heard), file=sys.stderr)
        return 1
    finally:
        game.terminate()
        game.wait(timeout=TIMEOUT)
    print("Heard during the round:\n  " + "\n  ".join(listener.heard))
    print("PASS: one round played by the keyboard, every step announced; the help read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
