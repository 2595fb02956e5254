#!/usr/bin/env bash
# Builds trovane (installing what is missing) and runs it with the given
# arguments: scripts/run.sh FILE... ENCODING
set -euo pipefail
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
trovane_build >&2
exec "$TROVANE_BUILD/trovane" "$@"
