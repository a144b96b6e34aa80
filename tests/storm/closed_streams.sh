#!/usr/bin/env bash
# mekaview started with standard input or standard output closed: the pass
# word of 爽啦模式 must not be read from or written to anything else in
# their place, such as the X connection, which would be the next file
# opened. Standard input closed, the word is asked in the dialog, here
# cancelled; standard output closed (and input an empty file), the prompt
# goes nowhere and the word meets the end of input. Either way 錯誤密碼, and afterwards the window
# still answers the keys and the program still runs.
#   closed_streams.sh path/to/mekaview   (on a private X server)
set -u
export LC_ALL=C.UTF-8
. "$(dirname "${BASH_SOURCE[0]}")/../support/x11_helpers.sh"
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

dialog_up() { [ -n "$(windows_titled 請輸入密碼)" ]; }
dialog_gone() { ! dialog_up; }

run_case() {
  case=$1
  # $2 closes the stream for the program only.
  (cd "$work" && eval "exec \"\$app\" $2 2>\"\$work/err\"") &
  pid=$!
  wait_for 20 main_window_up || fail "the window did not appear"
  sleep 1
  keys_change_window "$(main_window)" || fail "the keys change nothing even before the prompt"

  local count
  count=$(window_count)
  xdotool mousemove 300 300 click 3
  wait_for 10 more_windows_than "$count" || fail "no menu on the right click"
  sleep 0.4
  keys_to_squat_entry
  dismiss_box 請輸入密碼
  if [ "$3" = dialog ]; then
    wait_for 10 dialog_up || fail "no dialog titled 請輸入密碼"
    xdotool windowfocus "$(windows_titled 請輸入密碼 | head -n 1)" 2>/dev/null
    sleep 0.3
    xdotool key Escape
    wait_for 10 dialog_gone || fail "the dialog did not go away on Escape"
  fi
  dismiss_box "錯誤密碼, for the end of input"
  sleep 0.5
  alive || fail "mekaview ended after the prompt"
  keys_change_window "$(main_window)" || fail "the window no longer answers the keys after the prompt"
  alive || fail "mekaview ended"
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  echo "ok [$case]"
}

run_case "standard input closed" '<&- >/dev/null' dialog
: >"$work/empty"  # a file at its end: the word is read from it, as from a console
run_case "standard output closed" '<"$work/empty" >&-' console
echo "PASS"
