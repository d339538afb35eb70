#!/usr/bin/env bash
# The Puzzle over the accessibility bus, from the keyboard alone: a restored
# game's wrong cells read from the board's table, the focus cell followed, the
# two pieces swapped with Space, the game saved with Ctrl+S and checked in
# "pelmopz" (tests/smoke/atspi/puzzle_keys.py, run on a display and session
# bus of its own by tests/smoke/atspi/with_atspi.sh).
# Usage: tests/smoke/puzzle-atspi.sh <path to vantory-desktop> [--dump FILE]
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/desktop.bash"
desktop_init "smoke puzzle-atspi"
desktop_binary_arg "${1:-}"
shift
mkdir "$work/data"
bash "$here/atspi/with_atspi.sh" /usr/bin/python3 "$here/atspi/puzzle_keys.py" "$desktop_binary" "$work/data" "$@" ||
  fail "see above"
