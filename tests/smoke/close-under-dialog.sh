#!/usr/bin/env bash
# A dialog minimised through the window manager (openbox offers the button)
# comes back with the windows it took along. Closing the main frame (its
# Close Down button) while a working window's own dialog is up ends the whole
# program, with status 0, and leaves no window.
# Usage: tests/smoke/close-under-dialog.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
# openbox gives the dialogs the keyboard.
smoke_start "${1:-}" close-under-dialog --wm

main='VANTORY SOFTWARE - Desktop'
contacts='Vantory Software - Contacts'
click_until "$main" 152 16 "$contacts"
# Export: its options (Enter accepts them), then the save dialog of the window.
click_until "$contacts" 266 16 'Select Info to Export and the Order'
keys_to 'Select Info to Export and the Order' key Tab ctrl+a
xdotool type '1'
xdotool key Return
wait_for 100 has_window 'Save As' || fail "no save dialog"

xdotool windowminimize "$(window_id 'Save As')"
sleep 0.5
wait_for 100 eval 'has_window "Save As" && has_window "$contacts" && has_window "$main"' ||
  fail "a minimised dialog left windows minimised"

click_in "$main" 16 16  # Close Down
wait_for 100 eval '! kill -0 "$program_pid" 2>/dev/null' || fail "the program kept running after its main frame closed"
wait "$program_pid"; status=$?
program_pid=""
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "smoke close-under-dialog: PASS: a minimised dialog came back, Close Down under the export's save dialog ended the program"
