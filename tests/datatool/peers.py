#!/usr/bin/env python3
"""vantory-data against independent programs from Debian: abook reads our
vCard, Python's csv module our CSV, calcurse our iCalendar; we read the vCard
abook writes and the iCalendar calcurse writes. The data files are written and
read here with struct, straight from their record layouts.

Usage: peers.py PATH-TO-vantory-data
"""

import csv
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

TOOL = None

# (category, person, organization, address, phone, email, ref1, ref2, comments)
CONTACTS = [
    ("4", "Golf-Sampleperson, John", "A; Sample Company", "123 Sample Drive, Sample City\nSecond line",
     "(123) 123 12345", "jgolf.sample@example.com", "1999-05-21", "1998-09-01",
     'Says "any" data, really; caf\u00e9 \u20ac5\nand a second line'),
    ("1", "Alfa-Sampleperson, Wendy", "B Org", "245 Sample Drive", "(123) 123 1234",
     "w.alfa@example.com", "2000-12-15", "", "Back\\slash"),
    ("", "Ren\u00e9 M\u00fcller", "", "", "", "rene@example.com", "", "", ""),
]
# ((year, month, day), flag, text)
NOTES = [
    ((1998, 11, 25), 1, "Dentist, 10:00\nbring the card; caf\u00e9"),
    ((1999, 1, 1), 4, "New year"),
    ((2000, 2, 29), 0, "Leap day \u20ac"),
]
FIELDS = [(40, 2), (42, 100), (142, 100), (242, 100), (342, 30), (372, 100), (472, 20), (492, 20), (512, 378)]
TITLES = ["Category", "Person", "Organization", "Address", "Phone", "email", "Ref 1", "Ref 2", "Comments"]


def crlf(text):
    return text.replace("\n", "\r\n")


def write_contacts(folder, contacts):
    with open(os.path.join(folder, "pelmosee"), "wb") as f:
        for contact in contacts:
            record = bytearray(890)
            for (offset, width), text in zip(FIELDS, contact):
                data = crlf(text).encode("cp1252")
                assert len(data) < width
                record[offset:offset + len(data)] = data
            f.write(record)


