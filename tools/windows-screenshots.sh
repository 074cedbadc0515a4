#!/usr/bin/env bash
# Pictures of the Windows edition under Wine, in a virtual desktop of Wine's own (which draws the
# title bar), after a throw with the boss chosen: at 100 % and 200 % display scaling, in English
# and in German. Needs the build of tools/windows.sh.
# Usage: tools/windows-screenshots.sh [FOLDER]   (docs/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-docs}")
build=$(realpath build/mingw)
bash tools/deps.sh windows-tests >/dev/null
mkdir -p "$out"

# Each picture in a Wine of its own: a second game in the same Wine shows no window in its desktop.
picture() {  # NAME DPI LANGUAGE
  (
    WINE_SCREEN=1600x1200x24
    source tests/win/wine_display.sh
    start_wine_display
    printf 'seed 2\nclick Button1\nclick Dice2\npause 6000\n' >"$work/picture.script"
    local width=$((620 * $2 / 96)) height=$((470 * $2 / 96))
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$2" /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "${width}x$height" /f >/dev/null 2>&1
    wineserver -k 2>/dev/null || true
    wineserver -w
    LANG=$3 LC_ALL=$3 wine "$build/tests/win/window_driver.exe" "$(winepath -w "$build/win/pilvo-dice-fixed-seed.exe")" \
      play "$(winepath -w "$work/picture.script")" >"$work/picture.out" 2>&1 &
    local driver=$!
    for _ in $(seq 300); do grep -q '^== pause' "$work/picture.out" 2>/dev/null && break; sleep 0.1; done
    sleep 1
    # The desktop's plain background around the window is cut away.
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${width}x$height+0+0" +repage -fuzz 2% -trim +repage "$out/$1.png"
    wait "$driver" || true
    echo "$out/$1.png"
  )
}
picture windows-1x 96 C.UTF-8 &
picture windows-2x 192 C.UTF-8 &
picture windows-de-1x 96 de_DE.UTF-8 &
picture windows-de-2x 192 de_DE.UTF-8 &
wait
