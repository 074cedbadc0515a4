"""The game the page keeps in the browser, in any of the three engines: what the player typed and where
the focus was outlive a reload, and a throw after it settles on the same stakes; a reload with the
rethrow's message or the end of a game's open shows the game as it stood when the message opened;
a field takes no more than the kept game keeps; and two tabs share one game, neither writing over
what the other moved, so no round can be undone or thrown again."""
import argparse
import sys

import engines
import page
from selenium.webdriver.common.keys import Keys

KEPT = "return localStorage.getItem('pilvo-dice.game')"
MESSAGE_TEXT = "return document.getElementById('message-text').innerText"
FOCUSED = "return document.activeElement.id"
RATES = """base 100 100 120 120 75 150 86 86 120 300
base 67 67 67 67 90 90 90 90 90 164
base 60 300 200 200 100 200 200 180 69 900
rates 100 100 120 120 75 150 86 86 120 300
rates 67 67 67 67 90 90 90 90 90 164
rates 60 300 200 200 100 200 200 180 69 900
"""
# Thrown in the player's turn with a 6 on the third die and 10 staked on each bet, as an earlier
# version of the page kept it: the key 3 makes the 6 the boss, whose Ok rethrows.
RETHROW_ROUND = ("pilvo-dice-game 1\nmoney 50010 2000 1990 10 100\nround 0 0 0 2 0 0\nfaces 2 3 6\n" + RATES +
                 "saved 0 0 0 0 0 0 0 0\nstaked 1 0 0 0 10 10 10 2 1 1 1\nlists 0 0 0\n"
                 "BetAmt1 2000 0 1:10\nBetAmt2 2000 0 1:10\nBetAmt3 2000 0 1:10\nValue1 12 0 0:2\n"
                 "Value2 6 0 0:1\nValue3a 6 0 0:1\nValue3b 6 0 0:1\nlabels 0 1 0 1 0 1\n")
# The boss chosen and all of the last 12 staked on bets that lose: Ok ends the game.
LOSING_ROUND = ("pilvo-dice-game 1\nmoney 51988 22 12 10 100\nround 0 0 0 3 3 0\nfaces 1 1 3\n" + RATES +
                "saved 0 0 0 0 0 0 0 0\nstaked 1 1 0 0 10 1 1 2 1 1 1\nlists 1 0 0\n"
                "BetAmt1 2000 0 1:10\nBetAmt2 2000 0 1:1\nBetAmt3 2000 0 1:1\nValue1 12 0 0:2\n"
                "Value2 6 0 0:1\nValue3a 6 0 0:1\nValue3b 6 0 0:1\nlabels 0 1 0 1 0 1\n")


def reload(driver):
    driver.refresh()
    page.wait_for_start(driver)


def keep(driver, text):
    driver.execute_script("localStorage.setItem('pilvo-dice.game', arguments[0])", text)
    reload(driver)


def check_typed_amount(driver):
    """1975 typed in the second row and not left, over the 1990 less the other two rows' 10 and 10:
    after a reload the field still holds it with the focus, and Alt+T holds it to 1970 and leaves
    the first row at 10."""
    field = page.element(driver, "BetAmt2")
    field.click()
    page.settle(driver)
    field.send_keys(Keys.CONTROL, "a")
    field.send_keys("1975")
    reload(driver)
    problems = []
    if page.element(driver, "BetAmt2").get_property("value") != "1975" or driver.execute_script(FOCUSED) != "BetAmt2":
        problems.append(f"after a reload the typed amount reads {page.element(driver, 'BetAmt2').get_property('value')!r}"
                        f" with the focus on {driver.execute_script(FOCUSED)!r}")
    page.press_keys(driver, "t", alt=True)
    page.settle(driver)
    shown = page.snapshot(driver)
    for line in ("BetAmt1: 10 (disabled)", "BetAmt2: 1970 (disabled)", "BetAmt3: 10 (disabled)"):
        if line not in shown:
            problems.append(f"the throw after a reload with 1975 typed stakes {[s for s in shown if 'BetAmt' in s]}")
            break
    return problems


def check_message_kept(driver, text, keys, what):
    """A reload with the move's message open shows the same message over the same window, and
    closing it goes on from there."""
    keep(driver, text)
    for key in keys:
        page.press_keys(driver, key)
    if not page.settle(driver):
        return [f"{what}: no message opened"]
    message, behind, kept = driver.execute_script(MESSAGE_TEXT), page.snapshot(driver), driver.execute_script(KEPT)
    reload(driver)
    problems = []
    if not page.settle(driver) or driver.execute_script(MESSAGE_TEXT) != message:
        problems.append(f"{what}: a reload did not show {message!r} again")
    if page.snapshot(driver) != behind:
        problems.append(f"{what}: behind the message after a reload the window shows {page.snapshot(driver)}, not {behind}")
    if driver.execute_script(KEPT) != kept:
        problems.append(f"{what}: a reload played the move again")
    page.close_messages(driver)
    return problems


def check_long_field(driver):
    """A digit held down fills a field only as far as the kept game keeps, and the game is read
    back after a reload."""
    field = page.element(driver, "BetAmt3")
    field.click()
    page.settle(driver)
    field.send_keys("7" * 300)
    typed = field.get_property("value")
    reload(driver)
    shown = page.element(driver, "BetAmt3").get_property("value")
    problems = []
    if len(typed) > 32 or not typed.startswith("107"):
        problems.append(f"a field took {len(typed)} characters")
    if shown != typed:
        problems.append(f"after a reload a field of {len(typed)} characters reads {shown!r}")
    return problems


def play_a_round(driver):
    for action, target in (("click", "Button1"), ("key", "1"), ("click", "Button1")):
        page.play(driver, action, target, "")
        page.close_messages(driver)


def check_two_tabs(driver, url):
    """Tab A settles a round while tab B shows the game before it; B's pick goes on with A's game,
    and a reload of A still shows A's round: none is undone."""
    page.open_game(driver, url, None)
    first = driver.current_window_handle
    # MiniBrowser draws no tab behind the one it shows, and a page not drawn never starts: WebKit's
    # second page gets a window of its own.
    driver.switch_to.new_window("window" if driver.engine == "webkit" else "tab")
    page.open_game(driver, url, None)
    second = driver.current_window_handle
    driver.switch_to.window(first)
    play_a_round(driver)
    settled = page.snapshot(driver)
    driver.switch_to.window(second)
    page.play(driver, "pick", "Bet1", "2")
    page.settle(driver)
    problems = []
    if "lround: Round: 2" not in page.snapshot(driver):
        problems.append(f"the second tab did not go on with the round the first settled: {page.snapshot(driver)[:4]}")
    driver.switch_to.window(first)
    reload(driver)
    if page.snapshot(driver)[:4] != settled[:4]:
        problems.append(f"a reload after the other tab's pick undid the round: {page.snapshot(driver)[:4]}")
    driver.switch_to.window(second)
    driver.close()
    driver.switch_to.window(first)
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--engine", choices=engines.ENGINES, default="chromium")
    args = parser.parse_args()
    problems = []
    with page.serve(args.site) as url, page.browser(args.engine) as driver:
        page.open_game(driver, url, None)
        problems += check_typed_amount(driver)
        problems += check_message_kept(driver, RETHROW_ROUND, ["3", Keys.ENTER], "the rethrow")
        problems += check_message_kept(driver, LOSING_ROUND, [Keys.ENTER], "the end of a game")
        problems += check_long_field(driver)
        problems += check_two_tabs(driver, url)
    for problem in problems:
        print("FAIL:", problem)
    print(f"kept games in {args.engine}: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
