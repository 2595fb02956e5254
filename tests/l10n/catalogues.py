#!/usr/bin/env python3
"""The catalogues of every language (po/LINGUAS) against the sources.

Fails on: a language without both catalogues; a message the sources hold
that a catalogue lacks, or one it holds that the sources no longer use
(extracted afresh by scripts/update-translations.sh --extract-only into a
temporary folder); an untranslated, unfinished, fuzzy or obsolete message;
a translation whose placeholders differ from its source (msgfmt
--check-format for the .po files; %1-%99, %L1 and %n compared here for the
.ts files) or that drops or adds a keyboard mnemonic (&).

    catalogues.py SOURCE_FOLDER
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

root = sys.argv[1]
problems = []


def problem(where, what):
    problems.append(f"{where}: {what}")


def languages():
    with open(os.path.join(root, "po", "LINGUAS"), encoding="utf-8") as linguas:
        return [line.strip() for line in linguas if line.strip() and not line.startswith("#")]


# --- gettext ---------------------------------------------------------------

def po_entries(path):
    """(msgctxt, msgid, msgid_plural) -> flags, for the current entries, and
    the obsolete ones' msgids."""
    out = subprocess.run(["msgcat", "--no-wrap", "--no-location", "--sort-output", path],
                         check=True, capture_output=True, text=True).stdout
    entries, obsolete = {}, []
    for block in out.split("\n\n"):
        lines = [line for line in block.splitlines() if line]
        if not lines:
            continue
        if all(line.startswith("#~") for line in lines):
            obsolete.append(" ".join(lines))
            continue
        fields = {}
        flags = ""
        field = None
        for line in lines:
            if line.startswith("#,"):
                flags = line
            match = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?) (".*")$', line)
            if match:
                field = match.group(1)
                fields[field] = eval(match.group(2))  # a C string literal
            elif line.startswith('"') and field:
                fields[field] += eval(line)  # its continuation
        if fields.get("msgid", "") == "":
            continue  # the header
        key = (fields.get("msgctxt"), fields["msgid"], fields.get("msgid_plural"))
        translations = [v for k, v in fields.items() if k.startswith("msgstr")]
        entries[key] = (flags, translations)
    return entries, obsolete


def check_po(pot, lang):
    path = os.path.join(root, "po", f"{lang}.po")
    where = f"po/{lang}.po"
    if not os.path.exists(path):
        problem(where, "missing")
        return
    checked = subprocess.run(["msgfmt", "--check", "--check-format", "-o", os.devnull, path],
                             capture_output=True, text=True)
    if checked.returncode != 0:
        problem(where, "msgfmt --check fails:\n" + checked.stderr)
    entries, obsolete = po_entries(path)
    for key, (flags, translations) in entries.items():
        if "fuzzy" in flags:
            problem(where, f"fuzzy: {key[1]!r}")
        if not translations or any(t == "" for t in translations):
            problem(where, f"untranslated: {key[1]!r}")
    for entry in obsolete:
        problem(where, f"obsolete (scripts/update-translations.sh --drop-obsolete): {entry[:80]}")
    for key in pot.keys() - entries.keys():
        problem(where, f"lacks {key[1]!r} (run scripts/update-translations.sh)")
    for key in entries.keys() - pot.keys():
        problem(where, f"no longer used: {key[1]!r} (run scripts/update-translations.sh)")


# --- Qt Linguist -----------------------------------------------------------

PLACEHOLDER = re.compile(r"%L?(?:n|[1-9][0-9]?)")
MNEMONIC = re.compile(r"&(?!&)\S")


def ts_messages(path):
    """(context, source, comment, numerus) -> (type, [translations])."""
    messages = {}
    for context in ET.parse(path).getroot().findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.findall("numerusform")]
            if not forms:
                forms = [translation.text or ""]
            key = (name, message.findtext("source"), message.findtext("comment") or "",
                   message.get("numerus") == "yes")
            messages[key] = (translation.get("type"), forms)
    return messages


def check_ts(fresh, lang):
    path = os.path.join(root, "translations", f"trovane_{lang}.ts")
    where = f"translations/trovane_{lang}.ts"
    if not os.path.exists(path):
        problem(where, "missing")
        return
    messages = ts_messages(path)
    current = {key for key, (kind, _) in messages.items() if kind not in ("obsolete", "vanished")}
    for key, (kind, forms) in messages.items():
        source = key[1]
        if kind in ("obsolete", "vanished"):
            problem(where, f"{kind} (scripts/update-translations.sh --drop-obsolete): {source!r}")
            continue
        if kind == "unfinished" or any(not form for form in forms):
            problem(where, f"unfinished: {source!r}")
            continue
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for form in forms:
            found = sorted(set(PLACEHOLDER.findall(form)))
            # A plural form for one may say "one" instead of %n.
            if found != wanted and not (key[3] and sorted(set(wanted) - {"%n"}) == found):
                problem(where, f"placeholders {found} where {source!r} has {wanted}: {form!r}")
            if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(form)):
                problem(where, f"mnemonic (&) differs: {source!r} -> {form!r}")
    for key in fresh - current:
        problem(where, f"lacks {key[1]!r} in {key[0]} (run scripts/update-translations.sh)")
    for key in current - fresh:
        problem(where, f"no longer used: {key[1]!r} in {key[0]} (run scripts/update-translations.sh)")


def main():
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([os.path.join(root, "scripts", "update-translations.sh"), "--extract-only",
                        folder], check=True)
        pot, _ = po_entries(os.path.join(folder, "trovane.pot"))
        fresh = set(ts_messages(os.path.join(folder, "trovane.ts")))
    committed, _ = po_entries(os.path.join(root, "po", "trovane.pot"))
    if committed.keys() != pot.keys():
        problem("po/trovane.pot", "differs from the sources (run scripts/update-translations.sh)")
    for lang in languages():
        check_po(pot, lang)
        check_ts(fresh, lang)
    for line in problems:
        print(line)
    print(f"{len(problems)} problem(s) in the catalogues of {len(languages())} languages")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
