#!/usr/bin/env bash
# Installs what building, running and testing the game need on Debian 12, and nothing twice.
# Package names given as arguments are installed as well, for the tools that need more.
set -euo pipefail
packages=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev googletest
          libbenchmark-dev xvfb xauth desktop-file-utils appstream xdotool python3-xlib
          librsvg2-bin dpkg-dev dbus at-spi2-core python3-pyatspi file lintian
          emscripten chromium chromium-driver python3-selenium "$@")

# Each command's whole output is read before it is matched: a `cmd | grep -q` pipeline would fail
# under pipefail whenever grep stops reading early and the command dies of SIGPIPE.
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == *'install ok installed'* ]]; }
available() { [[ $(apt-cache policy "$1" 2>/dev/null) =~ Candidate:\ [0-9] ]]; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
((${#missing[@]})) || exit 0
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
for p in "${missing[@]}"; do
  available "$p" || { echo "no Debian package $p" >&2; exit 1; }
done
echo "Installing: ${missing[*]}"
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
