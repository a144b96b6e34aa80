# end_process PID: ends a child of the sourcing script with TERM, and with
# KILL if it is still there a second later; then reaps it. Sourced by the
# with-*.sh launchers, so that a server stuck on its way out cannot hold a
# test up.
end_process() {
  kill "$1" 2>/dev/null
  for _ in $(seq 20); do kill -0 "$1" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
