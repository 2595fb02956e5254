#!/usr/bin/env bash
# Random kills of a big rewrite in place: a file with two hard links (so
# that trovane must overwrite it rather than rename a new one over it) is
# converted from UTF-8 to "Unicode" (it doubles), and trovane is killed with
# SIGKILL at a random moment of the run. Then two runs convert the same file
# to UTF-8 at once, through its two names, each first finishing what it
# finds; then a run on a file that does not exist looks once more. Counts,
# over all kills:
#   old        the file was left as it was (killed before the copy began)
#   new        the rewrite was complete before the kill
#   recovered  killed during the copy: the two runs finished the rewrite
#   converged  after the two runs the file was the UTF-8 text (must be all)
#   torn       anything else, at either point (must be 0)
#   debris     kills after which anything of ours was left beside the file
#              or in the state folder once the last run was over (must be 0)
#
#   bench/kill_stress.sh [--kills N] [--size-mib N]
#
# TROVANE=/path/to/trovane uses that binary; otherwise build/trovane, built
# when missing. Work files go to a fresh folder under ${TMPDIR:-/tmp}.
set -euo pipefail
export LC_ALL=C

ROOT=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
KILLS=50
SIZE_MIB=64
while (($#)); do
    case $1 in
    --kills) KILLS=$2; shift 2 ;;
    --size-mib) SIZE_MIB=$2; shift 2 ;;
    *) echo "usage: bench/kill_stress.sh [--kills N] [--size-mib N]" >&2; exit 2 ;;
    esac
done

if [[ -z ${TROVANE:-} ]]; then
    TROVANE=$ROOT/build/trovane
    if [[ ! -x $TROVANE ]]; then
        # shellcheck source=../scripts/setup.sh
        source "$ROOT/scripts/setup.sh"
        trovane_build >/dev/null
    fi
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/trovane-kills.XXXXXX")
trap 'rm -rf -- "$WORK"' EXIT
mkdir "$WORK/bin" "$WORK/files" "$WORK/state"
# A copy of its own, so that its reports land in $WORK/bin; it finds its
# engine beside itself.
cp "$TROVANE" "$WORK/bin/trovane"
cp "$(dirname -- "$TROVANE")/libtrovane-core.so" "$WORK/bin/"
export XDG_STATE_HOME=$WORK/state
run() { "$WORK/bin/trovane" "$@"; }

echo "generating $SIZE_MIB MiB of UTF-8 text ..."
python3 "$ROOT/bench/gentext.py" text $((SIZE_MIB * 1048576)) \
    "$WORK/old.txt" "$WORK/unused1" "$WORK/unused2"
rm -f "$WORK/unused1" "$WORK/unused2"

FILE=$WORK/files/a.txt
LINK=$WORK/files/b.txt
fresh() {
    rm -f "$FILE" "$LINK"
    cp "$WORK/old.txt" "$FILE"
    ln "$FILE" "$LINK"
}

# The expected result, and how long a whole run takes.
fresh
start=$(date +%s.%N)
run "$FILE" -unicode >/dev/null
end=$(date +%s.%N)
cp "$FILE" "$WORK/new.txt"
RUN_S=$(echo "$end - $start" | bc -l)
run "$FILE" -utf-8 >/dev/null
cp "$FILE" "$WORK/utf8.txt"
printf 'file: %s bytes, rewritten: %s bytes; a whole run takes %.2f s\n' \
    "$(stat -c %s "$WORK/old.txt")" "$(stat -c %s "$WORK/new.txt")" "$RUN_S"
sync

old=0 new=0 recovered=0 converged=0 torn=0 debris=0
for ((i = 1; i <= KILLS; i++)); do
    fresh
    sync
    # Anywhere in the run, a little past its usual end included.
    delay=$(awk -v s="$RUN_S" -v r="$RANDOM" 'BEGIN { printf "%.3f", s * 1.1 * r / 32767 }')
    # Started straight, not through a function, so that $! is trovane itself.
    "$WORK/bin/trovane" "$FILE" -unicode >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true

    if cmp -s "$FILE" "$WORK/new.txt"; then
        new=$((new + 1))
    elif cmp -s "$FILE" "$WORK/old.txt"; then
        old=$((old + 1))
    elif compgen -G "$WORK/files/.trovane-*.journal" >/dev/null; then
        recovered=$((recovered + 1))
    else
        torn=$((torn + 1))
        echo "kill $i after $delay s: TORN, and no journal to finish it" >&2
    fi

    # Two runs at once on the file, through its two names.
    "$WORK/bin/trovane" "$FILE" -utf-8 >/dev/null 2>"$WORK/first.err" &
    first=$!
    "$WORK/bin/trovane" "$LINK" -utf-8 >/dev/null 2>"$WORK/second.err" &
    second=$!
    wait "$first" || true
    wait "$second" || true
    said=$(run "$WORK/files/none.txt" -utf-8 2>&1 >/dev/null || true)
    if cmp -s "$FILE" "$WORK/utf8.txt"; then
        converged=$((converged + 1))
    else
        torn=$((torn + 1))
        echo "kill $i after $delay s: the two runs left other than the UTF-8 text:" \
            "$(cat "$WORK/first.err" "$WORK/second.err") / $said" >&2
    fi
    cmp -s "$FILE" "$LINK" || { torn=$((torn + 1)); echo "kill $i: the two names differ" >&2; }
    left=$( (ls -A "$WORK/files"; ls -A "$WORK/state/trovane" 2>/dev/null) |
        grep -v -x -e a.txt -e b.txt || true)
    if [[ -n $left ]]; then
        debris=$((debris + 1))
        echo "kill $i after $delay s: left $left" >&2
    fi
    rm -f "$WORK"/bin/zov-report-*
done

echo "$KILLS kills of a $SIZE_MIB MiB rewrite in place, then two runs at once:"
printf 'old %d, new %d, recovered %d, converged %d, torn %d, debris %d\n' \
    "$old" "$new" "$recovered" "$converged" "$torn" "$debris"
((torn == 0 && debris == 0 && converged == KILLS))
