#!/usr/bin/env bash
# When GTK cannot start: one line says so, boxes are printed on stderr, and
# the right button falls back to freeglut's menu.
. "$(dirname "$0")/e2e_lib.sh"

export GDK_BACKEND=none  # no GDK backend by that name: gtk_init_check fails

step "start mekaview"
start_app

step "a left click prints the help box on stderr"
xdotool mousemove 300 300 click 1
wait_for 10 help_on_stderr || fail "the help text did not reach stderr"
[ "$(grep -c 'GTK could not start' "$work/err")" -eq 1 ] || fail "want one line saying GTK failed"
box_up && fail "a box window came up"
alive || fail "mekaview ended"

step "a second box prints again, without a second GTK line"
xdotool click 1
wait_for 10 bash -c '[ "$(grep -cxF "[使用說明]" "$0")" -eq 2 ]' "$work/err" || fail "the second box was not printed"
[ "$(grep -c 'GTK could not start' "$work/err")" -eq 1 ] || fail "GTK's failure was reported twice"

step "right click: freeglut's menu from the next click on; 離開程式 ends with status 1"
exit_through_fallback_menu
echo "PASS"
