# Shared by the real-program checks in this folder (sourced, not run), over
# the scripts' own library (scripts/lib/desktop.bash). Each check gets an X
# server of its own, a fresh data folder and runtime folder, and a started
# program; everything is stopped when the check exits.
#   source "$(dirname "$0")/common.bash"; smoke_start "$1" <name> [--wm]
# Then: $work (scratch), $work/data (the program's working directory),
# $program_pid, $smoke_top and the library's wait_for, has_window, window_id,
# client_origin, click_in, click_until, keys_to, send_close, fail.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/desktop.bash"
smoke_top=$desktop_top
desktop_init "smoke check"

# smoke_start_x <check name>: only the X server (and the folders).
smoke_start_x() {
  desktop_name="smoke ${1:-$desktop_name}"
  desktop_start_x
}

# smoke_start <binary> <check name> [--wm]: X server (with openbox, managing
# windows already, when asked), then the program in $work/data; waits for the
# main frame.
smoke_start() {
  desktop_binary_arg "$1"
  smoke_start_x "$2"
  [ "${3:-}" = --wm ] && desktop_start_wm
  desktop_launch "$work/data" "$desktop_binary"
  desktop_wait_main
}
