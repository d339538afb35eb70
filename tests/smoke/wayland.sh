#!/usr/bin/env bash
# The real program in a Wayland session: weston with Xwayland, nested in an X
# server of our own so that it has a keyboard (a seatless headless weston has
# none, and its Xwayland falls over at the first synthetic pointer event).
# In the session the program runs through Xwayland: Open and Tile all Windows
# from the keyboard opens every window, the clock goes to its corner, and the
# close box ends the program. Asked for Wayland itself (-platform wayland) it
# starts, tiles, and stays idle.
# Usage: tests/smoke/wayland.sh <path to vantory-desktop>
set -uo pipefail
source "$(dirname "$0")/common.bash"
desktop_binary_arg "${1:-}"
smoke_start_x wayland
outer=$DISPLAY
command -v weston >/dev/null && command -v Xwayland >/dev/null || fail "weston or Xwayland is missing (scripts/deps test)"

screen_w=1280 screen_h=1024
socket="vantory-smoke-$$"
DISPLAY=$outer weston --backend=x11-backend.so --xwayland --socket="$socket" --width=$screen_w --height=$screen_h \
  --idle-time=0 >"$work/weston.log" 2>&1 &
desktop_track $!
desktop_on_fail() { tail -n 15 "$work/weston.log" | sed 's/^/  weston: /'; }
wait_for 150 grep -q 'xserver listening on display' "$work/weston.log" || fail "weston started no Xwayland"
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland DISPLAY=$xwayland

# Keys go to weston's window on the outer server, and from it to the window
# it has given the keyboard: the one that opened last.
session_keys() { DISPLAY=$outer xdotool mousemove $((screen_w / 2)) 5 key --delay 100 "$@"; }
# From the main frame's first stop, the upper bar: the lower bar, then along
# it to Open and Tile all Windows (the eighth button).
tile_keys() { session_keys Tab Tab Right Right Right Right Right Right Right Return; }

desktop_launch "$work/data" "$desktop_binary"
desktop_wait_main
sleep 1
tile_keys
for caption in "Vantory Software - Calendar - click on a month" "Vantory Software - World Time View" \
  "Vantory Software - Notes for a Date" "Vantory Software - Contacts" Puzzle Time; do
  wait_for 300 has_window "$caption" || fail "Open and Tile all Windows did not open \"$caption\" through Xwayland"
done
# Placed by the program: the clock's corner, give or take weston's frame.
geometry "$(window_id Time)"
[ $((X + WIDTH)) -gt $((screen_w - 100)) ] && [ $((Y + HEIGHT)) -gt $((screen_h - 150)) ] ||
  fail "the clock is at ($X, $Y), not at the bottom right corner"
send_close "$(window_id "$desktop_main")" || fail "cannot close the main frame"
wait_for 150 eval '! running "$program_pid"' || fail "the program did not end when its main frame closed"
wait "$program_pid"; status=$?
[ "$status" = 0 ] || fail "the program ended with status $status in the Wayland session"
echo "smoke wayland: PASS: through Xwayland, every window opened from the keyboard, the clock at ($X, $Y), closed cleanly"

# As a Wayland client: no X window to look at, so it must keep running, open
# its windows and stay idle.
rm -rf "$work/data" && mkdir "$work/data"
desktop_launch "$work/data" "$desktop_binary" -platform wayland
wait_for 300 test -s "$work/data/pelmosee" || fail "no data files as a Wayland client"
sleep 2
has_window "$desktop_main" && fail "-platform wayland still made an X11 window"
tile_keys
sleep 4
running "$program_pid" || fail "the program ended as a Wayland client after Open and Tile all Windows"
busy() { ps -o times= -p "$program_pid" | tr -d ' '; }
before=$(busy)
sleep 3
after=$(busy)
running "$program_pid" || fail "the program ended as a Wayland client"
[ $((after - before)) -le 1 ] || fail "as a Wayland client it used $((after - before)) s of CPU in 3 s idle"
kill -TERM "$program_pid"
wait "$program_pid" 2>/dev/null
grep -qi 'segmentation\|AddressSanitizer\|runtime error' "$work/program.log" && fail "the Wayland client reported a fault"
echo "smoke wayland: PASS: as a Wayland client it opened its windows and stayed idle"

# A Wayland session without Xwayland: a Wayland client, with one line saying so.
rm -rf "$work/data" && mkdir "$work/data"
(unset DISPLAY; desktop_launch "$work/data" "$desktop_binary"; echo "$program_pid" >"$work/pid")
program_pid=$(cat "$work/pid")
desktop_track "$program_pid"
wait_for 300 test -s "$work/data/pelmosee" || fail "no data files in a session without Xwayland"
sleep 1
running "$program_pid" || fail "the program ended in a session without Xwayland"
grep -q '^vantory-desktop: no Xwayland in this session' "$work/program.log" || fail "no notice that Xwayland is missing"
kill -TERM "$program_pid"
wait "$program_pid" 2>/dev/null
echo "smoke wayland: PASS: without Xwayland it ran as a Wayland client and said so"
