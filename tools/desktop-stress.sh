#!/usr/bin/env bash
# Desktop stress run, by hand (not part of make test): runs the tests of
# real desktops (the Wayland session, every window manager case, the closed
# pipes, the installed tree) RUNS rounds in a row, each round all of them
# side by side, while the rest of the suite runs over and over beside them
# as load. Once on all cores, once on two (taskset -c 0,1).
#
#   tools/desktop-stress.sh [--build DIR] [--runs N] [--cores all|two|both]
#                           [--tests REGEX] [--fresh-home]
#
#   --build DIR    a configured and built build folder (default build)
#   --runs N       rounds (default 20)
#   --cores        all: every core; two: taskset -c 0,1; both (default)
#   --tests REGEX  the tests to repeat (default: the desktop tests)
#   --fresh-home   every round with a new empty HOME, so that the caches a
#                  user's first run fills (fontconfig, Mesa) start cold, as
#                  on a new machine
#
# Goes on after a failure, so that the figures count every round. Prints
# per setting the rounds, the test runs, the failures by test, the fastest,
# median and slowest round and the test runs of the load; the output of every
# failed round is kept in the log folder it names. Exit status 1 if a
# repeated test failed.
set -u

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$repo/build
runs=20
cores=both
tests='^(wayland_e2e|window_manager_.*_e2e|closed_.*_pipe_e2e|installed_e2e)$'
fresh_home=0
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    --tests) tests=$2; shift 2 ;;
    --fresh-home) fresh_home=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--runs N] [--cores all|two|both] [--tests REGEX] [--fresh-home]" >&2
       exit 2 ;;
  esac
done
[ -f "$build/CTestTestfile.cmake" ] || { echo "desktop-stress: $build is no build folder" >&2; exit 2; }
jobs=$(nproc)
logs=$(mktemp -d "${TMPDIR:-/tmp}/desktop-stress.XXXXXX")
echo "desktop-stress: logs in $logs"
load=""
trap '[ -n "$load" ] && kill -- -"$load" 2>/dev/null' EXIT
trap 'exit 130' INT TERM

# stress NAME PREFIX...: the rounds, with every ctest run under PREFIX.
stress() {
  local name=$1 round start took failed_runs=0 times=()
  shift
  # The load, in a session of its own so that it can be stopped at once.
  setsid bash -c 'b=$0 j=$1 t=$2; shift 2
                  while :; do "$@" ctest --test-dir "$b" -j"$j" -E "$t"; done' \
    "$build" "$jobs" "$tests" "$@" </dev/null >"$logs/$name.load" 2>&1 &
  load=$!
  : >"$logs/$name.failures"
  for round in $(seq "$runs"); do
    start=$SECONDS
    home=$HOME
    [ "$fresh_home" = 0 ] || home=$(mktemp -d "$logs/home.XXXXXX")
    HOME=$home XDG_CACHE_HOME=$home/.cache "$@" ctest --test-dir "$build" -j"$jobs" -R "$tests" --output-on-failure \
      >"$logs/$name.round" 2>&1
    took=$((SECONDS - start))
    [ "$home" = "$HOME" ] || rm -rf "$home"
    times+=("$took")
    if grep -q 'tests failed out of' "$logs/$name.round" &&
       ! grep -q ' 0 tests failed out of' "$logs/$name.round"; then
      cp "$logs/$name.round" "$logs/$name.round-$round.log"
      sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$logs/$name.round" >>"$logs/$name.failures"
      echo "  $name round $round: failed $(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$logs/$name.round" | tr '\n' ' ')(kept: $name.round-$round.log)"
    else
      echo "  $name round $round: passed in $took s"
    fi
  done
  kill -- -"$load" 2>/dev/null
  wait "$load" 2>/dev/null
  load=""
  local count sorted
  count=$(ctest --test-dir "$build" -N -R "$tests" | sed -n 's/^Total Tests: //p')
  failed_runs=$(wc -l <"$logs/$name.failures")
  sorted=$(printf '%s\n' "${times[@]}" | sort -n)
  echo "desktop-stress [$name]: $runs rounds of $count tests = $((runs * count)) runs," \
       "$failed_runs failed; a round took $(head -n 1 <<<"$sorted") s fastest," \
       "$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") s median, $(tail -n 1 <<<"$sorted") s slowest;" \
       "$(grep -cE 'Test +#[0-9]+: .* (Passed|Failed|\*\*\*)' "$logs/$name.load") runs of the other" \
       "tests ended beside them ($(grep -cE 'Test +#[0-9]+: .* (Failed|\*\*\*)' "$logs/$name.load") failed)"
  [ "$failed_runs" -eq 0 ] || sort "$logs/$name.failures" | uniq -c | sed 's/^/    failed: /'
  [ "$failed_runs" -eq 0 ]
}

status=0
case $cores in
  all | both) stress "$jobs-cores" || status=1 ;;
esac
case $cores in
  two | both) stress "2-cores" taskset -c 0,1 || status=1 ;;
esac
exit $status
