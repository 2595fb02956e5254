#!/usr/bin/env bash
# The bash completion of trovane: what it offers for a word, by position.
#   completion.sh COMPLETION_FILE
set -uo pipefail
# shellcheck source=../../data/trovane.bash
source "$1"

status=0
# expect "COMMAND LINE, the last word being completed" "OFFERED..."
expect()
{
    read -ra COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=(unchanged)
    _trovane trovane "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    if [ "${COMPREPLY[*]}" != "$2" ]; then
        echo "'$1': offered '${COMPREPLY[*]}', expected '$2'"
        status=1
    fi
}

# The program's own list of encoding names, for --from.
trovane()
{
    [ "$1" = --list-encodings ] && printf '%s\n' KOI8-R windows-1251 windows-1252
}

expect 'trovane a.txt -' '-ansi -ascii -unicode -unicodebigendian -utf-8'
expect 'trovane a.txt b.txt -u' '-unicode -unicodebigendian -utf-8'
expect 'trovane a.txt -UTF' '-utf-8'
expect 'trovane a.txt -unicodeb' '-unicodebigendian'
expect 'trovane --quiet a.txt -utf' '-utf-8'
expect 'trovane -r --include *.srt films -utf' '-utf-8'
expect 'trovane -r --inc' '--include='
expect 'trovane --include=*.s' '--include=*.srt --include=*.sub'
# Options before the first file, and their values; after a file or "--"
# there are none.
expect 'trovane -' '--from= --check --no-mark --line-ends= --quiet --no-report --recursive --include= --undo --list-encodings --forget-interrupted --help --version'
expect 'trovane --v' '--version'
expect 'trovane --quiet --no' '--no-mark --no-report'
expect 'trovane --line-ends ' 'crlf lf keep'
expect 'trovane --line-ends = l' 'lf'
expect 'trovane --line-ends=k' '--line-ends=keep'
expect 'trovane --from win' 'windows-1251 windows-1252'
expect 'trovane --from = koi' 'KOI8-R'
expect 'trovane --from=a' '--from=auto'
expect 'trovane --from koi8-r --' '--from= --check --no-mark --line-ends= --quiet --no-report --recursive --include= --undo --list-encodings --forget-interrupted --help --version'
expect 'trovane --from koi8-r a.txt --' ''
expect 'trovane -- --' ''
# Words that are no encoding, and every word not beginning with "-", are
# left to file names.
expect 'trovane a.txt -x' ''
expect 'trovane a' ''
expect 'trovane --quiet ' ''
expect 'trovane a.txt ' ''
expect 'trovane ' ''

# File names come from bash itself where nothing is offered.
setup=$(complete -p trovane)
[[ $setup == *'-o default'* && $setup == *'-F _trovane'* ]] ||
    { echo "completion is not set up with file names: $setup"; status=1; }
exit $status
