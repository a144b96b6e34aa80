#!/usr/bin/env bash
# A left click opens the real GTK dialog titled 使用說明; Return closes it
# and the program goes on.
. "$(dirname "$0")/e2e_lib.sh"

step "start mekaview"
start_app
rest=$(shot)

step "left click opens the help box"
xdotool mousemove 300 300 click 1
wait_for 10 box_up || fail "no window titled 使用說明 after the left click"
[ "$(windows_titled 使用說明 | wc -l)" -eq 1 ] || fail "more than one box"

step "Return on the focused box closes it"
dismiss_box
alive || fail "mekaview ended with the box"

step "the window is back as it was and still answers"
wait_for 10 shot_is "$rest" || fail "the window did not come back to the rest pose picture"
xdotool mousemove 300 300 click 1
wait_for 10 box_up || fail "the second left click showed no box"
dismiss_box
no_unexpected_stderr
echo "PASS"
