#!/usr/bin/env bash
# What `cmake --install` lays out: the program, the desktop entry that starts
# it with the user's data folder, the AppStream data and the entry passing
# their validators, an icon of the right size for every theme size, the
# manual page and the help document.
# Usage: InstalledFiles.sh <build folder>
set -uo pipefail
build=${1:?usage: InstalledFiles.sh <build folder>}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log"; fail "install failed"; }
rm -f "$root.log"
usr="$root/usr"
[ -x "$usr/bin/vantory-desktop" ] || fail "no bin/vantory-desktop"

entry="$usr/share/applications/com.vantorysoftware.desktop.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=vantory-desktop --user-data' "$entry" || fail "the entry does not start the program with --user-data"
grep -qx 'Icon=vantory-desktop' "$entry" || fail "the entry names another icon"
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --no-net --strict "$usr/share/metainfo/com.vantorysoftware.desktop.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" >/dev/null || fail "appstreamcli validate-tree"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for size in 16 32 48 64 128; do
  icon="$usr/share/icons/hicolor/${size}x${size}/apps/vantory-desktop.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done
grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/vantory-desktop.svg" || fail "no scalable icon"

for page in vantory-desktop vantory-data; do
  gzip -t "$usr/share/man/man1/$page.1.gz" || fail "the manual page of $page is not a whole gzip file"
  zcat "$usr/share/man/man1/$page.1.gz" | grep -q -- 'data\\-dir' || fail "the manual page of $page does not name --data-dir"
  zcat "$usr/share/man/man1/$page.1.gz" | grep -q '^\.SH SEE ALSO' || fail "the manual page of $page has no SEE ALSO"
  # Read as man would, where man is at hand: no warnings of a broken page.
  command -v man >/dev/null || continue
  warnings=$(zcat "$usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l - 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about $page.1: $warnings"
done
[ -s "$usr/share/doc/vantory-desktop/korvt.html" ] || fail "no help document"
echo "PASS: installed files"
