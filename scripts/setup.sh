#!/usr/bin/env bash
# Installs the Debian packages trovane needs to build and test (those that
# are missing only), then configures and builds it in ./build.
# Sourced by run.sh and test.sh.
set -euo pipefail

TROVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TROVANE_BUILD="${TROVANE_BUILD:-$TROVANE_ROOT/build}"

TROVANE_PACKAGES=(
  g++ cmake ninja-build pkg-config   # compiler and build
  libicu-dev                         # every code page, UTF-7, look-alikes
  libacl1-dev libattr1-dev           # ACLs and extended attributes kept on replacement
  libxxhash-dev                      # block hashes of an interrupted rewrite's record
  libuchardet-dev                    # detecting the encoding of a file without a mark
  iso-codes                          # translated texts in many languages, for the detection tests
  qt6-base-dev qt6-qpa-plugins       # the window (and its offscreen tests)
  libqt6svg6                         # the window's icon
  qt6-l10n-tools qt6-tools-dev       # the window's catalogues: lupdate, lrelease, Qt6LinguistTools
  qt6-translations-l10n              # Qt's own texts (dialogs, buttons) in the user's language
  gettext python3                    # the command line's catalogues (msgfmt, xgettext), their test
  locales                            # localedef: the language tests build their own locales
  libgtest-dev                       # unit tests
  libbenchmark-dev dos2unix          # benchmarks and the tools they compare with
  dpkg-dev file                      # the Debian package (dpkg-shlibdeps)
  groff-base                         # the manual page's test
  appstream desktop-file-utils       # the desktop entry's and metadata's tests
  clang-14 libclang-rt-14-dev        # the fuzz targets: clang, libFuzzer and its sanitizers
  clang-format-14 shellcheck         # the style checks of the sources and scripts
)

trovane_install_missing() {
  local missing=()
  for package in "${TROVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$' \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "trovane: installing ${missing[*]}" >&2
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >&2
}

# Configures a build folder from one of CMakePresets.json's presets:
#   trovane_configure PRESET FOLDER [CMAKE-OPTION...]
# The folder may be another than the preset's own (TROVANE_BUILD ...).
# TROVANE_WERROR=ON (as scripts/test.sh sets it) makes warnings errors.
trovane_configure() {
  local preset="$1" folder="$2"
  shift 2
  cmake -S "$TROVANE_ROOT" --preset "$preset" -B "$folder" \
    ${TROVANE_WERROR:+"-DTROVANE_WERROR=$TROVANE_WERROR"} "$@" >/dev/null
}

# The release preset, built whole in $TROVANE_BUILD.
trovane_build() {
  trovane_configure release "$TROVANE_BUILD"
  cmake --build "$TROVANE_BUILD" --parallel "$(nproc)"
}

trovane_install_missing
