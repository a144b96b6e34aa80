#!/usr/bin/env bash
# mekaview under a real window manager (tools/with-openbox.sh), one case a
# run: window_manager_e2e.sh path/to/mekaview CASE [path/to/armview]
#   menu_walk  the walk goes on while the right-button menu is open
#   box_click  a click on the main window while the help box is up neither
#              raises the window over the box nor opens a second box later
#   box_move   the box moved over the window and away leaves no ghost
#   maximise   a maximise request leaves the window at 1200 x 600; it
#              carries WM_CLASS mekaview, Mekaview, and openbox saw it, and
#              the project's icon (_NET_WM_ICON)
#   close      a close request while a box is up ends the program
#   prompt     while PASSWORD: waits on a terminal the window is repainted
#              as it was (no copy of the box), the walk does not advance,
#              keys are dropped, and a close request ends the program with
#              the terminal's settings as they were
#   armview    armview carries WM_CLASS armview, Armview (openbox saw it)
#              and the project's icon, can be maximised (it reshapes with
#              its window), and ends with status 0 when another client
#              destroys its window
#   minimise   the walk minimised (WM_STATE Iconic) uses less than a tenth
#              of a core, and restored it is still walking
#   destroy_rest, destroy_walk, destroy_prompt
#              the window destroyed by another client (xdotool windowclose,
#              XDestroyWindow) at rest, during the walk and while PASSWORD:
#              waits on a terminal ends the program within 5 s with status
#              0, as a close does, the terminal's settings as they were
#   title      run from a folder named 機械人, both programs' windows carry
#              their path as _NET_WM_NAME (UTF8_STRING) and as a WM_NAME in
#              compound text that reads back the same, and openbox shows
#              it; from a folder whose name is Latin-1, not UTF-8, the same
#              with U+FFFD for the byte that is not UTF-8
. "$(dirname "$0")/desktop_lib.sh"
case=${2:?usage: $0 path/to/mekaview CASE [path/to/armview]}

# WM_CLASS $2 and $3 on window $1, as the window itself says and as
# openbox took it when it took the window on (_OB_APP_NAME, _OB_APP_CLASS):
# a class set after that is not seen.
wm_class_is() {
  [ "$(xprop -id "$1" WM_CLASS 2>/dev/null)" = "WM_CLASS(STRING) = \"$2\", \"$3\"" ] &&
    [ "$(xprop -id "$1" _OB_APP_NAME 2>/dev/null)" = "_OB_APP_NAME(UTF8_STRING) = \"$2\"" ] &&
    [ "$(xprop -id "$1" _OB_APP_CLASS 2>/dev/null)" = "_OB_APP_CLASS(UTF8_STRING) = \"$3\"" ]
}

# The icon of the project's images (data/icons/mekaview-SIZE.png) as
# _NET_WM_ICON lays it out, one number a line: for each size the programs
# carry, width, height and the pixels from the top row as 0xAARRGGBB.
project_icon() {
  local size
  for size in 16 32 48 64; do
    printf '%d\n%d\n' "$size" "$size"
    convert "$icons/mekaview-$size.png" -depth 8 rgba:- | od -An -v -tu1 -w4 |
      awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }'
  done
}
icons=$(cd "$(dirname "$0")/../../data/icons" && pwd)
# The same of window $1, as the window carries it.
window_icon() {
  xprop -id "$1" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON 2>/dev/null |
    sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ' | tr ',' '\n'
}
icon_is_ours() {
  local held
  [ "$(window_icon "$1")" = "$(project_icon)" ] && return 0
  held=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  fail "window $1 does not carry the pixels of data/icons/mekaview-{16,32,48,64}.png;" \
    "its _NET_WM_ICON holds: ${held:-nothing}"
}

maximise() { wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz; }

# Opens the help box with a left click on the left view.
open_box() {
  click_main 1 300 300
  wait_for 20 box_up || fail "no box titled 使用說明 after the left click"
  box=$(box_window)
  sleep 0.3
}

case_menu_walk() {
  step "右鍵選單 > 五花八門 > 走路模式 starts the walk"
  geometry "$main"
  open_menu $((X + 300)) $((Y + 300))
  choose_walk
  wait_for 10 menu_closed || fail "the menu did not close after Return"
  wait_for 10 frames_change || fail "the robot does not walk"

  step "the robot goes on walking while the menu is open"
  open_menu $((X + 300)) $((Y + 300))
  frames_change || fail "the window stands still while the menu is open"
  frames_change || fail "the window stopped changing while the menu is open"

  step "Escape closes the menu; the walk goes on"
  xdotool key Escape
  wait_for 10 menu_closed || fail "the menu did not close on Escape"
  frames_change || fail "the walk stopped after the menu closed"
}

