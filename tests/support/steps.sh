# step and fail for the shell tests. Sourced, not run.
#
# step WORDS: names the step under way and prints it, with the time of
# day when $step_clock is set. fail WORDS: says which step failed and why,
# prints the file $fail_log if it holds anything (the program's stderr),
# runs on_fail if the script defines one (logs, a picture of the screen),
# and ends the script with status 1.

step="start"

step() {
  step="$*"
  echo "-- $step${step_clock:+ ($(date +%T))}"
}

fail() {
  echo "FAIL in step '$step': $*" >&2
  if [ -n "${fail_log:-}" ] && [ -s "$fail_log" ]; then
    echo "---- the program's stderr:" >&2
    cat "$fail_log" >&2
  fi
  if declare -F on_fail >/dev/null; then
    on_fail
  fi
  exit 1
}
