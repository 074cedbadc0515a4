#!/usr/bin/env bash
# Start-up cost of the game against floors built here in Release in the same run: a Qt window of
# the same size showing one label (the least any window that shows text pays), one showing every
# text the game's window opens with, in its fonts and places, as plain labels (the least any window
# that shows what the game shows pays: the same glyphs loaded, shaped and drawn), and a bare one.
# Each runs to its first painted frame under Xvfb: instructions counted by callgrind, peak RSS
# (least of three runs) and wall time from exec to the painted frame (median of eleven runs,
# the programs taking turns, so that load from elsewhere falls on each alike).
# Then a round through the real window by keys (Alt+T, 1, Return; ROUNDS of them, 50 unless set),
# less a run of none, beside a roll of Debian's Kiriki counted the same way, with the paint
# passes and the controls' paint calls per round; reported only.
# Then the idle check: the program as shipped, left alone with its window open, must use no CPU
# and wake up not once in ten seconds.
# Each ratio is printed beside its goal, which is one to the window of the same texts. Exits
# non-zero only when the instruction ratio to that window passes its gate, a guard against
# regressions set just above what the program reaches today, or the program is not idle:
# callgrind's counts do not depend on the machine's load; the memory, wall time and round
# figures are reported only.
# With --idle-only, only the idle check runs.
set -euo pipefail
idle_only=false
[[ "${1:-}" == --idle-only ]] && idle_only=true
cd "$(dirname "$0")/.."
bash tools/deps.sh window benchmarks xvfb xauth valgrind time xdotool python3 kiriki dbus-daemon

build=build/startup
cmake -S . -B "$build" -G Ninja -DPILVO_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DPILVO_BUILD_BENCHMARKS=ON >/dev/null
targets=(pilvo-dice)
$idle_only || targets+=(pilvo-dice-first-frame one-label-window-first-frame texts-window-first-frame
                        bare-window-first-frame pilvo-dice-rounds)
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

tmp=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [[ -z "$game_pid" ]] || kill "$game_pid" 2>/dev/null || true
  [[ -z "$xvfb_pid" ]] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$tmp/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$tmp"
# No session bus: without this libdbus forks a launcher, and the count would depend on the machine.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-bus"

instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$tmp/callgrind.%p" "$1" 2>"$tmp/valgrind.log" >/dev/null
  # One output file, or the count would include processes the program started.
  local outputs
  outputs=$(ls "$tmp"/callgrind.* | wc -l)
  rm -f "$tmp"/callgrind.*
  ((outputs == 1)) || { echo "$1 started other processes" >&2; return; }
  sed -n 's/.*Collected : \([0-9]*\)$/\1/p' "$tmp/valgrind.log"
}

# The least of three runs, in kilobytes.
peak_rss() {
  for _ in 1 2 3; do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n | head -1
}

# Microseconds from exec to the first painted frame, as the program's first-frame hook reports it.
frame_time() {
  (PILVO_EXEC_TIME=$EPOCHREALTIME exec "$1" 2>&1 >/dev/null) | sed -n 's/^first frame after \([0-9]*\) us$/\1/p'
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'; }

verdict=0
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a > 0 && b > 0) printf "%.2f", a / b; else print "-" }'; }
above() { awk -v r="$1" -v t="$2" 'BEGIN { exit !(r > t) }'; }
report() {  # what, game, one label, same texts, bare, unit, goal ratio to same texts, gate (none: report only)
  local to_label to_texts to_bare note="" gate="${8:-}"
  to_label=$(ratio "$2" "$3")
  to_texts=$(ratio "$2" "$4")
  to_bare=$(ratio "$2" "$5")
  if [[ "$to_texts" == - ]]; then
    note="  NO MEASUREMENT"
    [[ -z "$gate" ]] || verdict=1
  else
    above "$to_texts" "$7" && note="  above the goal"
    if [[ -n "$gate" ]] && above "$to_texts" "$gate"; then
      note="  ABOVE THE GATE"
      verdict=1
    fi
  fi
  printf '%-24s %12s %12s %12s %12s %-3s %6sx %6sx %6sx  goal %sx%s%s\n' "$1" "$2" "$3" "$4" "$5" "$6" \
    "$to_label" "$to_texts" "$to_bare" "$7" "${gate:+, gate ${gate}x}" "$note"
}

startup_ratios() {
  local game="$build/ui/pilvo-dice-first-frame"
  local label="$build/bench/startup/one-label-window-first-frame"
  local texts="$build/bench/startup/texts-window-first-frame"
  local bare="$build/bench/startup/bare-window-first-frame"
  local -A times=()
  for _ in $(seq 11); do
    for program in game label texts bare; do times[$program]+="$(frame_time "${!program}") "; done
  done
  echo "Start-up to the first painted frame, game against a one-label window, a window of the"
  echo "game's texts as plain labels and a bare one:"
  printf '%-24s %12s %12s %12s %12s %-3s %7s %7s %7s\n' "" game "one label" "same texts" bare "" \
    "/label" "/texts" "/bare"
  report "instructions" "$(instructions "$game")" "$(instructions "$label")" "$(instructions "$texts")" \
    "$(instructions "$bare")" "" 1.05 1.11
  report "peak RSS (least of 3)" "$(peak_rss "$game")" "$(peak_rss "$label")" "$(peak_rss "$texts")" \
    "$(peak_rss "$bare")" KB 1.05
  report "wall time (median of 11)" "$(median <<<"${times[game]// /$'\n'}")" \
    "$(median <<<"${times[label]// /$'\n'}")" "$(median <<<"${times[texts]// /$'\n'}")" \
    "$(median <<<"${times[bare]// /$'\n'}")" us 1.20
}
$idle_only || startup_ratios

# Instructions per round, and the paint calls, as tools/round_cost.py counts them.
round_ratios() {
  local game kiriki rounds=${ROUNDS:-50}
  game=$(python3 tools/round_cost.py pilvo "$build/ui/pilvo-dice-rounds" "$rounds") || game=""
  kiriki=$(python3 tools/round_cost.py kiriki /usr/games/kiriki 2) || kiriki=""
  echo "A round through the window by keys ($rounds rounds), against a roll of Kiriki (2 rolls):"
  printf '%-24s %12s %12s %7s  goal 0.5x\n' "instructions per round" "${game%% *}" "${kiriki%% *}" \
    "$(ratio "${game%% *}" "${kiriki%% *}")x"
  echo "paints per round: game ${game#* }; Kiriki ${kiriki#* }"
}
$idle_only || round_ratios

# Idle: CPU time in ticks and wake-ups (context switches of every thread) over ten seconds.
usage() {
  local ticks switches
  ticks=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
  switches=$(cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }')
  echo "$ticks $switches"
}
"$build/ui/pilvo-dice" >/dev/null 2>&1 &
game_pid=$!
timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" >/dev/null
sleep 2
read -r ticks0 switches0 < <(usage "$game_pid")
sleep 10
read -r ticks1 switches1 < <(usage "$game_pid")
echo "Idle for 10 s with the window open: $((ticks1 - ticks0)) CPU ticks, $((switches1 - switches0)) wake-ups"
((ticks1 == ticks0 && switches1 == switches0)) || { echo "the program is not idle"; verdict=1; }
exit "$verdict"
