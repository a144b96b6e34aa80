#!/usr/bin/env bash
# With no Chinese font installed, GTK's start says which characters cannot
# be shown and which package to install; the box still comes up.
. "$(dirname "$0")/e2e_lib.sh"

fonts=/usr/share/fonts/truetype/dejavu
[ -d "$fonts" ] || { echo "SKIP: $fonts is missing"; exit 0; }
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$work/fontcache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE=$work/fonts.conf

step "start mekaview with DejaVu as the only font"
start_app

step "the first box starts GTK, which reports the missing characters"
xdotool mousemove 300 300 click 1
wait_for 20 box_up || fail "no box after the left click"
line=$(grep 'no installed font' "$work/err")
[ "$(echo "$line" | grep -c .)" -eq 1 ] || fail "want one line about fonts, got: $line"
echo "$line" | grep -q 'fonts-noto-cjk' || fail "the line does not name fonts-noto-cjk: $line"
echo "$line" | grep -q '五花八門' || fail "the line does not name a missing character: $line"
dismiss_box
alive || fail "mekaview ended"
echo "PASS"
