#!/usr/bin/env bash
# A folder's name is shown, never obeyed. Both programs are copied into
# folders whose names hold a terminal's orders (a title change and a
# screen clear, a CSI in UTF-8), a newline, and one byte that is not
# UTF-8, and started there: mekaview's missing-texture lines name the
# folder with its control characters as escapes, so its stderr holds no
# control character but the ends of its lines, one line per message; both
# windows' titles keep 機械人 and every other valid character, with U+FFFD
# for each control character and bad byte.
#   folder_names_e2e.sh path/to/mekaview path/to/armview  (run by tools/with-xvfb.sh)
. "$(dirname "$0")/e2e_lib.sh"
armview=${2:?usage: $0 path/to/mekaview path/to/armview}

# The folder's name as bytes | as the lines show it | as the title shows it.
folders=(
  $'機械人\e]0;pwned\a\e[2J|機械人\\033]0;pwned\\a\\033[2J|機械人�]0;pwned��[2J'
  $'機械人\nsecond line|機械人\\nsecond line|機械人�second line'
  $'機械人\xff|機械人\\377|機械人�'
  $'機械人\xc2\x9b2J|機械人\\302\\2332J|機械人�2J'
)

# Bytes a terminal takes as orders: C0 but the line feed, DEL, and C1 in UTF-8.
holds_control() { LC_ALL=C grep -qP '[\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f]' "$1"; }

for row in "${folders[@]}"; do
  IFS='|' read -r -d '' bytes lines shown <<<"$row"
  shown=${shown%$'\n'}
  step "the programs in a folder named $lines"
  folder=$work/$bytes
  mkdir "$folder"
  cp "$APP" "$(dirname "$APP")/mekaview-gtk.so" "$armview" "$folder/" 2>/dev/null ||
    cp "$APP" "$armview" "$folder/" || fail "cannot copy the programs"
  for name in mekaview armview; do
    step "$name started there"
    (cd "$folder" && exec "$folder/$name" </dev/null >"$work/out" 2>"$work/err") &
    pid=$!
    main=""
    found() { main=$(xdotool search --classname "^$name\$" 2>/dev/null | head -n 1); [ -n "$main" ]; }
    wait_for 30 found || fail "no window of class $name"

    step "$name's title keeps the name, bad bytes and control characters replaced"
    want="_NET_WM_NAME(UTF8_STRING) = \"$work/$shown/$name\""
    title() { xprop -id "$main" _NET_WM_NAME 2>/dev/null; }
    wait_for 5 eval '[ "$(title)" = "$want" ]' || fail "want $want, got: $(title)"
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=""

    [ "$name" = mekaview ] || continue
    step "mekaview's lines hold no control character, one line a message"
    holds_control "$work/err" && fail "stderr holds control characters: $(od -c "$work/err" | head -20)"
    [ "$(grep -c '' "$work/err")" -eq "$(grep -c '^mekaview: ' "$work/err")" ] ||
      fail "a line that is not a message of its own: $(cat "$work/err")"
    grep -qF "the working directory $work/$lines (" "$work/err" ||
      fail "the lines do not name the folder as $work/$lines: $(cat "$work/err")"
  done
done
echo "PASS"
