#!/usr/bin/env bash
# Drives the real armview program through the X server: finds its window,
# presses keys with xdotool and compares screenshots of the window.
# Usage (on a display of its own): tools/with-xvfb.sh armview_e2e.sh path/to/armview
set -u

armview=${1:?usage: armview_e2e.sh path/to/armview}
fail() { echo "armview_e2e: FAIL: $*" >&2; exit 1; }
[ -x "$armview" ] || fail "no program at $armview"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY; run under tools/with-xvfb.sh"
for tool in xdotool import xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool not found; run tools/install-deps.sh"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/armview_e2e.XXXXXX")
pid=""
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$armview" >"$work/out.log" 2>&1 </dev/null &
pid=$!

win=$(timeout 15 xdotool search --sync --onlyvisible --pid "$pid" --name armview 2>/dev/null | head -n 1)
[ -n "$win" ] || { cat "$work/out.log" >&2; fail "no armview window appeared within 15 s"; }
alive() { kill -0 "$pid" 2>/dev/null || fail "armview exited: $(cat "$work/out.log")"; }

# The window as main opens it: 600 x 600 at (100, 100), titled with argv[0].
info=$(xwininfo -id "$win")
width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
[ "$width" = 600 ] && [ "$height" = 600 ] || fail "window is ${width}x${height}, not 600x600"
[ "$x" = 100 ] && [ "$y" = 100 ] || fail "window is at ($x, $y), not (100, 100)"
title=$(xdotool getwindowname "$win")
[ "$title" = "$armview" ] || fail "window title is '$title', not the program path '$armview'"

# With no window manager the keyboard focus has to be given by hand.
timeout 5 xdotool windowfocus --sync "$win" || fail "could not focus the armview window"

# Each screenshot goes to a new file (shot runs in a subshell, so no counter).
shot() {
  local file
  file=$(mktemp "$work/shot.XXXXXX")
  timeout 10 import -window "$win" -depth 8 "rgb:$file" 2>"$work/import.log" ||
    fail "screenshot failed: $(cat "$work/import.log")"
  echo "$file"
}
same() { cmp -s "$1" "$2"; }
# Differing pixels between two raw RGB screenshots.
changed() { cmp -l "$1" "$2" | awk '{print int(($1 - 1) / 3)}' | uniq | wc -l; }
# Takes screenshots until two in a row agree, and prints that one.
settled() {
  local prev cur
  prev=$(shot) || exit 1
  for _ in $(seq 50); do
    sleep 0.1
    cur=$(shot) || exit 1
    if same "$prev" "$cur"; then echo "$cur"; return 0; fi
    prev=$cur
  done
  fail "the picture never settled"
}
# Waits until the picture differs from $1, and prints the settled new one.
until_changed() {
  local cur
  for _ in $(seq 100); do
    cur=$(shot) || exit 1
    if ! same "$1" "$cur"; then settled; return; fi
    sleep 0.1
  done
  return 1
}
key() { xdotool key --clearmodifiers --delay 5 "$@" || fail "xdotool key $* failed"; }
black_and_lines() {  # the window holds black plus white and red only
  local colours
  colours=$(convert -size 600x600 -depth 8 "rgb:$1" -unique-colors txt:- | tail -n +2 |
            grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
  [ "$colours" = "#000000 #FF0000 #FFFFFF " ] || fail "unexpected colours in the window: $colours"
}

start=$(settled) || exit 1
alive
black_and_lines "$start"

# Upper-case R and other keys only redraw.
key shift+r Escape space x R
sleep 0.5
after=$(settled) || exit 1
alive
same "$start" "$after" || fail "shift+r or another key changed the picture ($(changed "$start" "$after") pixels)"

# Each r lowers the gun by one degree.
key r r r r r r r r r r
step=$(until_changed "$start") || fail "10 presses of r did not change the picture"
alive
echo "armview_e2e: 10 r presses changed $(changed "$start" "$step") pixels"

# Down to 0 and no further: 180 presses in all, then more change nothing.
key --repeat 170 --repeat-delay 2 r
down=$(until_changed "$step") || fail "170 more presses of r did not change the picture"
sleep 0.5
down=$(settled) || exit 1
black_and_lines "$down"
key r r r R
sleep 0.5
more=$(settled) || exit 1
alive
same "$down" "$more" || fail "pressing r at the bottom of the swing changed the picture"

# Where the arm lies, from its geometry: 200 units in front of the eye under
# a 45 degree view 600 pixels high, that is 724.3 / depth pixels per unit.
# Prints left top right bottom of the drawn pixels, window rows from the top.
bbox() {
  convert -size 600x600 -depth 8 "rgb:$1" -fuzz 0 -trim \
    -format '%[fx:page.x] %[fx:page.y] %[fx:page.x+w-1] %[fx:page.y+h-1]' info:
}
within() { [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]; }
read -r l0 t0 r0 b0 <<<"$(bbox "$start")"
read -r l1 t1 r1 b1 <<<"$(bbox "$down")"
echo "armview_e2e: drawn box at the start $l0,$t0 - $r0,$b0; with the gun down $l1,$t1 - $r1,$b1"
# Top: the shoulder pad, 34.9 above the eye's axis: row 300 - 34.9 * 3.62 = 174.
within "$t0" 170 178 || fail "the shoulder pad's top is at row $t0, not near 174"
# At the start the gun block's back face, 18 behind the forearm at depth 194,
# is the leftmost part: column 300 - 18 * 3.73 = 233.
within "$l0" 229 237 || fail "the folded gun's back face is at column $l0, not near 233"
# With the gun down the arm is mirror-symmetric about the window's middle and
# the barrel's end, 48 below the eye's axis at depth 199, is at row 475.
within $((l1 + r1)) 596 602 || fail "the arm is not centred: columns $l1 to $r1"
within "$b1" 471 479 || fail "the barrel's end is at row $b1, not near 475"
[ "$b1" -gt $((b0 + 30)) ] || fail "the gun does not hang below the hand"

alive
echo "armview_e2e: ok"
