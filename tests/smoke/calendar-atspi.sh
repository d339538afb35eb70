#!/usr/bin/env bash
# The calendar over the accessibility bus, from the keyboard alone: today's
# day found by its accessible name, opened with Return, a note saved with
# Ctrl+S and checked in "pelmotnf" (tests/smoke/atspi/calendar_note.py, run on
# a display and session bus of its own by tests/smoke/atspi/with_atspi.sh).
# Usage: tests/smoke/calendar-atspi.sh <path to vantory-desktop> [--dump FILE]
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/desktop.bash"
desktop_init "smoke calendar-atspi"
desktop_binary_arg "${1:-}"
shift
mkdir "$work/data"
bash "$here/atspi/with_atspi.sh" /usr/bin/python3 "$here/atspi/calendar_note.py" "$desktop_binary" "$work/data" "$@" ||
  fail "see above"
