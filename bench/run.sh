#!/usr/bin/env bash
# Wall time and peak memory of trovane converting a large text file in place,
# side by side with the classic tools doing the same job (unix2dos for the
# line ends, iconv for the encoding).
#
#   bench/run.sh [--size-mib N] [--runs N] [--big] [--big-mib N] [--sync-classic]
#
# Cases, each on the same generated text (LF line ends, some non-ASCII
# letters, all of them in Windows-1252):
#   (a) EF BB BF + UTF-8       -> "Unicode" (FF FE + UTF-16LE)  trovane -unicode
#   (b) Windows-1252, no mark  -> UTF-8 (EF BB BF + UTF-8)      trovane -utf-8
#   (c) FF FE + UTF-16LE       -> UTF-8 (EF BB BF + UTF-8)      trovane -utf-8
# Every output has CR LF line ends. Each repetition starts from a fresh,
# untimed copy of the source, and the tools take turns within it. Figures are
# medians over the repetitions; the ratios are trovane's median over the
# classic tool's. The first repetition's outputs are compared with cmp.
#
# With --big, trovane also converts one big file (default 3 GiB) of
# Windows-1252 text to UTF-8 (case b); its size and content are checked.
#
# TROVANE=/path/to/trovane uses that binary; otherwise the script configures
# (once) and builds trovane in build-bench/ at the repository root (Release).
# Work files go to a fresh folder under ${TMPDIR:-/tmp}, removed on exit.
set -euo pipefail

# Windows-1252 is the ANSI code page trovane reads unmarked files as under the
# C locale; the C locale also keeps number formats and sorting plain.
export LC_ALL=C

BENCH_DIR=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(cd -- "$BENCH_DIR/.." && pwd)

SIZE_MIB=100
RUNS=5
BIG=0
BIG_MIB=3072
SYNC_CLASSIC=0

usage() {
    cat <<EOF
usage: bench/run.sh [--size-mib N] [--runs N] [--big] [--big-mib N] [--sync-classic]
  --size-mib N     size of the generated text in MiB, as UTF-8 (default $SIZE_MIB)
  --runs N         repetitions of each case (default $RUNS)
  --big            also time trovane on one big file (case b)
  --big-mib N      size of that file in MiB (default $BIG_MIB, i.e. 3 GiB)
  --sync-classic   make the classic tools fsync their result too, as trovane
                   does (file and folder), for an equal durability
environment: TROVANE=/path/to/trovane to skip the build; TMPDIR for the work folder
EOF
}

die() {
    echo "run.sh: $*" >&2
    exit 1
}

is_count() { [[ $1 =~ ^[1-9][0-9]*$ ]]; }

while (($#)); do
    case $1 in
    --size-mib) is_count "${2:-}" || die "--size-mib needs a positive whole number"; SIZE_MIB=$2; shift 2 ;;
    --runs) is_count "${2:-}" || die "--runs needs a positive whole number"; RUNS=$2; shift 2 ;;
    --big) BIG=1; shift ;;
    --big-mib) is_count "${2:-}" || die "--big-mib needs a positive whole number"; BIG_MIB=$2; BIG=1; shift 2 ;;
    --sync-classic) SYNC_CLASSIC=1; shift ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
    esac
done

# ---------------------------------------------------------------- tools ----

