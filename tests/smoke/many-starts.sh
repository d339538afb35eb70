#!/usr/bin/env bash
# Twenty copies started together in one working directory: exactly one main
# frame; every other copy shows "Already Running" and ends with status 1 once
# answered; the data files are created once and whole. Then the same after
# the running copy was killed with SIGKILL, leaving its lock behind.
# Usage: tests/smoke/many-starts.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
desktop_binary_arg "${1:-}"
binary=$desktop_binary
copies=20
caption='VANTORY SOFTWARE - Desktop'
pids=()

smoke_cleanup_copies() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
  desktop_cleanup
}
trap smoke_cleanup_copies EXIT

smoke_start_x many-starts
one_left() {
  local pid n=0
  for pid in "${pids[@]}"; do running "$pid" && n=$((n + 1)); done
  [ "$n" -le 1 ]
}
settled() {
  restart_unconnected
  [ "$(count_windows "$caption")" -ge 1 ] && [ "$(count_windows 'Already Running')" -ge $((copies - 1)) ]
}
# A copy that never reached the busy X server did not take part: it starts again.
restart_unconnected() {
  local i
  for i in "${!pids[@]}"; do
    running "${pids[i]}" || ! x_refused "$work/copy$i.log" && continue
    wait "${pids[i]}" 2>/dev/null
    echo "smoke many-starts: copy $i found no X server; started again" >&2
    (cd "$work/data" && exec "$binary") >"$work/copy$i.log" 2>&1 &
    pids[i]=$!
  done
}

check_data_files() {
  local entry name size actual
  for entry in pelmoset:1500 pelmopto:1500 pelmotnf:4950 pelmosee:2670; do
    name=${entry%%:*} size=${entry##*:}
    [ -f "$work/data/$name" ] || fail "$1: data file $name was not created"
    actual=$(stat -c %s "$work/data/$name")
    [ "$actual" = "$size" ] || fail "$1: data file $name has $actual bytes, not $size"
  done
  local others
  others=$(cd "$work/data" && ls -A | grep -vxE 'pelmoset|pelmopto|pelmotnf|pelmosee' | tr '\n' ' ')
  [ -z "$others" ] || fail "$1: stray files in the working directory: $others"
}

# What the copies said, for a failure.
copy_logs() {
  local log
  for log in "$work"/copy*.log; do
    [ -s "$log" ] && tail -n 5 "$log" | sed "s|^|  $(basename "$log"): |"
  done
  return 0
}

# Starts the copies together; leaves the one that runs on in $main_pid.
start_copies() {
  local label=$1 i pid status refused=0 main=()
  pids=()
  for ((i = 0; i < copies; i++)); do
    (cd "$work/data" && exec "$binary") >"$work/copy$i.log" 2>&1 &
    pids+=($!)
  done
  # Twenty sanitized copies on two cores take a while; nothing waits when all is well.
  wait_for 2400 settled || { copy_logs; fail "$label: $(count_windows "$caption") main frames and $(count_windows 'Already Running') \"Already Running\" boxes after 240 s"; }
  sleep 0.5  # a late second frame would show up now
  [ "$(count_windows "$caption")" = 1 ] || fail "$label: $(count_windows "$caption") main frames, not 1"
  [ "$(count_windows 'Already Running')" = $((copies - 1)) ] || fail "$label: $(count_windows 'Already Running') boxes, not $((copies - 1))"
  for box in $(xdotool search --onlyvisible --name '^Already Running$'); do
    send_close "$box" || fail "$label: cannot answer an \"Already Running\" box"
  done
  wait_for 600 one_left
  for pid in "${pids[@]}"; do
    if running "$pid"; then
      main+=("$pid")
    else
      wait "$pid"; status=$?
      [ "$status" = 1 ] || fail "$label: a refused copy ended with status $status, not 1"
      refused=$((refused + 1))
    fi
  done
  [ "${#main[@]}" = 1 ] || fail "$label: ${#main[@]} copies still running after the boxes were answered, not 1"
  [ "$refused" = $((copies - 1)) ] || fail "$label: $refused copies refused, not $((copies - 1))"
  main_pid=${main[0]}
  pids=("$main_pid")
  check_data_files "$label"
}

start_copies "$copies copies at once"
sums=$(cd "$work/data" && md5sum pelmo*)

kill -9 "$main_pid"; wait "$main_pid" 2>/dev/null
ls "$XDG_RUNTIME_DIR"/*.lock >/dev/null 2>&1 || fail "the killed copy left no lock to take over"
start_copies "$copies copies after a SIGKILL"
[ "$(cd "$work/data" && md5sum pelmo*)" = "$sums" ] || fail "the second round changed the existing data files"

send_close "$(xdotool search --onlyvisible --name "^${caption}\$" | head -n1)" || fail "cannot close the main frame"
wait_for 100 eval '! running '"$main_pid" || fail "the program did not end when its main frame closed"
wait "$main_pid"; status=$?
pids=()
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "smoke many-starts: PASS: $copies copies at once, and again over a stale lock: one main frame, $((copies - 1)) refused with status 1, data files created once and whole"
