#!/usr/bin/env bash
# Renders the manual page with every groff warning turned on; any warning,
# or a section the page must have and lacks, fails.
#   manpage.sh PAGE
set -euo pipefail
page=$1
command -v groff >/dev/null || { echo "skipped: groff is not installed"; exit 77; }

warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
if [ -n "$warnings" ]; then
    echo "groff warns about $page:"
    echo "$warnings"
    exit 1
fi
# man-db renders as the user will read it, with its own checks.
if command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "man warns about $page:"
        echo "$warnings"
        exit 1
    fi
fi

status=0
for section in NAME SYNOPSIS DESCRIPTION ENCODINGS FILES 'EXIT STATUS' ENVIRONMENT EXAMPLES \
               'SEE ALSO'; do
    grep -qE "^\.SH \"?$section\"?\$" "$page" || { echo "$page has no section $section"; status=1; }
done
for word in LC_ALL LC_CTYPE LANG TMPDIR XDG_STATE_HOME 'iconv (1)' 'uconv (1)' 'dos2unix (1)'; do
    grep -qF "$word" "$page" || { echo "$page does not mention $word"; status=1; }
done
exit $status
