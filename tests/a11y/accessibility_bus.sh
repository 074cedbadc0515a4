#!/usr/bin/env bash
# Runs a command where a screen reader would find it: on a private virtual display, with a private
# D-Bus session bus and on it the AT-SPI accessibility bus and registry. Everything started here
# ends with the command.
# Usage: accessibility_bus.sh COMMAND [ARGS...]
set -euo pipefail
if [[ -z ${PILVO_PRIVATE_SESSION_BUS:-} ]]; then
  PILVO_PRIVATE_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
# Only the accessibility bus started here counts.
unset AT_SPI_BUS_ADDRESS
launcher=${ATSPI_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
registryd=${ATSPI_REGISTRYD:-/usr/libexec/at-spi2-registryd}

pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -TERM "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap stop_all EXIT

# Xvfb writes the number of the display it found free once it takes clients.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
[[ -s $display_file ]] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(tr -d '\n' <"$display_file")
rm -f "$display_file"

has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
wait_for_name() {
  for _ in $(seq 100); do
    has_owner "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: $1 did not appear on the session bus" >&2
  exit 1
}
"$launcher" --launch-immediately 2>/dev/null &
pids+=($!)
wait_for_name org.a11y.Bus
"$registryd" 2>/dev/null &
pids+=($!)

# Qt's bridge to the accessibility bus, on although no desktop asked for it.
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
"$@"
