#!/usr/bin/env bash
# The Puzzle in the real program: a crafted saved game (an easy board with
# the pieces of cells 0 and 5 exchanged) is restored, the piece in cell 0 is
# dragged onto cell 5 with the mouse, the puzzle is saved, and the saved game
# must then be the finished board, byte for byte; the window then shuts down
# and the program goes on.
# Usage: tests/smoke/puzzle.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
smoke_start "${1:-}" puzzle

byte() { printf "\\x$(printf %02x "$1")"; }
# A puzzle record of 2700 bytes: difficulty $2, then the first cells of both
# source arrays, zero elsewhere.
write_record() {
  local out=$1 difficulty=$2
  shift 2
  {
    head -c 198 /dev/zero
    byte "$difficulty"; byte 0
    for array in column row; do
      for cell in "$@"; do byte "$cell"; byte 0; done
      head -c $(( (400 - $#) * 2 )) /dev/zero
    done
    head -c 900 /dev/zero
  } >"$out"
}
write_record "$work/data/pelmopz" 0 5 1 2 3 4 0 6 7 8 9 10 11 12 13 14 15
write_record "$work/expected" 0 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15
[ "$(stat -c %s "$work/data/pelmopz")" = 2700 ] || fail "the crafted record is not 2700 bytes"

click_until 'VANTORY SOFTWARE - Desktop' 186 16 Puzzle  # (111)
sleep 0.5
client_origin "$(window_id 'Puzzle')"
PX=$X PY=$Y
BX=$((PX + 63)) BY=$PY  # the board, right of the vertical bar

xdotool mousemove $((PX + 31)) $((PY + 363)) click 1  # Bring back the saved puzzle (158)
sleep 0.5
# Cell 0 (top left) holds piece 5: drag it home onto cell 5 (second column, second row).
xdotool mousemove $((BX + 55)) $((BY + 55)) mousedown 1
for step in 70 90 110 130 150 165; do xdotool mousemove $((BX + step)) $((BY + step)); sleep 0.05; done
xdotool mouseup 1
sleep 0.5
xdotool mousemove $((PX + 31)) $((PY + 342)) click 1  # Save (157)
wait_for 50 has_window 'Saved' || fail "no \"Saved\" box after the save"
send_close "$(window_id 'Saved')" || fail "cannot answer the \"Saved\" box"
wait_for 50 eval '! has_window Saved' || fail "the \"Saved\" box stayed"

cmp -s "$work/data/pelmopz" "$work/expected" ||
  fail "the saved game is not the finished board: $(cmp "$work/data/pelmopz" "$work/expected" 2>&1)"

xdotool mousemove $((PX + 31)) $((PY + 12)) click 1  # Shut Down the Puzzle Window (156)
wait_for 50 eval '! has_window Puzzle' || fail "the Puzzle did not shut down"
sleep 0.3
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the Puzzle"
echo "smoke puzzle: PASS: a restored game finished by one mouse drag was saved as the finished board"
