#!/usr/bin/env bash
# wine-run.sh PREFIX PROGRAM.exe [ARGS...]: runs a Windows program under
# Wine in the project's prefix at PREFIX (made on first use by
# wine-prefix.sh) and exits with the program's status. Wine's own
# processes of the prefix are ended afterwards, so the next run starts on
# its own display. Runs in one prefix must not overlap (ctest: RUN_SERIAL).
set -u
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:?usage: wine-run.sh PREFIX PROGRAM.exe [ARGS...]}
shift
"$here/wine-prefix.sh" "$prefix" >&2 || exit 1

export WINEPREFIX=$(cd "$prefix" && pwd) WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
/usr/lib/wine/wine64 "$@"
status=$?
/usr/lib/wine/wineserver -k 2>/dev/null
/usr/lib/wine/wineserver -w 2>/dev/null
exit $status
