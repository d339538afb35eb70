#!/usr/bin/env bash
# The 2000-contact vCard and CSV exports of vantory-data against abook's own
# whole-process conversion of the same contacts (its address book to vCard
# and to CSV), all as whole processes writing to standard output: the median
# of 41 runs each, the runs of the two programs taking turns so that a busy
# moment of the machine falls on both.
# Usage: bench/datatool/compare-abook.sh PATH-TO-vantory-data
set -euo pipefail
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

python3 - "$work/contacts.csv" <<'PY'
import csv, random, string, sys
random.seed(2000)
def text(n):
    return "".join(random.choice(string.ascii_letters + " ") for _ in range(random.randint(1, n)))
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f, lineterminator="\r\n")
    w.writerow(["Category", "Person", "Organization", "Address", "Phone", "email", "Ref 1", "Ref 2", "Comments"])
    for i in range(2000):
        w.writerow([str(i % 10), "Person %d %s" % (i, text(20)), text(40), text(60), text(15),
                    "p%d@example.com" % i, text(10), text(10), text(199)])
PY
mkdir "$work/data"
"$tool" --data-dir "$work/data" import-contacts "$work/contacts.csv" >/dev/null
"$tool" --data-dir "$work/data" export-contacts --format vcard --output "$work/ours.vcf"
abook --convert --informat vcard --infile "$work/ours.vcf" --outformat abook --outfile "$work/book"

python3 - "$tool" "$work" <<'PY'
import statistics, subprocess, sys, time
tool, work = sys.argv[1], sys.argv[2]
RUNS = 41
def once(args):
    start = time.perf_counter()
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
    return time.perf_counter() - start
def medians(ours, theirs):
    a, b = [], []
    for _ in range(RUNS):
        a.append(once(ours))
        b.append(once(theirs))
    return statistics.median(a), statistics.median(b)
slower = False
for fmt in ("vcard", "csv"):
    ours, theirs = medians([tool, "--data-dir", work + "/data", "export-contacts", "--format", fmt],
                           ["abook", "--convert", "--informat", "abook", "--infile", work + "/book",
                            "--outformat", fmt, "--outfile", "-"])
    print("vantory-data export-contacts --format %-5s (2000 contacts): %.2f ms" % (fmt, ours * 1000))
    print("abook --convert abook -> %-5s (the same 2000 contacts):  %.2f ms" % (fmt, theirs * 1000))
    print("ratio: %.2fx %s" % (ours / theirs, "(faster than abook)" if ours < theirs else "** slower than abook **"))
    slower = slower or ours >= theirs
sys.exit(1 if slower else 0)
PY
