#!/usr/bin/env bash
# Draws docs/window.png and docs/window-2x.png (the same at twice the pixel
# density) from the real window after a run, on Qt's offscreen platform.
# Not part of the test suite.
set -euo pipefail
# shellcheck source=../scripts/setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
trovane_configure release "$TROVANE_BUILD"
cmake --build "$TROVANE_BUILD" --target window_screenshot
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
QT_SCALE_FACTOR=1 "$TROVANE_BUILD/tools/window_screenshot" "$TROVANE_ROOT/docs/window.png"
QT_SCALE_FACTOR=2 "$TROVANE_BUILD/tools/window_screenshot" "$TROVANE_ROOT/docs/window-2x.png"
