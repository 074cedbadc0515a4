#!/usr/bin/env bash
# Runs the built game under Xvfb, plays the start of a round and saves the window as docs/screenshot.png,
# or in the language LANGUAGE names as docs/screenshot-LANGUAGE.png. SHOT=opening saves the window
# as it opens, SHOT=message the About message and SHOT=help the help window instead, each as
# docs/screenshot[-LANGUAGE]-SHOT.png.
# Usage: [LANGUAGE=de] [SHOT=opening|message|help] tools/screenshot.sh [path/to/pilvo-dice]   (builds
# the dev preset's program when none is given)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh window xvfb xauth xdotool imagemagick
program=${1:-build/dev/ui/pilvo-dice}
if [[ -z ${1:-} ]]; then
  cmake --preset dev >/dev/null
  cmake --build --preset dev --target pilvo-dice
fi
program=$(realpath "$program")
mkdir -p docs
shot=${SHOT:-}
[[ $shot =~ ^(|opening|message|help)$ ]] || { echo "SHOT is opening, message or help" >&2; exit 2; }
out=docs/screenshot${LANGUAGE:+-$LANGUAGE}${shot:+-$shot}.png
# The window is grabbed without a window manager's frame: the menu bar and the client area.
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c '
  "$1" & game=$!
  trap "kill $game 2>/dev/null" EXIT
  window=
  for _ in $(seq 50); do
    window=$(xdotool search --name "^Pilvo Dice$" 2>/dev/null | head -n1) && [[ -n $window ]] && break
    sleep 0.2
  done
  [[ -n $window ]] || { echo "the game window did not appear" >&2; exit 1; }
  sleep 1
  xdotool windowfocus --sync "$window"
  case $3 in
    opening) ;;
    message|help)
      # The second menu of the bar, Help in any language; its first item is the help, its last
      # the About message, which opens in a window of its own.
      xdotool mousemove --window "$window" 60 9 click 1
      sleep 0.5
      if [[ $3 == help ]]; then xdotool key Down Return; else xdotool key Up Return; fi
      sleep 1
      for other in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
        [[ $other != "$window" ]] && window=$other
      done ;;
    *)
      # A round under way: throw the dice (a click in the middle of the button, in any language),
      # then make the second die the boss.
      xdotool mousemove --window "$window" 260 315 click 1
      sleep 0.5
      xdotool key 2
      sleep 0.5 ;;
  esac
  import -window "$window" "$2"
' _ "$program" "$out" "$shot"
echo "saved $out"
