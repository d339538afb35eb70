#!/usr/bin/env bash
# The World Time View in the real program: open it from the main frame, start
# the plane, photograph the screen twice about 200 ms apart and check that
# the plane moved south-east by as many cells as the time between the two
# pictures allows at one pixel per 20 ms tick.
# Usage: tests/smoke/world.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
command -v import >/dev/null && command -v convert >/dev/null || { echo "smoke world: SKIP: no ImageMagick"; exit 0; }
smoke_start "${1:-}" world

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# The plane's red pixels in the map below the view's tool bar: "W H X Y".
plane_box() {
  convert "$1" -crop "570x260+$((WX + 25))+$((WY + 40))" +repage -fill black +opaque '#ff0000' \
    -format '%@' info: | tr 'x+' '  '
}

click_until 'VANTORY SOFTWARE - Desktop' 84 16 'Vantory Software - World Time View'  # (53)
sleep 0.5
client_origin "$(window_id 'Vantory Software - World Time View')"
WX=$X WY=$Y
xdotool mousemove $((WX + 50)) $((WY + 14)) click 1  # Start the plane flying (251)
xdotool mousemove $((WX + 600)) $((WY + 380))
sleep 0.3  # it turns west after 3.2 s of flight: both pictures fall before

t0=$(now_ms); import -window root "$work/plane1.png"; t1=$(now_ms)
sleep 0.2
t2=$(now_ms); import -window root "$work/plane2.png"; t3=$(now_ms)
read -r w1 h1 x1 y1 < <(plane_box "$work/plane1.png")
read -r w2 h2 x2 y2 < <(plane_box "$work/plane2.png")
[ "${w1:-0}" -gt 1 ] && [ "${w1:-0}" -le 15 ] || fail "no plane in the first picture (box ${w1}x${h1})"
[ "$w1 $h1" = "$w2 $h2" ] || fail "the plane changed shape: ${w1}x${h1} then ${w2}x${h2}"
dx=$((x2 - x1)) dy=$((y2 - y1))
# At least half the ticks of the time between the pictures, at most all of
# the time from the first's start to the second's end, plus a tick each way.
least=$(( (t2 - t1) / 40 )) most=$(( (t3 - t0) / 20 + 2 ))
[ "$dx" = "$dy" ] || fail "the plane did not fly south-east: moved ($dx, $dy)"
[ "$dx" -ge "$least" ] && [ "$dx" -le "$most" ] ||
  fail "the plane moved $dx cells in $((t2 - t1))..$((t3 - t0)) ms (expected $least..$most)"
echo "smoke world: PASS: the plane flew ($dx, $dy) cells south-east between pictures $((t2 - t1))..$((t3 - t0)) ms apart"
