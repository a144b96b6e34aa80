#!/usr/bin/env bash
# The build without GTK: boxes on stderr, freeglut's own menus.
. "$(dirname "$0")/e2e_lib.sh"

step "start mekaview"
start_app

step "a left click prints the help box on stderr"
xdotool mousemove 300 300 click 1
wait_for 10 help_on_stderr || fail "the help text did not reach stderr"
alive || fail "mekaview ended"

step "the right button opens freeglut's menu; 離開程式 ends with status 1"
choose_in_glut_menu 7 7
wait_exit 10 || fail "mekaview still runs after 離開程式"
[ "$status" -eq 1 ] || fail "exit status $status, want 1"
echo "PASS"
