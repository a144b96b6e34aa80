#!/usr/bin/env bash
# The Windows programs under Wine, driven through the X server with xdotool
# as the Linux end-to-end tests drive the Linux ones. Run on a private Xvfb
# server (tools/with-xvfb.sh; console_front under openbox,
# tools/with-openbox.sh):
#   wine_e2e.sh SCENARIO BIN_DIR WINEPREFIX
# BIN_DIR holds mekaview.exe, armview.exe, win_probe.exe and the textures;
# zip_folder packs the zip from the build folder above it.
set -u
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../support/x11_helpers.sh"
. "$here/../support/steps.sh"
. "$here/../support/wine_scratch.sh"

scenario=${1:?usage: wine_e2e.sh SCENARIO BIN_DIR WINEPREFIX}
bin=$(cd "${2:?}" && pwd)
# The prefix is made on first use, by whichever test comes first.
"$here/../../tools/windows/wine-prefix.sh" "${3:?}" || exit 1
export WINEPREFIX=$(cd "$3" && pwd) WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

wine_scratch wine
poll_seconds=0.2

on_fail() {
  import -window root "$work/../mekaview-wine-fail-$scenario.png" 2>/dev/null &&
    echo "screen at the failure: $work/../mekaview-wine-fail-$scenario.png" >&2
}

probe() { "$wine" "$bin/win_probe.exe" "$@" 2>/dev/null </dev/null; }

