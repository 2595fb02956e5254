# Bash completion of trovane [OPTION...] FILE... ENCODING: before the first
# file the options (and the values of --from and --line-ends), then file
# names, and where the word begins with "-" after a file the encoding
# words. A word that matches none of them is left to file names, so that a
# file named "-x" still completes.

# The values an option takes, one per line; --from's are the program's own
# list.
_trovane_values()
{
    case $1 in
    --line-ends) printf '%s\n' crlf lf keep ;;
    --include) printf '%s\n' '*.txt' '*.srt' '*.sub' '*.ass' '*.csv' ;;
    --from) printf '%s\n' auto && trovane --list-encodings 2>/dev/null ;;
    esac
}

# Offers the values of option $1 that begin with $2, in any case.
_trovane_offer_values()
{
    local lower=${2,,} value
    while IFS= read -r value; do
        [[ ${value,,} == "$lower"* ]] && COMPREPLY+=("$value")
    done < <(_trovane_values "$1")
}

_trovane()
{
    local word=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    # Whether the word is still among the options: none of the words before
    # it is a file or "--". Bash may split "--from=x" into "--from" "=" "x".
    local i=1 options=1
    while ((i < COMP_CWORD)); do
        case ${COMP_WORDS[i]} in
        --from | --line-ends | --include)
            # Its value: the next word, or the one after "=".
            if ((i + 1 == COMP_CWORD)); then
                [[ $word == = ]] && word=''
                _trovane_offer_values "${COMP_WORDS[i]}" "$word"
                return 0
            fi
            [[ ${COMP_WORDS[i + 1]} == = ]] && ((i++))
            if ((i + 1 == COMP_CWORD)); then
                _trovane_offer_values "${COMP_WORDS[i - 1]}" "$word"
                return 0
            fi
            ((i += 2))
            ;;
        --) options=0 && break ;;
        -r) ((i++)) ;;
        --*) ((i++)) ;;
        *) options=0 && break ;;
        esac
    done
    [[ $word == -* ]] || return 0
    local lower=${word,,} candidate
    if ((options)); then
        if [[ $word == --*=* ]]; then
            local name=${word%%=*} value=${word#*=}
            while IFS= read -r candidate; do
                [[ ${candidate,,} == "${value,,}"* ]] && COMPREPLY+=("$name=$candidate")
            done < <(_trovane_values "$name")
            return 0
        fi
        for candidate in --from= --check --no-mark --line-ends= --quiet --no-report --recursive \
            --include= --undo --list-encodings --forget-interrupted --help --version; do
            [[ $candidate == "$word"* ]] && COMPREPLY+=("$candidate")
        done
        # An option that takes a value goes on right after its "=".
        [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *= ]] &&
            { compopt -o nospace 2>/dev/null || true; }
        return 0
    fi
    # Encoding words match in any case, as trovane takes them.
    for candidate in -ansi -ascii -unicode -unicodebigendian -utf-8; do
        [[ $candidate == "$lower"* ]] && COMPREPLY+=("$candidate")
    done
    return 0
}
complete -o default -F _trovane trovane
