#!/usr/bin/env bash
# screenshot.sh BUILD_DIR OUT.png: mekaview.exe under Wine on a private Xvfb
# server, with the modes submenu open, cut to its window.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${MEKAVIEW_IN_XVFB:-}" ]; then
  MEKAVIEW_IN_XVFB=1 exec "$here/../with-xvfb.sh" "$0" "$@"
fi
build=$(cd "$1" && pwd)
out=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$here/wine-prefix.sh" "$WINEPREFIX"
work=$(mktemp -d)
trap '/usr/lib/wine/wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
cp "$build"/bin/*.raw "$work/"
(cd "$work" && exec /usr/lib/wine/wine64 "$build/bin/mekaview.exe" </dev/null >/dev/null 2>&1) &
for _ in $(seq 100); do
  client=$(/usr/lib/wine/wine64 "$build/bin/win_probe.exe" client 2>/dev/null </dev/null) && break
  sleep 0.2
done
read -r cx cy cw ch <<<"$client"
sleep 2
xdotool search --name ' - Wine desktop$' windowfocus 2>/dev/null || true
xdotool mousemove $((cx + 330)) $((cy + 250)) click 2
sleep 0.3
xdotool click 3
sleep 1
xdotool key Down Right Down
sleep 1
# The window with its frame: the client area and Wine's border around it.
import -window root -crop "$((cw + 2 * cx))x$((ch + cy + cx))+0+0" "$out"
echo "screenshot: $out"
