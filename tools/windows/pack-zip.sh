#!/usr/bin/env bash
# pack-zip.sh BUILD_DIR ZIP: packs the Windows programs of BUILD_DIR/bin,
# the four texture images and the README (UTF-8 with a byte order mark and
# CR LF line ends, so Notepad shows the Chinese) into ZIP, in one folder.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:?usage: pack-zip.sh BUILD_DIR ZIP}/bin
zip=${2:?usage: pack-zip.sh BUILD_DIR ZIP}
files=(mekaview.exe armview.exe button.raw foot.raw gun.raw win.raw)
for f in "${files[@]}"; do
  [ -f "$bin/$f" ] || { echo "pack-zip: $bin/$f is missing" >&2; exit 1; }
done
"$here/check-imports.sh" "$bin/mekaview.exe" "$bin/armview.exe" >/dev/null

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/mekaview-windows-x86_64
mkdir -p "$folder"
for f in "${files[@]}"; do cp "$bin/$f" "$folder/"; done
x86_64-w64-mingw32-strip "$folder/mekaview.exe" "$folder/armview.exe"
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' "$here/README.txt"; } >"$folder/README.txt"

mkdir -p "$(dirname "$zip")"
zip="$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")"
rm -f "$zip"
(cd "$stage" && zip -q -X -r "$zip" mekaview-windows-x86_64)
echo "pack-zip: $zip ($(du -k "$zip" | cut -f1) KiB)"
