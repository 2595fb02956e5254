#!/usr/bin/env bash
# Makes the Debian package from the build, checks what it declares and
# holds, unpacks it into a temporary root and runs the program from there.
#   package.sh CPACK BUILD_FOLDER VERSION APP_ID
set -euo pipefail
cpack=$1 build=$2 version=$3 appid=$4
for tool in dpkg-deb dpkg-shlibdeps file nm; do
    command -v $tool >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack failed"
fi
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "expected one package: ${debs[*]}"
fi
deb=${debs[0]}
echo "made $(basename "$deb")"

# The control fields: the version of the build, and the libraries worked
# out from the binary besides the plugins named by hand.
[ "$(dpkg-deb -f "$deb" Package)" = trovane ] || fail "wrong package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6 libicu libqt6core6 libqt6widgets6 qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library"
done

# Everything under /usr.
stray=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -vE '^\./(usr/.*)?$' || true)
[ -z "$stray" ] || fail "files outside /usr: $stray"

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in bin/trovane share/doc/trovane/help.html share/man/man1/trovane.1.gz \
            share/bash-completion/completions/trovane share/applications/$appid.desktop \
            share/icons/hicolor/scalable/apps/trovane.svg share/metainfo/$appid.metainfo.xml \
            share/locale/ru/LC_MESSAGES/trovane.mo share/trovane/translations/trovane_ru.qm; do
    [ -f "$root/usr/$file" ] || fail "the package lacks /usr/$file"
done
[ -x "$root/usr/bin/trovane" ] || fail "/usr/bin/trovane is not executable"
# The engine it holds does not export what tests change in it.
engine=$(find "$root/usr" -name 'libtrovane-core.so*' -type f)
[ -n "$engine" ] || fail "the package lacks the engine's library"
if nm -D --defined-only --demangle "$engine" | grep -E 'TestControl|TTestControl'; then
    fail "the packaged engine exports the test control (above)"
fi

# Run from the unpacked root, with no display.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C "$@"; }
answer=$(run "$root/usr/bin/trovane" --version)
[ "$answer" = "trovane $version" ] || fail "--version said '$answer'"

# In /usr/bin with /usr/share beside it, it is an installed copy: the
# report goes to the state folder, not among the programs.
mkdir "$work/files"
printf 'a\n' >"$work/files/a.txt"
report=$(cd "$work/files" && XDG_STATE_HOME="$work/state" run "$root/usr/bin/trovane" a.txt -utf-8 | tail -n 1)
[[ $report == "$work/state/trovane/zov-report-"* && -f $report ]] || fail "report at '$report'"
[ "$(ls "$root/usr/bin")" = trovane ] || fail "something was written beside the program"

# The metadata, desktop entry and icon agree with one another.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"
fi
echo "package ok"
