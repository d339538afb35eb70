#!/usr/bin/env bash
# The Calendar and Notes windows in the real program: open the calendar from
# the main frame, open a month, click a day of it, type and save a note in the
# Notes window that opens, and compare "pelmotnf" and the change signal in
# "pelmoset" with what they must hold; then the calendar takes the signal.
# Usage: tests/smoke/calendar.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
smoke_start "${1:-}" calendar --wm
data=$work/data

notes_changed() { od -A n -t d4 -N 4 "$data/pelmoset" | tr -d ' '; }
# Four bytes, little-endian.
le32() {
  local v=$1
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) $(((v >> 24) & 255)))"
}

calendar='Vantory Software - Calendar - click on a month'
notes='Vantory Software - Notes for a Date'
bar=28
click_until 'VANTORY SOFTWARE - Desktop' 50 16 "$calendar"
cp "$data/pelmotnf" "$work/samples"

# The third box holds the current month; its month view stands at (140, 25).
click_in "$calendar" 305 $((bar + 65))
year=$(date +%Y) month=$((10#$(date +%m))) today=$((10#$(date +%d)))
# Day 1 carries no sample note unless it is today; the month's last day never does.
day=1
[ "$today" = 1 ] && day=$(date -d "$(date +%Y-%m-01) +1 month -1 day" +%d)
day=$((10#$day))
first=$(date -d "$(date +%Y-%m-01)" +%w)  # column of day 1, Sunday 0
p=$((first + day - 1))
click_until "$calendar" $((140 + 10 + 45 * (p % 7) + 20)) $((bar + 25 + 55 + 45 * (p / 7) + 20)) "$notes"

# Type into the edit at (10, 30), then Save (the bar's second button).
click_in "$notes" 150 $((bar + 100))
xdotool type --delay 20 'Smoke note'
click_in "$notes" 44 13
wait_for 50 eval '[ "$(stat -c %s "$data/pelmotnf")" = 5500 ]' || fail "pelmotnf did not grow by one record"
cmp -s -n 4950 "$data/pelmotnf" "$work/samples" || fail "the sample notes changed"
{ le32 "$year"; le32 "$month"; le32 "$day"; le32 4; head -c 24 /dev/zero; printf 'Smoke note'; head -c 500 /dev/zero; } >"$work/expected"
cmp -s <(tail -c 550 "$data/pelmotnf") "$work/expected" || fail "the saved record is not $day/$month/$year, purple, \"Smoke note\""
[ "$(notes_changed)" = 1 ] || fail "the save did not raise notesChanged"

# Back to the calendar: it takes the signal.
click_in "$calendar" 600 $((bar + 300))
wait_for 50 eval '[ "$(notes_changed)" = 0 ]' || fail "the calendar did not take the change signal"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended"
echo "smoke calendar: PASS: month opened, note for $day/$month/$year saved as the record it must be, signal raised and taken"
