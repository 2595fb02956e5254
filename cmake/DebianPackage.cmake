# The Debian package, made from an installation into /usr:
#   cpack -G DEB --config build/CPackConfig.cmake -B OUTPUT_FOLDER
# dpkg-shlibdeps works out the libraries the program needs from the binary;
# the window needs besides them Qt's platform plugins, which no library
# names, and draws its icon with the SVG plugin. The engine loads ICU
# (libicuuc, libicui18n) and libuchardet only when it first needs them, so
# no binary of the command line names them either: their packages are named
# by hand, ICU's of the version built against.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trovane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Trovane")
set(CPACK_PACKAGE_CONTACT ${TROVANE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rewrite text files in another character encoding")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TROVANE_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The engine's library, which the program and the window's module share.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
string(REGEX MATCH "^[0-9]+" TROVANE_ICU_MAJOR "${ICU_VERSION}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libicu${TROVANE_ICU_MAJOR}, libuchardet0, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6")
# Below the summary line; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Trovane rewrites text files, in place, in one of six encodings: ANSI (the
locale's character set), ASCII, UTF-16 little or big endian, UTF-8 or UTF-7,
with the target's byte-order mark and CR LF line ends. A file without a mark
that is not UTF-8 is read in the Windows code page of the locale's language.

A file is never left half written and never loses a character unseen. Each
run leaves a report with every file's size before and after. It runs in a
window or from the command line: trovane FILE... ENCODING.")

include(CPack)
