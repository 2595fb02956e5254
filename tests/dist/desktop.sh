#!/usr/bin/env bash
# Validates the desktop entry with desktop-file-validate and the AppStream
# metadata with appstreamcli, each where it is installed.
#   desktop.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
desktop=$1 metainfo=$2
ran=0 status=0
if command -v desktop-file-validate >/dev/null; then
    ran=1
    # It passes a file with warnings and hints; take them as failures too.
    said=$(desktop-file-validate "$desktop" 2>&1) || status=1
    [ -z "$said" ] || { echo "$said"; status=1; }
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    appstreamcli validate --no-net --explain "$metainfo" || status=1
fi
[ $ran -eq 1 ] || { echo "skipped: neither desktop-file-validate nor appstreamcli is installed"; exit 77; }
exit $status
