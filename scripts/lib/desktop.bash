# The real program on an X server of its own: what scripts/smoke, scripts/perf,
# scripts/screenshots and the checks in tests/smoke share (sourced, not run).
#   source .../scripts/lib/desktop.bash; desktop_init <name>
# gives a scratch folder $work, removed on exit together with every process
# handed to desktop_track (stopped newest first). Then:
#   desktop_start_x [WxH]       Xvfb on a free display, our own runtime folder
#   desktop_start_wm            openbox, returning once it manages windows
#   desktop_launch <dir> <cmd>  the command in <dir>, output in $work/program.log
#   wait_for, window_id, has_window, client_origin, geometry, click_at,
#   click_in, click_until, keys_to, send_close, fail
# Works under set -e as well.
set -uo pipefail

desktop_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
desktop_main='VANTORY SOFTWARE - Desktop'
desktop_name=desktop
desktop_wm_pid=""
desktop_pids=()
desktop_logs=()
work=""
program_pid=""

desktop_cleanup() {
  local i
  for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
    kill "${desktop_pids[i]}" 2>/dev/null && wait "${desktop_pids[i]}" 2>/dev/null || true
  done
  [ -n "$work" ] && rm -rf "$work"
  return 0
}

# desktop_init <name>: the scratch folder and the clean-up; <name> starts
# every failure message.
desktop_init() {
  desktop_name=$1
  work=$(mktemp -d)
  desktop_logs=("program:$work/program.log")
  trap desktop_cleanup EXIT
}

desktop_track() { desktop_pids+=("$@"); }
# desktop_show_log <label> <file>: a log that a failure prints, line by line.
desktop_show_log() { desktop_logs+=("$1:$2"); }

# A script may define desktop_on_fail to add to a failure's report.
fail() {
  local entry
  echo "$desktop_name: FAIL: $*"
  declare -F desktop_on_fail >/dev/null && desktop_on_fail
  for entry in "${desktop_logs[@]}"; do
    [ -s "${entry#*:}" ] && sed "s/^/  ${entry%%:*}: /" "${entry#*:}"
  done
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

running() { kill -0 "$1" 2>/dev/null; }
# The first visible window captioned exactly $1.
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(window_id "$1")" ]; }
count_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }

# geometry <id>: where the window's own area lies on the screen: X, Y, WIDTH,
# HEIGHT. (xdotool's geometry counts the frame twice under a reparenting manager.)
geometry() {
  eval "$(xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {print "X=" $2} /Absolute upper-left Y/ {print "Y=" $2}
    /^ *Width/ {print "WIDTH=" $2} /^ *Height/ {print "HEIGHT=" $2}' | tr -d ' ')"
}
client_origin() { geometry "$1"; }

# desktop_start_x [WxH]: an X server of our own on a free display (Xvfb
# reports the number it took), our own runtime folder (so that a copy the user
# runs elsewhere does not count) and the empty folder $work/data.
desktop_start_x() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  desktop_track $!
  desktop_show_log Xvfb "$work/xvfb.log"
  wait_for 100 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  wait_for 100 x_answers || fail "Xvfb on $DISPLAY does not answer"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/data"
  unset QT_QPA_PLATFORM
}

# The manager names its own check window on the root, and that window names
# itself: both are set once it has taken over the screen.
wm_ready() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# *//p')
  [ -n "$check" ] && xprop -id "$check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "# *$check"
}

x_answers() { xdpyinfo >/dev/null 2>&1; }
wm_settled() { wm_ready || ! running "$desktop_wm_pid"; }

