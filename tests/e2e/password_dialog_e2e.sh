#!/usr/bin/env bash
# 爽啦模式 where standard input can bring nothing typed (/dev/null), under
# openbox (tools/with-openbox.sh): after the box 請輸入密碼 the word is
# asked in a GTK dialog, kept above the window, and read as a console's
# line. The right word and Return start the dance; Cancel, and a word one
# byte too long for the password, give 錯誤密碼. The program runs on a
# terminal of its own (script), which it never touches: its settings stay
# as found and nothing is written there.
. "$(dirname "$0")/desktop_lib.sh"

dialog() { windows_titled 請輸入密碼 | head -n 1; }
dialog_up() { [ -n "$(dialog)" ]; }
dialog_gone() { ! dialog_up; }
terminal_as_found() { [ "$(stty -F "$tty" -g 2>/dev/null)" = "$(cat "$work/tty.before")" ]; }

# Starts mekaview under script, standard input /dev/null; $tty is the
# terminal it runs on.
start_on_terminal() {
  rm -f "$work/in" "$work/tty.before" "$work/tty.after"
  mkfifo "$work/in"
  exec 3<>"$work/in"  # script's own input, held open
  (cd "$work" && exec script -qfec "stty -g >'$work/tty.before'; '$APP' </dev/null >'$work/out' 2>'$work/err'; stty -g >'$work/tty.after'" /dev/null \
    <"$work/in" >"$work/terminal") &
  pid=$!
  main=""
  wait_for 30 main_drawn || fail "no mekaview window showing the robot"
  tty=/dev/$(ps -o tty= -p "$(xdotool getwindowpid "$main")" | tr -d ' ')
  [ -c "$tty" ] || fail "mekaview runs on no terminal ($tty)"
}

# 五花八門 > 爽啦模式, the box dismissed: the dialog, above the window, and
# the terminal untouched.
ask() {
  geometry "$main"
  open_menu $((X + 300)) $((Y + 300))
  keys_to_squat_entry
  wait_for 10 box_up || fail "no box 請輸入密碼"
  dismiss_box
  wait_for 10 dialog_up || fail "no dialog titled 請輸入密碼 after the box; stderr: $(cat "$work/err")"
  above "$(dialog)" "$main" || fail "the dialog is not kept above the window"
  terminal_as_found || fail "the terminal's settings changed at the dialog"
  [ ! -s "$work/out" ] || fail "written on standard output: $(cat "$work/out")"
  xdotool windowfocus "$(dialog)" 2>/dev/null
  sleep 0.3
}

refused() {
  wait_for 10 dialog_gone || fail "the dialog stays up"
  wait_for 10 box_up || fail "no box 錯誤密碼 ($1)"
  dismiss_box
  wait_for 5 shot_is "$rest" || fail "the window changed ($1)"
  frames_still || fail "something moves ($1)"
}

close_and_check() {
  wmctrl -i -c "$main"
  wait_for 10 test -s "$work/tty.after" || fail "mekaview still runs 10 s after the close request"
  [ "$(cat "$work/tty.after")" = "$(cat "$work/tty.before")" ] ||
    fail "the terminal was left at $(cat "$work/tty.after"), found at $(cat "$work/tty.before")"
  grep -q -e "$1" "$work/terminal" "$work/out" "$work/err" && fail "the word showed"
  exec 3>&-
  wait "$pid" 2>/dev/null
  pid=""
}

step "start mekaview on a terminal, standard input /dev/null"
start_on_terminal
rest=$(shot)

step "Cancel, something typed: 錯誤密碼"
ask
xdotool type vimpo
xdotool key alt+c  # the Cancel button
refused "Cancel"

step "vimpo and Return: the dance starts"
ask
xdotool type vimpo
xdotool key Return
wait_for 10 dialog_gone || fail "the dialog stays up after Return"
wait_for 10 frames_change || fail "the window does not change after the right word"
box_up && fail "a box came up after the right word"
close_and_check vimpo

step "an 11-byte password: its 12-byte extension gives 錯誤密碼, the word itself dances"
export MEKAVIEW_SQUAT_PASSWORD=Open-11char
start_on_terminal
rest=$(shot)
ask
xdotool type Open-11charX
xdotool key Return
refused "12 bytes"
ask
xdotool type Open-11char
xdotool key Return
wait_for 10 dialog_gone || fail "the dialog stays up after Return"
wait_for 10 frames_change || fail "the window does not change after the 11-byte word"
close_and_check Open-11char
echo "PASS"
