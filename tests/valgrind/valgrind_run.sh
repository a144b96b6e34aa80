#!/usr/bin/env bash
# The real mekaview under valgrind memcheck on a private Xvfb server,
# driven through its GTK menu with xdotool: every mode is started and left
# to run a little, the keys, the mouse, the settings and the boxes are
# used, and 離開程式 ends it. Passes when the program ends with its own
# status 1, that is, memcheck found no error (no invalid read or write
# anywhere, no definite leak but those valgrind.supp beside it names).
#
#   tests/valgrind/valgrind_run.sh [path/to/mekaview]   (default build/bin/mekaview)
#
# The memcheck log is kept in $VALGRIND_LOG if that is set.
set -u
here=$(cd "$(dirname "$0")" && pwd)

# A private X server of its own, whoever started us.
if [ -z "${MEKAVIEW_VALGRIND_ON_XVFB:-}" ]; then
  exec env MEKAVIEW_VALGRIND_ON_XVFB=1 "$here/../../tools/with-xvfb.sh" bash "$0" "$@"
fi
export LC_ALL=C.UTF-8
. "$here/../support/x11_helpers.sh"

app=$(realpath "${1:-$here/../../build/bin/mekaview}")
[ -x "$app" ] || { echo "valgrind_run: no program at $app" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind_run: valgrind not found" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-valgrind.XXXXXX")
pid=""
started=$SECONDS
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    sleep 1
    kill -9 "$pid" 2>/dev/null
  fi
  [ -n "${VALGRIND_LOG:-}" ] && [ -f "$work/valgrind.log" ] && cp "$work/valgrind.log" "$VALGRIND_LOG"
  rm -rf "$work"
}
trap cleanup EXIT

step() { echo "-- [$((SECONDS - started)) s] $*"; }
fail() {
  echo "FAIL: $*" >&2
  echo "---- mekaview stderr:" >&2
  grep -v '^==' "$work/err" >&2
  echo "---- memcheck log (tail):" >&2
  tail -n 60 "$work/valgrind.log" >&2
  exit 1
}

# Under memcheck everything is some 50 times slower: generous limits, and
# no need to poll as often.
SLOW=90
poll_seconds=0.2

# Right click on the robot, then keys: each arrow that opens a submenu is
# followed by a wait for that submenu to show.
#   menu_choose DOWNS [SUBDOWNS]: Down DOWNS times in the main menu; with
#   SUBDOWNS, Right into that submenu and Down SUBDOWNS times more.
menu_choose() {
  local downs=$1 subdowns=${2:-} base opened
  base=$(window_count)
  # Clicks that reach the window while the last menu or box is still being
  # taken down are dropped on purpose; under memcheck that takes seconds.
  local tries
  for tries in 1 2 3 4; do
    xdotool mousemove 300 300 click 3
    wait_for $((SLOW / 4)) more_windows_than "$base" && break
    [ "$tries" -lt 4 ] || fail "no pop-up menu after the right click"
  done
  sleep 1
  opened=$(window_count)
  for _ in $(seq "$downs"); do
    xdotool key Down
    sleep 0.4
  done
  if [ -n "$subdowns" ]; then
    xdotool key Right
    wait_for $SLOW more_windows_than "$opened" || fail "the submenu did not open"
    sleep 1
    for _ in $(seq "$subdowns"); do
      xdotool key Down
      sleep 0.4
    done
  fi
  xdotool key Return
  wait_for $SLOW windows_back_to "$base" || fail "the menu did not close"
}

mode() { menu_choose 1 "$(($1 - 1))"; }  # 五花八門 > entry $1

dismiss_box() {
  local box
  wait_for $SLOW box_up || fail "no box titled 使用說明 came up"
  box=$(windows_titled 使用說明 | head -n 1)
  sleep 1
  xdotool windowfocus "$box" 2>/dev/null
  sleep 0.5
  xdotool key Return
  wait_for $SLOW box_gone || fail "the box did not go away"
}

# The window changes: the mode runs (or the key took effect).
moving() {
  local before
  before=$(shot)
  wait_for $SLOW shot_differs "$before" || fail "the window does not change: $*"
}

keys() {
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.3
  done
}

# The password arrives on a FIFO held open here, as typed on a console.
mkfifo "$work/in"
exec 3<>"$work/in"
cp "$(dirname "$app")"/*.raw "$work"/ 2>/dev/null  # the textures, where drawn

step "start $app under memcheck"
(cd "$work" && exec valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
  --error-exitcode=3 --suppressions="$here/valgrind.supp" --num-callers=40 \
  --log-file="$work/valgrind.log" "$app" <"$work/in" >"$work/out" 2>"$work/err") &
pid=$!
wait_for 180 main_window_up || fail "the mekaview window did not appear"
wait_for $SLOW shot_differs "" || fail "nothing drawn"
sleep 3

step "keys, arrows and the fingers"
rest=$(shot)
keys a a d w s Left Right Up Down p p o o
wait_for $SLOW shot_differs "$rest" || fail "the keys changed nothing"

step "left click: the help box"
xdotool mousemove 300 300 click 1
dismiss_box

step "相關資訊: the About box"
menu_choose 6
dismiss_box

step "走路模式"
mode 2
moving "walk"
sleep 3

step "爽啦模式 with the password"
mode 3
dismiss_box
wait_for $SLOW grep -q PASSWORD: "$work/out" || fail "no prompt"
printf 'vimpo\n' >&3
moving "squat"
sleep 3

step "爽啦模式 with a wrong word"
mode 3
dismiss_box
wait_for $SLOW grep -q 'PASSWORD:PASSWORD:' "$work/out" || fail "no second prompt"
printf 'wrong\n' >&3
dismiss_box

step "踢球模式"
mode 4
moving "kick"
sleep 3

step "武裝模式"
mode 5
moving "armed"
sleep 3

step "fire blink on and off"
keys f
sleep 3
keys f

step "飛行模式"
mode 6
moving "flight"
sleep 3

step "變身模式 into the vehicle, a refused mode, and back"
mode 7
moving "transformation"
sleep 8
mode 2
dismiss_box  # 請先變回機械人
mode 7
sleep 8

step "展示模式"
mode 1
sleep 2

step "drawing settings: wire frame, flat, no depth test, no light, texture modes"
menu_choose 2 1   # 機械人結構 > 框線模式
menu_choose 3 1   # 繪圖設定 > FLAT模式
menu_choose 3 3   # 景深測試(關)
menu_choose 4 1   # 光線設定 > 燈光關
for entry in 1 2 3 4; do
  menu_choose 5 "$entry"  # 貼圖設定 > REPLACE, DECAL, BLEND, 關閉貼圖
done
menu_choose 5 5   # 開啟貼圖模式
menu_choose 2 0   # 實體模式
mode 2
moving "walk in the new settings"
sleep 3

step "離開程式"
menu_choose 7
wait_for 300 ended || fail "mekaview still runs after 離開程式"
wait "$pid"
status=$?
pid=""
step "ended with status $status"
grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|suppressed:' "$work/valgrind.log"
case $status in
  1) echo "PASS: no memcheck errors in $((SECONDS - started)) s" ;;
  3) fail "memcheck found errors" ;;
  *) fail "exit status $status, want 1" ;;
esac
