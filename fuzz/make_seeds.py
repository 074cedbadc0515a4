#!/usr/bin/env python3
"""Writes the fuzz targets' seed inputs into corpus/, spelled out action by action.

Run by hand after changing how a target reads its input; the files it writes are committed.
"""
from pathlib import Path
import struct

HERE = Path(__file__).resolve().parent


def int32(v):
    return struct.pack(">i", v)


def text(s):
    return bytes([len(s)]) + s.encode()


# --- spin_field_fuzz: value, lower, upper (4 bytes each), step - 1, pins, then operations --------
EDIT, SET, STEP, FOCUS_IN, FOCUS_OUT, NEW_UPPER, CLAMP = 0, 2, 3, 5, 6, 7, 8


def spin(value, lower, upper, step, pins, *ops):
    return int32(value) + int32(lower) + int32(upper) + bytes([step - 1, pins]) + b"".join(ops)


def edit(s):
    return bytes([EDIT, 0]) + text(s)


def step(up):
    return bytes([STEP, 0 if up else 1])


SPIN_SEEDS = {
    "amount_typed_over_bound": spin(10, 1, 2000, 10, 1, bytes([FOCUS_IN]) + int32(1970),
                                    edit("5000"), bytes([FOCUS_OUT])),
    "amount_emptied": spin(10, 1, 2000, 10, 1, bytes([FOCUS_IN]) + int32(2000), edit(""),
                           bytes([FOCUS_OUT])),
    "edges_of_32_bits": spin(2, 2, 12, 1, 0, edit("2147483647"), edit("2147483648"),
                             edit("-2147483648"), edit("-2147483649"), edit("  +0007"), edit("+-1")),
    "stepping_past_bounds": spin(5, 1, 6, 1, 0, step(True), step(True), step(False),
                                 bytes([SET]) + int32(-7), bytes([CLAMP]) + int32(99)),
    "equal_bounds": spin(3, 1, 1, 1, 0, bytes([SET]) + int32(3), bytes([NEW_UPPER]) + int32(-4),
                         bytes([SET]) + int32(0), edit("x"), bytes([FOCUS_OUT])),
}

# --- sheet_play_fuzz: one action byte, then its arguments; dice draws come from the input -------
PRESS, CLICK_DIE, PICK, AMOUNT, VALUE, STEP_FIELD, LEAVE = 0, 3, 4, 5, 6, 7, 8
NEW, SMALL, INTERMEDIATE, BIG, QUOTE, ABOUT, HELP = 9, 10, 11, 12, 13, 14, 15


def press(*draws):
    """Press the button; a throw draws three faces (face = draw + 1, never the old face)."""
    return bytes([PRESS, *draws])


def typed(action, which, digits):
    return bytes([action, which, len(digits)]) + bytes(int(d) for d in digits)


def pick(category, kind):
    return bytes([PICK, category - 1, kind])


PLAY_SEEDS = {
    # The player picks the 3 over 2 and 5; the house then picks among 1, 3 and 5.
    "two_rounds": press(1, 2, 4) + bytes([CLICK_DIE, 1]) + press() + press(0, 1, 3) + press(),
    # "Dice Values = 5, 5" on a big stake, thrown 5, 5, 5; then 4, 4 on nearly everything: a win.
    "win_on_all_alike": pick(3, 9) + typed(VALUE, 2, "5") + typed(VALUE, 3, "5")
    + typed(AMOUNT, 2, "1970") + bytes([LEAVE]) + press(4, 4, 4) + press()
    + pick(3, 9) + typed(VALUE, 2, "4") + typed(VALUE, 3, "4") + typed(AMOUNT, 2, "19708")
    + bytes([LEAVE]) + press(3, 3, 3) + press(0),
    # Stakes of 1 on two bets and the rest on an even total, thrown 2 and 5 under a boss 3: lost.
    "lose_everything": typed(AMOUNT, 1, "1") + typed(AMOUNT, 2, "1") + typed(AMOUNT, 0, "1988")
    + bytes([LEAVE]) + press(1, 2, 4) + bytes([CLICK_DIE, 1]) + press(0),
    "menus_mid_round": press(5, 2, 3) + bytes([QUOTE, 4, BIG, ABOUT, HELP]) + press(1, 2, 3)
    + bytes([INTERMEDIATE, SMALL, NEW]),
    "boss_six_rethrow": press(5, 1, 2) + bytes([CLICK_DIE, 0]) + press(3, 0)
    + bytes([STEP_FIELD, 0, 1, 0, STEP_FIELD, 0, 2, 1]),
}


def write(target, seeds):
    folder = HERE / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    write("spin_field_fuzz", SPIN_SEEDS)
    write("sheet_play_fuzz", PLAY_SEEDS)
