#!/usr/bin/env bash
# The build without GTK: boxes on stderr, freeglut's own menus, and the
# password read from standard input whatever it is.
. "$(dirname "$0")/e2e_lib.sh"

step "start mekaview"
start_app

step "a left click prints the help box on stderr"
xdotool mousemove 300 300 click 1
wait_for 10 help_on_stderr || fail "the help text did not reach stderr"
alive || fail "mekaview ended"

step "爽啦模式, standard input /dev/null: one line says the word is read from it, then 錯誤密碼"
choose_in_glut_submenu 1 7 3 7
wrong_printed() { grep -qxF '錯誤密碼' "$work/err"; }
wait_for 10 wrong_printed || fail "錯誤密碼 was not printed; stderr: $(cat "$work/err")"
grep -qxF '請輸入密碼' "$work/err" || fail "請輸入密碼 was not printed first"
grep -qxF "mekaview: standard input is not a terminal, a pipe or a file, and these boxes have no password dialog: the password is read from standard input all the same" "$work/err" ||
  fail "no line saying where the word is read; stderr: $(cat "$work/err")"
stdout_is PASSWORD: || fail "stdout holds '$(cat "$work/out")', want PASSWORD:"
alive || fail "mekaview ended"

step "the right button opens freeglut's menu; 離開程式 ends with status 1"
choose_in_glut_menu 7 7
wait_exit 10 || fail "mekaview still runs after 離開程式"
[ "$status" -eq 1 ] || fail "exit status $status, want 1"
echo "PASS"
