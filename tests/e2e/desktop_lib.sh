# Steps shared by the tests that run mekaview under a window manager or in
# a Wayland session, where its window does not sit at the corner of the
# screen and the root window may show nothing: pictures are taken of the
# window itself. Source it with the binary's path in $1, as e2e_lib.sh.

. "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# The pixels of the mekaview window as the X server shows it (whatever lies
# over it included, as there is no compositor on these servers), read with
# xwd: ImageMagick's import grabs the whole X server while it reads (and
# rings the bell), and on Xwayland such a grab while mutter was taking the
# window on has been seen to hang import for good.
window_pixels() { xwd -silent -id "$main" 2>/dev/null | convert xwd:- "$@" 2>/dev/null; }
shot() {
  [ -n "$main" ] || { echo none; return; }
  window_pixels rgb:- | md5sum | cut -d' ' -f1
}
frame_drawn() {
  [ -n "$main" ] && [ "$(window_pixels -format '%k' info:)" -gt 10 ] 2>/dev/null
}
# The window manager has given the main window the keyboard focus.
main_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }

# As e2e_lib.sh's, but a window manager sees the window come, go (mekaview
# withdraws it to give it its class) and come back: it is looked up until
# it is there and shows the robot.
start_app() {
  (cd "$work" && exec "$APP" <"${STDIN:-/dev/null}" >"$work/out" 2>"$work/err") &
  pid=$!
  main=""
  wait_for 30 main_drawn || fail "no mekaview window showing the robot"
}
main_drawn() { main=$(main_window); frame_drawn; }

# The windows the window manager manages, as decimal ids; all visible
# windows where none does. Under a window manager the visible windows are
# mostly frame parts, and asking each its name takes seconds.
client_windows() {
  local list id
  list=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep '#') || { visible_windows; return; }
  for id in $(sed 's/^.*# //; s/,/ /g' <<<"$list"); do
    printf '%d\n' "$id"
  done
}
windows_titled() {
  local w
  for w in $(client_windows); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w"
  done
}

# geometry WINDOW: sets X, Y (on the root), WIDTH, HEIGHT of the window.
geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# Clicks button $1 at ($2, $3) inside the main window.
click_main() {
  geometry "$main" || fail "the main window has no geometry"
  xdotool mousemove $((X + $2)) $((Y + $3)) click "$1"
}

# The box titled 使用說明 that is up (the first, if more).
box_window() { windows_titled 使用說明 | head -n 1; }
box_count() { windows_titled 使用說明 | wc -l; }

# The window manager's stacking order, bottom first, as decimal ids.
stacking() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^.*# //; s/,/ /g'); do
    printf '%d\n' "$id"
  done
}
# Whether window $1 lies above window $2 in that order, or in the order
# function $3 prints (bottom first, decimal ids) when given.
above() {
  local order
  order=$("${3:-stacking}")
  [ "$(grep -nx "$1" <<<"$order" | cut -d: -f1)" -gt "$(grep -nx "$2" <<<"$order" | cut -d: -f1)" ] 2>/dev/null
}

# For $1 seconds no box comes up.
no_box_for() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    box_up && return 1
    sleep 0.1
  done
  return 0
}

# The keyboard walk of menu_walk_e2e.sh: 五花八門 > 走路模式.
choose_walk() { keys_to_walk_entry; }
