# Shared steps of the end-to-end tests: the real mekaview binary on the
# private Xvfb server of tools/with-xvfb.sh, driven with xdotool.
# Source it with the binary's path in $1.

set -u
export LC_ALL=C.UTF-8
. "$(dirname "${BASH_SOURCE[0]}")/../support/x11_helpers.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../support/steps.sh"

APP=${1:?usage: $0 path/to/mekaview}
app=$APP  # the name x11_helpers.sh knows it by
work=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-e2e.XXXXXX")
pid=""
fail_log=$work/err
on_fail() { show_desktop_logs; }

cleanup() {
  if [ -n "$pid" ] && alive; then
    kill "$pid" 2>/dev/null
    sleep 0.2
    kill -9 "$pid" 2>/dev/null
  fi
  [ -n "$pid" ] && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Starts mekaview in the scratch folder (no textures there); stdin from
# $STDIN (default /dev/null), stdout and stderr into $work/out and $work/err.
start_app() {
  (cd "$work" && exec "$APP" <"${STDIN:-/dev/null}" >"$work/out" 2>"$work/err") &
  pid=$!
  wait_for 20 main_window_up || fail "the mekaview window did not appear"
  main=$(main_window)
  # Let the first frames be drawn.
  wait_for 10 frame_drawn || fail "the window shows no robot"
}

frame_drawn() {
  # The clear colour alone would be one colour; the robot adds many.
  [ "$(import -window root -crop 1200x600+0+0 -format '%k' info: 2>/dev/null)" -gt 10 ] 2>/dev/null
}

# A window that was not visible when $before was taken is now.
new_window_up() { [ -n "$(comm -13 <(echo "$before") <(visible_windows))" ]; }

menu_closed() { ! new_window_up; }
stdout_is() { [ "$(cat "$work/out")" = "$1" ]; }

# Right click at (x, y); waits until the pop-up menu is on screen.
open_menu() {
  before=$(visible_windows)
  xdotool mousemove "$1" "$2" click 3
  wait_for 10 new_window_up || fail "no pop-up menu appeared after the right click"
  sleep 0.3
}

# Presses OK (Return) on the box; waits until it is gone.
dismiss_box() {
  local box
  box=$(windows_titled 使用說明 | head -n 1)
  [ -n "$box" ] || fail "no box titled 使用說明 to dismiss"
  # Without a window manager nothing gives the dialog focus but us.
  xdotool windowfocus "$box" 2>/dev/null
  sleep 0.2
  xdotool key Return
  wait_for 10 box_gone || fail "the box titled 使用說明 did not go away after Return"
}

# Two shots a moment apart differ: something is moving.
frames_change() {
  local a b
  a=$(shot)
  sleep 0.3
  b=$(shot)
  [ "$a" != "$b" ]
}

# Nothing on stderr but the notes about the missing texture files (GTK
# warnings or criticals would show here).
no_unexpected_stderr() {
  local other
  other=$(grep -v '^mekaview: .*\.raw: cannot read' "$work/err")
  [ -z "$other" ] || fail "unexpected output on stderr: $other"
}

# Waits up to $1 seconds for mekaview to end; sets $status.
wait_exit() {
  wait_for "$1" ended || return 1
  wait "$pid"
  status=$?
  pid=""
}

# Waits for a window that was not up when $before was taken (a freeglut
# menu or submenu) and sets X, Y, WIDTH and HEIGHT to its place and size;
# fails with $1 if none comes.
new_menu_geometry() {
  wait_for 10 new_window_up || { xdotool mouseup 3; fail "$1"; }
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)")"
}

# Puts the pointer on entry $1 of the $2 entries of the menu at X, Y.
point_at_entry() { xdotool mousemove $((X + 20)) $((Y + HEIGHT * (2 * $1 - 1) / (2 * $2))); }

# freeglut's own menu: opened on the right press, chosen on the release
# over an entry. Chooses entry $1 of the $2 entries of the main menu.
choose_in_glut_menu() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  before=$(visible_windows)
  xdotool mousemove 300 300 mousedown 3
  new_menu_geometry "no freeglut menu on the right press"
  point_at_entry "$1" "$2"
  sleep 0.3
  xdotool mouseup 3
}

# freeglut's menus, opened on the right press: entry $3 of the $4 entries
# of the submenu behind entry $1 of the $2 of the main menu.
choose_in_glut_submenu() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  before=$(visible_windows)
  xdotool mousemove 300 300 mousedown 3
  new_menu_geometry "no freeglut menu on the right press"
  before=$(visible_windows)
  point_at_entry "$1" "$2"
  new_menu_geometry "no freeglut submenu on entry $1"
  point_at_entry "$3" "$4"
  sleep 0.3
  # The release after the walk through the submenu leaves the menu open;
  # a click on the entry chooses it.
  xdotool mouseup 3
  sleep 0.3
  xdotool click 3
}

# Where the right button fell back to freeglut's menu after a box: the
# click that finds the fallback in place, then 離開程式, which must end the
# program with status 1.
exit_through_fallback_menu() {
  xdotool click 3
  sleep 0.5
  choose_in_glut_menu 7 7
  wait_exit 10 || fail "mekaview still runs after 離開程式"
  [ "$status" -eq 1 ] || fail "exit status $status, want 1"
}

# The help box as printed on stderr when there is no GTK.
help_on_stderr() {
  grep -qxF '[使用說明]' "$work/err" && grep -qxF '按滑鼠右鍵啟動功能方塊' "$work/err" &&
    grep -qxF '按↑↓←→wsad可移動機械人' "$work/err" && grep -qxF "按'p'鍵可移動左手手指" "$work/err" &&
    grep -qxF "按'o'鍵可移動右手手指" "$work/err" && grep -qxF "按'f'鍵可開火" "$work/err"
}
