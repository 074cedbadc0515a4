#!/usr/bin/env python3
"""Instructions a program spends on rounds played by keys in its real window, as callgrind counts
them: the program runs under callgrind on the X display of DISPLAY; once it is idle, what it
spends while nothing is played and then on N rounds is counted, each key sent only once the
program has gone idle again after the one before, and the first is taken from the second, divided
by N. Calls to the paint functions are counted the same way.

  round_cost.py pilvo PROGRAM ROUNDS   the game: Alt+T, 1, Return a round; a message box opened
                                       by the round is closed with Return
  round_cost.py kiriki PROGRAM ROUNDS  Debian's Kiriki: a new game, then each roll by clicking its
                                       five dice and pressing Alt+R (at most two in a turn)

Prints one line: instructions per round, then each painted thing's calls per round, as name=value.
With ROUND_COST_KEEP set to a folder, callgrind's counts are kept there, for callgrind_annotate.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# What is counted as painted, by the function callgrind names.
PAINTS = {
    "passes": "QBackingStore::flush(",
    "lists": "QComboBox::paintEvent(",
    "fields": "SpinFieldWidget::paintEvent(",
    "dice": "DieWidget::paintEvent(",
    "buttons": "QPushButton::paintEvent(",
    "labels": "QLabel::paintEvent(",
}
# Kiriki's dice, from the top-left corner of its window.
KIRIKI_DICE = [(60, 110), (60, 200), (60, 290), (60, 380), (60, 470)]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def settle(pid, started=None, quiet=0.6, busy_wait=3.0, longest=300):
    """Waits until the program has used the CPU since `started` (when given) and then not for
    `quiet` seconds."""
    deadline = time.time() + busy_wait
    while started is not None and cpu_ticks(pid) == started and time.time() < deadline:
        time.sleep(0.05)
    last, still, given_up = cpu_ticks(pid), time.time(), time.time() + longest
    while time.time() - still < quiet:
        if time.time() > given_up:
            sys.exit(f"the program never went idle in {longest} s")
        time.sleep(0.1)
        now = cpu_ticks(pid)
        if now != last:
            last, still = now, time.time()


def focus(window):
    """Gives the window the keyboard; a window just shown may not take it at once."""
    for _ in range(100):
        xdotool("windowfocus", window)
        time.sleep(0.2)
        if xdotool("getwindowfocus") == [window]:
            return
    sys.exit("the window never took the keyboard")


def act(pid, *command):
    before = cpu_ticks(pid)
    xdotool(*command)
    settle(pid, before)


def windows(pid):
    return xdotool("search", "--onlyvisible", "--pid", str(pid))


def play_pilvo(pid, rounds):
    for _ in range(rounds):
        for key in ("alt+t", "1", "Return"):
            act(pid, "key", key)
        # A rethrow or the end of a game opens a message box over the window.
        while len(windows(pid)) > 1:
            act(pid, "key", "Return")


def corner(window):
    place = dict(v.split("=", 1) for v in xdotool("getwindowgeometry", "--shell", window))
    return int(place["X"]), int(place["Y"])


def play_kiriki(pid, rounds, window):
    x, y = corner(window)
    for _ in range(rounds):
        for dx, dy in KIRIKI_DICE:
            act(pid, "mousemove", str(x + dx), str(y + dy), "click", "1")
        act(pid, "key", "alt+r")


def paint_calls(callgrind_file):
    """Calls to each painted thing's function, summed over every caller."""
    names, counts = {}, dict.fromkeys(PAINTS, 0)
    target = None
    with open(callgrind_file, errors="replace") as lines:
        for line in lines:
            if line.startswith("fn="):
                match = re.match(r"fn=\((\d+)\)(?: (.*))?", line.strip())
                if match and match.group(2):
                    names[match.group(1)] = match.group(2)
            elif line.startswith("cfn="):
                match = re.match(r"cfn=\((\d+)\)(?: (.*))?", line.strip())
                if match:
                    if match.group(2):
                        names[match.group(1)] = match.group(2)
                    target = names.get(match.group(1), "")
            elif line.startswith("calls=") and target:
                for what, function in PAINTS.items():
                    if function in target and "{lambda" not in target:  # not a lambda within it
                        counts[what] += int(line.split()[0].split("=")[1])
    return counts


def segment(pid, folder, play):
    """What the program spent on play(): counters zeroed once it is idle, dumped once it is again."""
    before = set(os.listdir(folder))
    subprocess.run(["callgrind_control", "--zero", str(pid)], capture_output=True, check=True)
    play()
    settle(pid)
    subprocess.run(["callgrind_control", "--dump", str(pid)], capture_output=True, check=True)
    deadline = time.time() + 60
    while time.time() < deadline:
        dumped = sorted(set(os.listdir(folder)) - before)
        if dumped:
            path = os.path.join(folder, dumped[0])
            time.sleep(0.5)  # written whole
            if os.environ.get("ROUND_COST_KEEP"):
                shutil.copy(path, os.environ["ROUND_COST_KEEP"])
            with open(path, errors="replace") as text:
                totals = re.search(r"^(?:totals|summary): (\d+)", text.read(), re.MULTILINE)
            return int(totals.group(1)), paint_calls(path)
        time.sleep(0.1)
    sys.exit("callgrind wrote no dump")


def measure(kind, program, rounds, folder):
    """Instructions and paint calls of `rounds` rounds, less those of as long a wait with none."""
    command = ["valgrind", "--tool=callgrind", f"--callgrind-out-file={folder}/callgrind.out", program]
    if kind == "kiriki":
        command = ["dbus-run-session", "--", *command]
    with open(os.path.join(folder, "valgrind.log"), "w") as errors:
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=errors)
    try:
        pid = valgrind_pid(process, program)
        window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(pid))[0]
        if kind == "pilvo":
            settle(pid, longest=600)
        focus(window)
        if kind == "kiriki":  # a new game ends the demonstration it starts with
            act(pid, "key", "alt+n")
        settle(pid)
        play = (lambda n: play_pilvo(pid, n)) if kind == "pilvo" else (lambda n: play_kiriki(pid, n, window))
        idle, idle_paints = segment(pid, folder, lambda: play(0))
        spent, paints = segment(pid, folder, lambda: play(rounds))
        os.kill(pid, signal.SIGTERM)
        process.wait(timeout=120)
    finally:
        if process.poll() is None:
            process.kill()
    return spent - idle, {what: paints[what] - idle_paints[what] for what in PAINTS}


def valgrind_pid(process, program):
    """The process callgrind runs the program in: the one started, or under dbus-run-session its child."""
    deadline = time.time() + 60
    while time.time() < deadline:
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or not is_descendant(int(entry), process.pid):
                continue
            try:
                if "/callgrind-" in os.readlink(f"/proc/{entry}/exe"):
                    return int(entry)
            except OSError:
                pass
        time.sleep(0.1)
    sys.exit(f"{program} did not start under valgrind")


def is_descendant(pid, ancestor):
    while pid > 1:
        if pid == ancestor:
            return True
        try:
            with open(f"/proc/{pid}/stat") as stat:
                pid = int(stat.read().rsplit(")", 1)[1].split()[1])
        except OSError:
            return False
    return False


def main():
    kind, program, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    with tempfile.TemporaryDirectory() as folder:
        spent, painted = measure(kind, program, rounds, folder)
    paints = " ".join(f"{what}={painted[what] / rounds:.1f}" for what in PAINTS)
    print(f"{spent / rounds:.0f} {paints}")


if __name__ == "__main__":
    main()
