#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, in build-fuzz/, and runs
# each for a while. Not part of the test suite.
#
#   tools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target, 60 by default; TARGET a name from fuzz/ without its
# "_fuzz" (by default every one: transcode, transcode_locale). Each run starts from the
# stored corpus fuzz/corpus/TARGET/ and from build-fuzz/corpus/TARGET/,
# where the inputs it finds are kept for the next run. An input that breaks
# a rule is written to build-fuzz/crashes/TARGET/ and fails the script.
# FUZZ_FLAGS adds libFuzzer options, e.g. FUZZ_FLAGS="-jobs=2 -workers=2".
set -euo pipefail
# shellcheck source=../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"

seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(transcode transcode_locale)
FUZZ_BUILD="${TROVANE_FUZZ_BUILD:-$TROVANE_ROOT/build-fuzz}"

trovane_configure fuzz "$FUZZ_BUILD"
cmake --build "$FUZZ_BUILD" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}"

export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
status=0
for target in "${targets[@]}"; do
  corpus="$FUZZ_BUILD/corpus/$target"
  crashes="$FUZZ_BUILD/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  echo "fuzz: $target for $seconds s" >&2
  # shellcheck disable=SC2086 # FUZZ_FLAGS holds several options
  "$FUZZ_BUILD/fuzz/${target}_fuzz" -max_total_time="$seconds" -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$crashes/" ${FUZZ_FLAGS:-} \
    "$corpus" "$TROVANE_ROOT/fuzz/corpus/$target" || status=1
done
if [ "$status" -ne 0 ]; then
  echo "fuzz: inputs that break a rule are in $FUZZ_BUILD/crashes/" >&2
fi
exit "$status"
