#!/usr/bin/env bash
# The boxes and the password dialog on the desktops people use: run under
# tools/with-window-manager.sh (openbox, mutter, kwin, xfwm4, none) or
# tools/with-mutter-wayland.sh (GNOME's Wayland session, through Xwayland).
#   desktops_e2e.sh path/to/mekaview [CASE]
# Without CASE every case of the table runs, each in a run of this script
# with a mekaview of its own, and a line per case says how it went. Input
# goes where a person's would: through the compositor ($OUTER_DISPLAY)
# under Wayland, to the X server otherwise. Nothing here gives a box the
# keyboard: it must take it itself, as the window manager allows it.
cases=(
  "help_after_keys|the left-click box, after keys typed on the window, takes Return"
  "about|相關資訊 from the menu takes Return"
  "password|the box and the dialog take their keys; the dialog's picture after abcde and after vimpo is the same; a click on the window brings the dialog back in front"
  "unrelated|the box is not kept above an unrelated window (xclock)"
  "click_back|after a click on the main window the box is in front of it and takes Return"
  "minimise_back|after the window is minimised and restored the box is in front of it and takes Return"
)

. "$(dirname "$0")/desktop_lib.sh"

if [ -z "${2:-}" ]; then
  failed=0
  for row in "${cases[@]}"; do
    name=${row%%|*}
    if bash "$0" "$APP" "$name" >"$work/$name.log" 2>&1; then
      result=pass
    else
      result=FAIL failed=1
      sed 's/^/    /' "$work/$name.log"
    fi
    printf '| %-14s | %-4s | %s\n' "$name" "$result" "${row#*|}"
  done
  [ $failed -eq 0 ] || fail "a case of the table failed"
  echo "PASS"
  exit 0
fi
case=$2

# ---- input, as a person's ----

as_person() { DISPLAY=${OUTER_DISPLAY:-$DISPLAY} "$@"; }
press() { as_person xdotool key "$@"; }
pointer_at() { [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1,2)" = "x:$1 y:$2" ]; }
# Clicks button $3 at ($1, $2) of the screen once the X server the program
# is on has the pointer there (through mutter, a click it gets before it
# has seen the move goes to what was under the pointer before).
# Through mutter a move inside the window the pointer is over may not reach
# Xwayland: the pointer then goes out to a bare corner of the screen first.
click_at() {
  local try
  for try in 1 2 3; do
    as_person xdotool mousemove "$1" "$2"
    wait_for 3 pointer_at "$1" "$2" && break
    as_person xdotool mousemove 1590 1190
    sleep 0.3
  done
  pointer_at "$1" "$2" || fail "the pointer did not reach ($1, $2): $(xdotool getmouselocation 2>&1); outer: $(as_person xdotool getmouselocation 2>&1)"
  as_person xdotool click "$3"
}
click_main() {
  geometry "$main" || fail "the main window has no geometry"
  click_at $((X + $2)) $((Y + $3)) "$1"
}

# ---- what the desktop shows ----

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# The top-level windows, bottom first: as the window manager stacks its
# clients, or as the X server stacks them where none does.
stack() {
  local id
  if wm_running; then
    stacking
  else
    for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | tac); do
      printf '%d\n' "$id"
    done
  fi
}
on_top_of() { above "$1" "$2" stack; }
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

titled() { windows_titled "$1" | head -n 1; }
# A box (使用說明) comes up, in front of the main window, and gets the
# keyboard by itself; Return dismisses it.
box_takes_return() {
  wait_for 20 box_up || fail "no box titled 使用說明"
  box=$(box_window)
  answers_return "$box" box_gone "the box"
}
# Window $1 is in front of the main window and has the keyboard; Return
# ends it ($2 says when).
answers_return() {
  wait_for 10 on_top_of "$1" "$main" || fail "$3 is not in front of the main window: stacking $(stack | tr '\n' ' ')"
  wait_for 10 has_keyboard "$1" ||
    fail "$3 did not get the keyboard: $(xdotool getwindowfocus 2>/dev/null) has it; $(xprop -id "$1" _NET_WM_STATE)"
  press Return
  wait_for 10 "$2" || fail "$3 did not go away after Return"
}
open_box() {
  click_main 1 300 300
  wait_for 20 box_up || fail "no box titled 使用說明 after the left click"
  box=$(box_window)
  wait_for 10 has_keyboard "$box" || fail "the box did not get the keyboard"
}
# The right-click menu, with the keyboard: $@ are the keys after it opened.
menu_keys() {
  before=$(visible_windows)
  click_main 3 300 300
  wait_for 20 new_window_up || fail "no pop-up menu after the right click"
  sleep 0.3
  local key
  for key in "$@"; do
    press "$key"
    sleep 0.2
  done
}
# The window has the keyboard (given by the window manager, or, with none,
# by the pointer over it).
main_takes_keys() {
  geometry "$main"
  as_person xdotool mousemove $((X + 600)) $((Y + 500))
  wm_running || return 0
  wait_for 20 main_focused || fail "the main window did not get the keyboard"
}

