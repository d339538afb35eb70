#!/usr/bin/env bash
# The Contacts window in the real program: open it from the main frame, add a
# contact through the add/amend dialog, export the list through the export
# options and the save dialog, and compare both files with what they must hold.
# Usage: tests/smoke/contacts.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
# openbox gives the dialogs the keyboard.
smoke_start "${1:-}" contacts --wm
data=$work/data

contacts='Vantory Software - Contacts'
click_until 'VANTORY SOFTWARE - Desktop' 152 16 "$contacts"
cp "$data/pelmosee" "$work/samples"

# Add (command 18): category 7, person "Smoke Tester", Enter applies.
click_until "$contacts" 123 16 'Add or Amend Contacts'
keys_to 'Add or Amend Contacts' type --delay 20 '7'
xdotool key Tab
xdotool type --delay 20 'Smoke Tester'
xdotool key Return
wait_for 100 eval '! has_window "Add or Amend Contacts"' || fail "the add dialog stayed"
wait_for 50 eval '[ "$(stat -c %s "$data/pelmosee")" = 3560 ]' || fail "pelmosee did not grow by one record"
cmp -s -n 2670 "$data/pelmosee" "$work/samples" || fail "the sample records changed"
printf '7\0' >"$work/category"
printf 'Smoke Tester\0' >"$work/person"
cmp -s <(dd if="$data/pelmosee" bs=1 skip=2710 count=2 2>/dev/null) "$work/category" || fail "wrong category stored"
cmp -s <(dd if="$data/pelmosee" bs=1 skip=2712 count=13 2>/dev/null) "$work/person" || fail "wrong person stored"

# Export (command 33): category first, person second, one contact a line.
click_until "$contacts" 266 16 'Select Info to Export and the Order'
keys_to 'Select Info to Export and the Order' key Tab ctrl+a
xdotool type '1'
xdotool key Tab ctrl+a
xdotool type '2'
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space Tab space Return
keys_to 'Save As' type --delay 20 'smoke-out'
xdotool key Return
wait_for 100 has_window 'Finished exporting to this file.' || fail "no finished message"
xdotool key Return
printf '1 Alfa-Sampleperson, Wendy \r\n2 Zebra-Demo-person, Bill \r\n4 Golf-Sampleperson, John \r\n7 Smoke Tester \r\n' \
  >"$work/expected.txt"
cmp -s "$data/smoke-out.TXT" "$work/expected.txt" || {
  od -c "$data/smoke-out.TXT" 2>&1 | head -20
  fail "the exported file differs"
}

# From the keyboard alone: Ctrl+N adds category 3, typing "3" in the list
# (sorted by category) selects it, Return opens its amend (Escape leaves it),
# Delete and Return (Yes) remove it again; the file is then the one before.
cp "$data/pelmosee" "$work/before-keys"
keys_to "$contacts" key ctrl+n
keys_to 'Add or Amend Contacts' type --delay 20 '3'
xdotool key Tab
xdotool type --delay 20 'Keyboard Only'
xdotool key Return
wait_for 100 eval '[ "$(stat -c %s "$data/pelmosee")" = 4450 ]' || fail "Ctrl+N added no record"
keys_to "$contacts" type --delay 20 '3'
xdotool key Return
keys_to 'Add or Amend Contacts' key Escape
wait_for 100 eval '! has_window "Add or Amend Contacts"' || fail "Return opened no amend that Escape closed"
keys_to "$contacts" key Delete
wait_for 100 has_window 'Delete this contact record.' || fail "Delete asked nothing"
xdotool key Return
wait_for 100 eval 'cmp -s "$data/pelmosee" "$work/before-keys"' || fail "Delete did not remove the keyed contact"

# Shut down while the expanded view is up: the window goes, the program stays.
click_until "$contacts" 50 16 'Expanded Contact Details'
click_in "$contacts" 14 16
wait_for 100 eval '! has_window "$contacts" && ! has_window "Expanded Contact Details"' || fail "the window or its view stayed"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"

echo "smoke contacts: PASS: opened, added a contact, exported the list, added, found, amended and deleted from the keyboard, shut down under the expanded view"
