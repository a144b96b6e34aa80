#!/usr/bin/env bash
# mekaview started with standard input or standard output closed: the pass
# word prompt of 爽啦模式 must find end of input (so 錯誤密碼) and must not
# read or write anything else in their place, such as the X connection,
# which would be the next file opened. Afterwards the window still answers
# the keys and the program still runs.
#   closed_streams.sh path/to/mekaview   (on a private X server)
set -u
export LC_ALL=C.UTF-8
app=$(realpath "${1:?usage: $0 path/to/mekaview}")
work=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-streams.XXXXXX")
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL [$case]: $*" >&2
  grep -v 'raw: cannot read' "$work/err" >&2
  exit 1
}

wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}
running() {
  local state
  state=$(ps -o stat= -p "$pid" 2>/dev/null)
  [ -n "$state" ] && [[ $state != Z* ]]
}
visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
windows_titled() {
  local w
  for w in $(visible_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
  done
}
main_up() { [ -n "$(windows_titled "$app")" ]; }
box_up() { [ -n "$(windows_titled 使用說明)" ]; }
window_gone() { ! visible_windows | grep -qx "$1"; }
more_windows() { [ "$(visible_windows | wc -l)" -gt "$1" ]; }
shot() { import -window root -crop 1200x600+0+0 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
shot_differs() { [ "$(shot)" != "$1" ]; }

# The next box may follow at once: wait for this one's window to go.
dismiss_box() {
  local box
  wait_for 10 box_up || fail "no box came up ($1)"
  box=$(windows_titled 使用說明 | head -n 1)
  xdotool windowfocus "$box" 2>/dev/null
  sleep 0.3
  xdotool key Return
  wait_for 10 window_gone "$box" || fail "the box did not go away ($1)"
}

keys_change_window() {
  local before
  xdotool windowfocus "$(windows_titled "$app" | head -n 1)" 2>/dev/null
  sleep 0.3
  before=$(shot)
  xdotool key d d d d d
  wait_for 5 shot_differs "$before"
}

run_case() {
  case=$1
  # $2 closes the stream for the program only.
  (cd "$work" && eval "exec \"\$app\" $2 2>\"\$work/err\"") &
  pid=$!
  wait_for 20 main_up || fail "the window did not appear"
  sleep 1
  keys_change_window || fail "the keys change nothing even before the prompt"

  local count
  count=$(visible_windows | wc -l)
  xdotool mousemove 300 300 click 3
  wait_for 10 more_windows "$count" || fail "no menu on the right click"
  sleep 0.4
  xdotool key Down
  sleep 0.2
  xdotool key Right
  sleep 0.3
  xdotool key Down Down
  sleep 0.2
  xdotool key Return
  dismiss_box 請輸入密碼
  dismiss_box "錯誤密碼, for the end of input"
  sleep 0.5
  running || fail "mekaview ended after the prompt"
  keys_change_window || fail "the window no longer answers the keys after the prompt"
  running || fail "mekaview ended"
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  echo "ok [$case]"
}

run_case "standard input closed" '<&- >/dev/null'
run_case "standard output closed" '</dev/null >&-'
echo "PASS"
