#!/usr/bin/env bash
# mekaview with a standard stream that is a pipe whose reader has gone, so
# that every write to it fails (and, unless the program sees to it, kills
# it with SIGPIPE). Started with SIGPIPE at its default, whatever the test
# runner left it at. One case a run:
#   closed_pipe_e2e.sh path/to/mekaview stderr
#       no texture files, so start-up writes warnings to the dead stderr:
#       the window opens and the program goes on answering keys
#   closed_pipe_e2e.sh path/to/mekaview stdout gtk|glut
#       爽啦模式 writes its prompt to the dead stdout: the password is
#       still read from stdin and the squat dance starts. The menu is
#       GTK's, or freeglut's in the build without GTK (which is where the
#       case bites: GLib ignores SIGPIPE once it has made a socket).
. "$(dirname "$0")/e2e_lib.sh"
stream=${2:?usage: $0 path/to/mekaview stderr|stdout [gtk|glut]}
menus=${3:-gtk}

step "a pipe whose reader has exited"
exec {dead}> >(exit 0)
wait $!
env --default-signal=PIPE sh -c 'echo x' >&$dead 2>/dev/null
[ $? -eq 141 ] || fail "a write to the pipe does not raise SIGPIPE: the fixture is wrong"

# Waits for the window; if the program died instead, says how.
window_or_death() {
  wait_for 20 main_window_up && return 0
  if ended; then
    wait "$pid"
    status=$?
    pid=""
    fail "mekaview ended with status $status before its window came up"
  fi
  fail "the mekaview window did not appear"
}

still_running() {
  if ended; then
    wait "$pid"
    status=$?
    pid=""
    fail "mekaview ended with status $status $1"
  fi
}

case $stream in
stderr)
  step "start mekaview without textures, stderr the dead pipe"
  (cd "$work" && exec env --default-signal=PIPE "$APP" </dev/null >"$work/out" 2>&$dead) &
  pid=$!
  window_or_death
  main=$(main_window)
  wait_for 10 frame_drawn || fail "the window shows no robot"

  step "the program goes on and answers the keys"
  sleep 1
  still_running "after start-up"
  keys_change_window "$main" || fail "the keys change nothing"
  still_running "after the keys"
  ;;
stdout)
  step "start mekaview, stdout the dead pipe, the password on stdin"
  echo vimpo >"$work/in"
  (cd "$work" && exec env --default-signal=PIPE MEKAVIEW_SQUAT_PASSWORD=vimpo \
      "$APP" <"$work/in" >&$dead 2>"$work/err") &
  pid=$!
  window_or_death
  main=$(main_window)
  wait_for 10 frame_drawn || fail "the window shows no robot"
  frames_still || fail "the window changes before any mode was chosen"

  step "五花八門 > 爽啦模式, then OK on 請輸入密碼 ($menus menus)"
  if [ "$menus" = glut ]; then
    choose_in_glut_submenu 1 7 3 7
    wait_for 10 grep -qxF 請輸入密碼 "$work/err" || fail "請輸入密碼 did not reach stderr"
  else
    open_menu 300 300
    keys_to_squat_entry
    wait_for 20 box_up || fail "no box 請輸入密碼"
    dismiss_box
  fi

  step "the prompt goes nowhere, the password is read and the dance starts"
  wait_for 10 frames_change || { still_running "at the prompt"; fail "the robot does not dance"; }
  box_up && fail "a box came up (錯誤密碼?) after the password"
  grep -qF 錯誤密碼 "$work/err" && fail "錯誤密碼 after the password"
  still_running "after the prompt"
  ;;
*)
  fail "no case named $stream"
  ;;
esac
echo "PASS"
