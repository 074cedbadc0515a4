#!/usr/bin/env bash
# tools/deps.sh against a fake package system: dpkg-query, apt-cache and apt-get come first on
# PATH, so nothing is installed for real. The fake apt-cache writes its answer line by line and at
# apt-cache's length, so a check that stops reading early (and lets apt-cache die of SIGPIPE under
# pipefail) is caught.
# Usage: deps_test.sh PATH/TO/tools/deps.sh
set -euo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"

# Installed: every package but those in FAKE_MISSING.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
p=${!#}
[[ " $FAKE_MISSING " == *" $p "* ]] && { echo "dpkg-query: no packages found matching $p" >&2; exit 1; }
printf 'install ok installed'
FAKE
# Available: every package but those in FAKE_UNAVAILABLE, with a long version table.
cat >"$work/bin/apt-cache" <<'FAKE'
#!/usr/bin/env bash
[[ $1 == policy ]] || exit 100
p=$2
echo "$p:"
echo "  Installed: (none)"
if [[ " $FAKE_UNAVAILABLE " == *" $p "* ]]; then
  echo "  Candidate: (none)"
  echo "  Version table:"
  exit 0
fi
echo "  Candidate: 1.2-3"
echo "  Version table:"
for i in $(seq 3000); do
  echo "     1.2-$i 500"
  echo "        500 http://archive.invalid/debian bookworm/main amd64 Packages"
done
FAKE
# Who runs it: root unless FAKE_UID says otherwise.
cat >"$work/bin/id" <<'FAKE'
#!/usr/bin/env bash
[[ $1 == -u ]] && echo "${FAKE_UID:-0}"
FAKE
cat >"$work/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "apt-get $*" >>"$FAKE_LOG"
FAKE
chmod +x "$work/bin/"*

failures=0
# name | arguments | missing | unavailable | user id | exit status | apt-get calls, ';' between
cases=(
  "no argument|||||2|"
  "nothing missing|window||||0|"
  "a group's package missing|window|cmake|||0|apt-get update -qq;apt-get install -y -qq --no-install-recommends cmake"
  "a package named beside a group|window hello|hello|||0|apt-get update -qq;apt-get install -y -qq --no-install-recommends hello"
  "two groups sharing missing packages|window web|cmake ninja-build emscripten|||0|apt-get update -qq;apt-get install -y -qq --no-install-recommends cmake ninja-build emscripten"
  "a missing package with no candidate|window hello|g++ hello|hello||1|apt-get update -qq"
  "the window's group leaves the tests out|window|cmake libgtest-dev emscripten|||0|apt-get update -qq;apt-get install -y -qq --no-install-recommends cmake"
  "a user, nothing missing|window|||1000|0|"
  "a user, packages missing|window web|cmake emscripten||1000|1|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name args missing unavailable uid want_status want_calls <<<"$case"
  log=$work/apt-get.log
  : >"$log"
  status=0
  # shellcheck disable=SC2086 # the arguments are words
  PATH="$work/bin:$PATH" FAKE_MISSING=$missing FAKE_UNAVAILABLE=$unavailable FAKE_UID=$uid FAKE_LOG=$log \
    bash "$deps" $args >"$work/out" 2>"$work/err" || status=$?
  calls=$(paste -sd';' "$log")
  problems=()
  [[ $status == "$want_status" ]] || problems+=("exit status $status, expected $want_status")
  [[ $calls == "$want_calls" ]] || problems+=("apt-get calls \"$calls\", expected \"$want_calls\"")
  if ((want_status == 1)) && [[ -z $uid ]]; then
    for p in $unavailable; do
      grep -qx "no Debian package $p" "$work/err" || problems+=("no message naming $p")
    done
  fi
  # A user is told, in one line, the command that installs exactly what is missing.
  if ((want_status == 1)) && [[ -n $uid ]]; then
    [[ $(wc -l <"$work/err") == 1 ]] && grep -q "run this as root, or first: sudo apt-get install --no-install-recommends $missing\$" "$work/err" ||
      problems+=("not one line naming the apt-get install of $missing")
  fi
  # What was installed is named with the command that removes it again.
  if [[ $want_calls == *install* ]]; then
    installed=${want_calls##*--no-install-recommends }
    grep -qxF "(to remove them again with what came with them: apt-get purge --autoremove $installed)" "$work/out" ||
      problems+=("no line telling how to remove $installed")
  fi
  if ((${#problems[@]})); then
    echo "FAIL: $name: ${problems[*]}"
    sed 's/^/  stderr: /' "$work/err"
    failures=$((failures + 1))
  else
    echo "PASS: $name"
  fi
done
exit $((failures > 0))
