#!/usr/bin/env bash
# The style checks that scripts/test.sh runs first: shellcheck finds
# nothing in any tracked shell script (.shellcheckrc).
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
cd "$TROVANE_ROOT"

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
shellcheck -- "${scripts[@]}"
