#!/usr/bin/env bash
# The real program's command line: --version and --help answer without any
# display, a bad argument ends with one line and status 2, and --data-dir
# creates the folder and keeps the data files there.
# Usage: ProgramCommandLine.sh <path to vantory-desktop>
set -uo pipefail
binary=${1:?usage: ProgramCommandLine.sh <path to vantory-desktop>}
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No display at all: the toolkit is never started for these.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

out=$("$binary" --version) || fail "--version ended with status $?"
[ "$out" = "Vantory Software Desktop 3.4 (version date 25 November 1998)" ] || fail "--version printed: $out"
"$binary" --help >"$work/help" || fail "--help ended with status $?"
grep -q -- '--data-dir <folder>' "$work/help" || fail "--help does not name --data-dir"

for bad in "--bogus" "stray" "--data-dir"; do
  "$binary" $bad >"$work/out" 2>"$work/err"; status=$?
  [ "$status" = 2 ] || fail "'$bad' ended with status $status, not 2"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "'$bad' printed more than one line: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "'$bad' printed on standard output"
done

touch "$work/file"
"$binary" --data-dir "$work/file/sub" 2>"$work/err"; status=$?
[ "$status" = 1 ] || fail "a data folder under a file ended with status $status, not 1"
grep -q "cannot create the data folder" "$work/err" || fail "no reason given: $(cat "$work/err")"

# A real start, on the offscreen platform, from an unrelated working directory.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR" "$work/elsewhere"
cd "$work/elsewhere"
"$binary" -platform offscreen --data-dir "$work/new/data" >"$work/run.log" 2>&1 &
pid=$!
for ((i = 0; i < 200; i++)); do
  [ -s "$work/new/data/pelmoset" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/run.log")"
  sleep 0.05
done
[ -s "$work/new/data/pelmoset" ] || fail "no data files in the named folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "data files were written to the start folder"
echo "PASS: --version, --help, bad arguments, data folder"