# desktop_start_wm: openbox, and only once it manages windows does the caller
# go on; a window mapped before would be taken over, and moved, later. On a
# loaded machine a server may still be coming up: openbox waits for it to
# answer and is started again if it gave up on it.
desktop_start_wm() {
  local try
  command -v openbox >/dev/null || fail "openbox is missing (scripts/deps test)"
  desktop_show_log openbox "$work/wm.log"
  wait_for 300 x_answers || fail "no X server answers on $DISPLAY"
  for try in 1 2 3; do
    openbox >>"$work/wm.log" 2>&1 &
    desktop_wm_pid=$!
    desktop_track "$desktop_wm_pid"
    wait_for 300 wm_settled
    wm_ready && return 0
    running "$desktop_wm_pid" && break
  done
  fail "openbox did not take over the screen on $DISPLAY"
}

# desktop_launch <dir> <command...>: started in <dir>; sets program_pid.
desktop_launch() {
  desktop_launch_dir=$1
  shift
  desktop_launch_command=("$@")
  (cd "$desktop_launch_dir" && exec "$@") >"$work/program.log" 2>&1 &
  program_pid=$!
  desktop_track "$program_pid"
}

# Whether the log $1 says the program never reached the X server: on a loaded
# machine a connection can fail while the server is busy; that start did not
# count.
x_refused() { grep -q 'could not connect to display' "$1" 2>/dev/null; }

# desktop_wait_main: the main frame shows; generous, since a loaded machine
# starts slowly and nothing waits when all is well.
desktop_wait_main() {
  local try
  for try in 1 2 3; do
    wait_for 600 main_or_gone
    has_window "$desktop_main" && return 0
    running "$program_pid" || ! x_refused "$work/program.log" || ! x_answers && break
    echo "$desktop_name: the program found no X server on $DISPLAY; started again" >&2
    desktop_launch "$desktop_launch_dir" "${desktop_launch_command[@]}"
  done
  x_answers || fail "the X server on $DISPLAY went away before the main frame showed"
  running "$program_pid" || fail "the program ended before its main frame showed"
  fail "no main frame within 60 s"
}
main_or_gone() { has_window "$desktop_main" || ! running "$program_pid"; }

click_at() { xdotool mousemove "$1" "$2" click 1; }

# click_in <caption> <x> <y>: a click at (x, y) of the window's own area, its
# place looked up afresh (a manager may have moved it).
click_in() {
  local id
  wait_for 100 has_window "$1" || fail "no window \"$1\""
  id=$(window_id "$1")
  geometry "$id"
  click_at $((X + $2)) $((Y + $3))
  sleep 0.3
}

# click_until <caption> <x> <y> <shown>: clicks until the window captioned
# <shown> appears; a click on a window still being laid out under load may go
# nowhere. Only for buttons that open or raise a window.
click_until() {
  local try
  for try in 1 2 3 4 5; do
    has_window "$4" && return 0
    click_in "$1" "$2" "$3"
    wait_for $((try * 30)) has_window "$4" && return 0
  done
  fail "clicking ($2, $3) in \"$1\" five times did not open \"$4\""
}

# keys_to <caption> <xdotool arguments...>: once the window shows, gives it
# the keyboard and runs xdotool with the rest.
keys_to() {
  local caption=$1
  shift
  wait_for 100 has_window "$caption" || fail "no window \"$caption\""
  xdotool windowactivate --sync "$(window_id "$caption")" 2>/dev/null || true
  sleep 0.3
  xdotool "$@"
}

# send_close <window id>: the close box's request (WM_DELETE_WINDOW), on a
# server without a manager. The tool is the build's vantory-send-close target,
# found beside the program under test ($desktop_binary).
send_close() {
  local tool=${DESKTOP_SEND_CLOSE:-$(dirname "${desktop_binary:?}")/../tools/smoke/vantory-send-close}
  [ -x "$tool" ] || fail "no $tool: build the target vantory-send-close"
  "$tool" "$1"
}

# desktop_binary_arg <path>: the program under test, as an absolute path.
desktop_binary_arg() {
  [ -n "${1:-}" ] || { echo "usage: $0 <path to vantory-desktop>" >&2; exit 2; }
  desktop_binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
}
