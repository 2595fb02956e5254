#!/usr/bin/env bash
# The command line in the user's language: under LANG=ru_RU.UTF-8 (and
# de_DE.UTF-8) standard error speaks Russian (German), plural forms
# included, while what scripts read stays English: the report, --check's
# fields and the report's path on standard output.
#   cli_language.sh TROVANE
# The locales are built into a temporary folder (LOCPATH), so that neither
# root nor the system's generated locales are needed.
set -euo pipefail
trovane=$1
command -v localedef >/dev/null || { echo "skipped: localedef is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for locale in ru_RU de_DE; do
    mkdir -p "$work/locales"
    localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" ||
        { echo "skipped: cannot build the $locale.UTF-8 locale (package locales)"; exit 77; }
done

# The program as a user in LANG runs it: nothing else of the locale set.
in_language() {
    local lang=$1
    shift
    env -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY \
        -u QT_QPA_PLATFORM LOCPATH="$work/locales" LANG="$lang" XDG_STATE_HOME="$work/state" "$@"
}

# expect NAME WANTED-STATUS PATTERN COMMAND...: the command's standard
# error matches PATTERN (grep -E), and its exit status is WANTED-STATUS.
expect() {
    local name=$1 status=$2 pattern=$3
    shift 3
    local got=0
    "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" = "$status" ] || fail "$name: exit status $got, not $status"
    grep -Eq "$pattern" "$work/err" || fail "$name: standard error lacks /$pattern/:
$(cat "$work/err")"
}

mkdir "$work/files"
cd "$work/files"
# The files each case starts from (a conversion rewrites them).
make_files() {
    printf 'plain\n' >plain.txt
    printf '\xef\xbb\xbfplain\r\n' >already.txt
    printf 'PNG\0\0\0' >picture.bin
    # Two and five characters ASCII lacks: Russian has a plural form for each.
    printf 'ab \xe2\x86\x92 \xe2\x86\x90\n' >two.txt
    printf '\xe2\x86\x92\xe2\x86\x90\xe2\x86\x91\xe2\x86\x93\xe2\x88\x9e\n' >five.txt
    printf 'x \xe2\x86\x92\n' >check.txt
}

# Each case: a language, the exit status, what standard error says, the
# arguments.
while IFS='|' read -r lang status pattern arguments; do
    make_files
    # shellcheck disable=SC2086 # the arguments are words
    expect "$lang $arguments" "$status" "$pattern" in_language "$lang" "$trovane" $arguments
done <<'CASES'
ru_RU.UTF-8|2|^trovane: неизвестный параметр '--frob'$|--frob a.txt -utf-8
ru_RU.UTF-8|2|^использование: trovane|--frob a.txt -utf-8
ru_RU.UTF-8|2|не является целевой кодировкой|-ascii plain.txt -5
ru_RU.UTF-8|1|^trovane: picture.bin: двоичный файл \(.+\): не преобразован$|--no-report picture.bin -utf-8
ru_RU.UTF-8|0|^trovane: two.txt: 2 символа не имеют соответствия в ASCII и были заменены$|--no-report two.txt -ascii
ru_RU.UTF-8|0|^trovane: five.txt: 5 символов не имеют соответствия в ASCII и были заменены$|--no-report five.txt -ascii
ru_RU.UTF-8|0|^trovane: already.txt: уже UTF-8 с меткой порядка байтов: оставлен как был$|--no-report already.txt -utf-8
de_DE.UTF-8|2|^trovane: unbekannte Option '--frob'$|--frob a.txt -utf-8
de_DE.UTF-8|0|^trovane: two.txt: 2 Zeichen haben keine Entsprechung in ASCII und wurden ersetzt$|--no-report two.txt -ascii
CASES

in_language ru_RU.UTF-8 "$trovane" --help >"$work/help" || fail "--help failed"
grep -q '^Использование: trovane \[ПАРАМЕТР...\] ФАЙЛ... КОДИРОВКА$' "$work/help" ||
    fail "--help is not in Russian: $(head -3 "$work/help")"

# --check's fields stay English: the same as in C.
make_files
check() { in_language "$1" "$trovane" --check check.txt picture.bin plain.txt -ascii 2>/dev/null || true; }
[ "$(check ru_RU.UTF-8)" = "$(check C.UTF-8)" ] || fail "--check in Russian: $(check ru_RU.UTF-8)"
[[ "$(check C)" == *$'\tlossy 1'*$'\tbinary'*$'\tok' ]] || fail "--check in C: $(check C)"

# The same conversion in Russian and in English (C.UTF-8: the same
# character set) writes the same report, but for its times, and prints its
# path last.
report_of() {
    local lang=$1
    rm -rf "$work/run" && mkdir "$work/run" && printf 'a\r\nb\r\n' >"$work/run/a.txt"
    local path
    path=$(cd "$work/run" && in_language "$lang" env XDG_STATE_HOME="$work/state-$lang" \
        "$trovane" a.txt -ascii 2>/dev/null | tail -n 1)
    [ -f "$path" ] || { fail "$lang: no report at '$path'"; return; }
    grep -av 'Convertation st' "$path"
    rm -f "$path"
}
[ "$(report_of ru_RU.UTF-8)" = "$(report_of C.UTF-8)" ] || fail "the report differs in Russian"

[ "$failures" -eq 0 ] || exit 1
echo "command line texts ok"
