# Helpers for scripts that drive the real mekaview on an X server with
# xdotool and look at it with ImageMagick's import. Sourced, not run.
#
# Offers: wait_for (polling), ended/alive (the process $pid), the visible
# windows (visible_windows, window_count, windows_titled, window_gone,
# more_windows_than, windows_back_to), the main window (main_window,
# main_window_up), the box titled 使用說明 (box_up, box_gone) and the
# picture (shot, shot_is, shot_differs).
#
# Expects, at call time: $DISPLAY; $pid, the mekaview process; $app, the
# program's path as started, which is its window title. $poll_seconds, if
# set, is the pause between two tries of wait_for (default 0.1).
#
# Every X client a script calls once this is sourced (xdotool, xprop,
# xwininfo, xdpyinfo, wmctrl, import, xwd) runs under a time limit of
# $x_call_seconds (default 20): a server that stops answering, grabbed or
# held up behind its compositor, makes the test fail with a word instead of
# hanging it. A call that runs out says so on the script's own stderr,
# wherever the call's stderr was sent; show_desktop_logs prints the logs of
# the X server and of the window manager or compositor the test runs under.

# bounded COMMAND...: COMMAND under that limit. Its word goes to the
# stderr the script had when it sourced this file.
exec {x_stderr}>&2
bounded() {
  local status
  timeout -k 2 "${x_call_seconds:-20}" "$@"
  status=$?
  if [ $status -eq 124 ] || [ $status -eq 137 ]; then
    echo "x11_helpers: '$*' gave no answer within ${x_call_seconds:-20} s (DISPLAY=${DISPLAY:-})" >&$x_stderr
  fi
  return $status
}
for x_client in xdotool xprop xwininfo xdpyinfo wmctrl import xwd; do
  eval "$x_client() { bounded $x_client \"\$@\"; }"
done
unset x_client

# The logs tools/with-xvfb.sh, with-openbox.sh and with-mutter-wayland.sh
# name, as far as they hold anything.
show_desktop_logs() {
  local log
  for log in ${XVFB_LOG:-} ${WINDOW_MANAGER_LOG:-}; do
    [ -s "$log" ] || continue
    echo "---- $log (last 60 lines):" >&$x_stderr
    tail -n 60 "$log" >&$x_stderr
  done
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep "${poll_seconds:-0.1}"
  done
}

# A child that has ended stays a zombie until waited for, and kill -0
# still reaches a zombie: look at its state instead.
ended() {
  local state
  state=$(ps -o stat= -p "$pid" 2>/dev/null)
  [ -z "$state" ] || [[ $state == Z* ]]
}
alive() { ! ended; }

# Visible top-level windows, one id a line.
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
window_count() { visible_windows | wc -l; }

# Ids of the visible windows whose title (_NET_WM_NAME or WM_NAME) is $1.
windows_titled() {
  local w
  for w in $(visible_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
  done
}
window_gone() { ! visible_windows | grep -qx "$1"; }
more_windows_than() { [ "$(window_count)" -gt "$1" ]; }
windows_back_to() { [ "$(window_count)" -le "$1" ]; }

main_window() { windows_titled "$app" | head -n 1; }
main_window_up() { [ -n "$(main_window)" ]; }
box_up() { [ -n "$(windows_titled 使用說明)" ]; }
box_gone() { [ -z "$(windows_titled 使用說明)" ]; }

# A hash of the pixels of the mekaview window as the X server shows it.
shot() { import -window root -crop 1200x600+0+0 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
shot_is() { [ "$(shot)" = "$1" ]; }
shot_differs() { [ "$(shot)" != "$1" ]; }
# The window shows the same picture in ${1:-10} shots in a row (shot may
# be another script's own). A shot takes longer than a frame, and whatever
# moves changes the picture from one frame to the next, so the count of
# shots decides, not a pause.
frames_still() {
  local a n
  a=$(shot)
  for ((n = 1; n < ${1:-10}; n++)); do
    [ "$(shot)" = "$a" ] || return 1
  done
}

# In the open GTK menu, with the keyboard: 五花八門 > 走路模式.
keys_to_walk_entry() {
  xdotool key Down
  sleep 0.2
  xdotool key Right
  sleep 0.3
  xdotool key Down
  sleep 0.2
  xdotool key Return
}

# In the open GTK menu, with the keyboard: 五花八門 > 爽啦模式.
keys_to_squat_entry() {
  xdotool key Down
  sleep 0.2
  xdotool key Right
  sleep 0.3
  xdotool key Down Down
  sleep 0.2
  xdotool key Return
}

# Keys typed into window $1 change what it shows ('d' turns the robot).
keys_change_window() {
  local before
  xdotool windowfocus "$1" 2>/dev/null
  sleep 0.3
  before=$(shot)
  xdotool key d d d d d
  wait_for 5 shot_differs "$before"
}
