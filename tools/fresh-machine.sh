#!/usr/bin/env bash
# The README's two commands on a brand-new Debian 12: makes a minimal system with debootstrap
# (--variant=minbase), copies a clean clone of the current commit into it and, as root inside it,
# runs `bash tools/play.sh` until the game's window appears on a virtual display, then
# `bash tools/test.sh`. Exits non-zero when either fails. Needs root; uncommitted changes are not
# part of the check.
#
# The debootstrap tarball is kept in PILVO_FRESH_CACHE (default /var/cache/pilvo-dice) so later
# runs on the same machine only unpack it. Every mount is undone by the exit trap, and the system
# is deleted only once nothing is mounted inside it.
set -euo pipefail
cd "$(dirname "$0")/.."
((EUID == 0)) || { echo "fresh-machine.sh must run as root (debootstrap, mount, chroot)" >&2; exit 1; }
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

root=$(mktemp -d /var/tmp/pilvo-fresh.XXXXXX)
chmod 755 "$root"  # apt downloads as its own user, which must reach the cache inside
xvfb_pid=

# Mount points under the new system, innermost first.
mounts_inside() {
  awk -v r="$root" '{ gsub(/\\040/, " ", $2) } $2 == r || index($2, r "/") == 1 { print $2 }' \
    /proc/self/mounts | sort -r
}
# Processes whose root directory is the new system (the game, a virtual display, ...).
kill_inside() {
  local p pids=()
  for p in /proc/[0-9]*; do
    [[ $(readlink "$p/root" 2>/dev/null) == "$root" ]] && pids+=("${p#/proc/}")
  done
  ((${#pids[@]})) || return 0
  kill "${pids[@]}" 2>/dev/null || true
  sleep 1
  kill -KILL "${pids[@]}" 2>/dev/null || true
  sleep 0.5
}
cleanup() {
  local status=$?
  [[ -z $xvfb_pid ]] || kill "$xvfb_pid" 2>/dev/null || true
  kill_inside
  local m
  for m in $(mounts_inside); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
  if [[ -n $(mounts_inside) ]]; then
    echo "still mounted, $root is left in place:" >&2
    mounts_inside >&2
    exit 1
  fi
  rm -rf --one-file-system "$root"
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
debootstrap --variant=minbase --unpack-tarball="$tarball" "$suite" "$root" >/dev/null ||
  { tail -30 "$root/debootstrap/debootstrap.log" >&2 || true; exit 1; }
stage "debootstrap --variant=minbase $suite"

# What the programs inside need from the kernel. /tmp is the host's, so X display numbers and
# their lock files are shared with the host's X servers (they also share the abstract sockets).
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
mount --bind /tmp "$root/tmp"
cp /etc/resolv.conf "$root/etc/resolv.conf"

git clone --quiet --no-checkout "$PWD" "$root/root/pilvo-dice"
git -C "$root/root/pilvo-dice" checkout --quiet --detach "$commit"
dpkg_list() { chroot "$root" dpkg-query -W -f='${Package}\n' | sort; }
dpkg_list >"$root/root/packages-before"
echo "Checking commit $commit in a fresh $suite ($(wc -l <"$root/root/packages-before") packages)"

# As a root shell on the new machine: a clean environment, at most two build jobs.
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb CMAKE_BUILD_PARALLEL_LEVEL=2 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# The play command installs, builds and starts the game; it never returns, so it runs in the
# background on a virtual display of the host until the game's window shows up there.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/root/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $root/root/display ]] && break; sleep 0.1; done
display=:$(cat "$root/root/display")
inside DISPLAY="$display" bash -c 'cd /root/pilvo-dice && exec bash tools/play.sh' \
  >"$root/root/play.log" 2>&1 &
play_pid=$!
window=
for _ in $(seq 1800); do  # up to an hour: the first run installs and builds everything
  window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Pilvo Dice$' 2>/dev/null) && break
  kill -0 "$play_pid" 2>/dev/null || break
  sleep 2
done
if [[ -z $window ]]; then
  tail -40 "$root/root/play.log"
  echo "FAIL: bash tools/play.sh did not show the game window on a fresh $suite" >&2
  exit 1
fi
grep '^Installing: ' "$root/root/play.log" || true
echo "PASS: bash tools/play.sh built the game and its window appeared"
kill_inside
wait "$play_pid" 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=
stage "bash tools/play.sh up to the game's window"

set +e
inside bash -c 'cd /root/pilvo-dice && bash tools/test.sh' 2>&1 | tee "$root/root/test.log" |
  grep -E '^(Installing: |[0-9]+% tests passed|Total Test time|The following tests FAILED|[[:space:]]+[0-9]+ - )'
status=${PIPESTATUS[0]}
set -e
if ((status != 0)); then
  tail -60 "$root/root/test.log"
  echo "FAIL: bash tools/test.sh exited with status $status on a fresh $suite" >&2
  exit 1
fi
echo "PASS: bash tools/test.sh"
stage "bash tools/test.sh"

dpkg_list | comm -13 "$root/root/packages-before" - >"$root/root/packages-added"
echo "The set-up installed $(wc -l <"$root/root/packages-added") packages:"
fmt -w 100 "$root/root/packages-added"
echo "== the fresh-machine check took ${SECONDS}s in all"
