#!/usr/bin/env bash
# Start-up cost of the game against a bare Qt window of the same size, both built here in Release
# and run to their first painted frame under Xvfb: instructions counted by callgrind and peak RSS,
# each reported as a ratio to the bare window. Then the idle check: the program as shipped, left
# alone with its window open, must use no CPU and wake up not once in ten seconds.
# Exits non-zero when a ratio is over its target or the program is not idle.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
packages=(valgrind xvfb xdotool time)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build=build/startup
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPILVO_BUILD_TESTS=OFF \
    -DPILVO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target pilvo-dice pilvo-dice-first-frame bare-window-first-frame >/dev/null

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
  [[ $(ls "$tmp"/callgrind.* | wc -l) -eq 1 ]] || { echo "$1 started other processes"; exit 1; }
  rm -f "$tmp"/callgrind.*
  sed -n 's/.*Collected : \([0-9]*\)$/\1/p' "$tmp/valgrind.log"
}

# The least of three runs, in kilobytes.
peak_rss() {
  for _ in 1 2 3; do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; done | sort -n | head -1
}

bench="$build/bench/startup"
bare_ir=$(instructions "$bench/bare-window-first-frame")
game_ir=$(instructions "$build/ui/pilvo-dice-first-frame")
bare_rss=$(peak_rss "$bench/bare-window-first-frame")
game_rss=$(peak_rss "$build/ui/pilvo-dice-first-frame")

verdict=0
report() {  # name, game, bare, unit, target ratio
  local ratio
  ratio=$(awk -v g="$2" -v b="$3" 'BEGIN { printf "%.2f", g / b }')
  printf '%-22s %12s %s  bare window %12s %s  ratio %s (target at most %s)\n' "$1" "$2" "$4" "$3" "$4" "$ratio" "$5"
  awk -v r="$ratio" -v t="$5" 'BEGIN { exit !(r > t) }' && verdict=1 || true
}
echo "Start-up to the first painted frame:"
report "instructions" "$game_ir" "$bare_ir" "" 1.4
report "peak RSS" "$game_rss" "$bare_rss" "KB" 1.2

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
