#!/usr/bin/env bash
# The whole test suite, as CI runs it (installing what is missing):
#  - the style checks (scripts/lint.sh);
#  - the release preset built in build/, warnings as errors, and all its tests;
#  - the engine's and the command line's tests once more under
#    AddressSanitizer and UndefinedBehaviorSanitizer (the asan preset, in
#    build-asan/);
#  - a short run of each fuzz target (the fuzz preset, with clang, in
#    build-fuzz/).
# TROVANE_BUILD, TROVANE_ASAN_BUILD and TROVANE_FUZZ_BUILD name other build
# folders; TROVANE_WERROR=OFF leaves warnings as warnings.
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export TROVANE_WERROR="${TROVANE_WERROR:-ON}"
jobs="$(nproc)"
cd "$TROVANE_ROOT"

"$TROVANE_ROOT/scripts/lint.sh"

trovane_build
ctest --preset release --test-dir "$TROVANE_BUILD" -j "$jobs"

# Any memory error, leak or undefined behaviour ends the run with a report
# and a stack trace, and fails it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
TROVANE_ASAN_BUILD="${TROVANE_ASAN_BUILD:-$TROVANE_ROOT/build-asan}"
trovane_configure asan "$TROVANE_ASAN_BUILD"
# The asan build preset's targets: not the window's tests, nor the benchmarks.
cmake --build "$TROVANE_ASAN_BUILD" --parallel "$jobs" --target core_tests cli_tests
echo "trovane: the tests again under AddressSanitizer and UndefinedBehaviorSanitizer" >&2
ctest --preset asan --test-dir "$TROVANE_ASAN_BUILD" -j "$jobs"

# Every stored input of each fuzz target, then a few seconds of new ones
# (TROVANE_FUZZ_SMOKE_SECONDS each); tools/fuzz.sh runs them for longer.
TROVANE_FUZZ_BUILD="${TROVANE_FUZZ_BUILD:-$TROVANE_ROOT/build-fuzz}"
trovane_configure fuzz "$TROVANE_FUZZ_BUILD"
# The fuzz build preset's targets.
cmake --build "$TROVANE_FUZZ_BUILD" --parallel "$jobs" --target transcode_fuzz transcode_locale_fuzz
echo "trovane: a short run of each fuzz target" >&2
ctest --preset fuzz --test-dir "$TROVANE_FUZZ_BUILD" -j "$jobs"
