#!/usr/bin/env bash
# MEKAVIEW_SQUAT_PASSWORD: a value that could never be typed is refused
# with one line on stderr and status 2 before any window opens; the others
# start the program. Where stderr is no terminal and GTK shows the boxes
# (as started from the desktop's menu), the line is shown in a box 使用說明
# too, and the status comes once it is dismissed; on a terminal, or with no
# display, only the line.
. "$(dirname "$0")/e2e_lib.sh"
gtk=no
[ -e "$(dirname "$APP")/mekaview-gtk.so" ] && gtk=yes

# check_refused NAME VALUE [PHRASE]: PHRASE, if given, is in the line.
check_refused() {
  local name=$1 value=$2 phrase=${3:-}
  step "$name: refused"
  (cd "$work" && MEKAVIEW_SQUAT_PASSWORD=$value exec timeout 20 "$APP" </dev/null >"$work/out" 2>"$work/err") &
  pid=$!
  if [ "$gtk" = yes ]; then
    step "$name: stderr no terminal: the line in a box, the program waits for it"
    wait_for 20 box_up || fail "no box 使用說明 with the line"
    [ -z "$(main_window)" ] || fail "the window opened"
    alive || fail "the program ended with the box up"
    dismiss_box
  fi
  wait_exit 20 || fail "still running 20 s after the box"
  [ "$status" -eq 2 ] || fail "exit status $status, want 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "want one line on stderr, got: $(cat "$work/err")"
  grep -q MEKAVIEW_SQUAT_PASSWORD "$work/err" || fail "the line does not name the variable"
  [ -z "$phrase" ] || grep -qF "$phrase" "$work/err" || fail "the line does not say '$phrase'"
  [ ! -s "$work/out" ] || fail "stdout is not empty"
}

check_starts() {
  local name=$1
  step "$name: starts"
  start_app
  alive || fail "mekaview ended"
  grep -q MEKAVIEW_SQUAT_PASSWORD "$work/err" && fail "the setting was complained about"
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}

unset MEKAVIEW_SQUAT_PASSWORD
check_starts "unset"
MEKAVIEW_SQUAT_PASSWORD=vimpo check_starts "vimpo"
MEKAVIEW_SQUAT_PASSWORD=abcdefghijk check_starts "11 characters"
check_refused "empty" ""
check_refused "12 characters" "abcdefghijkl" "longer than 11 bytes"
# The limit is the prompt's buffer: bytes, not characters.
check_refused "4 characters, 12 bytes" "密碼密碼" "longer than 11 bytes"
check_refused "with a space" "vim po"
check_refused "with a tab" "$(printf 'vim\tpo')"

step "stderr a terminal (script): the line there, no box, status 2"
(cd "$work" && MEKAVIEW_SQUAT_PASSWORD=密碼密碼 exec script -qec "timeout 20 '$APP'" /dev/null \
  </dev/null >"$work/out" 2>&1) &
pid=$!
wait_exit 20 || fail "still running 20 s after the start: a box waits where the terminal said it"
[ "$status" -eq 2 ] || fail "exit status $status, want 2"
grep -q 'MEKAVIEW_SQUAT_PASSWORD can never be typed' "$work/out" || fail "the terminal shows: $(cat "$work/out")"

step "no display: the one line, status 2"
(cd "$work" && MEKAVIEW_SQUAT_PASSWORD=密碼密碼 DISPLAY= timeout 20 "$APP" </dev/null >"$work/out" 2>"$work/err")
status=$?
[ "$status" -eq 2 ] || fail "exit status $status, want 2"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "want one line on stderr, got: $(cat "$work/err")"
echo "PASS"
