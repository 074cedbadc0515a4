#!/usr/bin/env bash
# The README's plain build, its two commands and the released package, each on a brand-new
# Debian 12 made with debootstrap (--variant=minbase):
#  0. the packagers' plain build, its commands and build dependencies read from the README as
#     written there: exactly those packages installed, the commands run in a clean clone of the
#     current commit, and the installed program must answer --version;
#  1. on a second new system, a clean clone of the current commit, where, as root, `bash tools/play.sh` runs until the
#     game's window appears on a virtual display, then `bash tools/test.sh`; the packages and
#     megabytes each of them installed are reported;
#  2. on a third new system, the Debian package (the one given, or one tools/release.sh builds)
#     installed with `apt-get install ./pilvo-dice_*.deb` as a player would: it must pull no
#     development package and no compiler, and the installed game's window must appear.
# Exits non-zero when any of it fails. Needs root; uncommitted changes are not part of the check.
# Usage: tools/fresh-machine.sh [--plain-build-only] [PACKAGE.deb]
#
# The debootstrap tarball is kept in PILVO_FRESH_CACHE (default /var/cache/pilvo-dice) so later
# runs on the same machine only unpack it. Every mount is undone by the exit trap, and the
# systems are deleted only once nothing is mounted inside them.
set -euo pipefail
cd "$(dirname "$0")/.."
((EUID == 0)) || { echo "fresh-machine.sh must run as root (debootstrap, mount, chroot)" >&2; exit 1; }
plain_only=
[[ ${1:-} == --plain-build-only ]] && plain_only=1 && shift
deb=${1:+$(realpath "$1")}
bash tools/deps.sh debootstrap git xvfb xdotool

suite=bookworm
cache=${PILVO_FRESH_CACHE:-/var/cache/pilvo-dice}
tarball=$cache/debootstrap-$suite-minbase-$(dpkg --print-architecture).tgz
commit=$(git rev-parse HEAD)
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "note: uncommitted changes are not checked, only commit $commit"

stage_start=$SECONDS
stage() {
  echo "== ${1} took $((SECONDS - stage_start))s"
  stage_start=$SECONDS
}

top=$(mktemp -d /var/tmp/pilvo-fresh.XXXXXX)
chmod 755 "$top"  # apt downloads as its own user, which must reach the cache inside
xvfb_pid=

