#!/usr/bin/env bash
# MEKAVIEW_SQUAT_PASSWORD: a value that could never be typed is refused
# with one line on stderr and status 2 before any window opens; the others
# start the program.
. "$(dirname "$0")/e2e_lib.sh"

# check_refused NAME VALUE [PHRASE]: PHRASE, if given, is in the line.
check_refused() {
  local name=$1 value=$2 phrase=${3:-}
  step "$name: refused"
  (cd "$work" && MEKAVIEW_SQUAT_PASSWORD=$value timeout 20 "$APP" </dev/null >"$work/out" 2>"$work/err")
  status=$?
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
echo "PASS"
