# Shared by the real-program checks in this folder (sourced, not run). Each
# check gets an X server of its own, a fresh data folder and runtime folder,
# and a started program; everything is stopped when the check exits.
#   source "$(dirname "$0")/common.bash"; smoke_start "$1" <name>
# Then: $work (scratch), $work/data (the program's working directory),
# $program_pid, wait_for, has_window, window_id, client_origin, click_in,
# keys_to, fail.
set -uo pipefail

smoke_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
smoke_name=check
program_pid=""
xvfb_pid=""
wm_pid=""
smoke_cleanup() {
  for pid in $program_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap smoke_cleanup EXIT

fail() {
  echo "smoke $smoke_name: FAIL: $*"
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log"
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1; shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_id "$1")" ]; }

# Where window $1's own area (tool bars and client) starts on the screen: X, Y.
client_origin() {
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "X=" $2} /Absolute upper-left Y/ {print "Y=" $2}' | tr -d ' ')"
}
# Clicks the point (x, y) of the own area of the window captioned $1.
click_in() {
  local id
  id=$(window_id "$1")
  [ -n "$id" ] || fail "no window \"$1\""
  client_origin "$id"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.3
}
# Once the window captioned $1 shows, gives it the keyboard and runs xdotool with the rest.
keys_to() {
  local caption=$1; shift
  wait_for 100 has_window "$caption" || fail "no window \"$caption\""
  xdotool windowactivate --sync "$(window_id "$caption")" 2>/dev/null || true
  sleep 0.3
  xdotool "$@"
}

# smoke_start_x: an X server of our own on a free display (Xvfb reports the
# number it took), our own runtime folder (so that a copy the user runs
# elsewhere does not count) and the empty data folder $work/data.
smoke_start_x() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/data"
  unset QT_QPA_PLATFORM
}

# smoke_start <binary> <check name> [--wm]: X server (with openbox when asked
# and installed), then the program in $work/data; waits for the main frame.
smoke_start() {
  local binary=$1
  smoke_name=$2
  smoke_start_x
  if [ "${3:-}" = --wm ] && command -v openbox >/dev/null; then
    openbox >"$work/wm.log" 2>&1 &
    wm_pid=$!
  fi
  (cd "$work/data" && exec "$binary") >"$work/program.log" 2>&1 &
  program_pid=$!
  # Generous: a loaded machine starts slowly, and nothing waits when all is well.
  wait_for 600 has_window 'VANTORY SOFTWARE - Desktop' || fail "no main frame within 60 s"
}
