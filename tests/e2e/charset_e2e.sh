#!/usr/bin/env bash
# What mekaview writes to a terminal is in the locale's character set: in
# a Big5 locale (made here with localedef, in a private LOCPATH) the help
# box printed on stderr (no GTK module beside the program) is Big5, and so
# are the warn() lines, here those naming a folder 機械人; in a Latin-1
# locale, what the set cannot hold comes out as '?'. Where
# no Big5 converter can be opened (iconv_open made to fail by a preloaded
# library), one line says so at start, once.
#   charset_e2e.sh path/to/mekaview path/to/no_big5_iconv.so
. "$(dirname "$0")/e2e_lib.sh"
no_big5=${2:?usage: $0 path/to/mekaview path/to/no_big5_iconv.so}

step "a Big5 and a Latin-1 locale in a private folder"
mkdir -p "$work/locale"
for made in zh_TW:BIG5 en_US:ISO-8859-1; do
  localedef -i "${made%:*}" -f "${made#*:}" "$work/locale/${made%:*}.${made#*:}" >"$work/localedef.log" 2>&1 ||
    { cat "$work/localedef.log" >&2; fail "localedef cannot make $made (package locales)"; }
  [ "$(LOCPATH=$work/locale LC_ALL=${made%:*}.${made#*:} locale charmap 2>/dev/null)" = "${made#*:}" ] ||
    fail "the locale made is not ${made#*:}"
done

step "in zh_TW.BIG5, with no GTK module: the help box and the lines on stderr are Big5"
# The texture lines name the installed folder, $work/機械人/share/mekaview.
mkdir -p "$work/機械人/bin"
cp "$APP" "$work/機械人/bin/mekaview"
APP=$work/機械人/bin/mekaview app=$APP
LOCPATH=$work/locale LC_ALL=zh_TW.BIG5 start_app
xdotool mousemove 300 300 click 1
box_lines=("[使用說明]" "按滑鼠右鍵啟動功能方塊" "按↑↓←→wsad可移動機械人" "按'p'鍵可移動左手手指"
           "按'o'鍵可移動右手手指" "按'f'鍵可開火")
big5_box_printed() {
  local line
  for line in "${box_lines[@]}"; do
    LC_ALL=C grep -qxF "$(printf '%s' "$line" | iconv -f UTF-8 -t BIG5)" "$work/err" || return 1
  done
}
wait_for 10 big5_box_printed || fail "the help box did not reach stderr in Big5"
help_on_stderr && fail "the help box came in UTF-8 too"
LC_ALL=C grep -q "^mekaview: foot.raw: cannot read .*$(printf '%s' "$work/機械人" | iconv -f UTF-8 -t BIG5)/share/mekaview" \
  "$work/err" || fail "the line about foot.raw does not name the folder in Big5"
kill "$pid"
wait "$pid" 2>/dev/null
pid=""

step "in en_US.ISO-8859-1: what Latin-1 cannot hold is '?'"
LOCPATH=$work/locale LC_ALL=en_US.ISO-8859-1 start_app
xdotool mousemove 300 300 click 1
latin1_box_printed() { grep -qxF '[????]' "$work/err" && grep -qxF '?????wsad??????' "$work/err"; }
wait_for 10 latin1_box_printed || fail "the help box did not come with '?' for the Chinese letters"
kill "$pid"
wait "$pid" 2>/dev/null
pid=""

step "no Big5 converter: one line at start"
APP=$1 app=$1
LD_PRELOAD="$no_big5${LD_PRELOAD:+:$LD_PRELOAD}" start_app
[ "$(grep -c 'no Big5 converter' "$work/err")" -eq 1 ] ||
  fail "want one line saying no Big5 converter can be opened"
echo "PASS"
