#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, at DIR (made once; kept
# while it is complete). No Mono or Gecko is asked for; the UI font Tahoma
# is linked to Noto Sans CJK TC, so Chinese labels show instead of empty
# boxes; fonts-wine's fonts are in the prefix's Fonts folder.
set -eu

dir=${1:?usage: wine-prefix.sh DIR}
mkdir -p "$(dirname "$dir")"
dir=$(cd "$(dirname "$dir")" && pwd)/$(basename "$dir")
[ -f "$dir/.mekaview-ready" ] && exit 0

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] || { echo "wine-prefix: $wine not found (package wine64)" >&2; exit 1; }
cjk=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
[ -f "$cjk" ] || { echo "wine-prefix: $cjk not found (package fonts-noto-cjk)" >&2; exit 1; }

export WINEPREFIX=$dir WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset DISPLAY  # nothing of the set-up needs a screen
rm -rf "$dir"
echo "wine-prefix: making $dir"
"$wine" wineboot -i >/dev/null 2>&1 </dev/null
"$wineserver" -w

fonts=$dir/drive_c/windows/Fonts
mkdir -p "$fonts"
for f in /usr/share/wine/fonts/*; do
  [ -e "$fonts/$(basename "$f")" ] || ln -s "$f" "$fonts/"
done
ln -sf "$cjk" "$fonts/NotoSansCJK-Regular.ttc"

# Tahoma falls back to the CJK font; a .reg file with hex(7) data is misread
# by regedit, so the multi-string values are written with reg add.
link='NotoSansCJK-Regular.ttc,Noto Sans CJK TC'
key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
for face in Tahoma "Tahoma Bold" "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2"; do
  "$wine" reg add "$key" /v "$face" /t REG_MULTI_SZ /d "$link" /f >/dev/null 2>&1 </dev/null
done
# Every program in one virtual desktop: without a window manager, Wine
# would otherwise wait some 2 s at exit for one. (The same as starting each
# with explorer /desktop=mekaview,1600x1200, but the program's exit status
# comes back.)
"$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d mekaview /f >/dev/null 2>&1 </dev/null
"$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v mekaview /d 1600x1200 /f >/dev/null 2>&1 </dev/null
"$wineserver" -w
touch "$dir/.mekaview-ready"
echo "wine-prefix: ready"
