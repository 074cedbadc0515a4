#!/usr/bin/env bash
# Installs on Debian 12 what one job needs, and nothing twice. Each argument is a group below or
# a package name; every tool asks for the groups of its own job only. Run as a user, it installs
# nothing and names the command to run as root.
# Usage: deps.sh GROUP|PACKAGE...
set -euo pipefail

declare -A groups=(
  # Building and running the window.
  [window]="g++ cmake ninja-build qt6-base-dev libgl-dev librsvg2-bin gettext"
  # The unit, widget, install and screen-reader tests (with the window's group).
  [tests]="libgtest-dev libgmock-dev googletest xvfb xauth xdotool python3-xlib dbus at-spi2-core
           python3-pyatspi orca speech-dispatcher speech-dispatcher-audio-plugins gettext"
  # The Debian package and the checks of it and of the catalogue entry.
  [packaging]="dpkg-dev file lintian desktop-file-utils appstream"
  # Building the browser edition.
  [web]="cmake ninja-build emscripten gettext"
  # Playing the browser edition in Chromium, Firefox ESR and WebKitGTK (on Xvfb, in a locale made for
  # the test with localedef); Firefox's driver is an npm package (tools/npm-tools.sh).
  [browser-tests]="chromium chromium-driver python3-selenium firefox-esr webkit2gtk-driver xvfb locales nodejs"
  # The rules' benchmarks.
  [benchmarks]="g++ cmake ninja-build libbenchmark-dev"
  # The rules and their tests, and the Windows edition, built for Windows and run under Wine.
  [cross-build]="g++-mingw-w64-x86-64 wine wine64 librsvg2-bin gettext python3"
  # The Windows edition played under Wine on a private display, and its pictures.
  [windows-tests]="xvfb xauth imagemagick fonts-wine"
  # The Windows edition's zip and installer.
  [windows-packaging]="wixl msitools python3-olefile"
)

(($#)) || { echo "usage: deps.sh GROUP|PACKAGE... (groups: ${!groups[*]})" >&2; exit 2; }
packages=()
for word in "$@"; do
  if [[ -v groups[$word] ]]; then
    # shellcheck disable=SC2206 # a group is a list of words
    packages+=(${groups[$word]})
  else
    packages+=("$word")
  fi
done

# Each command's whole output is read before it is matched: a `cmd | grep -q` pipeline would fail
# under pipefail whenever grep stops reading early and the command dies of SIGPIPE.
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == *'install ok installed'* ]]; }
available() { [[ $(apt-cache policy "$1" 2>/dev/null) =~ Candidate:\ [0-9] ]]; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
done
((${#missing[@]})) || exit 0
# apt-get needs root; a user gets the one line to run instead of apt's lock-file error.
if [[ $(id -u) != 0 ]]; then
  echo "deps.sh: missing Debian packages; run this as root, or first: sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
for p in "${missing[@]}"; do
  available "$p" || { echo "no Debian package $p" >&2; exit 1; }
done
echo "Installing: ${missing[*]}"
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "(to remove them again with what came with them: apt-get purge --autoremove ${missing[*]})"
