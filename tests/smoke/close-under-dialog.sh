#!/usr/bin/env bash
# Closing the main frame (its Close Down button) while a working window's own
# dialog is up ends the whole program, with status 0, and leaves no window.
# Usage: tests/smoke/close-under-dialog.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
binary=${1:?usage: close-under-dialog.sh <path to vantory-desktop>}
binary=$(cd "$(dirname "$binary")" && pwd)/$(basename "$binary")
command -v openbox >/dev/null || fail "openbox is needed to give the dialogs the keyboard (scripts/deps test)"
smoke_start "$binary" close-under-dialog --wm


main='VANTORY SOFTWARE - Desktop'
contacts='Vantory Software - Contacts'
click_in "$main" 152 16
wait_for 100 has_window "$contacts" || fail "the Contacts window did not open"
# Export: its options (Enter accepts them), then the save dialog of the window.
click_in "$contacts" 266 16
keys_to 'Select Info to Export and the Order' key Tab ctrl+a
xdotool type '1'
xdotool key Return
wait_for 100 has_window 'Save As' || fail "no save dialog"

click_in "$main" 16 16  # Close Down
wait_for 100 eval '! kill -0 "$program_pid" 2>/dev/null' || fail "the program kept running after its main frame closed"
wait "$program_pid"; status=$?
program_pid=""
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "smoke close-under-dialog: PASS: Close Down under the export's save dialog ended the program"
