#!/usr/bin/env bash
# Right click opens the GTK menu; the keyboard chooses 五花八門 > 走路模式
# and the robot walks.
. "$(dirname "$0")/e2e_lib.sh"

step "start mekaview"
start_app
frames_still || fail "the window changes before any mode was chosen"
rest=$(shot)

step "Escape closes the menu and chooses nothing"
open_menu 300 300
xdotool key Escape
wait_for 10 menu_closed || fail "the menu did not close on Escape"
wait_for 10 shot_is "$rest" || fail "the window does not come back to the rest pose"
frames_still || fail "something moves after Escape"

step "right click opens the menu"
open_menu 300 300

step "keyboard: Down (五花八門), Right (展示模式), Down (走路模式), Return"
keys_to_walk_entry
wait_for 10 menu_closed || fail "the menu did not close after Return"

step "the robot walks: successive shots differ"
wait_for 10 frames_change || fail "the window does not change after 走路模式"
[ "$(shot)" != "$rest" ] || fail "the window still shows the rest pose"
alive || fail "mekaview ended"
box_up && fail "a box came up"
no_unexpected_stderr
echo "PASS"
