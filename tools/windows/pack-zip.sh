#!/usr/bin/env bash
# pack-zip.sh BUILD_DIR ZIP: packs what stage-files.sh puts together into
# ZIP, in one folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: pack-zip.sh BUILD_DIR ZIP}
zip=${2:?usage: pack-zip.sh BUILD_DIR ZIP}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$here/stage-files.sh" "$build" "$stage/mekaview-windows-x86_64"

mkdir -p "$(dirname "$zip")"
zip="$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")"
rm -f "$zip"
(cd "$stage" && zip -q -X -r "$zip" mekaview-windows-x86_64)
echo "pack-zip: $zip ($(du -k "$zip" | cut -f1) KiB)"
