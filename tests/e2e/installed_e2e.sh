#!/usr/bin/env bash
# The installed tree: `cmake --install` into a staging prefix puts the
# programs, the texture images, a desktop entry that desktop-file-validate
# accepts, the icons and (gtk) the GTK module, a private library under
# lib/, in place. Typed in a terminal in any folder, the installed mekaview
# finds its textures in share/mekaview and prints nothing: the same robot
# as started there, and textured (unlike a run without them); a texture
# in neither place gets one line naming both folders. With GTK (gtk) its
# menus and boxes come from the installed module. A DESTDIR install writes
# the entry for the final prefix. On a private X server:
#   installed_e2e.sh path/to/cmake path/to/build-folder gtk|glut
set -u
export LC_ALL=C.UTF-8
. "$(dirname "${BASH_SOURCE[0]}")/../support/x11_helpers.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/steps.sh"
cmake=${1:?usage: $0 path/to/cmake path/to/build-folder}
build=${2:?usage: $0 path/to/cmake path/to/build-folder gtk|glut}
desktop=${3:-gtk}
stage=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-install.XXXXXX")
pid=""
step="install"
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$stage"
}
trap cleanup EXIT
fail_log=$stage/err
on_fail() { show_desktop_logs; }

# Key $2 of the desktop entry $1 (the first group holds them all).
entry_key() { sed -n "s/^$2=//p" "$1" | head -n 1; }

step "cmake --install --prefix into a staging folder"
prefix=$stage/usr
"$cmake" --install "$build" --prefix "$prefix" >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log" >&2; fail "cmake --install failed"; }
for f in bin/mekaview bin/armview share/mekaview/button.raw share/mekaview/foot.raw \
         share/mekaview/gun.raw share/mekaview/win.raw share/applications/mekaview.desktop; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
module=$(cd "$prefix" && find . -name mekaview-gtk.so | sed 's|^\./||')
if [ "$desktop" = gtk ]; then
  [[ $module == lib*/mekaview/mekaview-gtk.so ]] || fail "the GTK module is at '$module', want lib.../mekaview/"
else
  [ -z "$module" ] || fail "a build without GTK installed $module"
fi
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/mekaview.png
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}" ] ||
    fail "no ${size}x${size} PNG icon at $icon"
done

step "the desktop entry validates and points into the prefix"
entry=$prefix/share/applications/mekaview.desktop
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate not found (tools/install-deps.sh)"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
exec_line=$(entry_key "$entry" Exec)
# The one argument, quoted as the entry format allows.
program=${exec_line#\"}
program=${program%\"}
[ "$program" = "$prefix/bin/mekaview" ] || fail "Exec is $exec_line"
grep -q '^Path=' "$entry" && fail "the entry still sets Path: the program finds its textures itself"
[ "$(entry_key "$entry" Terminal)" = false ] || fail "Terminal is not false: with no terminal the password is asked in a dialog"
[ -n "$(entry_key "$entry" 'Name\[zh_TW\]')" ] || fail "no Name[zh_TW]"
[ "$(entry_key "$entry" Icon)" = mekaview ] || fail "Icon is not mekaview"
wm_class=$(entry_key "$entry" StartupWMClass)

# Starts the installed program in folder $1; sets $main; $2 names the run.
run_program() {
  (cd "$1" && exec "$program" </dev/null >/dev/null 2>"$stage/err") &
  pid=$!
  app=$program
  wait_for 20 main_window_up || fail "no window for the $2 run"
  main=$(main_window)
  sleep 1.5  # the first frames
}
# Hash of the pixels in $1 (WxH+X+Y) of the window.
part() { import -window "$main" -crop "$1" +repage rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
stop_program() { kill "$pid"; wait "$pid" 2>/dev/null; pid=""; }

# The pelvis ball ("button.raw") and the shin of leg 1 ("foot.raw") of the front view.
pelvis=24x24+288+245 shin=50x100+235+400

textures=$prefix/share/mekaview
step "started in $textures: the textured robot"
run_program "$textures" textured
[ -s "$stage/err" ] && fail "the installed program printed something"
[ "$(xprop -id "$main" WM_CLASS)" = "WM_CLASS(STRING) = \"mekaview\", \"$wm_class\"" ] ||
  fail "the window's $(xprop -id "$main" WM_CLASS) does not match StartupWMClass=$wm_class"
textured_pelvis=$(part $pelvis) textured_shin=$(part $shin)
if [ "$desktop" = gtk ]; then
  step "the installed GTK module: a left click opens the help box"
  xdotool mousemove 300 300 click 1
  wait_for 20 box_up || fail "no box titled 使用說明 after the left click"
  grep 'cannot load' "$stage/err" && fail "the installed program did not load its GTK module"
fi
stop_program

step "MEKAVIEW_LANGUAGE=en: the help box in English, from the installed catalogue"
[ -f "$prefix/share/locale/en/LC_MESSAGES/mekaview.mo" ] || fail "no share/locale/en/LC_MESSAGES/mekaview.mo"
MEKAVIEW_LANGUAGE=en run_program "$stage" English
xdotool mousemove 300 300 click 1
if [ "$desktop" = gtk ]; then
  english_box_up() { [ -n "$(windows_titled Instructions)" ]; }
  wait_for 20 english_box_up || fail "no box titled Instructions after the left click; stderr: $(cat "$stage/err")"
else
  english_help() { grep -qxF 'Press the right mouse button for the menu' "$stage/err"; }
  wait_for 20 english_help || fail "the English help was not printed; stderr: $(cat "$stage/err")"
fi
grep -q 'catalogue' "$stage/err" && fail "the installed program found no catalogue: $(cat "$stage/err")"
stop_program

step "the same program typed in an empty folder: the same robot, nothing printed"
mkdir "$stage/empty"
run_program "$stage/empty" "empty folder"
[ -s "$stage/err" ] && fail "the installed program printed something"
[ "$(part $pelvis)" = "$textured_pelvis" ] || fail "the pelvis ball differs from the run in $textures"
[ "$(part $shin)" = "$textured_shin" ] || fail "the shin differs from the run in $textures"
stop_program

step "foot.raw in neither folder: one line naming both, the shin untextured"
rm "$textures/foot.raw"
run_program "$stage/empty" "no foot.raw"
[ "$(wc -l <"$stage/err")" -eq 1 ] || fail "want one line on stderr"
grep -q "^mekaview: foot.raw: cannot read .*$stage/empty.*$textures" "$stage/err" ||
  fail "the line does not name foot.raw and both folders"
[ "$(part $pelvis)" = "$textured_pelvis" ] || fail "the pelvis ball lost its texture"
[ "$(part $shin)" != "$textured_shin" ] || fail "the shin looks the same without its texture"
stop_program

step "a DESTDIR install writes the entry for the final prefix"
DESTDIR=$stage/dest "$cmake" --install "$build" --prefix /opt/mekaview >"$stage/install.log" 2>&1 ||
  { cat "$stage/install.log" >&2; fail "cmake --install with DESTDIR failed"; }
entry=$stage/dest/opt/mekaview/share/applications/mekaview.desktop
[ -s "$stage/dest/opt/mekaview/bin/mekaview" ] || fail "nothing under DESTDIR"
[ "$(entry_key "$entry" Exec)" = '"/opt/mekaview/bin/mekaview"' ] || fail "Exec is $(entry_key "$entry" Exec)"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the DESTDIR entry"
echo "PASS"
