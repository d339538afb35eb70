#!/usr/bin/env bash
# vantory-data beside the real program: while the program runs in its data
# folder an import there is refused with status 3 and writes nothing, while
# the check and the exports still work and an import into another folder
# goes ahead; once the program has ended, the import goes ahead there too.
# Usage: tests/smoke/datatool.sh <path to vantory-desktop>
source "$(dirname "$0")/common.bash"
desktop_binary_arg "${1:-}"
tool=$(dirname "$desktop_binary")/../datatool/vantory-data
[ -x "$tool" ] || { echo "smoke datatool: no vantory-data beside $desktop_binary, skipped"; exit 0; }
smoke_start "$desktop_binary" datatool
data=$work/data
wait_for 100 test -s "$data/pelmosee" || fail "the first run made no pelmosee"

printf 'Category,Person,Organization,Address,Phone,email,Ref 1,Ref 2,Comments\r\n3,"Smoke, Sam",,,,s@example.com,,,\r\n' \
  > "$work/in.csv"
before=$(md5sum < "$data/pelmosee")
"$tool" --data-dir "$data" import-contacts "$work/in.csv" 2>"$work/refusal.txt"
status=$?
[ "$status" -eq 3 ] || fail "import beside the running program gave status $status, not 3"
grep -q "VANTORY SOFTWARE - Desktop is running (process $program_pid)" "$work/refusal.txt" ||
  fail "the refusal does not name the running program: $(cat "$work/refusal.txt")"
[ "$(md5sum < "$data/pelmosee")" = "$before" ] || fail "a refused import changed pelmosee"
"$tool" --data-dir "$data" check >/dev/null || fail "check of the first-run folder is not clean"
"$tool" --data-dir "$data" export-contacts --format vcard | grep -q '^FN:Golf-Sampleperson\\, John' ||
  fail "the export beside the running program lacks a sample contact"
mkdir "$work/other"
"$tool" --data-dir "$work/other" import-contacts "$work/in.csv" >/dev/null ||
  fail "an import into another folder was refused while the program runs"

kill "$program_pid" && wait "$program_pid" 2>/dev/null
program_pid=""
"$tool" --data-dir "$data" import-contacts "$work/in.csv" >/dev/null || fail "import after the program ended failed"
[ "$(stat -c %s "$data/pelmosee")" -eq $((4 * 890)) ] || fail "pelmosee does not hold the 3 samples and Sam"
echo "smoke datatool: ok"
