#!/usr/bin/env bash
# A command-line run over many small files (default 2,000 of 1 KiB,
# Windows-1252 text with LF line ends, converted to UTF-8), side by side
# with a shell loop doing the same with unix2dos and iconv:
#   - trovane FILE... -utf-8, whole process
#   - the batch run alone (bench/batch_run: conversions and report)
#   - for f in ...; unix2dos; iconv; mv
# Prints wall time and peak memory of each, trovane's time as a ratio of the
# loop's, and checks the outputs agree.
#
#   bench/many_files.sh [--files N]
set -euo pipefail
export LC_ALL=C

ROOT=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
FILES=2000
if [ "${1:-}" = "--files" ]; then FILES=$2; fi

BUILD=${TROVANE_BUILD:-$ROOT/build}
if [ ! -x "$BUILD/trovane" ] || [ ! -x "$BUILD/bench/batch_run" ]; then
    # shellcheck source=../scripts/setup.sh
    source "$ROOT/scripts/setup.sh"
    trovane_build >/dev/null
fi
if ! command -v unix2dos >/dev/null || [ ! -x /usr/bin/time ]; then
    apt-get install -y -qq dos2unix time >/dev/null
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/trovane-many.XXXXXX")
trap '[ -n "${KEEP:-}" ] || rm -rf "$WORK"' EXIT
mkdir "$WORK/source" "$WORK/bin"
# A copy of the program of its own, with the libraries it finds beside
# itself, so that its reports land in $WORK/bin.
cp "$BUILD/trovane" "$BUILD/libtrovane-core.so" "$WORK/bin/"

python3 - "$WORK/source" "$FILES" <<'PY'
import random, sys
folder, count = sys.argv[1], int(sys.argv[2])
random.seed(2)
letters = 'abcdefgh ijklmnop \u00e9\u00fc\u00df\u20ac\n'
for i in range(count):
    # The last line ends too, as the classic tools add no break of their own.
    text = ''.join(random.choice(letters) for _ in range(1100)).encode('cp1252')[:1023] + b'\n'
    open(f'{folder}/f{i:05d}.txt', 'wb').write(text)
PY

fresh() { rm -rf "${WORK:?}/$1"; cp -r "$WORK/source" "$WORK/$1"; sync; }
# measure FOLDER COMMAND...: runs the command in the folder; sets seconds, kib.
measure() {
    local folder=$1
    shift
    (cd "$folder" && /usr/bin/time -f '%e %M' -o "$WORK/time" "$@" >/dev/null 2>"$WORK/err") ||
        { cat "$WORK/err" >&2; exit 1; }
    read -r seconds kib <"$WORK/time"
}

fresh cli
# shellcheck disable=SC2016 # the inner shell expands them
measure "$WORK/cli" bash -c '"$0" f*.txt -utf-8' "$WORK/bin/trovane"
cli_s=$seconds cli_k=$kib

fresh batch
cp "$BUILD/bench/batch_run" "$WORK/bin/batch_run"
# shellcheck disable=SC2016 # the inner shell expands them
measure "$WORK/batch" bash -c '"$0" 4 f*.txt' "$WORK/bin/batch_run"
batch_s=$seconds batch_k=$kib

fresh loop
# shellcheck disable=SC2016 # the inner shell expands them
measure "$WORK/loop" bash -c 'for f in f*.txt; do
    unix2dos -q "$f" && { printf "\xef\xbb\xbf"; iconv -f WINDOWS-1252 -t UTF-8 "$f"; } >"$f.new" &&
    mv "$f.new" "$f"; done'
loop_s=$seconds loop_k=$kib

same=identical
diff -rq "$WORK/cli" "$WORK/loop" >/dev/null || same=DIFFERENT
diff -rq "$WORK/batch" "$WORK/loop" >/dev/null || same=DIFFERENT

printf '%s files of 1 KiB, Windows-1252 -> UTF-8\n' "$FILES"
printf '%-44s %8s %9s\n' run wall_s peak_MiB
printf '%-44s %8s %9.1f\n' "trovane FILE... -utf-8" "$cli_s" "$(echo "$cli_k/1024" | bc -l)"
printf '%-44s %8s %9.1f\n' "batch run alone" "$batch_s" "$(echo "$batch_k/1024" | bc -l)"
printf '%-44s %8s %9.1f\n' "shell loop: unix2dos + iconv + mv" "$loop_s" "$(echo "$loop_k/1024" | bc -l)"
printf 'trovane / loop: %.3f\n' "$(echo "$cli_s/$loop_s" | bc -l)"
printf 'outputs: %s\n' "$same"