case_box_click() {
  step "the help box comes up above the main window"
  open_box
  above "$box" "$main" || fail "the box is below the main window: stacking $(stacking | tr '\n' ' ')"

  step "a left click on the main window, where the box does not cover it"
  geometry "$main"
  local clickX=$((X + 300)) clickY=$((Y + 300))
  geometry "$box"
  [ "$clickX" -lt "$X" ] || [ "$clickX" -ge $((X + WIDTH)) ] || [ "$clickY" -lt "$Y" ] ||
    [ "$clickY" -ge $((Y + HEIGHT)) ] || fail "the box covers ($clickX, $clickY): the click would hit it"
  click_main 1 300 300
  sleep 1
  [ "$(box_count)" -eq 1 ] || fail "$(box_count) boxes are up after the click"
  above "$box" "$main" || fail "the click put the main window above the box: stacking $(stacking | tr '\n' ' ')"

  step "the box dismissed, the click is not played back: no second box"
  dismiss_box
  no_box_for 2 || fail "a second box came up after the first was dismissed"
  alive || fail "mekaview ended"
}

case_box_move() {
  step "the window stands still in the rest pose"
  frames_still || fail "the window changes before anything was chosen"
  rest=$(shot)

  step "the help box moved over the main window"
  open_box
  geometry "$main"
  local mainX=$X mainY=$Y
  wmctrl -i -r "$box" -e "0,$((mainX + 100)),$((mainY + 100)),-1,-1"
  box_at() { geometry "$box" && [ "$X" -lt $((mainX + 300)) ] && [ "$Y" -lt $((mainY + 300)) ]; }
  wait_for 5 box_at || fail "the box did not move over the window"
  sleep 0.5

  step "the box moved away: the window shows what it showed before"
  wmctrl -i -r "$box" -e "0,1300,900,-1,-1"
  box_away() { geometry "$box" && [ "$Y" -gt $((mainY + 600)) ]; }
  wait_for 5 box_away || fail "the box did not move away"
  wait_for 5 shot_is "$rest" || {
    import -window "$main" "$work/ghost.png" 2>/dev/null
    fail "the window's pixels differ from before the box (left with a copy of it?)"
  }
  dismiss_box
  wait_for 5 shot_is "$rest" || fail "the window's pixels differ after the box was dismissed"
}

case_maximise() {
  step "the window carries WM_CLASS mekaview, Mekaview"
  wm_class_is "$main" mekaview Mekaview || fail "$(xprop -id "$main" WM_CLASS _OB_APP_NAME _OB_APP_CLASS)"

  step "the window carries the project's icon"
  icon_is_ours "$main"

  step "a maximise request leaves it at 1200 x 600"
  maximise "$main"
  sleep 1
  geometry "$main"
  [ "$WIDTH" -eq 1200 ] && [ "$HEIGHT" -eq 600 ] || fail "the window is ${WIDTH} x ${HEIGHT} after maximise"
  frame_drawn || fail "the window shows no robot after maximise"
}

case_close() {
  step "a close request from the window manager while the help box is up"
  open_box
  wmctrl -i -c "$main"
  wait_exit 10 || fail "mekaview still runs 10 s after the close request"
  echo "-- ended with status $status"
}

# Starts mekaview on a terminal of its own (script), its input a FIFO
# written here on descriptor 3. stty -g before and after it, into
# tty.before and tty.after: the terminal's settings as the shell sees them;
# its exit status into status.
start_on_terminal() {
  mkfifo "$work/in"
  exec 3<>"$work/in"
  (cd "$work" && exec script -qfec "stty -g >'$work/tty.before'; '$APP' 2>'$work/err'; echo \$? >'$work/status'; stty -g >'$work/tty.after'" /dev/null \
    <"$work/in" >"$work/out") &
  pid=$!
  main=""
  wait_for 30 main_drawn || fail "no mekaview window showing the robot"
}

# After mekaview's end: the shell after it ran and found the terminal as
# it was before.
terminal_as_it_was() {
  [ -s "$work/tty.after" ] || fail "the shell after mekaview did not run"
  [ "$(cat "$work/tty.after")" = "$(cat "$work/tty.before")" ] ||
    fail "the terminal was left at $(cat "$work/tty.after"), found at $(cat "$work/tty.before")"
}