case_help_after_keys() {
  main_takes_keys
  click_main 1 300 300
  box_takes_return
  step "keys typed on the window, then another left click"
  wait_for 20 main_focused || wm_running || true
  press a a a
  sleep 0.3
  click_main 1 300 300
  box_takes_return
}

case_about() {
  main_takes_keys
  menu_keys Down Down Down Down Down Down Return
  box_takes_return
}

dialog() { titled 請輸入密碼; }
dialog_up() { [ -n "$(dialog)" ]; }
dialog_gone() { ! dialog_up; }
dialog_shot() { xwd -silent -id "$1" 2>/dev/null | convert xwd:- rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

case_password() {
  main_takes_keys
  menu_keys Down Right Down Down Return
  step "the box 請輸入密碼"
  box_takes_return
  step "the dialog takes the keys; what is typed is not shown"
  wait_for 20 dialog_up || fail "no dialog titled 請輸入密碼"
  local d shown1 shown2
  d=$(dialog)
  wait_for 10 on_top_of "$d" "$main" || fail "the dialog is not in front of the main window"
  wait_for 10 has_keyboard "$d" || fail "the dialog did not get the keyboard"
  as_person xdotool type abcde
  sleep 0.5
  shown1=$(dialog_shot "$d")
  press BackSpace BackSpace BackSpace BackSpace BackSpace
  as_person xdotool type vimpo
  sleep 0.5
  shown2=$(dialog_shot "$d")
  [ "$shown1" = "$shown2" ] || fail "the dialog looks different after abcde and after vimpo: the word shows"
  step "a click on the main window brings the dialog back in front, with the keyboard"
  click_main 1 300 300
  answers_return "$d" dialog_gone "the dialog"
  wait_for 10 frames_change || fail "the dance did not start after vimpo"
  box_up && fail "a box came up after the right word"
  return 0
}

case_unrelated() {
  step "xclock, another program"
  xclock -geometry 150x150+1400+40 >/dev/null 2>&1 &
  clock_pid=$!
  clock_up() { clock=$(xdotool search --classname '^xclock$' 2>/dev/null | head -n 1); [ -n "$clock" ]; }
  wait_for 20 clock_up || fail "no xclock window"
  sleep 1
  main_takes_keys
  open_box
  step "xclock clicked: it comes above the box"
  geometry "$clock"
  if wm_running; then
    click_at $((X + 75)) $((Y + 75)) 1
  else
    xdotool windowraise "$clock"
  fi
  wait_for 10 on_top_of "$clock" "$box" || fail "the box stays above xclock: stacking $(stack | tr '\n' ' ')"
  kill "$clock_pid"
  wait "$clock_pid" 2>/dev/null
}

case_click_back() {
  main_takes_keys
  open_box
  step "a click on the main window, beside the box"
  click_main 1 300 300
  answers_return "$box" box_gone "the box"
  no_box_for 1 || fail "a second box came up"
}

iconic() {
  if wm_running; then
    xprop -id "$main" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'
  else
    xwininfo -id "$main" 2>/dev/null | grep -q 'Map State: IsUnMapped'
  fi
}

case_minimise_back() {
  main_takes_keys
  open_box
  step "the main window minimised and restored"
  # With no window manager nothing minimises: the window is unmapped and
  # mapped again, as one would.
  if wm_running; then xdotool windowminimize "$main"; else xdotool windowunmap "$main"; fi
  wait_for 10 iconic || fail "the window did not go: $(xprop -id "$main" WM_STATE)"
  sleep 0.5
  if wm_running; then wmctrl -i -a "$main"; else xdotool windowmap "$main"; fi
  wait_for 10 eval '! iconic' || fail "the window did not come back"
  answers_return "$box" box_gone "the box"
}

type "case_$case" >/dev/null 2>&1 || fail "no case named $case"
# The entry's cursor would blink between two pictures of the dialog.
mkdir -p "$work/config/gtk-3.0"
printf '[Settings]\ngtk-cursor-blink=false\n' >"$work/config/gtk-3.0/settings.ini"
export XDG_CONFIG_HOME=$work/config
step "start mekaview"
start_app
step "$case"
"case_$case"
alive || fail "mekaview ended"
echo "PASS"
