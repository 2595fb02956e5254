#!/usr/bin/env bash
# Builds trovane and its tests (installing what is missing) and runs the
# whole test suite; then builds the engine's and the command line's tests
# once more with AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-asan/, and runs them there too.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
trovane_build
(cd "$TROVANE_BUILD" && ctest --output-on-failure --timeout 600 -j "$(nproc)")

# Any memory error, leak or undefined behaviour ends the run with a report
# and a stack trace, and fails it.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
TROVANE_ASAN_BUILD="${TROVANE_ASAN_BUILD:-$TROVANE_ROOT/build-asan}"
# Only the engine's tests and those of the command line (which run the
# executable, sanitized as well) are built there; not the window's tests,
# nor the benchmarks.
cmake -S "$TROVANE_ROOT" -B "$TROVANE_ASAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTROVANE_SANITIZE=ON -DTROVANE_BENCH=OFF >/dev/null
cmake --build "$TROVANE_ASAN_BUILD" --parallel "$(nproc)" --target core_tests cli_tests
echo "trovane: the tests again under AddressSanitizer and UndefinedBehaviorSanitizer" >&2
(cd "$TROVANE_ASAN_BUILD" &&
  ctest --output-on-failure --timeout 600 -j "$(nproc)" --exclude-regex '^MainForm')