case_prompt() {
  step "start mekaview on a terminal of its own (script), its input a FIFO written here"
  start_on_terminal
  frames_still || fail "the window changes before anything was chosen"
  rest=$(shot)

  step "爽啦模式: the box, then the prompt"
  squat_prompt
  step "at the prompt the window shows what it showed before the box"
  wait_for 5 shot_is "$rest" || {
    import -window "$main" "$work/../prompt-ghost.png" 2>/dev/null
    fail "the window's pixels differ from before the box (a copy of it left?)"
  }
  step "keys to the window while the prompt waits change nothing, then or after"
  xdotool windowfocus "$main" 2>/dev/null
  sleep 0.3
  xdotool key d d d d d
  frames_still && shot_is "$rest" || fail "a key changed the window while the prompt waits"
  printf 'wrong\n' >&3
  wait_for 10 box_up || fail "no box 錯誤密碼 after a wrong word"
  dismiss_box
  wait_for 5 shot_is "$rest" || fail "the keys were carried out after the prompt"
  frames_still || fail "something moves after the wrong word"

  step "the walk stands still while the prompt waits"
  open_menu $((X + 300)) $((Y + 300))
  choose_walk
  wait_for 10 menu_closed || fail "the menu did not close after Return"
  wait_for 10 frames_change || fail "the robot does not walk"
  squat_prompt
  frames_still || fail "the walk goes on at the prompt"

  step "a close request while the prompt waits ends the program, the terminal as it was"
  wmctrl -i -c "$main"
  wait_exit 10 || fail "mekaview still runs 10 s after the close request"
  terminal_as_it_was
  grep -q wrong "$work/out" && fail "the word was echoed: $(cat "$work/out")"
  exec 3>&-
}

# 五花八門 > 爽啦模式, the box 請輸入密碼 dismissed, until PASSWORD: shows.
squat_prompt() {
  local prompts
  prompts=$(grep -o PASSWORD: "$work/out" | wc -l)
  geometry "$main"
  open_menu $((X + 300)) $((Y + 300))
  keys_to_squat_entry
  wait_for 10 box_up || fail "no box 請輸入密碼"
  dismiss_box
  more_prompts() { [ "$(grep -o PASSWORD: "$work/out" | wc -l)" -gt "$prompts" ]; }
  wait_for 10 more_prompts || fail "no prompt PASSWORD: on the terminal: $(cat "$work/out")"
}

case_armview() {
  app=${3:?the armview case needs path/to/armview}
  step "start armview"
  (cd "$work" && exec "$app" </dev/null >/dev/null 2>"$work/err") &
  pid=$!
  main=""
  main_found() { main=$(main_window); [ -n "$main" ]; }
  wait_for 30 main_found || fail "no armview window"

  step "armview carries WM_CLASS armview, Armview"
  wait_for 5 wm_class_is "$main" armview Armview || fail "$(xprop -id "$main" WM_CLASS _OB_APP_NAME _OB_APP_CLASS)"

  step "armview carries the project's icon"
  icon_is_ours "$main"

  step "armview can be maximised"
  maximise "$main"
  grown() { geometry "$main" && [ "$WIDTH" -gt 600 ] && [ "$HEIGHT" -gt 600 ]; }
  wait_for 5 grown || fail "armview is ${WIDTH} x ${HEIGHT} after maximise"

  step "armview's window destroyed by another client ends it with status 0"
  xdotool windowclose "$main" || fail "xdotool could not destroy the window"
  wait_exit 5 || fail "armview still runs 5 s after its window was destroyed"
  [ "$status" -eq 0 ] || fail "exit status $status, want 0"
  [ -s "$work/err" ] && fail "armview wrote: $(cat "$work/err")"
}

# Starts the walk from the GTK menu and waits until the robot moves.
start_walk() {
  geometry "$main"
  open_menu $((X + 300)) $((Y + 300))
  choose_walk
  wait_for 10 menu_closed || fail "the menu did not close after Return"
  wait_for 10 frames_change || fail "the robot does not walk"
}

# The CPU time the program has used, in clock ticks (user and system; the
# fields after the command's name in /proc/PID/stat).
cpu_ticks() { sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }

iconic() { xprop -id "$main" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }

