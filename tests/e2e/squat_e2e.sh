#!/usr/bin/env bash
# 爽啦模式: the box 請輸入密碼, the prompt on stdout, the word on stdin (a
# FIFO written here). The right word starts the dance; a wrong one shows
# 錯誤密碼 and changes nothing.
. "$(dirname "$0")/e2e_lib.sh"

run_case() {
  local word=$1 right=$2
  step "[$word] start mekaview reading a FIFO"
  rm -f "$work/in"
  mkfifo "$work/in"
  exec 3<>"$work/in"  # held open: the program sees no end of input
  STDIN=$work/in start_app
  rest=$(shot)

  step "[$word] choose 五花八門 > 爽啦模式"
  open_menu 300 300
  keys_to_squat_entry

  step "[$word] the box 請輸入密碼 comes first"
  wait_for 10 box_up || fail "no box before the prompt"
  [ ! -s "$work/out" ] || fail "the prompt came before the box was dismissed"
  dismiss_box

  step "[$word] the prompt PASSWORD: is written, without a line break"
  wait_for 10 stdout_is PASSWORD: || fail "stdout holds '$(cat "$work/out")', want PASSWORD:"
  [ "$(wc -c <"$work/out")" -eq 9 ] || fail "stdout holds more than the prompt"

  step "[$word] type the word"
  printf '%s\n' "$word" >&3
  if [ "$right" = yes ]; then
    step "[$word] the dance starts, no box"
    wait_for 10 frames_change || fail "the window does not change after the right word"
    box_up && fail "a box came up after the right word"
  else
    step "[$word] the box 錯誤密碼 comes, and nothing changes"
    wait_for 10 box_up || fail "no box after the wrong word"
    dismiss_box
    wait_for 10 shot_is "$rest" || fail "the window does not show the rest pose after the wrong word"
    frames_still || fail "something moves after the wrong word"
  fi
  grep -q -- "$word" "$work/out" "$work/err" && fail "the word was echoed"
  alive || fail "mekaview ended"

  exec 3>&-
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

run_case vimpo yes
run_case wrong no
echo "PASS"
