#!/usr/bin/env bash
# A command-line run over many small files (Windows-1252 text with LF line
# ends, 1 KiB each, converted to UTF-8), side by side in interleaved rounds
# with:
#   - a shell loop doing the same with unix2dos and iconv
#     (for f in ...; unix2dos; iconv; mv),
#   - the sequential durable floor (bench/iofloor --each: for each file,
#     read, write a temporary, fsync, rename, fsync the folder).
# First 2,000 files (--files N), then 20,000 (--big N; 0: none), where the
# loop, which takes minutes there, runs only with --big-loop. Each round
# converts fresh copies, in an order that turns from round to round; the
# figures are medians [min-max] of wall time, with trovane's ratio to the
# loop and to the floor, and for the big set trovane's ratio to its time
# for the small one (linear: 10x for 10x the files). Checks that trovane's
# output and the loop's agree.
#
#   bench/many_files.sh [--files N] [--big N] [--rounds R] [--big-rounds R] [--big-loop]
#
# The files go to ${TMPDIR:-/tmp}, whose file system is printed: on a tmpfs
# no flush waits for anything, and the figures say nothing.
set -euo pipefail
export LC_ALL=C

ROOT=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
FILES=2000 BIG=20000 ROUNDS=5 BIG_ROUNDS=3 BIG_LOOP=
while [ $# -gt 0 ]; do
    case $1 in
    --files) FILES=$2; shift 2 ;;
    --big) BIG=$2; shift 2 ;;
    --rounds) ROUNDS=$2; shift 2 ;;
    --big-rounds) BIG_ROUNDS=$2; shift 2 ;;
    --big-loop) BIG_LOOP=1; shift ;;
    *) echo "usage: $0 [--files N] [--big N] [--rounds R] [--big-rounds R] [--big-loop]" >&2; exit 2 ;;
    esac
done

BUILD=${TROVANE_BUILD:-$ROOT/build}
if [ ! -x "$BUILD/trovane" ] || [ ! -x "$BUILD/bench/iofloor" ]; then
    # shellcheck source=../scripts/setup.sh
    source "$ROOT/scripts/setup.sh"
    trovane_build >/dev/null
fi
if ! command -v unix2dos >/dev/null; then
    apt-get install -y -qq dos2unix >/dev/null
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/trovane-many.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
mkdir "$WORK/bin" "$WORK/state"
# A copy of the program of its own, with the libraries it finds beside
# itself, so that its reports land in $WORK/bin; its way back in $WORK/state.
cp "$BUILD/trovane" "$BUILD/libtrovane-core.so" "$BUILD/bench/iofloor" "$WORK/bin/"
export XDG_STATE_HOME=$WORK/state

# make_source NAME COUNT
make_source() {
    mkdir "$WORK/$1"
    python3 - "$WORK/$1" "$2" <<'PY'
import random, sys
folder, count = sys.argv[1], int(sys.argv[2])
random.seed(2)
letters = 'abcdefgh ijklmnop \u00e9\u00fc\u00df\u20ac\n'
for i in range(count):
    # The last line ends too, as the classic tools add no break of their own.
    text = ''.join(random.choice(letters) for _ in range(1100)).encode('cp1252')[:1023] + b'\n'
    open(f'{folder}/f{i:05d}.txt', 'wb').write(text)
PY
}

# run SOURCE TOOL: converts a fresh copy of SOURCE with TOOL in $WORK/TOOL;
# prints its wall time in seconds.
run() {
    local source=$1 tool=$2 folder=$WORK/$2
    rm -rf "$folder"
    cp -r "$WORK/$source" "$folder"
    sync
    local start=$EPOCHREALTIME
    (
        cd "$folder"
        case $tool in
        trovane) "$WORK/bin/trovane" --from=windows-1252 f*.txt -utf-8 ;;
        loop) for f in f*.txt; do
            unix2dos -q "$f" && { printf "\xef\xbb\xbf"; iconv -f WINDOWS-1252 -t UTF-8 "$f"; } >"$f.new" &&
                mv "$f.new" "$f"
        done ;;
        floor) "$WORK/bin/iofloor" --each f*.txt ;;
        esac
    ) >/dev/null 2>"$WORK/err" || { cat "$WORK/err" >&2; exit 1; }
    local end=$EPOCHREALTIME
    echo "$start $end" | awk '{ printf "%.3f\n", $2 - $1 }'
}

# median_range FILE: "median [min-max]" of the numbers in FILE.
median_range() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f [%.2f-%.2f]", m, v[1], v[NR] }'
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# rounds SOURCE COUNT TOOL...: COUNT rounds of each TOOL, the order turned
# by one each round; the times in $WORK/SOURCE.TOOL.
rounds() {
    local source=$1 count=$2
    shift 2
    local tools=("$@") round i
    for ((round = 0; round < count; round++)); do
        for ((i = 0; i < ${#tools[@]}; i++)); do
            local tool=${tools[$(((i + round) % ${#tools[@]}))]}
            run "$source" "$tool" >>"$WORK/$source.$tool"
        done
    done
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

printf 'file system of %s: %s; %s cores; a shared machine: figures vary from run to run\n' \
    "${TMPDIR:-/tmp}" "$(stat -f -c %T "$WORK")" "$(nproc)"

make_source small "$FILES"
rounds small "$ROUNDS" trovane loop floor
same=identical
diff -rq "$WORK/trovane" "$WORK/loop" >/dev/null || same=DIFFERENT

printf '\n%s files of 1 KiB, Windows-1252 -> UTF-8, %s rounds, wall s median [min-max]\n' "$FILES" "$ROUNDS"
printf '%-46s %s\n' "trovane --from=windows-1252 FILE... -utf-8" "$(median_range "$WORK/small.trovane")"
printf '%-46s %s\n' "shell loop: unix2dos + iconv + mv" "$(median_range "$WORK/small.loop")"
printf '%-46s %s\n' "durable floor: iofloor --each" "$(median_range "$WORK/small.floor")"
small_t=$(median "$WORK/small.trovane")
printf 'trovane / loop: %s   trovane / floor: %s   outputs: %s\n' \
    "$(ratio "$small_t" "$(median "$WORK/small.loop")")" \
    "$(ratio "$small_t" "$(median "$WORK/small.floor")")" "$same"

if [ "$BIG" -gt 0 ]; then
    rm -rf "$WORK/small" "$WORK/trovane" "$WORK/loop" "$WORK/floor"
    make_source big "$BIG"
    tools=(trovane floor)
    [ -z "$BIG_LOOP" ] || tools+=(loop)
    rounds big "$BIG_ROUNDS" "${tools[@]}"
    printf '\n%s files of 1 KiB, %s rounds, wall s median [min-max]\n' "$BIG" "$BIG_ROUNDS"
    printf '%-46s %s\n' "trovane --from=windows-1252 FILE... -utf-8" "$(median_range "$WORK/big.trovane")"
    [ -z "$BIG_LOOP" ] ||
        printf '%-46s %s\n' "shell loop: unix2dos + iconv + mv" "$(median_range "$WORK/big.loop")"
    printf '%-46s %s\n' "durable floor: iofloor --each" "$(median_range "$WORK/big.floor")"
    big_t=$(median "$WORK/big.trovane")
    printf 'trovane / floor: %s   trovane %s files / %s files: %s\n' \
        "$(ratio "$big_t" "$(median "$WORK/big.floor")")" "$BIG" "$FILES" "$(ratio "$big_t" "$small_t")"
fi
