#!/usr/bin/env bash
# make-installer.sh BUILD_DIR DIST: builds DIST/mekaview-VERSION-setup-x86_64.exe
# with NSIS (installer.nsi) from what stage-files.sh puts together; VERSION
# is the project's, from BUILD_DIR's CMake cache.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: make-installer.sh BUILD_DIR DIST}" && pwd)
dist=${2:?usage: make-installer.sh BUILD_DIR DIST}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "make-installer: no project version in $build/CMakeCache.txt" >&2; exit 1; }
ico=$build/windows-resources/mekaview.ico
[ -f "$ico" ] || { echo "make-installer: $ico is missing (build the programs first)" >&2; exit 1; }
mkdir -p "$dist"
out=$(cd "$dist" && pwd)/mekaview-$version-setup-x86_64.exe

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
"$here/stage-files.sh" "$build" "$stage/files"
# One line per file, in the folder's order, with Windows separators.
(cd "$stage/files" && find . -type f | sed 's|^\./||' | LC_ALL=C sort |
   sed 's|/|\\|g; s|^|${Entry} "|; s|$|"|') >"$stage/files.nsh"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage/files" \
  -DFILES="$stage/files.nsh" -DICON="$ico" -DOUTFILE="$out" "$here/installer.nsi" >"$stage/makensis.log" 2>&1 ||
  { cat "$stage/makensis.log" >&2; echo "make-installer: makensis failed" >&2; exit 1; }
echo "make-installer: $out ($(du -k "$out" | cut -f1) KiB)"
