#!/usr/bin/env bash
# Writes po/pilvo-dice.pot, the template of every text the game shows, from the sources: the
# texts given to tr, trc (with a context), trn (with a plural), N_ and NC_ (marked where written,
# NC_ with a context),
# with the comments for translators before them and the files they are in (not their lines, which
# would change the catalogues with every edit). With --check, fails instead when the template
# in po/ is not the one the sources give (its creation date aside), or when a translation's header
# names another version than the project's. Without it, also writes the project's version into the
# header of every translation.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh gettext
template=po/pilvo-dice.pot
out=$template
[[ ${1:-} == --check ]] && out=$(mktemp) && trap 'rm -f "$out"' EXIT
version=$(sed -n 's/^project(pilvo-dice VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
xgettext --language=C++ --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --add-location=file \
    --keyword=tr --keyword=trc:1c,2 --keyword=trn:1,2 --keyword=N_ --keyword=NC_:1c,2 --keyword=uiText \
    --package-name="Pilvo Dice" --package-version="$version" \
    --copyright-holder="the Pilvo Dice authors" \
    -o "$out" game/*.h game/*.cpp ui/*.h ui/*.cpp web/web_game.cpp win/*.h win/*.cpp
# The page's own texts, in its modules.
xgettext --language=JavaScript --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --add-location=file --join-existing \
    --keyword=tr --keyword=N_ -o "$out" web/*.js
# The desktop entry and the software catalogue's entry (gettext's own rules for both: the desktop
# entry's Name, GenericName, Comment and Keywords; the metainfo's name, summary and description).
xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --add-location=file --join-existing \
    -o "$out" data/io.github.pilvo.PilvoDice.desktop data/io.github.pilvo.PilvoDice.metainfo.xml.in
# The page's texts that do not wait for the game's core.
xgettext --language=Desktop --from-code=UTF-8 --add-comments=TRANSLATORS: --sort-by-file --add-location=file --join-existing \
    --keyword=Description --keyword=NoScript --keyword=FileDidNotLoad --keyword=SomeFileDidNotLoad --keyword=FileAddress \
    -o "$out" web/page_texts.desktop
sed -i "s/^\"Project-Id-Version: PACKAGE VERSION\\\\n\"/\"Project-Id-Version: Pilvo Dice $version\\\\n\"/" "$out"
# Each translation names the version of the texts it translates, as the template does.
[[ ${1:-} == --check ]] || sed -i "s/^\"Project-Id-Version: .*/\"Project-Id-Version: Pilvo Dice $version\\\\n\"/" po/*.po
sed -i '1s/.*/# The texts of Pilvo Dice in English, the template of every translation./' "$out"
if [[ ${1:-} == --check ]]; then
  if ! diff <(grep -v '^"POT-Creation-Date:' "$template") <(grep -v '^"POT-Creation-Date:' "$out") >/dev/null; then
    echo "$template is not the template the sources give: run tools/i18n-template.sh" >&2
    diff <(grep -v '^"POT-Creation-Date:' "$template") <(grep -v '^"POT-Creation-Date:' "$out") | head -40 >&2
    exit 1
  fi
  for po in po/*.po; do
    grep -qx "\"Project-Id-Version: Pilvo Dice $version\\\\n\"" "$po" ||
      { echo "$po does not name version $version in its header: run tools/i18n-template.sh" >&2; exit 1; }
  done
  echo "$template holds every text of the sources ($(($(grep -c '^msgid ' "$template") - 1)) texts)"
fi
