#!/usr/bin/env bash
# Takes the texts to translate out of the sources again, after a text of the
# program changed, into the catalogues of every language of po/LINGUAS:
#
# - the window's: lupdate reads src/window (tr(), QCoreApplication::translate,
#   the files' own Tr() helpers) and the "Read As" group names of
#   src/core/text/encodinggroups.cpp into translations/trovane_<lang>.ts;
# - the command line's: xgettext reads _(), N_() and P_() (src/core/l10n.h)
#   of src/core, src/cli and src/window into po/trovane.pot, and msgmerge brings each
#   po/<lang>.po up to it (msginit starts a new language).
#
# A new text comes in untranslated, a changed one unfinished or fuzzy, and
# one no longer used stays, marked obsolete (lupdate: "vanished", msgmerge:
# "#~"). The catalogue test (tests/l10n/catalogues.py) fails on each of
# them until it is translated, its translation checked, or the obsolete one
# removed: translate in Qt Linguist (linguist) or any .po editor, then run
#   scripts/update-translations.sh --drop-obsolete
# to take out what no longer applies.
#
#   update-translations.sh [--drop-obsolete]
#   update-translations.sh --extract-only FOLDER   (fresh trovane.pot and
#       trovane.ts in FOLDER, the catalogues left as they are)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"

mapfile -t languages < <(grep -v '^#' po/LINGUAS)

# The window's texts, into the .ts files given.
extract_window() {
    # Tr() is the helper of the files that build texts outside a class;
    # lupdate warns that such a context lacks Q_OBJECT, which does not
    # matter here (one context at run time: src/window/windowtranslations.h).
    local log status=0
    log=$("$lupdate" -tr-function-alias tr+=Tr -locations relative -no-ui-lines "$@" \
        src/window src/core/text/encodinggroups.cpp -ts "${ts_files[@]}" 2>&1) || status=$?
    grep -v "lacks Q_OBJECT macro" <<<"$log" || true
    return "$status"
}

# The command line's texts, into the template $1.
extract_command_line() {
    local sources
    mapfile -t sources < <(find src/core src/cli src/window -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
    xgettext --language=C++ --from-code=UTF-8 -k -k_ -kN_ -kP_:1,2 \
        --add-comments=TRANSLATORS: --package-name=trovane \
        --msgid-bugs-address=https://github.com/trovane/trovane/issues \
        --sort-by-file -o "$1" "${sources[@]}"
}

if [ "${1:-}" = --extract-only ]; then
    folder=$2
    ts_files=("$folder/trovane.ts")
    extract_window -silent >/dev/null
    extract_command_line "$folder/trovane.pot"
    exit 0
fi

drop=()
[ "${1:-}" = --drop-obsolete ] && drop=(-no-obsolete)

ts_files=()
for lang in "${languages[@]}"; do
    ts_files+=("translations/trovane_$lang.ts")
done
extract_window "${drop[@]}"

extract_command_line po/trovane.pot
for lang in "${languages[@]}"; do
    po=po/$lang.po
    if [ -f "$po" ]; then
        msgmerge --quiet --update --backup=none "$po" po/trovane.pot
    else
        msginit --no-translator --locale="$lang.UTF-8" --input=po/trovane.pot --output-file="$po"
    fi
    if [ ${#drop[@]} -gt 0 ]; then
        msgattrib --no-obsolete --output-file="$po" "$po"
    fi
done
