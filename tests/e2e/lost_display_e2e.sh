#!/usr/bin/env bash
# The X server ends while mekaview is idle, before GTK is started (idle),
# or while the first box is up (box: GTK started, or the box on stderr
# without it): mekaview ends with one line naming the display and status
# 3, not 1, which is 離開程式's. Given armview too, it runs on the same
# server and ends the same way: its own one line, status 3.
#   lost_display_e2e.sh path/to/mekaview gtk|glut idle|box [path/to/armview]
#   (run by tools/with-xvfb.sh)
. "$(dirname "$0")/e2e_lib.sh"
desktop=${2:?usage: $0 path/to/mekaview gtk|glut idle|box}
when=${3:?usage: $0 path/to/mekaview gtk|glut idle|box}
# The server of tools/with-xvfb.sh, which runs this script.
xvfb=$(pgrep -P "$PPID" -x Xvfb)
[ -n "$xvfb" ] || fail "no Xvfb started by the parent process $PPID"

step "start mekaview"
start_app

armview=${4:-}
if [ -n "$armview" ]; then
  step "start armview"
  (cd "$work" && exec "$armview" </dev/null >/dev/null 2>"$work/armview.err") &
  armview_pid=$!
  armview_up() { xdotool search --name 'armview$' >/dev/null 2>&1; }
  wait_for 20 armview_up || fail "the armview window did not appear"
fi

if [ "$when" = box ]; then
  step "the first box"
  xdotool mousemove 300 300 click 1
  if [ "$desktop" = gtk ]; then
    wait_for 20 box_up || fail "no box titled 使用說明 after the left click"
  else
    wait_for 10 help_on_stderr || fail "the help text did not reach stderr"
  fi
fi

step "the X server $DISPLAY ends ($when)"
kill "$xvfb"
wait_exit 20 || fail "mekaview still runs 20 s after its X server ended"
[ "$status" -eq 3 ] || fail "exit status $status, want 3"
lines=$(grep -v -e '\.raw: cannot read' -e '^\[使用說明\]$' "$work/err" | grep '^mekaview: ')
[ "$lines" = "mekaview: lost the connection to the X display $DISPLAY; mekaview ends" ] ||
  fail "want the one line naming $DISPLAY, got: $lines"
grep -qi -e 'gdk' -e 'XIO' "$work/err" && fail "GDK's or Xlib's own words came too"
if [ -n "$armview" ]; then
  step "armview ends alike"
  wait "$armview_pid"
  armview_status=$?
  [ "$armview_status" -eq 3 ] || fail "armview's exit status $armview_status, want 3"
  [ "$(cat "$work/armview.err")" = "armview: lost the connection to the X display $DISPLAY; armview ends" ] ||
    fail "armview wrote: $(cat "$work/armview.err")"
fi
echo "PASS"
