#!/usr/bin/env bash
# The style checks that scripts/test.sh runs first: every tracked C++ file
# is as clang-format-14 writes it (.clang-format), and shellcheck finds
# nothing in any tracked shell script (.shellcheckrc), and every include
# keeps to the engine's layers (scripts/layers.sh).
#
#   scripts/lint.sh [--fix]
#
# --fix rewrites the C++ files in clang-format's shape instead of failing.
# It needs only those two tools and installs nothing (scripts/setup.sh,
# which scripts/test.sh sources first, installs them with the rest).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

missing=0
for tool in clang-format-14 shellcheck; do
  if ! command -v "$tool" >/dev/null; then
    echo "lint: $tool is not installed: apt-get install $tool" >&2
    missing=1
  fi
done
[ "$missing" -eq 0 ] || exit 2

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
scripts=()
while IFS= read -r file; do
  case "$file" in
    *.sh | *.bash) scripts+=("$file") ;;
    *)
      first=""
      IFS= read -r first <"$file" || true
      if [[ "$first" =~ ^'#!'.*[/\ ](ba)?sh$ ]]; then scripts+=("$file"); fi
      ;;
  esac
done < <(git ls-files)

status=0
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i -- "${sources[@]}"
else
  clang-format-14 --dry-run -Werror -- "${sources[@]}" ||
    { echo "lint: run scripts/lint.sh --fix to format the C++ files" >&2; status=1; }
fi
shellcheck -- "${scripts[@]}" || status=1
scripts/layers.sh || status=1
exit "$status"
