#!/usr/bin/env bash
# mekaview in a Wayland session (tools/with-mutter-wayland.sh), started as
# from a terminal there, with both WAYLAND_DISPLAY and DISPLAY (Xwayland)
# set. The pointer and keyboard are driven on the Xvfb server mutter takes
# its input from ($OUTER_DISPLAY), so every event goes through the
# compositor as a person's would; the windows are looked at on Xwayland.
# The right-click menu must come up on Xwayland at the pointer, the
# keyboard must reach it, the help box must stay above the main window, and
# GTK must not complain on stderr.
. "$(dirname "$0")/desktop_lib.sh"

outer() { DISPLAY=$OUTER_DISPLAY "$@"; }

# Xwayland has the pointer at ($1, $2): mutter has passed the move on to
# the window there, so a click that follows goes to that window.
pointer_at() { [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1,2)" = "x:$1 y:$2" ]; }

# Clicks button $3 at ($1, $2) through the compositor, once the move there
# has reached Xwayland: a click mutter gets before it has looked at where
# the pointer now is would go to what was under it before.
click_at() {
  outer xdotool mousemove "$1" "$2"
  wait_for 10 pointer_at "$1" "$2" ||
    fail "Xwayland did not get the pointer at ($1, $2) within 10 s: $(xdotool getmouselocation 2>&1)"
  outer xdotool click "$3"
}

step "a Wayland session with Xwayland"
[ -n "${WAYLAND_DISPLAY:-}" ] && [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] ||
  fail "no Wayland compositor named by WAYLAND_DISPLAY (run under tools/with-mutter-wayland.sh)"
[ -n "${OUTER_DISPLAY:-}" ] || fail "OUTER_DISPLAY is not set"
xdpyinfo >/dev/null 2>&1 || fail "DISPLAY=$DISPLAY (Xwayland) does not answer"

step "start mekaview"
start_app
wait_for 20 main_focused || fail "mutter did not give the new window the keyboard focus"
geometry "$main"
mainX=$X mainY=$Y
echo "-- main window at ($mainX, $mainY) on Xwayland, ${WIDTH} x ${HEIGHT}"

# Right click at (x, y) of the main window through the compositor; waits for
# a new window on Xwayland and sets $menu to the menu.
open_menu_here() {
  before=$(visible_windows)
  click_at $((mainX + $1)) $((mainY + $2)) 3
  wait_for 20 new_window_up || fail "no new window on Xwayland after the right click"
  sleep 0.3
  # GTK maps a small window of its own off screen too: the menu is the
  # largest of the new ones.
  local w area=0
  menu=""
  for w in $(comm -13 <(echo "$before") <(visible_windows)); do
    geometry "$w" || continue
    [ $((WIDTH * HEIGHT)) -gt "$area" ] && area=$((WIDTH * HEIGHT)) menu=$w
  done
}

step "the right-click menu comes up on Xwayland, at the pointer"
open_menu_here 300 300
geometry "$menu"
echo "-- menu at ($X, $Y), ${WIDTH} x ${HEIGHT}; pointer at ($((mainX + 300)), $((mainY + 300)))"
dx=$((X - mainX - 300)) dy=$((Y - mainY - 300))
[ "${dx#-}" -le 40 ] && [ "${dy#-}" -le 40 ] || fail "the menu is $dx, $dy pixels away from the pointer"

step "keyboard: 五花八門 > 走路模式 starts the walk"
outer choose_walk
wait_for 10 menu_closed || fail "the menu did not close after Return"
wait_for 10 frames_change || fail "the robot does not walk"

step "a left click opens the help box on Xwayland, above the main window"
click_at $((mainX + 300)) $((mainY + 300)) 1
wait_for 20 box_up || fail "no box titled 使用說明 on Xwayland after the left click"
box=$(box_window)
above "$box" "$main" || fail "the box is below the main window: stacking $(stacking | tr '\n' ' ')"
click_at $((mainX + 300)) $((mainY + 300)) 1
sleep 1
above "$box" "$main" || fail "a click on the main window put it above the box: stacking $(stacking | tr '\n' ' ')"

step "a click on the box gives it the keyboard back; Return dismisses it"
geometry "$box"
click_at $((X + WIDTH / 2)) $((Y + HEIGHT / 4)) 1
sleep 0.5
outer xdotool key Return
wait_for 10 box_gone || fail "the box did not go away after Return"
no_box_for 1 || fail "a second box came up"

step "keyboard: 離開程式 ends the program with status 1"
# The keys go where mutter puts the focus once the box is gone: only then
# can the menu take them.
wait_for 20 main_focused || fail "the main window did not get the keyboard focus back after the box"
open_menu_here 300 300
for _ in 1 2 3 4 5 6 7; do
  outer xdotool key Down
  sleep 0.1
done
outer xdotool key Return
wait_exit 10 || fail "mekaview still runs 10 s after 離開程式"
[ "$status" -eq 1 ] || fail "exit status $status, want 1"

step "no word from GDK or GTK on stderr"
grep -E 'Gdk|Gtk|GLib' "$work/err" && fail "GDK or GTK complained"
no_unexpected_stderr
echo "PASS"
