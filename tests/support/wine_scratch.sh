# The scratch of a test that runs the Windows programs under Wine, and the
# prefix of its own that some make there. Sourced after steps.sh, not run.
#
# wine_scratch NAME: a new folder, $work (mekaview-NAME.XXXXXX under
# $TMPDIR), with $fail_log its file err and $pid, the program the test
# starts, empty. When the script ends, however it ends, that program is
# killed, every process of the prefix then in $WINEPREFIX is ended and the
# folder is removed.
#
# wine_own_prefix: the tests' Wine prefix made at $work/prefix (exported
# as WINEPREFIX), without the shared virtual desktop, so that each window
# is an X window of its own and Wine hands the window's icon to X.
#
# $wine and $wineserver are Wine's own programs.

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
wine_scratch_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools/windows" && pwd)

wine_scratch() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-$1.XXXXXX") || exit 1
  pid=""
  fail_log=$work/err
  trap wine_scratch_end EXIT
}

wine_scratch_end() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  "$wineserver" -k 2>/dev/null
  [ -n "$pid" ] && wait "$pid" 2>/dev/null
  rm -rf "$work"
}

wine_own_prefix() {
  export WINEPREFIX=$work/prefix
  "$wine_scratch_tools/wine-prefix.sh" "$WINEPREFIX" >/dev/null || fail "no Wine prefix"
  "$wine" reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 </dev/null
  timeout 60 "$wineserver" -w || fail "Wine's processes did not end within 60 s"
}