# GNU time, unix2dos and python3 come from Debian packages; iconv (libc-bin)
# and cmp (diffutils) are always there.
ensure_tools() {
    local missing=()
    [[ -x /usr/bin/time ]] || missing+=(time)
    command -v unix2dos >/dev/null || missing+=(dos2unix)
    command -v python3 >/dev/null || missing+=(python3)
    ((${#missing[@]})) || return 0
    if [[ $(id -u) == 0 ]] && command -v apt-get >/dev/null; then
        echo "installing ${missing[*]} ..."
        apt-get update -qq >/dev/null
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    else
        die "missing packages: ${missing[*]} (apt-get install ${missing[*]})"
    fi
}

# Sets TROVANE: the one from the environment, or a fresh Release build.
find_trovane() {
    if [[ -n ${TROVANE:-} ]]; then
        [[ -x $TROVANE ]] || die "TROVANE=$TROVANE is not an executable"
        return
    fi
    local build=$REPO_DIR/build-bench log
    log=$(mktemp)
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    # Tests and benchmarks off: only the trovane target is needed.
    if [[ ! -f $build/CMakeCache.txt ]]; then
        echo "configuring $build ..."
        cmake -S "$REPO_DIR" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
            -DTROVANE_TESTS=OFF -DTROVANE_BENCH=OFF >"$log" 2>&1 ||
            { tail -n 30 "$log" >&2; rm -f "$log"; die "cmake configure failed"; }
    fi
    # Incremental: a no-op when the binary is up to date with the sources.
    cmake --build "$build" --target trovane --parallel 1 >"$log" 2>&1 ||
        { tail -n 30 "$log" >&2; rm -f "$log"; die "building trovane failed"; }
    rm -f "$log"
    TROVANE=$build/trovane
}

ensure_tools
find_trovane

# ---------------------------------------------------------- work folder ----

WORK=$(mktemp -d "${TMPDIR:-/tmp}/trovane-bench.XXXXXX")
trap 'rm -rf -- "$WORK"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

FSTYPE=$(df --output=fstype -- "$WORK" | tail -n 1)
[[ $FSTYPE == tmpfs ]] &&
    echo "warning: $WORK is on tmpfs: writes cost no disk time (set TMPDIR to a disk folder)" >&2

# Free space in MiB in the work folder.
free_mib() { df -Pm -- "$WORK" | awk 'NR == 2 { print $4 }'; }

# The three sources (~4x the size) plus at most two outputs of twice the size
# at once, and room to spare.
need=$((SIZE_MIB * 9 + 64))
(($(free_mib) >= need)) || die "need about $need MiB free in $WORK, have $(free_mib)"

# ----------------------------------------------------------- measuring ----

# timed FILE CMD...: runs CMD under GNU time and appends "seconds KiB" to FILE.
# A failing command stops the benchmark with its messages.
timed() {
    local into=$1
    shift
    if ! /usr/bin/time -f '%e %M' -o "$WORK/time.txt" "$@" >"$WORK/cmd.out" 2>"$WORK/cmd.err"; then
        echo "command failed: $*" >&2
        cat "$WORK/cmd.err" "$WORK/time.txt" >&2
        exit 1
    fi
    tail -n 1 "$WORK/time.txt" >>"$into"
}

# median FILE COLUMN: the median of that column of FILE.
median() {
    awk -v c="$2" '{ print $c }' "$1" | sort -g |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# MiB from KiB, one decimal.
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
# ratio A B: A / B, two decimals, or n/a when B is 0.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "n/a" }'; }

# same A B: "outputs identical", or what cmp says of the first difference.
same() {
    local diff
    if diff=$(cmp -- "$1" "$2" 2>&1); then
        echo "outputs identical"
    else
        echo "OUTPUTS DIFFER: ${diff//$WORK\//}"
    fi
}

# The classic jobs, run as `bash -c JOB classic FILE`: GNU time then reports
# the whole chain's wall time and the largest peak RSS among its processes.
# unix2dos converts in place; iconv writes beside, and mv puts that in place.
# The jobs are in single quotes on purpose: "$1" expands in the inner bash.
# shellcheck disable=SC2016
{
    SYNC_TAIL=''
    ((SYNC_CLASSIC)) && SYNC_TAIL=' && sync -- "$1" "$(dirname -- "$1")"'
    declare -A JOB=(
        # (a) unix2dos keeps the UTF-8 mark; iconv turns U+FEFF into FF FE.
        [a:unix2dos+iconv]='unix2dos -q -- "$1" && iconv -f UTF-8 -t UTF-16LE -- "$1" >"$1.tmp" && mv -- "$1.tmp" "$1"'
        # (b) the UTF-8 mark is written ahead of iconv's output.
        [b:unix2dos+iconv]='unix2dos -q -- "$1" && { printf "\357\273\277"; iconv -f WINDOWS-1252 -t UTF-8 -- "$1"; } >"$1.tmp" && mv -- "$1.tmp" "$1"'
        # (c) iconv first (FF FE becomes EF BB BF), then unix2dos on the UTF-8
        # text: faster than unix2dos -u on the UTF-16 text followed by iconv.
        [c:iconv+unix2dos]='iconv -f UTF-16LE -t UTF-8 -- "$1" >"$1.tmp" && mv -- "$1.tmp" "$1" && unix2dos -q -- "$1"'
        # (c) also unix2dos alone: it turns a marked UTF-16 file into the
        # locale's encoding, here UTF-8 (with mark), with CR LF.
        [c:unix2dos-alone]='LC_ALL=C.UTF-8 unix2dos -q -- "$1"'
    )
    for key in "${!JOB[@]}"; do JOB[$key]+=$SYNC_TAIL; done
}
HAVE_C_UTF8=0
locale -a 2>/dev/null | grep -ix 'c\.utf-\?8' >/dev/null && HAVE_C_UTF8=1

# ----------------------------------------------------------------- text ----

SRC_A=$WORK/src-utf8.txt
SRC_B=$WORK/src-1252.txt
SRC_C=$WORK/src-utf16le.txt

echo "trovane:  $TROVANE ($(git -C "$REPO_DIR" rev-parse --short HEAD 2>/dev/null || echo '?'))"
echo "classic:  $(unix2dos --version | head -n 1); $(iconv --version | head -n 1)"
echo "machine:  $(nproc) cores; work folder $WORK ($FSTYPE)"
echo "settings: --size-mib $SIZE_MIB --runs $RUNS$( ((SYNC_CLASSIC)) && echo ' --sync-classic')"
echo
echo "generating $SIZE_MIB MiB of text ..."
python3 "$BENCH_DIR/gentext.py" text $((SIZE_MIB * 1048576)) "$SRC_A" "$SRC_B" "$SRC_C"
printf '  %-34s %12s bytes\n' "(a) EF BB BF + UTF-8:" "$(stat -c %s "$SRC_A")" \
    "(b) Windows-1252:" "$(stat -c %s "$SRC_B")" \
    "(c) FF FE + UTF-16LE:" "$(stat -c %s "$SRC_C")"
printf '  %-34s %12s\n' "lines (LF):" "$(tr -cd '\n' <"$SRC_B" | wc -c)" \
    "non-ASCII characters:" "$(tr -d '\000-\177' <"$SRC_B" | wc -c)"
echo

# ---------------------------------------------------------------- cases ----

CASE_IDS=(a b c)
declare -A CASE_NAME=([a]='(a) UTF-8 -> Unicode' [b]='(b) 1252 -> UTF-8' [c]='(c) Unicode -> UTF-8')
declare -A CASE_SRC=([a]=$SRC_A [b]=$SRC_B [c]=$SRC_C)
declare -A CASE_TARGET=([a]=-unicode [b]=-utf-8 [c]=-utf-8)
# The classic tools of each case (keys of JOB after the case's letter).
declare -A CASE_CLASSIC=([a]="unix2dos+iconv" [b]="unix2dos+iconv" [c]="iconv+unix2dos")
((HAVE_C_UTF8)) && CASE_CLASSIC[c]+=" unix2dos-alone"
declare -A VERDICT=()

for id in "${CASE_IDS[@]}"; do
    src=${CASE_SRC[$id]}
    echo "${CASE_NAME[$id]}: $RUNS run(s)"
    read -r -a classics <<<"${CASE_CLASSIC[$id]}"
    for ((run = 1; run <= RUNS; run++)); do
        line="  run $run:"
        # trovane, then each classic tool, on fresh copies of the source.
        for name in trovane "${classics[@]}"; do
            out=$WORK/out-$id-$name.txt
            cp -- "$src" "$out"
            sync # the copy is on disk before the clock starts, for every tool
            if [[ $name == trovane ]]; then
                timed "$WORK/fig-$id-$name" "$TROVANE" "$out" "${CASE_TARGET[$id]}"
            else
                timed "$WORK/fig-$id-$name" bash -c "${JOB[$id:$name]}" classic "$out"
            fi
            read -r secs kib < <(tail -n 1 "$WORK/fig-$id-$name")
            line+=" $name ${secs} s $(mib "$kib") MiB;"
        done
        echo "$line"
        # The first run's outputs must match; later ones are removed as made.
        for name in "${classics[@]}"; do
            if ((run == 1)); then
                VERDICT[$id-$name]=$(same "$WORK/out-$id-trovane.txt" "$WORK/out-$id-$name.txt")
                echo "  trovane vs $name: ${VERDICT[$id-$name]}"
            fi
            rm -f -- "$WORK/out-$id-$name.txt"
        done
        rm -f -- "$WORK/out-$id-trovane.txt"
    done
done

# ---------------------------------------------------------------- table ----

echo
echo "medians of $RUNS run(s) on $SIZE_MIB MiB of text; ratio = trovane / classic"
row() { printf '%-22s %-16s %9s %9s %8s %9s  %s\n' "$@"; }
row case tool median_s peak_MiB ratio_s ratio_MiB check
for id in "${CASE_IDS[@]}"; do
    t_secs=$(median "$WORK/fig-$id-trovane" 1)
    t_kib=$(median "$WORK/fig-$id-trovane" 2)
    row "${CASE_NAME[$id]}" trovane "$t_secs" "$(mib "$t_kib")" '' '' ''
    read -r -a classics <<<"${CASE_CLASSIC[$id]}"
    for name in "${classics[@]}"; do
        c_secs=$(median "$WORK/fig-$id-$name" 1)
        c_kib=$(median "$WORK/fig-$id-$name" 2)
        row '' "$name" "$c_secs" "$(mib "$c_kib")" \
            "$(ratio "$t_secs" "$c_secs")" "$(ratio "$t_kib" "$c_kib")" "${VERDICT[$id-$name]}"
    done
done

# ------------------------------------------------------------------ big ----

if ((BIG)); then
    echo
    echo "big file: $BIG_MIB MiB of Windows-1252 text -> UTF-8 (case b), one run"
    rm -f -- "$SRC_A" "$SRC_B" "$SRC_C" # room on the disk
    # The file and trovane's new copy of it, side by side.
    need=$((BIG_MIB * 23 / 10 + 256))
    (($(free_mib) >= need)) || die "need about $need MiB free in $WORK, have $(free_mib)"

    block=$WORK/block-1252.txt
    python3 "$BENCH_DIR/gentext.py" block 1048576 "$block"
    # The block as it should come out: each LF gains a CR, each non-ASCII byte
    # becomes 2 or 3 UTF-8 bytes (made by the classic tools, not by trovane).
    block_out=$WORK/block-utf8.txt
    cp -- "$block" "$block_out"
    unix2dos -q -- "$block_out"
    iconv -f WINDOWS-1252 -t UTF-8 -- "$block_out" >"$block_out.tmp"
    mv -- "$block_out.tmp" "$block_out"
    block_lines=$(tr -cd '\n' <"$block" | wc -c)
    block_high=$(tr -d '\000-\177' <"$block" | wc -c)
    block_out_size=$(stat -c %s "$block_out")
    expected=$((3 + BIG_MIB * block_out_size))
    echo "  block: 1048576 bytes, $block_lines lines, $block_high non-ASCII bytes -> $block_out_size bytes"

    big=$WORK/big-1252.txt
    echo "  writing $BIG_MIB copies of the block ..."
    for ((i = 0; i < BIG_MIB; i++)); do cat -- "$block"; done >"$big"
    [[ $(stat -c %s "$big") == $((BIG_MIB * 1048576)) ]] || die "big file has the wrong size"
    sync

    timed "$WORK/fig-big" "$TROVANE" "$big" -utf-8
    read -r secs kib <"$WORK/fig-big"
    size=$(stat -c %s "$big")
    printf '  trovane: %s s, peak %s MiB\n' "$secs" "$(mib "$kib")"
    if [[ $size == "$expected" ]]; then
        echo "  output size $size bytes, as expected (3-byte mark + $BIG_MIB x $block_out_size)"
    else
        echo "  OUTPUT SIZE $size bytes, EXPECTED $expected ($((size - expected)) bytes off: cut short if negative)"
    fi
    # Every byte: the mark, then the converted block over and over.
    verdict=$(same "$big" <(printf '\357\273\277'; for ((i = 0; i < BIG_MIB; i++)); do cat -- "$block_out"; done))
    echo "  content vs mark + converted blocks: ${verdict/\/dev\/fd\/[0-9]*/expected}"
    rm -f -- "$big" "$block" "$block_out"
fi
