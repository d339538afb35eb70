#!/usr/bin/env bash
# The calendar over the accessibility bus, from the keyboard alone: today's
# day found by its accessible name, opened with Return, a note saved with
# Ctrl+S and checked in "pelmotnf" (tests/smoke/atspi/calendar_note.py). The
# check runs on a display, session bus and AT-SPI bus of its own
# (tests/smoke/atspi/with_atspi.sh), with openbox for the keyboard focus.
# Usage: tests/smoke/calendar-atspi.sh <path to vantory-desktop> [--dump FILE]
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
  exec bash "$here/atspi/with_atspi.sh" bash "$0" --inside "$@"
fi
shift
source "$here/../../scripts/lib/desktop.bash"
desktop_init "smoke calendar-atspi"
desktop_binary_arg "${1:-}"
shift
desktop_start_wm
mkdir "$work/data"
desktop_launch "$work/data" "$desktop_binary"
desktop_wait_main
/usr/bin/python3 "$here/atspi/calendar_note.py" "$work/data" "$@" || fail "the keyboard and screen-reader path failed (see above)"
