#!/usr/bin/env bash
# stage-files.sh BUILD_DIR FOLDER: fills FOLDER with what Windows users get,
# in the zip and from the installer alike: the two programs, stripped; the
# four texture images; README.txt and LICENSE.txt; and in licences\ the
# notices of what the programs carry statically linked (freeglut, from
# the Debian source package build-freeglut.sh fetched; the GCC run-time
# libraries and the MinGW-w64 run-time, from what Debian installs with the
# cross compiler). Text files get CR LF line ends, README.txt also a
# UTF-8 byte order mark, so Notepad shows the Chinese.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
build=${1:?usage: stage-files.sh BUILD_DIR FOLDER}
folder=${2:?usage: stage-files.sh BUILD_DIR FOLDER}
bin=$build/bin
files=(mekaview.exe armview.exe button.raw foot.raw gun.raw win.raw)
for f in "${files[@]}"; do
  [ -f "$bin/$f" ] || { echo "stage-files: $bin/$f is missing" >&2; exit 1; }
done
"$here/check-imports.sh" "$bin/mekaview.exe" "$bin/armview.exe" >/dev/null

freeglut=$(ls "$build"/freeglut/src/freeglut-*/COPYING 2>/dev/null | head -n 1)
[ -n "$freeglut" ] || { echo "stage-files: no freeglut COPYING under $build/freeglut/src" >&2; exit 1; }
gcc_notice=/usr/share/doc/gcc-mingw-w64-base/copyright
mingw_notice=/usr/share/doc/mingw-w64-x86-64-dev/copyright
for f in "$gcc_notice" "$mingw_notice"; do
  [ -f "$f" ] || { echo "stage-files: $f is missing (tools/windows/install-deps.sh)" >&2; exit 1; }
done

crlf() { sed 's/\r$//; s/$/\r/' "$1"; }
mkdir -p "$folder/licences"
for f in "${files[@]}"; do cp "$bin/$f" "$folder/"; done
x86_64-w64-mingw32-strip "$folder/mekaview.exe" "$folder/armview.exe"
{ printf '\xef\xbb\xbf'; crlf "$here/README.txt"; } >"$folder/README.txt"
crlf "$top/LICENSE" >"$folder/LICENSE.txt"
crlf "$freeglut" >"$folder/licences/freeglut.txt"
crlf "$gcc_notice" >"$folder/licences/gcc-runtime.txt"
crlf "$mingw_notice" >"$folder/licences/mingw-w64-runtime.txt"