# Mount points under the new systems, innermost first.
mounts_inside() {
  awk -v r="$top" '{ gsub(/\\040/, " ", $2) } index($2, r "/") == 1 { print $2 }' \
    /proc/self/mounts | sort -r
}
# Processes whose root directory is one of the new systems (the game, a virtual display, ...).
kill_inside() {
  local p pids=()
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/root" 2>/dev/null) == "$top"/* ]] && pids+=("${p#/proc/}")
  done
  ((${#pids[@]})) || return 0
  kill "${pids[@]}" 2>/dev/null || true
  sleep 1
  kill -KILL "${pids[@]}" 2>/dev/null || true
  sleep 0.5
}
stop_display() {
  [[ -z $xvfb_pid ]] && return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
cleanup() {
  local status=$?
  stop_display
  kill_inside
  local m
  for m in $(mounts_inside); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  if [[ -n $(mounts_inside) ]]; then
    echo "still mounted, $top is left in place:" >&2
    mounts_inside >&2
    exit 1
  fi
  rm -rf --one-file-system "$top"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A minimal Debian, from the cached tarball when there is one.
mkdir -p "$cache"
if [[ ! -s $tarball ]]; then
  echo "Downloading a minimal $suite into $tarball"
  fetch=$(mktemp -d /var/tmp/pilvo-fetch.XXXXXX)
  debootstrap --variant=minbase --make-tarball="$tarball.part" "$suite" "$fetch" >/dev/null ||
    { rm -rf "$fetch" "$tarball.part"; echo "debootstrap could not download $suite" >&2; exit 1; }
  rm -rf "$fetch"
  mv "$tarball.part" "$tarball"
fi

# A new system in the folder given, with what the programs inside need from the kernel. /tmp is
# the host's, so X display numbers and their lock files are shared with the host's X servers
# (they also share the abstract sockets).
new_system() {
  local root=$1
  mkdir -p "$root"
  debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$root" >/dev/null ||
    { tail -30 "$root/debootstrap/debootstrap.log" >&2 || true; exit 1; }
  # Debian's installer sets up a new system with its updates and security updates, from which
  # such a system gets the browsers of today, not those of the release.
  printf 'deb http://deb.debian.org/debian %s main\ndeb http://deb.debian.org/debian %s-updates main\ndeb http://deb.debian.org/debian-security %s-security main\n' \
    "$suite" "$suite" "$suite" >"$root/etc/apt/sources.list"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs tmpfs "$root/dev/shm"
  mount --bind /tmp "$root/tmp"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The network as the host reaches it: its name servers, and the certificate authorities it
  # trusts, which npm (Node) inside takes beside its own, as on the host, when a proxy on the way
  # signs what it passes on.
  [[ ! -f /etc/ssl/certs/ca-certificates.crt ]] || cp /etc/ssl/certs/ca-certificates.crt "$root/etc/host-certificates.crt"
  packages "$root" >"$root/root/packages-before"
}
# As a root shell on a new machine: a clean environment, at most two build jobs.
inside() {
  local root=$1
  shift
  local certificates=()
  [[ ! -f $root/etc/host-certificates.crt ]] || certificates=(NODE_EXTRA_CA_CERTS=/etc/host-certificates.crt)
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb CMAKE_BUILD_PARALLEL_LEVEL=2 "${certificates[@]}" \
    DEBIAN_FRONTEND=noninteractive PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
packages() { chroot "$1" dpkg-query -W -f='${Package}\n' | sort; }
installed_kb() { chroot "$1" dpkg-query -W -f='${Installed-Size}\n' | awk '{ s += $1 } END { print s }'; }
# "N packages, M MB": what was installed in a system since the list and size given.
added_since() {
  local root=$1 list=$2 kb=$3
  echo "$(packages "$root" | comm -13 "$list" - | wc -l) packages, $((($(installed_kb "$root") - kb) / 1024)) MB"
}

# Starts a virtual display of the host and runs COMMAND in the system ROOT on it in the background,
# until a window named "Pilvo Dice" shows up there; fails with the command's log otherwise.
wait_for_window() {
  local root=$1 log=$2 what=$3
  shift 3
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/root/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [[ -s $root/root/display ]] && break; sleep 0.1; done
  local display=:$(cat "$root/root/display")
  inside "$root" DISPLAY="$display" "$@" >"$log" 2>&1 &
  local pid=$! window=
  for _ in $(seq 1800); do  # up to an hour: the first run installs and builds everything
    window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Pilvo Dice$' 2>/dev/null) && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 2
  done
  if [[ -z $window ]]; then
    tail -40 "$log"
    echo "FAIL: $what did not show the game window on a fresh $suite" >&2
    exit 1
  fi
  echo "PASS: $what, and the game's window appeared"
  kill_inside
  wait "$pid" 2>/dev/null || true
  stop_display
}

# The README's words for a packager: the packages of its build-dependency item (the first name
# where it offers a choice in brackets) and the commands of its plain build.
readme_build_packages() {
  awk '/^- \*\*Build dependencies\*\*/ { on = 1 } on && /The tests need/ { sub(/The tests need.*/, ""); print; exit }
       on { print } on && /^- \*\*/ && !/Build dependencies/ { exit }' README.md | tr '\n' ' ' |
    sed 's/([^)]*)//g' | grep -o '`[^`]*`' | tr -d '`' | xargs
}
readme_plain_build() {
  awk '/^- \*\*The plain build\*\*/ { on = 1; next } on && /^      [^ ]/ { sub(/^ +/, ""); print; seen = 1; next }
       on && seen && !/^$/ { exit }' README.md
}

# 0. The plain build as the README gives it, on a new system with just its build dependencies.
root=$top/packager
new_system "$root"
stage "debootstrap --variant=minbase $suite"
build_packages=$(readme_build_packages)
[[ -n $build_packages && -n $(readme_plain_build) ]] || { echo "FAIL: no build dependencies or plain build in README.md" >&2; exit 1; }
base_kb=$(installed_kb "$root")
echo "The README's build dependencies: $build_packages"
inside "$root" apt-get update -qq
# shellcheck disable=SC2086 # the packages are words
inside "$root" apt-get install -y -qq --no-install-recommends $build_packages >"$root/root/deps.log" 2>&1 ||
  { tail -30 "$root/root/deps.log"; echo "FAIL: apt-get could not install the README's build dependencies" >&2; exit 1; }
echo "The build dependencies installed $(added_since "$root" "$root/root/packages-before" "$base_kb")"
git clone --quiet --no-checkout "$PWD" "$root/root/pilvo-dice"
git -C "$root/root/pilvo-dice" checkout --quiet --detach "$commit"
readme_plain_build | sed 's/^/  /'
readme_plain_build >"$root/root/plain-build.sh"
if ! inside "$root" bash -c 'cd /root/pilvo-dice && set -ex && . /root/plain-build.sh' >"$root/root/plain.log" 2>&1 ||
   ! inside "$root" /usr/games/pilvo-dice --version >>"$root/root/plain.log" 2>&1; then
  tail -30 "$root/root/plain.log"
  echo "FAIL: the README's plain build did not build and install the game on a fresh $suite" >&2
  exit 1
fi
tail -4 "$root/root/plain.log"
echo "PASS: the README's plain build, with only its build dependencies"
stage "the README's plain build"
[[ -n $plain_only ]] && exit 0

# 1. The README's commands on a new system.
root=$top/source
new_system "$root"
stage "debootstrap --variant=minbase $suite"
git clone --quiet --no-checkout "$PWD" "$root/root/pilvo-dice"
git -C "$root/root/pilvo-dice" checkout --quiet --detach "$commit"
echo "Checking commit $commit in a fresh $suite ($(wc -l <"$root/root/packages-before") packages)"
base_kb=$(installed_kb "$root")

# The play command installs, builds and starts the game; it never returns.
wait_for_window "$root" "$root/root/play.log" "bash tools/play.sh built the game" \
  bash -c 'cd /root/pilvo-dice && exec bash tools/play.sh'
grep '^Installing: ' "$root/root/play.log" || true
packages "$root" >"$root/root/packages-play"
play_kb=$(installed_kb "$root")
echo "bash tools/play.sh installed $(added_since "$root" "$root/root/packages-before" "$base_kb")"
stage "bash tools/play.sh up to the game's window"

set +e
inside "$root" bash -c 'cd /root/pilvo-dice && bash tools/test.sh' 2>&1 | tee "$root/root/test.log" |
  grep -E '^(Installing: |[0-9]+% tests passed|Total Test time|The following tests FAILED|[[:space:]]+[0-9]+ - )'
status=${PIPESTATUS[0]}
set -e
if ((status != 0)); then
  tail -60 "$root/root/test.log"
  echo "FAIL: bash tools/test.sh exited with status $status on a fresh $suite" >&2
  exit 1
fi
echo "PASS: bash tools/test.sh"
echo "bash tools/test.sh installed $(added_since "$root" "$root/root/packages-play" "$play_kb") more;" \
     "both together $(added_since "$root" "$root/root/packages-before" "$base_kb")"
stage "bash tools/test.sh"

# 2. The released package on another new system, as a player installs it.
if [[ -z $deb ]]; then
  bash tools/release.sh "$top/release" | grep -v '^  '
  deb=$(echo "$top"/release/pilvo-dice_*.deb)
  stage "bash tools/release.sh"
fi
root=$top/player
new_system "$root"
base_kb=$(installed_kb "$root")
cp "$deb" "$root/root/"
inside "$root" apt-get update -qq
inside "$root" apt-get install -y -qq "./root/$(basename "$deb")" >"$root/root/install.log" 2>&1 ||
  { tail -30 "$root/root/install.log"; echo "FAIL: apt-get could not install $(basename "$deb")" >&2; exit 1; }
packages "$root" | comm -13 "$root/root/packages-before" - >"$root/root/packages-added"
echo "apt-get install ./$(basename "$deb") installed $(added_since "$root" "$root/root/packages-before" "$base_kb"):"
fmt -w 100 "$root/root/packages-added"
if grep -E -e '-dev$' -e '^(gcc|g\+\+|cpp|clang)(-[0-9]+)?$' "$root/root/packages-added"; then
  echo "FAIL: installing the game pulled the development packages above" >&2
  exit 1
fi
wait_for_window "$root" "$root/root/game.log" "the installed package started" /usr/games/pilvo-dice
stage "the released package on a new $suite"
echo "== the fresh-machine check took ${SECONDS}s in all"
