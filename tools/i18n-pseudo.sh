#!/bin/bash
# Writes the pseudo-translation of the template (tools/i18n_pseudo.py) as a compiled catalogue,
# for the layout tests of both front ends; it is never installed.
# Usage: i18n-pseudo.sh OUT.mo
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$1
po=$(mktemp --suffix=.po)
trap 'rm -f "$po"' EXIT
msgen "$root/po/pilvo-dice.pot" |
  sed 's/charset=CHARSET/charset=UTF-8/; s/^"Plural-Forms: .*/"Plural-Forms: nplurals=2; plural=(n != 1);\\n"/; s/^"Language: .*/"Language: qps\\n"/' |
  msgfilter --keep-header -o "$po" /usr/bin/python3 "$root/tools/i18n_pseudo.py"
msgfmt --check-format -o "$out" "$po"