def read_contacts(folder):
    with open(os.path.join(folder, "pelmosee"), "rb") as f:
        data = f.read()
    out = []
    for n in range(len(data) // 890):
        record = data[n * 890:(n + 1) * 890]
        out.append(tuple(record[o:o + w].split(b"\0")[0].decode("cp1252").replace("\r\n", "\n")
                         for o, w in FIELDS))
    return out


def write_notes(folder, notes):
    with open(os.path.join(folder, "pelmotnf"), "wb") as f:
        for (y, m, d), flag, text in notes:
            f.write(struct.pack("<4i24x510s", y, m, d, flag, crlf(text).encode("cp1252")))


def read_notes(folder):
    with open(os.path.join(folder, "pelmotnf"), "rb") as f:
        data = f.read()
    out = []
    for n in range(len(data) // 550):
        y, m, d, flag, text = struct.unpack("<4i24x510s", data[n * 550:(n + 1) * 550])
        out.append(((y, m, d), flag, text.split(b"\0")[0].decode("cp1252").replace("\r\n", "\n")))
    return out


def vcard_unescape(value):
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            out.append("\n" if value[i + 1] in "nN" else value[i + 1])
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def read_abook(path):
    """abook's own file: [n] sections of key=value."""
    entries, current = [], None
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        if line.startswith("[") and line[1:-1].isdigit():
            current = {}
            entries.append(current)
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            current[key] = value
    return entries


class Peers(unittest.TestCase):
    def setUp(self):
        self.top = tempfile.mkdtemp(prefix="vantory-peers-")
        # A lock of our own, whatever desktop program runs on this machine.
        runtime = os.path.join(self.top, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=self.top)
        self.data = self.folder("data")

    def tearDown(self):
        shutil.rmtree(self.top)

    def folder(self, name):
        path = os.path.join(self.top, name)
        os.makedirs(path, exist_ok=True)
        return path

    def tool(self, *args, status=0):
        run = subprocess.run([TOOL, *args], capture_output=True, env=self.env)
        self.assertEqual(run.returncode, status, run.stderr.decode())
        return run.stdout

    def run_peer(self, *args):
        run = subprocess.run(list(args), capture_output=True, env=self.env, cwd=self.top)
        self.assertEqual(run.returncode, 0, run.stderr.decode(errors="replace"))
        return run.stdout.decode("utf-8", errors="replace")

    def export(self, folder, command, fmt, name):
        path = os.path.join(self.top, name)
        self.tool("--data-dir", folder, command, "--format", fmt, "--output", path)
        return path

    def test_abook_reads_our_vcard(self):
        write_contacts(self.data, CONTACTS)
        vcf = self.export(self.data, "export-contacts", "vcard", "ours.vcf")
        book = os.path.join(self.top, "book")
        self.run_peer("abook", "--convert", "--informat", "vcard", "--infile", vcf,
                      "--outformat", "abook", "--outfile", book)
        # abook keeps the escapes of the vCard text as they stand.
        read = {vcard_unescape(e["name"]): e for e in read_abook(book)}
        self.assertEqual(sorted(read), sorted(c[1] for c in CONTACTS))
        for c in CONTACTS:
            entry = read[c[1]]
            self.assertEqual(vcard_unescape(entry.get("email", "")), c[5])
            self.assertEqual(vcard_unescape(entry.get("phone", "")), c[4])
            self.assertEqual(vcard_unescape(entry.get("address", "")), c[3])
            self.assertEqual(vcard_unescape(entry.get("notes", "")), c[8])

    def test_python_csv_reads_our_csv(self):
        write_contacts(self.data, CONTACTS)
        path = self.export(self.data, "export-contacts", "csv", "ours.csv")
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        self.assertEqual(rows[0], TITLES)
        self.assertEqual(sorted(tuple(r) for r in rows[1:]),
                         sorted(tuple(crlf(t) for t in c) for c in CONTACTS))

    def test_calcurse_imports_our_ics(self):
        write_notes(self.data, NOTES)
        ics = self.export(self.data, "export-notes", "ics", "ours.ics")
        cal = self.folder("calcurse")
        self.run_peer("calcurse", "-D", cal, "-i", ics)
        found = {}
        for line in self.run_peer("calcurse", "-D", cal, "-G", "--filter-type", "event").splitlines():
            date, rest = line.split(" [1] ", 1)
            mm, dd, yyyy = (int(x) for x in date.split("/"))
            text = rest
            if rest.startswith(">"):
                digest, text = rest[1:].split(" ", 1)
                with open(os.path.join(cal, "notes", digest), encoding="utf-8") as note:
                    text = note.read()
                if text.endswith("\n"):  # calcurse ends its note files with a line break
                    text = text[:-1]
            found[(yyyy, mm, dd)] = text
        self.assertEqual(found, {date: text for date, _, text in NOTES})

    def test_we_import_abooks_vcard_21(self):
        book = os.path.join(self.top, "book")
        with open(book, "w", encoding="utf-8") as f:
            f.write("# abook addressbook file\n\n[format]\nprogram=abook\nversion=0.6.1\n\n\n"
                    "[0]\nname=Smith, Ann\nemail=ann@example.com,ann2@example.com\naddress=1 Road, Town\n"
                    "phone=555 1234\nnotes=Met in caf\u00e9\n\n"
                    "[1]\nname=Bob\nemail=bob@example.com\n\n")
        vcf = os.path.join(self.top, "abook.vcf")
        self.run_peer("abook", "--convert", "--informat", "abook", "--infile", book,
                      "--outformat", "vcard", "--outfile", vcf)
        self.tool("--data-dir", self.data, "import-contacts", vcf)
        self.assertEqual(read_contacts(self.data), [
            ("", "Smith, Ann", "", "1 Road, Town", "555 1234", "ann@example.com", "", "", "Met in caf\u00e9"),
            ("", "Bob", "", "", "", "bob@example.com", "", "", ""),
        ])

    def test_we_import_calcurses_ics(self):
        cal = self.folder("calcurse")
        with open(os.path.join(cal, "apts"), "w") as f:
            f.write("12/24/2026 [1] Christmas Eve\n"
                    "12/26/2026 @ 10:00 -> 12/26/2026 @ 11:00 |Boxing day walk\n")
        ics = os.path.join(self.top, "calcurse.ics")
        with open(ics, "w") as f:
            f.write(self.run_peer("calcurse", "-D", cal, "--export=ical"))
        self.tool("--data-dir", self.data, "import-notes", ics)
        self.assertEqual(read_notes(self.data), [
            ((2026, 12, 24), 4, "Christmas Eve"),
            ((2026, 12, 26), 4, "Boxing day walk"),
        ])

    def test_round_trips_give_identical_files(self):
        write_contacts(self.data, CONTACTS)
        write_notes(self.data, NOTES)
        for command, fmt, importer in (("export-contacts", "vcard", "import-contacts"),
                                       ("export-contacts", "csv", "import-contacts"),
                                       ("export-notes", "ics", "import-notes")):
            first = self.export(self.data, command, fmt, "first." + fmt)
            empty = self.folder("empty-" + fmt)
            self.tool("--data-dir", empty, importer, first)
            second = self.export(empty, command, fmt, "second." + fmt)
            with open(first, "rb") as a, open(second, "rb") as b:
                self.assertEqual(a.read(), b.read(), fmt)

    def test_imports_side_by_side_never_take_each_other_for_the_desktop(self):
        path = os.path.join(self.top, "in.csv")
        with open(path, "w", newline="", encoding="utf-8") as f:
            f.write(",".join(TITLES) + "\r\n3,Sam,,,,,,,\r\n")
        # Into folders of their own all at once each goes ahead; into one
        # folder each waits for the one before.
        for folders in ([self.folder("side%d" % i) for i in range(8)], [self.data] * 4):
            runs = [subprocess.Popen([TOOL, "--data-dir", d, "import-contacts", path], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE) for d in folders]
            for run in runs:
                _, err = run.communicate()
                self.assertEqual(run.returncode, 0, err.decode())
        self.assertEqual(len(read_contacts(self.data)), 4)

    def test_check_reports_for_people_and_scripts(self):
        write_contacts(self.data, CONTACTS)
        with open(os.path.join(self.data, "pelmosee"), "ab") as f:
            f.write(b"x" * 10)
        text = self.tool("--data-dir", self.data, "check", status=1).decode()
        self.assertIn("pelmosee (contacts): 2680 bytes, 3 records + 10 bytes", text)
        report = json.loads(self.tool("--data-dir", self.data, "check", "--json", status=1))
        self.assertEqual(report["status"], 1)
        self.assertEqual(report["files"][0]["trailing"], 10)


if __name__ == "__main__":
    TOOL = os.path.abspath(sys.argv.pop(1))
    missing = [p for p in ("abook", "calcurse") if shutil.which(p) is None]
    if missing:
        sys.exit("peers.py: %s not installed; run scripts/deps test" % " and ".join(missing))
    unittest.main(verbosity=2)
