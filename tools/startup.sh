#!/usr/bin/env bash
# Start-up cost of the game against a bare Qt window of the same size, both built here in Release
# and run to their first painted frame under Xvfb: instructions counted by callgrind and peak RSS,
# each reported as a ratio to the bare window. Then the idle check: the program as shipped, left
# alone with its window open, must use no CPU and wake up not once in ten seconds.
# Exits non-zero when a ratio is over its target or the program is not idle.
# With --idle-only, only the idle check runs.
set -euo pipefail
idle_only=false
[[ "${1:-}" == --idle-only ]] && idle_only=true
cd "$(dirname "$0")/.."
bash tools/deps.sh valgrind time

build=build/startup
cmake -S . -B "$build" -G Ninja -DPILVO_WARNINGS_AS_ERRORS=ON \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DPILVO_BUILD_BENCHMARKS=ON >/dev/null
targets=(pilvo-dice)
$idle_only || targets+=(pilvo-dice-first-frame bare-window-first-frame)
cmake --build "$build" --target "${targets[@]}" >/dev/null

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

verdict=0
report() {  # name, game, bare, unit, target ratio
  local ratio
  [[ -n "$2" && -n "$3" ]] || { echo "$1: no measurement"; verdict=1; return; }
  ratio=$(awk -v g="$2" -v b="$3" 'BEGIN { printf "%.2f", g / b }')
  printf '%-22s %12s %s  bare window %12s %s  ratio %s (target at most %s)\n' "$1" "$2" "$4" "$3" "$4" "$ratio" "$5"
  awk -v r="$ratio" -v t="$5" 'BEGIN { exit !(r > t) }' && verdict=1 || true
}

startup_ratios() {
  local bare="$build/bench/startup/bare-window-first-frame" game="$build/ui/pilvo-dice-first-frame"
  echo "Start-up to the first painted frame:"
  report "instructions" "$(instructions "$game")" "$(instructions "$bare")" "" 1.4
  report "peak RSS" "$(peak_rss "$game")" "$(peak_rss "$bare")" "KB" 1.2
}
$idle_only || startup_ratios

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
