#!/usr/bin/env bash
# What Windows users get, as stage-files.sh puts it together for the zip
# and the installer: both programs stripped console programs, each with
# the icon named GLUT_ICON, a manifest and version information in English
# and Traditional Chinese (read back with objdump and wrestool); the README
# with the password, its setting and the console; the licence and the
# notices of the statically linked run-time.
#   win_package_test.sh BUILD_DIR
set -u
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:?usage: win_package_test.sh BUILD_DIR}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-winpkg.XXXXXX")
trap 'rm -rf "$work"' EXIT
. "$here/../support/steps.sh"

step "stage-files.sh puts the files together"
"$here/../../tools/windows/stage-files.sh" "$build" "$work/files" || fail "stage-files.sh failed"
for f in LICENSE.txt licences/freeglut.txt licences/gcc-runtime.txt licences/mingw-w64-runtime.txt; do
  [ -s "$work/files/$f" ] || fail "no $f"
done
grep -q 'MIT License' "$work/files/LICENSE.txt" || fail "LICENSE.txt is not the MIT licence"
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$work/files/licences/gcc-runtime.txt" ||
  fail "gcc-runtime.txt lacks the run-time library exception"
grep -q 'winpthreads' "$work/files/licences/mingw-w64-runtime.txt" ||
  fail "mingw-w64-runtime.txt lacks winpthreads"

for exe in mekaview armview; do
  file=$work/files/$exe.exe
  step "$exe.exe: a stripped console program, with the icon, the manifest and the version"
  x86_64-w64-mingw32-objdump -h "$file" | grep -q '\.debug' && fail "$exe.exe carries debug sections"
  x86_64-w64-mingw32-objdump -p "$file" >"$work/$exe.p"
  # A console program: the password is typed in its console.
  grep -q '^Subsystem.*(Windows CUI)' "$work/$exe.p" || fail "$exe.exe is not a console program"
  # The resource types: 14 the icon group (named GLUT_ICON), 16 the
  # version, 24 the manifest.
  grep -A2 'Entry: ID: 0x00000e,' "$work/$exe.p" | grep -q ': GLUT_ICON,' ||
    fail "no icon group named GLUT_ICON"
  grep -q '^0[0-9a-f]*   Entry: ID: 0x000010,' "$work/$exe.p" || fail "no version resource"
  grep -q '^0[0-9a-f]*   Entry: ID: 0x000018,' "$work/$exe.p" || fail "no manifest resource"
  # Named resources come first: the icon Explorer shows is GLUT_ICON.
  wrestool -l -t14 "$file" | head -n 1 | grep -q "name='GLUT_ICON'" || fail "GLUT_ICON is not the first icon"
  wrestool -x --raw -t24 "$file" >"$work/$exe.manifest"
  grep -q 'Microsoft.Windows.Common-Controls" version="6.0.0.0"' "$work/$exe.manifest" ||
    fail "the manifest does not ask for common controls 6"
  grep -q 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' "$work/$exe.manifest" ||
    fail "the manifest does not list Windows 10"
  strings=$(wrestool -x --raw -t16 "$file" | iconv -f UTF-16LE -t UTF-8 | tr '\0' '\n' | grep -v '^$')
  # Each key is preceded by its entry's length and type words, which
  # decode to stray characters at the start of its line; its value follows
  # on the next line as it is.
  for block in 040904B0 040404B0; do
    sed -n "/$block\$/,/0404B0\$\|VarFileInfo\$/p" <<<"$strings" | sed 1d >"$work/$exe.$block"
    [ "$(grep -A1 'FileVersion$' "$work/$exe.$block" | sed -n 2p)" = "$version" ] ||
      fail "block $block: FileVersion is not $version"
    [ "$(grep -A1 'OriginalFilename$' "$work/$exe.$block" | sed -n 2p)" = "$exe.exe" ] ||
      fail "block $block: OriginalFilename is not $exe.exe"
  done
  grep -q '作者群' "$work/$exe.040404B0" || fail "the Chinese block is not in Chinese"
done

step "README.txt: the password, its setting, the console, Chinese under Wine"
readme=$work/files/README.txt
for text in vimpo MEKAVIEW_SQUAT_PASSWORD console 主控台 Wine MIT CreateDC wine64; do
  grep -q "$text" "$readme" || fail "README.txt does not mention $text"
done
echo "PASS"
