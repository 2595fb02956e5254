#!/usr/bin/env bash
# The layers of the engine (src/core/README.md), as scripts/lint.sh checks
# them: a layer includes only itself and the layers it may use; a detail/
# folder is its own layer's alone (and its tests'); the program's start-up
# (src/cli) never includes the window, but for the module's entry point,
# nor Qt.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

declare -A uses=(
  [base]="base"
  [text]="base text"
  [transcode]="base text transcode"
  [sys]="base text sys"
  [replace]="base text sys replace"
  [run]="base text transcode sys replace run"
)

status=0
fail() {
  echo "layers: $1" >&2
  status=1
}

while IFS= read -r file; do
  layer=${file#src/core/}
  layer=${layer%%/*}
  [ -n "${uses[$layer]:-}" ] || { fail "$file: in no layer (src/core/README.md)"; continue; }
  while IFS= read -r included; do
    other=${included%%/*}
    [ -n "${uses[$other]:-}" ] || continue
    [[ " ${uses[$layer]} " == *" $other "* ]] ||
      fail "$file: $layer may not include $included"
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files -- 'src/core/*.cpp' 'src/core/*.h')

# detail/ headers: from their own layer, the tests and the build-time
# generators of tools/ only.
while IFS=: read -r file _ line; do
  included=${line#*\"}
  included=${included%%\"*}
  case "$file" in
    "src/core/${included%%/detail/*}/"* | tests/* | tools/gen_*) ;;
    *) fail "$file: $included is ${included%%/detail/*}'s own" ;;
  esac
done < <(git grep -n '^#include ".*/detail/' -- '*.cpp' '*.h' || true)

# The program's start-up: no Qt, and of the window its entry point alone.
while IFS=: read -r file _ line; do
  case "$line" in
    *'"window/windowstart.h"'*) ;;
    *) fail "$file: the start-up may not include ${line#\#include }" ;;
  esac
done < <(git grep -n -e '^#include "window/' -e '^#include <Q' -- 'src/cli' || true)
exit "$status"
