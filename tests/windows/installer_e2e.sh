#!/usr/bin/env bash
# The Windows installer under Wine, in a Wine prefix of its own: made by
# make-installer.sh from the build, `setup.exe /S` (with /D=FOLDER if
# given) exits 0 and installs the files into Program Files or FOLDER
# (where a second setup.exe /S, with no /D, installs over FOLDER again), a
# Start-menu shortcut (its target, working folder and icon read back
# through the shell) and the uninstall key; mekaview started as the
# shortcut says draws the textured robot, its window carries the program's
# icon and its path as the title; while it runs, setup and the uninstaller
# exit 2 and change nothing; the silent uninstall leaves no file of ours
# and the registry as it was before. README.txt's Wine commands work with
# wine64 alone. On a private X server:
#   installer_e2e.sh BUILD_DIR [FOLDER]
set -u
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../.." && pwd)
. "$here/../support/x11_helpers.sh"
. "$here/../support/steps.sh"
. "$here/../support/wine_scratch.sh"
build=$(cd "${1:?usage: installer_e2e.sh BUILD_DIR [FOLDER]}" && pwd)
chosen=${2:-}  # a Windows path, for /D=
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

wine_scratch installer
# Nothing of Wine's desktop integration lands in the real home, and no
# menu entries are made for the shortcut.
export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
win() { "$wine" "$@" </dev/null 2>/dev/null | tr -d '\r'; }
# Waits for every process of the prefix to end.
settle() { timeout 60 "$wineserver" -w || fail "Wine's processes did not end within 60 s"; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
registry() {
  local key
  for key in 'HKLM\Software' 'HKCU\Software'; do
    "$wine" reg export "$key" "$work/export.reg" /y >/dev/null 2>&1 </dev/null || fail "reg export $key failed"
    [ -n "$pid" ] || settle  # while the program runs, reg's own end is enough
    # Less Wine's own scratch values, which a window of the wizard adds.
    iconv -f UTF-16LE -t UTF-8 "$work/export.reg" |
      awk '/^\[/ { skip = index($0, "\\Software\\Wine\\Temporary System Parameters") > 0 } !skip'
  done
}
# Runs a command line as cmd.exe would from a console, with no quotes put
# round arguments (NSIS wants /D= and _?= unquoted, spaces and all); the
# status is the program's, cmd waiting for it.
cmd_line() { "$wine" cmd /c "$1" </dev/null >/dev/null; }

step "a prefix of the test's own, each window an X window of its own"
wine_own_prefix
registry >"$work/before.reg"

step "README.txt's Wine commands, with ~/.wine the prefix, link the font and set Tahoma's fallback"
# The prefix has both already: they go first.
fonts=$WINEPREFIX/drive_c/windows/Fonts
link_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
rm -f "$fonts/NotoSansCJK-Regular.ttc"
"$wine" reg delete "$link_key" /v Tahoma /f >/dev/null 2>&1 </dev/null || fail "Tahoma's fallback was not there"
settle
# The indented lines after "Chinese under Wine", a backslash at the end
# joining the next line.
sed -n '/^Chinese under Wine/,/^$/p' "$here/../../tools/windows/README.txt" | grep '^    ' |
  sed 's/^ *//' | sed -e ':a' -e '/\\$/N; s/\\\n *//; ta' | sed "s|~/.wine|\"\$WINEPREFIX\"|" >"$work/readme.sh"
[ "$(wc -l <"$work/readme.sh")" = 2 ] || fail "README.txt's commands are not two: $(cat "$work/readme.sh")"
grep -q '^/usr/lib/wine/wine64 reg add ' "$work/readme.sh" || fail "README.txt's reg add is not wine64's"
PATH=/usr/sbin:/usr/bin:/sbin:/bin bash -e "$work/readme.sh" >/dev/null 2>&1 </dev/null ||
  fail "README.txt's commands failed: $(cat "$work/readme.sh")"
settle
[ -f "$fonts/NotoSansCJK-Regular.ttc" ] || fail "the font is not linked into the prefix"
win reg query "$link_key" /v Tahoma | grep -q 'NotoSansCJK-Regular.ttc,Noto Sans CJK TC' ||
  fail "Tahoma falls back to nothing"
settle

step "make-installer.sh builds the installer"
"$top/tools/windows/make-installer.sh" "$build" "$work/dist" || fail "make-installer.sh failed"
setup=$work/dist/mekaview-$version-setup-x86_64.exe
[ -f "$setup" ] || fail "no $setup"

setup_win=$("$wine" winepath -w "$setup" 2>/dev/null </dev/null | tr -d '\r')
if [ -n "$chosen" ]; then
  step "setup.exe /S /D=$chosen exits 0"
  cmd_line "$setup_win /S /D=$chosen" 2>"$work/setup-err"
  status=$?
  folder_win=$chosen
else
  step "setup.exe /S exits 0"
  "$wine" "$setup" /S </dev/null >/dev/null 2>"$work/setup-err"
  status=$?
  folder_win='C:\Program Files\mekaview'
fi
settle
[ "$status" = 0 ] || fail "exit status $status: $(cat "$work/setup-err")"
folder=$("$wine" winepath -u "$folder_win" 2>/dev/null </dev/null)
folder=${folder%/}

step "the files are in $folder_win"
expected="LICENSE.txt
README.txt
armview.exe
button.raw
foot.raw
gun.raw
licences/freeglut.txt
licences/gcc-runtime.txt
licences/mingw-w64-runtime.txt
mekaview.exe
uninstall.exe
win.raw"
[ "$(cd "$folder" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = "$expected" ] ||
  fail "the install folder holds: $(cd "$folder" 2>/dev/null && find . -type f)"

step "the Start-menu shortcut starts mekaview.exe in the install folder, with its icon"
lnk='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\mekaview.lnk'
shortcut=$(win "$build/bin/win_probe.exe" shortcut "$lnk") || fail "no shortcut $lnk"
{ read -r target; read -r start_in; read -r icon; } <<<"$shortcut"
[ "$target" = "$folder_win\\mekaview.exe" ] || fail "the shortcut's target is '$target'"
[ "$start_in" = "$folder_win" ] || fail "the shortcut starts in '$start_in'"
[ "$icon" = "$folder_win\\mekaview.exe,0" ] || fail "the shortcut's icon is '$icon'"

step "the uninstall key"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\mekaview'
value() { win "$build/bin/win_probe.exe" value "${key#HKLM\\}" "$1"; }
for pair in "DisplayName=mekaview" "DisplayVersion=$version" "Publisher=the mekaview authors" \
            "DisplayIcon=\"$folder_win\\mekaview.exe\",0" "InstallLocation=$folder_win" \
            "UninstallString=\"$folder_win\\uninstall.exe\"" \
            "QuietUninstallString=\"$folder_win\\uninstall.exe\" /S" "NoModify=0x1" "NoRepair=0x1"; do
  [ "$(value "${pair%%=*}")" = "${pair#*=}" ] || fail "${pair%%=*} is '$(value "${pair%%=*}")', not '${pair#*=}'"
done
size=$(value EstimatedSize)
[ $((size)) -gt 0 ] 2>/dev/null || fail "EstimatedSize is '$size'"

if [ -n "$chosen" ]; then
  step "setup.exe /S again, with no /D: the earlier folder is the one offered, installed over"
  "$wine" "$setup" /S </dev/null >/dev/null 2>"$work/setup-err"
  status=$?
  settle
  [ "$status" = 0 ] || fail "exit status $status: $(cat "$work/setup-err")"
  default=$("$wine" winepath -u 'C:\Program Files\mekaview' 2>/dev/null </dev/null)
  [ ! -e "${default%/}" ] || fail "installed into C:\Program Files\mekaview, not over $folder_win"
  [ "$(value InstallLocation)" = "$folder_win" ] || fail "InstallLocation is '$(value InstallLocation)'"
  [ "$(cd "$folder" 2>/dev/null && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = "$expected" ] ||
    fail "the install folder holds: $(cd "$folder" 2>/dev/null && find . -type f)"
fi

step "mekaview started as the shortcut says draws the textured robot"
(cd "$("$wine" winepath -u "$start_in" 2>/dev/null </dev/null)" &&
   exec "$wine" "$target" </dev/null >"$work/out" 2>"$work/err") &
pid=$!
client_known() { client=$(win "$build/bin/win_probe.exe" client) && [ -n "$client" ]; }
wait_for 30 client_known || fail "no GLUT window appeared"
read -r cx cy cw ch <<<"$client"
# The pelvis ball (button.raw) and the right shin (foot.raw) of the front
# view are black without their textures (mean grey 1 %; 49 % and 14 % with).
lit() { [ "$(import -window root -crop "$1x$2+$((cx + $3))+$((cy + $4))" +repage -colorspace gray \
               -format '%[fx:int(mean*100)]' info: 2>/dev/null)" -ge 5 ] 2>/dev/null; }
wait_for 10 lit 24 24 288 245 || fail "the pelvis ball is dark: no textures"
lit 50 100 235 400 || fail "the shin is dark: no textures"
grep '\.raw' "$work/err" && fail "the program did not find its textures"
title=$(win "$build/bin/win_probe.exe" title)
[ "$title" = "$target" ] || fail "the window's title is '$title', not '$target'"

step "its window carries the program's icon, 32 and 16 pixels"
window=$(xdotool search --onlyvisible --name 'mekaview\.exe$' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no X window titled ...mekaview.exe"
# _NET_WM_ICON: width, height, then one ARGB number per pixel, per size.
xprop -notype -id "$window" 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr ',' '\n' | tr -d ' ' >"$work/icon"
argb() {
  echo "$1"; echo "$1"
  convert "$top/data/icons/mekaview-$1.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", $4 == 0 ? 0 : $4 * 16777216 + $1 * 65536 + $2 * 256 + $3 }'
}
{ argb 32; argb 16; } >"$work/expected-icon"
cmp -s "$work/icon" "$work/expected-icon" ||
  fail "the window's icon is not the program's ($(head -n 2 "$work/icon" | tr '\n' ' ')...)"

# What an install leaves: the files with their contents, the shortcut, the
# registry.
installed() {
  (cd "$folder" && find . -type f -exec md5sum {} + | LC_ALL=C sort)
  ls "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  registry
}
installed >"$work/installed"
# A silent setup or uninstall over the running program: status 2, the one
# line expected on standard error, and what is installed as it was.
#   refused_while_running COMMAND-LINE LINE WHAT-CHANGED
refused_while_running() {
  cmd_line "$1" 2>"$work/refused-err"
  status=$?
  [ "$status" = 2 ] || fail "exit status $status"
  [ "$(tr -d '\r' <"$work/refused-err")" = "$2" ] ||
    fail "its standard error holds '$(cat "$work/refused-err")'"
  installed | diff "$work/installed" - >&2 || fail "$3"
}
step "setup.exe /S over the running program exits 2 with one line and changes nothing"
refused_while_running "$setup_win /S /D=$folder_win" \
  "mekaview setup: $folder_win\\mekaview.exe is running or in use; close it and run the setup again" \
  "the install changed"
step "the uninstaller while the program runs exits 2 with one line and removes nothing"
# As NSIS's guide says to learn an uninstaller's status: a copy run in
# place of the one it makes of itself.
cp "$folder/uninstall.exe" "$work/uninstall-copy.exe"
refused_while_running \
  "$("$wine" winepath -w "$work/uninstall-copy.exe" 2>/dev/null </dev/null | tr -d '\r') /S _?=$folder_win" \
  "mekaview uninstaller: $folder_win\\mekaview.exe is running or in use; close it and run the uninstaller again" \
  "the uninstall removed something"

step "setup.exe run by hand over the running program asks to close it; Retry, once it is closed, installs"
probe() { win "$build/bin/win_probe.exe" "$@"; }
cmd_line "$setup_win /D=$folder_win" 2>/dev/null &
setup_pid=$!
# The wizard's default button (I Agree, Install, then Close) pressed until
# the box comes up.
retry_box_up() { box=$(probe retrybox) && [ -n "$box" ]; }
next_page_or_box() { retry_box_up || { probe press 1; false; }; }
wait_for 60 next_page_or_box || fail "no box asking to close the program"
[[ "$box" == "$folder_win\\mekaview.exe is running (or in use by another program)."* ]] ||
  fail "the box says '$box'"
installed | diff "$work/installed" - >&2 || fail "the install changed while the box was up"
probe close || fail "no program window to close"
wait_for 10 ended || fail "the program did not end on a close"
wait "$pid" 2>/dev/null
pid=""
probe press 4 || fail "no Retry button to press"
setup_ended() { ! kill -0 "$setup_pid" 2>/dev/null; }
close_when_done() { setup_ended || { probe press 1; false; }; }
wait_for 60 close_when_done || fail "the wizard did not end after Retry"
wait "$setup_pid"
status=$?
[ "$status" = 0 ] || fail "exit status $status after Retry"
settle
installed | diff "$work/installed" - >&2 || fail "the install after Retry differs from the first"

step "the silent uninstall, as the key says, leaves nothing of ours"
quiet=$(value QuietUninstallString)
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
"$wine" "$uninstaller" ${quiet##*\" } </dev/null >/dev/null 2>&1 || fail "$quiet failed"
settle
[ ! -e "$folder" ] || fail "left in the install folder: $(find "$folder")"
left=$(find "$WINEPREFIX/drive_c" -iname '*mekaview*' | sed "s|^$WINEPREFIX/||")
[ -z "$left" ] || fail "left behind: $left"
registry >"$work/after.reg"
diff "$work/before.reg" "$work/after.reg" >"$work/registry.diff" ||
  { head -40 "$work/registry.diff" >&2; fail "the registry differs from before the install"; }
echo "PASS"