case_minimise() {
  step "the walk"
  start_walk

  step "the window minimised: openbox says Iconic"
  xdotool windowminimize "$main"
  wait_for 10 iconic || fail "the window is not iconic: $(xprop -id "$main" WM_STATE)"
  sleep 0.5

  step "minimised, the walk uses less than 0.3 s of CPU in 3 s"
  local hz before after
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks)
  sleep 3
  after=$(cpu_ticks)
  echo "-- $((after - before)) ticks of 1/$hz s in 3 s"
  [ $((after - before)) -lt $((3 * hz / 10)) ] ||
    fail "$((after - before)) ticks of 1/$hz s of CPU in 3 s, minimised"
  alive || fail "mekaview ended while minimised"

  step "restored, it is still walking"
  wmctrl -i -a "$main"
  wait_for 10 eval '! iconic' || fail "the window did not come back: $(xprop -id "$main" WM_STATE)"
  wait_for 10 frame_drawn || fail "the window shows no robot after it came back"
  frames_change || fail "the robot stands still after the window came back"
  frames_change || fail "the robot stopped after the window came back"
}

# The window destroyed as xdotool windowclose does, by XDestroyWindow from
# another client: the program ends with status 0, as a close does, and
# says nothing of X errors.
destroyed_ends_program() {
  xdotool windowclose "$main" || fail "xdotool could not destroy the window"
  wait_exit 5 || fail "mekaview still runs 5 s after its window was destroyed"
  echo "-- ended with status $status"
  [ "$status" -eq 0 ] || fail "exit status $status, want 0"
  no_unexpected_stderr
}

case_destroy_rest() {
  step "the window destroyed by another client at rest"
  destroyed_ends_program
}

case_destroy_prompt() {
  step "start mekaview on a terminal of its own (script)"
  start_on_terminal
  step "爽啦模式: the box, then the prompt"
  squat_prompt
  step "the window destroyed by another client while the prompt waits"
  xdotool windowclose "$main" || fail "xdotool could not destroy the window"
  wait_exit 5 || fail "mekaview still runs 5 s after its window was destroyed"
  [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/status"), want 0"
  step "the terminal as it was"
  terminal_as_it_was
  exec 3>&-
}

case_destroy_walk() {
  step "the walk"
  start_walk
  step "the window destroyed by another client during the walk"
  destroyed_ends_program
}

# The folders the title case runs the programs from: the folder's name as
# bytes, the type WM_NAME is to have, and the name as the title shows it
# (UTF-8). A byte that is not UTF-8 shows as U+FFFD.
title_folders=(
  "機械人|COMPOUND_TEXT|機械人"
  $'caf\xe9|COMPOUND_TEXT|caf�'
)

case_title() {
  local armview=${3:?the title case needs path/to/armview} row bytes type shown name want
  for row in "${title_folders[@]}"; do
    IFS='|' read -r bytes type shown <<<"$row"
    step "mekaview, its module and armview copied into a folder named $shown"
    mkdir "$work/$bytes"
    cp "$APP" "$(dirname "$APP")/mekaview-gtk.so" "$armview" "$work/$bytes/" || fail "cannot copy the programs"
    for name in mekaview armview; do
      want=$work/$shown/$name
      step "$name started from $shown"
      (cd "$work" && exec "$work/$bytes/$name" </dev/null >"$work/out" 2>"$work/err") &
      pid=$!
      main=""
      found() { main=$(xdotool search --classname "^$name\$" 2>/dev/null | head -n 1); [ -n "$main" ]; }
      wait_for 30 found || fail "no window of class $name"
      step "$name's window carries its path as _NET_WM_NAME and WM_NAME"
      title() { xprop -id "$main" "$1" 2>/dev/null; }
      wait_for 5 eval '[ "$(title _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$want\"" ]' ||
        fail "want _NET_WM_NAME(UTF8_STRING) = \"$want\", got: $(title _NET_WM_NAME)"
      [ "$(title WM_NAME)" = "WM_NAME($type) = \"$want\"" ] ||
        fail "want WM_NAME($type) = \"$want\", got: $(title WM_NAME)"
      step "openbox shows the name"
      wait_for 5 eval '[ "$(title _OB_APP_TITLE)" = "_OB_APP_TITLE(UTF8_STRING) = \"$want\"" ]' ||
        fail "openbox shows $(title _OB_APP_TITLE)"
      kill "$pid"
      wait "$pid" 2>/dev/null
      pid=""
    done
  done
}

type "case_$case" >/dev/null 2>&1 || fail "no case named $case"
if [ "$case" != armview ] && [ "$case" != prompt ] && [ "$case" != destroy_prompt ] &&
  [ "$case" != title ]; then
  step "start mekaview"
  start_app
fi
"case_$case" "$@"
case $case in
  armview | close | prompt | destroy_* | title) ;;
  *) alive || fail "the program ended" ;;
esac
echo "PASS"
