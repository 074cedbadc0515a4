"""The page's thrown round at 1x saved as PICTURE, and the contrast of its six bets measured on it.
Usage: web_contrast.py SITE PICTURE"""
import pathlib
import sys
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "tests" / "web")); sys.path.insert(0, str(HERE))
import contrast
import page
site, picture = pathlib.Path(sys.argv[1]), sys.argv[2]
with page.serve(site) as url, page.chromium(1) as driver:
    page.open_game(driver, url, 44)
    for action, target in (("click", "Button1"), ("key", "2")):
        page.play(driver, action, target, "")
    window = driver.execute_script("return document.getElementById('window')")
    window.screenshot(picture)
    rects = driver.execute_script("""
      const w = document.getElementById('window').getBoundingClientRect();
      const out = {};
      for (const id of ['Bet1','Bet2','Bet3','BetAmt1','BetAmt2','BetAmt3']) {
        const e = document.getElementById(id), r = e.getBoundingClientRect();
        out[id] = [r.left - w.left, r.top - w.top, r.width, r.height, e.disabled];
      }
      return out;""")
for name, (x, y, w, h, disabled) in rects.items():
    # inside the border, without the list's arrow or the field's buttons
    ratio, text, ground = contrast.measure(picture, round(x) + 2, round(y) + 2, round(w) - (22 if name.startswith('Bet') and 'Amt' not in name else 18), round(h) - 4)
    print(f"{name} (disabled {disabled}): {ratio:.2f}:1, text #%02x%02x%02x on #%02x%02x%02x" % (text + ground))
