#!/usr/bin/env bash
# One word, whatever the locale: in UTF-8, Latin-1 and Big5 locales (the
# last two made here with localedef, in a private LOCPATH), with the
# setting in the locale's own bytes as a terminal there would type them,
# the same word gives the same verdict typed in the GTK dialog (standard
# input /dev/null) and at the terminal's prompt (script, its input a FIFO
# written here). A character the locale cannot hold, typed in the dialog,
# makes the word wrong.
. "$(dirname "$0")/e2e_lib.sh"

step "a Latin-1 and a Big5 locale in a private folder"
mkdir -p "$work/locale"
for made in de_DE:ISO-8859-1 zh_TW:BIG5; do
  localedef -i "${made%:*}" -f "${made#*:}" "$work/locale/${made%:*}.${made#*:}" >"$work/localedef.log" 2>&1 ||
    { cat "$work/localedef.log" >&2; fail "localedef cannot make $made (package locales)"; }
done
export LOCPATH=$work/locale

# Types $1 into the focused GTK entry: ASCII as keys, every other
# character through GTK's own Unicode entry (Ctrl+Shift+U, its code, space),
# as xdotool's typing of a character the keymap lacks remaps a key for it,
# which a busy client can read after the map went back.
type_in_gtk() {
  local text=$1 i ch
  for ((i = 0; i < ${#text}; i++)); do
    ch=${text:i:1}
    if [[ $ch == [[:ascii:]] ]]; then
      xdotool type -- "$ch"
    else
      xdotool key ctrl+shift+u
      xdotool type "$(printf '%x' "'$ch")"
      xdotool key space
    fi
  done
}

dialog_up() { [ -n "$(windows_titled 請輸入密碼)" ]; }
wrong_box() { [ -n "$(windows_titled 使用說明)" ]; }

# 五花八門 > 爽啦模式 and the box 請輸入密碼 dismissed.
ask() {
  open_menu 300 300
  keys_to_squat_entry
  wait_for 10 box_up || fail "no box 請輸入密碼"
  dismiss_box
}

# The verdict once the word is given: dance (the robot moves, no box) or
# wrong (the box 錯誤密碼).
verdict() {
  local end=$((SECONDS + 10))
  while [ "$SECONDS" -lt "$end" ]; do
    wrong_box && { echo wrong; return; }
    frames_change && ! wrong_box && { echo dance; return; }
  done
  echo none
}

# route locale setting(UTF-8) typed(UTF-8): the verdict, on stdout.
run_case() {
  local route=$1 locale=$2 setting=$3 typed=$4 charset
  charset=$(LC_ALL=$locale locale charmap)
  local setting_bytes typed_bytes
  setting_bytes=$(printf '%s' "$setting" | iconv -f UTF-8 -t "$charset") || fail "iconv: $setting"
  rm -f "$work/in"
  mkfifo "$work/in"
  exec 3<>"$work/in"
  if [ "$route" = dialog ]; then
    (cd "$work" && LC_ALL=$locale GTK_IM_MODULE=gtk-im-context-simple MEKAVIEW_SQUAT_PASSWORD=$setting_bytes exec "$APP" </dev/null >"$work/out" 2>"$work/err") &
  else
    (cd "$work" && LC_ALL=$locale MEKAVIEW_SQUAT_PASSWORD=$setting_bytes exec script -qfec "'$APP' 2>'$work/err'" /dev/null \
      <"$work/in" >"$work/out") &
  fi
  pid=$!
  wait_for 30 main_window_up || fail "no mekaview window ($route, $locale)"
  wait_for 10 frame_drawn || fail "the window shows no robot"
  ask
  if [ "$route" = dialog ]; then
    wait_for 10 dialog_up || fail "no dialog 請輸入密碼; stderr: $(cat "$work/err")"
    xdotool windowfocus "$(windows_titled 請輸入密碼 | head -n 1)" 2>/dev/null
    sleep 0.3
    type_in_gtk "$typed"
    xdotool key Return
  else
    prompted() { grep -q PASSWORD: "$work/out"; }
    wait_for 10 prompted || fail "no prompt on the terminal: $(cat "$work/out")"
    typed_bytes=$(printf '%s' "$typed" | iconv -f UTF-8 -t "$charset") || fail "iconv: $typed"
    printf '%s\n' "$typed_bytes" >&3
  fi
  result=$(verdict)
  exec 3>&-
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# locale | the setting | the word typed | the verdict
cases=(
  "C.UTF-8|müde|müde|dance"
  "C.UTF-8|müde|mude|wrong"
  "de_DE.ISO-8859-1|müde|müde|dance"
  "de_DE.ISO-8859-1|müde|mude|wrong"
  "zh_TW.BIG5|機械人|機械人|dance"
  "zh_TW.BIG5|機械人|機械|wrong"
)
for row in "${cases[@]}"; do
  IFS='|' read -r locale setting typed want <<<"$row"
  for route in dialog terminal; do
    step "$locale, the setting $setting, $typed typed in the $route: $want"
    run_case "$route" "$locale" "$setting" "$typed"
    [ "$result" = "$want" ] || fail "$result, want $want"
  done
done

step "de_DE.ISO-8859-1, the setting m?de, m機de typed in the dialog: wrong"
run_case dialog de_DE.ISO-8859-1 "m?de" "m機de"
[ "$result" = wrong ] || fail "$result, want wrong"
echo "PASS"
