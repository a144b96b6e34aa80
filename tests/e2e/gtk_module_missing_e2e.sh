#!/usr/bin/env bash
# mekaview without mekaview-gtk.so beside it: one line says the GTK menus
# and boxes cannot be loaded, boxes are printed on stderr, and the right
# button falls back to freeglut's menu.
. "$(dirname "$0")/e2e_lib.sh"

mkdir -p "$work/alone"
cp "$APP" "$work/alone/mekaview"
[ ! -e "$work/alone/mekaview-gtk.so" ] || fail "the module came along"
APP=$work/alone/mekaview
app=$APP

step "start mekaview with no module beside it"
start_app

step "a left click prints the help box on stderr, with one line about the module"
xdotool mousemove 300 300 click 1
wait_for 10 help_on_stderr || fail "the help text did not reach stderr"
[ "$(grep -c 'cannot load the GTK menus and boxes' "$work/err")" -eq 1 ] ||
  fail "want one line saying the module could not be loaded"
grep -q 'mekaview-gtk.so' "$work/err" || fail "the line does not name the module"
box_up && fail "a box window came up"

step "right click: freeglut's menu from the next click on; 離開程式 ends with status 1"
exit_through_fallback_menu
[ "$(grep -c 'cannot load the GTK menus and boxes' "$work/err")" -eq 1 ] || fail "the line came twice"
echo "PASS"
