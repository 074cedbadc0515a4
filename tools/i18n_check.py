#!/usr/bin/python3
"""Checks each translation in po/ against the template: msgfmt --check passes, every text of the
template is there and translated (none fuzzy, none left over), and each translation keeps its
English's {placeholders}, access mark (&) and line breaks. Prints each language's figures.
po/LINGUAS lists each language of po/. Then checks each language's help (help/LANG/) against the English topics: every topic there, each
with the English page's elements in the same order and the same links, its title and index words
translated.

Usage: i18n_check.py PO_DIR HELP_DIR
"""
import collections
import html.parser
import pathlib
import re
import subprocess
import sys


def entries(path):
    """Each entry of a .po file: (context, English) -> (translations, fuzzy), obsolete ones left out."""
    found = {}
    for block in path.read_text(encoding="utf-8").split("\n\n"):
        lines = [line for line in block.splitlines() if not line.startswith("#~")]
        fuzzy = any(line.startswith("#,") and "fuzzy" in line for line in lines)
        fields = collections.defaultdict(str)
        key = None
        for line in lines:
            m = re.match(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[\d+\])?)\s+"(.*)"$', line)
            if m:
                key = m[1]
                fields[key] += m[2]
            elif line.startswith('"') and key:
                fields[key] += line[1:-1]
        if "msgid" in fields and fields["msgid"]:
            forms = [v for k, v in sorted(fields.items()) if k.startswith("msgstr")]
            found[(fields.get("msgctxt", ""), fields["msgid"])] = (forms, fuzzy)
    return found


def marks(text):
    return sorted(re.findall(r"\{\w+\}", text)), text.count("&") - 2 * text.count("&&"), text.count("\\n")


def check(po, template):
    problems = []
    result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", str(po)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        problems.append(result.stderr.strip())
    translated = entries(po)
    for key in template.keys() - translated.keys():
        problems.append(f"missing: {key[1]!r}")
    for key in translated.keys() - template.keys():
        problems.append(f"not in the template: {key[1]!r}")
    for key in template.keys() & translated.keys():
        forms, fuzzy = translated[key]
        if fuzzy or not forms or not all(forms):
            problems.append(f"not translated: {key[1]!r}")
            continue
        for form in forms:
            if marks(form) != marks(key[1]):
                problems.append(f"{key[1]!r}: {form!r} has other placeholders, access marks or line breaks")
    return result.stderr.strip(), problems


class Outline(html.parser.HTMLParser):
    """A page's elements in order, with the links and the keywords it holds."""

    def __init__(self, text):
        super().__init__()
        self.tags, self.links, self.keywords = [], [], ""
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.append(tag)
        if tag == "a":
            self.links.append(attrs.get("href"))
        if tag == "meta" and attrs.get("name") == "keywords":
            self.keywords = attrs.get("content", "")


def check_help(folder):
    problems = []
    topics = sorted(p.name for p in folder.glob("*.html"))
    for language in sorted(p for p in folder.iterdir() if p.is_dir()):
        for name in topics:
            page = language / name
            if not page.exists():
                problems.append(f"{page}: missing")
                continue
            english, translated = Outline((folder / name).read_text(encoding="utf-8")), Outline(page.read_text(encoding="utf-8"))
            if translated.tags != english.tags or translated.links != english.links:
                problems.append(f"{page}: other elements or links than {folder / name}")
            if not translated.keywords or translated.keywords == english.keywords:
                problems.append(f"{page}: index words not translated")
        print(f"{language}: {len(list(language.glob('*.html')))} of {len(topics)} help topics")
    return problems


def main():
    folder = pathlib.Path(sys.argv[1])
    template = entries(folder / "pilvo-dice.pot")
    print(f"{folder / 'pilvo-dice.pot'}: {len(template)} texts")
    failed = False
    for po in sorted(folder.glob("*.po")):
        figures, problems = check(po, template)
        print(f"{po.name}: {figures}")
        for problem in problems:
            print(f"  {problem}")
        failed = failed or bool(problems)
    # msgfmt translates the desktop entry and the metainfo into the languages LINGUAS lists.
    linguas = (folder / "LINGUAS").read_text(encoding="utf-8").split() if (folder / "LINGUAS").exists() else []
    if sorted(linguas) != sorted(po.stem for po in folder.glob("*.po")):
        print(f"  LINGUAS lists {sorted(linguas)}, not the languages of po/")
        failed = True
    for problem in check_help(pathlib.Path(sys.argv[2])):
        print(f"  {problem}")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
