#!/usr/bin/env bash
# 離開程式, the last entry of the main menu, ends mekaview with status 1.
. "$(dirname "$0")/e2e_lib.sh"

step "start mekaview"
start_app

step "right click, then Down seven times to 離開程式 and Return"
open_menu 300 300
for _ in 1 2 3 4 5 6 7; do
  xdotool key Down
  sleep 0.1
done
xdotool key Return

step "the process ends with status 1"
wait_exit 10 || fail "mekaview still runs 10 s after 離開程式"
[ "$status" -eq 1 ] || fail "exit status $status, want 1"
echo "PASS"
