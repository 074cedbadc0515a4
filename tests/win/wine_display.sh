# Sourced: a throw-away Wine prefix on a private X display of its own (Xvfb), both gone on exit.
# Sets work (a scratch folder), WINEPREFIX and DISPLAY.
start_wine_display() {
  work=$(mktemp -d)
  export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="mscoree,mshtml="
  unset WAYLAND_DISPLAY
  Xvfb -displayfd 3 -screen 0 "${WINE_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
  for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$work/display")
  wine wineboot --init >/dev/null 2>&1 || true
  wineserver -w
}
