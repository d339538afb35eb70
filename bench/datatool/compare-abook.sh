#!/usr/bin/env bash
# The 2000-contact vCard export of vantory-data against abook's own
# whole-process conversion of the same contacts (its address book to vCard),
# both as whole processes writing to standard output, best of five runs each.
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
import subprocess, sys, time
tool, work = sys.argv[1], sys.argv[2]
def best(args):
    times = []
    for _ in range(5):
        start = time.perf_counter()
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return min(times)
# Both write to standard output, thrown away.
ours = best([tool, "--data-dir", work + "/data", "export-contacts", "--format", "vcard"])
theirs = best(["abook", "--convert", "--informat", "abook", "--infile", work + "/book",
               "--outformat", "vcard", "--outfile", "-"])
print("vantory-data export-contacts --format vcard (2000 contacts): %.1f ms" % (ours * 1000))
print("abook --convert abook -> vcard (the same 2000 contacts):     %.1f ms" % (theirs * 1000))
print("ratio: %.2fx %s" % (ours / theirs, "(faster than abook)" if ours < theirs else "** slower than abook **"))
PY