# Starts PROGRAM.exe of BIN_DIR in the scratch folder, beside copies of the
# textures; stdin from $STDIN (default /dev/null). With CONSOLE=1 it runs in
# a console window of its own (wineconsole), as from a shortcut.
start() {
  cp "$bin"/*.raw "$work/"
  if [ -n "${CONSOLE:-}" ]; then
    (cd "$work" && exec "$wine" wineconsole "$(winepath_of "$bin/$1")" </dev/null >"$work/out" 2>"$work/err") &
  else
    (cd "$work" && exec "$wine" "$bin/$1" <"${STDIN:-/dev/null}" >"$work/out" 2>"$work/err") &
  fi
  pid=$!
  wait_for 30 client_known || fail "no GLUT window appeared"
  read -r cx cy cw ch <<<"$client"
  wait_for 10 frame_drawn || fail "the window shows no picture"
  # Without a window manager nobody gives Wine's desktop the X keyboard
  # focus (an earlier run's desktop, gone, may have left it nowhere), and
  # the program's window takes the keyboard once it has been clicked; the
  # middle button means nothing to either program.
  xdotool search --name ' - Wine desktop$' windowfocus 2>/dev/null
  xdotool mousemove $((cx + cw - 20)) $((cy + ch - 20)) click 2
  sleep 0.3
}
client_known() { client=$(probe client) && [ -n "$client" ]; }
# The clear colour alone would be one colour; mekaview's robot adds many,
# armview's wireframe a few.
frame_drawn() {
  [ "$(import -window root -crop "${cw}x${ch}+${cx}+${cy}" -format '%k' info: 2>/dev/null)" -gt "${min_colours:-10}" ] 2>/dev/null
}
# A hash of the client area's pixels.
shot() { import -window root -crop "${cw}x${ch}+${cx}+${cy}" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
frames_change() { local a; a=$(shot); sleep 0.3; [ "$a" != "$(shot)" ]; }
# Colours in a rectangle of the client area (W H X Y), as a count.
colours_in() { import -window root -crop "${1}x${2}+$((cx + $3))+$((cy + $4))" -format '%k' info: 2>/dev/null; }

# The Windows path of a file on the Z: drive.
winepath_of() { echo "Z:${1//\//\\}"; }
# A hash of the pixels of a rectangle of the client area (W H X Y).
shot_of() { import -window root -crop "${1}x${2}+$((cx + $3))+$((cy + $4))" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
shot_of_is() { [ "$(shot_of "$1" "$2" "$3" "$4")" = "$5" ]; }
foreground_is() { [ "$(probe foreground)" = "$1" ]; }

box_text_is() { [ "$(probe box)" = "$1" ]; }
# The window the window manager stacks on top of the others has X class $1.
x_top_class_is() {
  xprop -id "$(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*[#,] //')" -notype WM_CLASS 2>/dev/null |
    grep -qi "\"$1\""
}
# The pelvis ball (button.raw) and the right shin (foot.raw) of the front
# view are black without their textures (mean grey 1 %; 49 % and 14 % with).
lit() {
  [ "$(import -window root -crop "$1x$2+$((cx + $3))+$((cy + $4))" +repage -colorspace gray \
         -format '%[fx:int(mean*100)]' info: 2>/dev/null)" -ge 5 ] 2>/dev/null
}
ended() { ! kill -0 "$pid" 2>/dev/null; }

# Right click in the front view; waits for the menu window, clicking once
# more if the first click was lost (under a window manager, a click that
# comes while it is still handing the window the focus may be).
open_menu() {
  before=$(visible_windows)
  xdotool mousemove $((cx + 300)) $((cy + 300)) click 3
  if ! wait_for 5 new_window_up; then
    xdotool click 3
    wait_for 10 new_window_up || fail "no pop-up menu after the right click"
  fi
  sleep 0.3
}
# One key to the open menu; waits until the menu shows it took it (a new
# highlight or submenu), as Wine may drop a key that comes while it is
# still drawing the last one.
menu_key() {
  local a
  a=$(shot)
  xdotool key "$1"
  if ! wait_for 2 shot_differs "$a"; then
    xdotool key "$1"  # once more, if Wine dropped the first
    wait_for 5 shot_differs "$a" || fail "the menu did not take the key $1"
  fi
  sleep 0.2
}
# Return on the highlighted entry; waits until the menu is gone from the
# window, pressing once more if Wine dropped the first.
menu_choose() {
  local a
  a=$(shot)
  xdotool key Return
  wait_for 3 shot_differs "$a" && return
  xdotool key Return
  wait_for 5 shot_differs "$a" || fail "the menu did not close on Return"
}
new_window_up() { [ -n "$(comm -13 <(echo "$before") <(visible_windows))" ]; }
# Keys go to the box once Wine has made it active, a moment after it shows.
dismiss_box() {
  sleep 0.5
  xdotool key Return
  wait_for 3 box_gone && return
  xdotool key Return  # once more, if Wine dropped the first
  wait_for 10 box_gone || fail "the box did not go away after Return"
}

# 五花八門 > 爽啦模式 from the menu; the box 請輸入密碼 dismissed.
choose_squat() {
  open_menu
  menu_key Down; menu_key Right; menu_key Down; menu_key Down
  menu_choose
  wait_for 10 box_up || fail "no box asking for the word"
  box_text_is "請輸入密碼" || fail "the box says '$(probe box)'"
  dismiss_box
}

help="按滑鼠右鍵啟動功能方塊
按↑↓←→wsad可移動機械人
按'p'鍵可移動左手手指
按'o'鍵可移動右手手指
按'f'鍵可開火"

case $scenario in
zip_folder)
  step "under an en-US code page, which cannot hold the folder's name"
  [ "$(probe acp)" = 1252 ] || fail "the ANSI code page is $(probe acp), not 1252"
  step "the zip unpacked into 我的 機械人 Robot and mekaview.exe started from another folder"
  "$here/../../tools/windows/pack-zip.sh" "$bin/.." "$work/mekaview.zip" >/dev/null || fail "pack-zip.sh failed"
  folder="$work/我的 機械人 Robot"
  mkdir -p "$folder" "$work/elsewhere"
  (cd "$folder" && unzip -q ../mekaview.zip) || fail "the zip does not unpack"
  program=$(winepath_of "$folder/mekaview-windows-x86_64/mekaview.exe")
  (cd "$work/elsewhere" && exec "$wine" "$program" </dev/null >"$work/out" 2>"$work/err") &
  pid=$!
  wait_for 30 client_known || fail "no GLUT window appeared"
  read -r cx cy cw ch <<<"$client"
  step "the textures are found in the program's folder"
  wait_for 10 lit 24 24 288 245 || fail "the pelvis ball is dark: no textures"
  lit 50 100 235 400 || fail "the shin is dark: no textures"
  grep '\.raw' "$work/err" && fail "the program did not find its textures"
  step "the title is the program's path, whole"
  [ "$(probe title)" = "$program" ] || fail "the title is '$(probe title)', not '$program'"
  step "and armview's too"
  kill "$pid"
  "$wineserver" -k 2>/dev/null
  wait "$pid" 2>/dev/null
  program=$(winepath_of "$folder/mekaview-windows-x86_64/armview.exe")
  (cd "$work/elsewhere" && exec "$wine" "$program" </dev/null >"$work/out" 2>"$work/err") &
  pid=$!
  wait_for 30 client_known || fail "no GLUT window appeared for armview"
  [ "$(probe title)" = "$program" ] || fail "armview's title is '$(probe title)', not '$program'"
  ;;
full_stdout)
  step "--help and --version into a full or closed standard output: status 1 and one line"
  # Wine hands the program a handle on /dev/full whose writes fail with
  # ERROR_DISK_FULL, and none at all for a closed descriptor.
  for program in mekaview armview; do
    for option in --help --version; do
      for stdout in full closed; do
        if [ "$stdout" = full ]; then
          "$wine" "$bin/$program.exe" "$option" </dev/null >/dev/full 2>"$work/err"
        else
          "$wine" "$bin/$program.exe" "$option" </dev/null >&- 2>"$work/err"
        fi
        status=$?
        what="$program $option, stdout $stdout"
        [ "$status" = 1 ] || fail "$what: status $status"
        [ "$(wc -l <"$work/err")" = 1 ] || fail "$what: stderr holds '$(cat "$work/err")'"
        grep -q "^$program: write error: " "$work/err" || fail "$what: the line is '$(cat "$work/err")'"
      done
    done
  done
  ;;
console_front)
  step "under openbox, each window an X window of its own (a prefix of the test's own)"
  wine_own_prefix
  CONSOLE=1 start mekaview.exe
  wait_for 5 frames_still || fail "the rest pose moves"
  step "at the prompt the console is the foreground window, on top of the program's for openbox"
  choose_squat
  wait_for 10 foreground_is WineConsoleClass || fail "the foreground window is a '$(probe foreground)'"
  wait_for 10 x_top_class_is conhost.exe ||
    fail "openbox stacks on top $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*[#,] //'), not the console"
  step "the word typed there starts the dance, and the window is in front again"
  # Wine 8 never asks the window manager to give a managed window the
  # keyboard: the console is in front, and the user clicks it to type.
  console=$(xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*[#,] //')
  xdotool windowactivate --sync "$console" 2>/dev/null || xdotool windowfocus "$console"
  xdotool type vimpo
  xdotool key Return
  wait_for 10 frames_change || fail "the dance did not start"
  wait_for 10 foreground_is FREEGLUT || fail "the foreground window is a '$(probe foreground)' after the word"
  wait_for 10 x_top_class_is mekaview.exe || fail "openbox does not stack the program's window on top again"
  ;;
rest_pose)
  step "mekaview.exe draws the rest pose in both views"
  start mekaview.exe
  [ "$cw" = 1200 ] && [ "$ch" = 600 ] || fail "client area ${cw}x${ch}, not 1200x600"
  # The robot stands in the middle of each 600 x 600 view, on the clear colour.
  front=$(colours_in 200 400 200 100)
  side=$(colours_in 200 400 750 100)
  corner=$(colours_in 60 60 0 0)
  [ "$front" -gt 50 ] || fail "the front view shows $front colours"
  [ "$side" -gt 50 ] || fail "the side view shows $side colours"
  [ "$corner" -le 2 ] || fail "the corner is not the clear colour alone ($corner colours)"
  wait_for 5 frames_still || fail "the rest pose moves"
  ;;
menu_walk)
  step "the keyboard in the menu starts the walk"
  start mekaview.exe
  wait_for 5 frames_still || fail "the rest pose moves"
  open_menu
  # The modes submenu, its second entry (走路模式).
  menu_key Down; menu_key Right; menu_key Down
  menu_choose
  wait_for 10 frames_change || fail "the walk did not start"
  ;;
help_box)
  step "a left click shows the help box"
  start mekaview.exe
  xdotool mousemove $((cx + 300)) $((cy + 300)) click 1
  wait_for 10 box_up || fail "no box titled 使用說明"
  box_text_is "$help" || fail "the box says '$(probe box)'"
  step "a click on the main window does nothing: the box stays up with the keyboard"
  xdotool mousemove $((cx + 1100)) $((cy + 550)) click 1
  sleep 0.5
  box_up || fail "the box went away"
  [ "$(windows_titled 使用說明 | wc -l)" = 1 ] || fail "a second box came up"
  step "the window's close button does nothing while the box is up"
  close_button() { xdotool mousemove $((2 * cx + cw - 14)) $((cy / 2)) click 1; }
  close_button
  sleep 1
  ! ended || fail "the program ended"
  box_up || fail "the box went away"
  step "Return closes the box"
  dismiss_box
  step "then the close button ends the program"
  close_button
  wait_for 10 ended || fail "the program did not end"
  pid=""
  ;;
right_word)
  step "the right word on a pipe starts the squat dance"
  printf 'vimpo\n' >"$work/in"
  STDIN=$work/in start mekaview.exe
  wait_for 5 frames_still || fail "the rest pose moves"
  choose_squat
  wait_for 10 frames_change || fail "the dance did not start"
  [ "$(cat "$work/out")" = "PASSWORD:" ] || fail "stdout holds '$(cat "$work/out")'"
  ;;
console_word | console_close)
  step "in a console window of its own, up to the prompt"
  CONSOLE=1 start mekaview.exe
  wait_for 5 frames_still || fail "the rest pose moves"
  # The right half of the window: the box comes up over it, the console
  # (at the top left) does not.
  right=$(shot_of 500 600 700 0)
  choose_squat
  if [ "$scenario" = console_close ]; then
    step "the window's close button ends the program while the prompt waits"
    sleep 1
    xdotool mousemove $((2 * cx + cw - 14)) $((cy / 2)) click 1
    wait_for 10 ended || fail "the program did not end"
    pid=""
    echo "passed: $scenario"
    exit 0
  fi
  step "the console is the foreground window while the prompt waits"
  wait_for 10 foreground_is WineConsoleClass || fail "the foreground window is a '$(probe foreground)'"
  step "the window is repainted meanwhile: where the box was it shows the robot again"
  wait_for 10 shot_of_is 500 600 700 0 "$right" || fail "the right half of the window is not as before the box"
  step "the word typed in the console starts the dance, and the window gets the focus back"
  xdotool type vimpo
  xdotool key Return
  wait_for 10 frames_change || fail "the dance did not start"
  wait_for 10 foreground_is FREEGLUT || fail "the foreground window is a '$(probe foreground)' after the word"
  ;;
wrong_word)
  step "a wrong word shows 錯誤密碼"
  printf 'vampo\n' >"$work/in"
  STDIN=$work/in start mekaview.exe
  open_menu
  menu_key Down; menu_key Right; menu_key Down; menu_key Down
  menu_choose
  wait_for 10 box_up || fail "no box asking for the word"
  dismiss_box
  wait_for 10 box_up || fail "no box after the wrong word"
  box_text_is "錯誤密碼" || fail "the box says '$(probe box)'"
  dismiss_box
  wait_for 5 frames_still || fail "something moves after the wrong word"
  ;;
exit)
  step "離開程式 ends the program with status 1"
  start mekaview.exe
  open_menu
  menu_key Up  # the last entry of the main menu
  xdotool key Return
  wait_for 3 ended || xdotool key Return  # once more, if Wine dropped the first
  wait_for 10 ended || fail "the program did not end"
  wait "$pid"
  status=$?
  pid=""
  [ "$status" = 1 ] || fail "exit status $status"
  ;;
armview)
  step "armview.exe: r swings the gun down"
  min_colours=2 start armview.exe
  [ "$cw" = 600 ] && [ "$ch" = 600 ] || fail "client area ${cw}x${ch}, not 600x600"
  folded=$(shot)
  for _ in $(seq 90); do xdotool key r; done
  wait_for 10 shot_differs "$folded" || fail "the picture did not change after r"
  half=$(shot)
  xdotool key R
  sleep 0.5
  [ "$(shot)" = "$half" ] || fail "R (upper case) changed the picture"
  ;;
*)
  echo "wine_e2e: no scenario $scenario" >&2
  exit 2
  ;;
esac
echo "passed: $scenario"
