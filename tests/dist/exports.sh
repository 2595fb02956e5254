#!/usr/bin/env bash
# What the engine exports. The build's own library, which the tests link,
# has the test control (src/core/base/testcontrol.h); the one installed, linked
# from the same objects as a build without tests links it, has none of it
# and everything else.
#   exports.sh TESTS_LIBRARY INSTALLED_LIBRARY
set -euo pipefail
tests=$1 installed=$2
command -v nm >/dev/null || { echo "skipped: nm is not installed"; exit 77; }

exported() { nm -D --defined-only --demangle "$1" | sed -E 's/^[0-9a-f]+ . //' | sort; }
control='trovane::(TestControl\(\)|TTestControl::)|gHook'

exported "$tests" | grep -Eq "$control" || { echo "$tests does not export the test control"; exit 1; }
if exported "$installed" | grep -E "$control"; then
  echo "$installed exports the test control (above)"
  exit 1
fi
if ! diff <(exported "$tests" | grep -Ev "$control") <(exported "$installed"); then
  echo "the installed library differs in more than the test control (above)"
  exit 1
fi
echo "exports ok"
