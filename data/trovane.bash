# Bash completion of trovane FILE... ENCODING: file names, and where the
# word begins with "-" the encoding words (--help and --version as the only
# argument). A word that matches none of them is left to file names, so
# that a file named "-x" still completes.

_trovane()
{
    local word=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    [[ $word == -* ]] || return 0
    local words='-ansi -ascii -unicode -unicodebigendian -utf-8'
    ((COMP_CWORD == 1)) && words='--help --version'
    # Encoding words match in any case, as trovane takes them.
    local lower=${word,,} candidate
    for candidate in $words; do
        [[ $candidate == "$lower"* ]] && COMPREPLY+=("$candidate")
    done
    return 0
}
complete -o default -F _trovane trovane
