#!/usr/bin/env bash
# Builds trovane and its tests (installing what is missing) and runs the
# whole test suite.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
trovane_build
cd "$TROVANE_BUILD"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
