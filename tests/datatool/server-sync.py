#!/usr/bin/env python3
"""vantory-data sync-vdir against a real CardDAV and CalDAV server.

Starts Radicale on 127.0.0.1 (a free port, a folder of its own, no
authentication), makes an address book and a calendar on it over HTTP, and
syncs a data folder with it through two vdirs and vdirsyncer, in the three
steps the manual gives, as the shipped round script (resources/sync) runs
them. Then plays a phone on the server (HTTP PUT and
DELETE) and the desktop program on the data files (vantory-desk-edit), and
checks after each round what each side holds.

Usage: server-sync.py PATH-TO-vantory-data PATH-TO-vantory-desk-edit
"""

import base64
import hashlib
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

TOOL, DESK = (os.path.abspath(p) for p in sys.argv[1:3])
ROUND = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "sync", "vantory-sync-round")
USER = "phone"
AUTH = "Basic " + base64.b64encode(f"{USER}:any".encode()).decode()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    def __init__(self, top):
        self.port = free_port()
        self.base = f"http://127.0.0.1:{self.port}"
        config = os.path.join(top, "radicale.conf")
        with open(config, "w") as f:
            f.write(f"[server]\nhosts = 127.0.0.1:{self.port}\n"
                    f"[auth]\ntype = none\n[rights]\ntype = owner_only\n"
                    f"[storage]\nfilesystem_folder = {top}/collections\n"
                    f"[web]\ntype = none\n[logging]\nlevel = warning\n")
        self.process = subprocess.Popen(["radicale", "--config", config],
                                        stdout=subprocess.DEVNULL, stderr=open(os.path.join(top, "radicale.log"), "w"))
        for _ in range(200):
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.1).close()
                return
            except OSError:
                if self.process.poll() is not None:
                    sys.exit("server-sync: radicale did not start:\n" + open(os.path.join(top, "radicale.log")).read())
                time.sleep(0.02)
        sys.exit("server-sync: radicale did not listen")

    def request(self, method, path, body=None, headers=None, ok=(200, 201, 204, 207)):
        data = body.encode() if isinstance(body, str) else body
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Authorization": AUTH, **(headers or {})})
        try:
            with urllib.request.urlopen(req, timeout=10) as r:
                status, text = r.status, r.read().decode()
        except urllib.error.HTTPError as e:
            status, text = e.code, e.read().decode()
        if status not in ok:
            sys.exit(f"server-sync: {method} {path} gave {status}: {text}")
        return text

    def items(self, collection):
        """href -> etag of every item of a collection."""
        xml = self.request("PROPFIND", collection, '<?xml version="1.0"?><propfind xmlns="DAV:"><prop><getetag/></prop></propfind>',
                           {"Depth": "1", "Content-Type": "application/xml"})
        found = {}
        for response in re.findall(r"<(?:\w+:)?response>(.*?)</(?:\w+:)?response>", xml, re.S):
            href = re.search(r"<(?:\w+:)?href>([^<]*)<", response).group(1)
            etag = re.search(r"<(?:\w+:)?getetag>([^<]*)<", response)
            if etag and href.rstrip("/") != collection.rstrip("/"):
                found[href] = etag.group(1)
        return found

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def check(condition, what):
    if not condition:
        sys.exit("server-sync: FAILED: " + what)
    print("server-sync: ok:", what)


def run(*args, cwd=None, ok=(0,)):
    r = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    if r.returncode not in ok:
        sys.exit(f"server-sync: {' '.join(args)} gave {r.returncode}:\n{r.stdout}{r.stderr}")
    return r.stdout


def snapshot(*folders):
    """Every file's content hash and time of change."""
    seen = {}
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                path = os.path.join(root, name)
                with open(path, "rb") as f:
                    seen[path] = (hashlib.sha256(f.read()).hexdigest(), os.stat(path).st_mtime_ns)
    return seen


def main():
    top = tempfile.mkdtemp(prefix="vantory-server-sync-")
    server = Server(top)
    try:
        walk(top, server)
    finally:
        server.stop()
        shutil.rmtree(top)


def walk(top, server):
    # The user's data folder, as the desktop's --user-data finds it.
    data, cards, events = (os.path.join(top, d) for d in ("xdg/vantory-desktop", "cards", "events"))
    os.makedirs(data)
    run(DESK, "first-start", cwd=data)
    book, calendar = f"/{USER}/contacts/", f"/{USER}/calendar/"
    server.request("MKCOL", book,
                   '<?xml version="1.0"?><mkcol xmlns="DAV:" xmlns:CR="urn:ietf:params:xml:ns:carddav"><set><prop>'
                   '<resourcetype><collection/><CR:addressbook/></resourcetype></prop></set></mkcol>',
                   {"Content-Type": "application/xml"})
    server.request("MKCALENDAR", calendar)
    config = os.path.join(top, "vdirsyncer.conf")
    with open(config, "w") as f:
        f.write(f'[general]\nstatus_path = "{top}/status/"\n')
        for pair, kind, local, ext, url in (("contacts", "carddav", cards, ".vcf", book),
                                            ("notes", "caldav", events, ".ics", calendar)):
            f.write(f'[pair {pair}]\na = "{pair}_local"\nb = "{pair}_server"\ncollections = null\n'
                    f'conflict_resolution = "b wins"\n'
                    f'[storage {pair}_local]\ntype = "filesystem"\npath = "{local}/"\nfileext = "{ext}"\n'
                    f'[storage {pair}_server]\ntype = "{kind}"\nurl = "{server.base}{url}"\n'
                    f'username = "{USER}"\npassword = "any"\n')
    env = dict(os.environ, VDIRSYNCER_CONFIG=config, XDG_DATA_HOME=os.path.join(top, "xdg"),
               VANTORY_CONTACTS_VDIR=cards, VANTORY_NOTES_VDIR=events,
               PATH=os.path.dirname(TOOL) + os.pathsep + os.environ["PATH"])

    def sync_round():
        r = subprocess.run(["sh", ROUND], env=env, capture_output=True, text=True)
        if r.returncode != 0:
            sys.exit(f"server-sync: the round gave {r.returncode}:\n" + r.stdout + r.stderr)
        return r.stdout

    def contacts():
        return run(TOOL, "--data-dir", data, "export-contacts", "--format", "csv", "--file-order")

    def notes():
        return run(TOOL, "--data-dir", data, "export-notes")

    os.makedirs(cards)
    os.makedirs(events)
    r = subprocess.run(["vdirsyncer", "discover"], env=env, input="y\n" * 4, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("server-sync: vdirsyncer discover failed:\n" + r.stdout + r.stderr)

    # First sync: the sample contacts and notes go to the server.
    sync_round()
    on_server = server.items(book)
    check(len(on_server) == 3, f"the three sample contacts are on the server ({len(on_server)})")
    check(len(server.items(calendar)) == 9, "the nine sample notes are on the server")
    before_contacts, before_notes = contacts(), notes()

    # A quiet round changes nothing on either side.
    files, etags = snapshot(data, cards, events), (server.items(book), server.items(calendar))
    quiet = sync_round()
    check(quiet.count("Nothing to do") == 2, "a quiet round has nothing to do")
    check(snapshot(data, cards, events) == files, "a quiet round changes no byte of the data files and vdirs")
    check((server.items(book), server.items(calendar)) == etags, "a quiet round changes nothing on the server")

    # The phone: a new contact, one changed (a birthday and a second phone), one deleted,
    # a note's text changed, a new event.
    def card_of(person):
        for href in server.items(book):
            text = server.request("GET", href)
            if f"FN:{person}" in text.replace("\\,", ","):
                return href, text
        sys.exit(f"server-sync: no card for {person}")

    server.request("PUT", book + "phone-new.vcf",
                   "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-new\r\nFN:Carla Phone\r\nN:Phone;Carla;;;\r\n"
                   "TEL;TYPE=CELL:+49 170 1234\r\nEMAIL:carla@example.org\r\nEND:VCARD\r\n",
                   {"Content-Type": "text/vcard", "If-None-Match": "*"})
    john_href, john = card_of("Golf-Sampleperson, John")
    john = re.sub(r"TEL:[^\r\n]*", "TEL:(123) 999 0000", john)
    john = john.replace("END:VCARD", "BDAY:1970-03-04\r\nTEL;TYPE=HOME:+1 555 0199\r\nEND:VCARD")
    server.request("PUT", john_href, john, {"Content-Type": "text/vcard"})
    bill_href, _ = card_of("Zebra-Demo-person, Bill")
    server.request("DELETE", bill_href)
    first_note = sorted(server.items(calendar))[0]
    event = server.request("GET", first_note)
    event = re.sub(r"DESCRIPTION:.*?\r\n(?! )", "DESCRIPTION:Changed on the phone\r\n", event, flags=re.S)
    event = re.sub(r"SUMMARY:[^\r\n]*", "SUMMARY:Changed on the phone", event)
    server.request("PUT", first_note, event, {"Content-Type": "text/calendar"})
    server.request("PUT", calendar + "phone-event.ics",
                   "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\nUID:phone-event\r\n"
                   "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20300615\r\nSUMMARY:Holiday\r\n"
                   "DESCRIPTION:Holiday\\nby the sea\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                   {"Content-Type": "text/calendar", "If-None-Match": "*"})
    sync_round()
    now_contacts, now_notes = contacts(), notes()
    check("Carla Phone" in now_contacts, "the phone's new contact is in pelmosee")
    check("(123) 999 0000" in now_contacts, "the phone's changed phone number is in pelmosee")
    check("Zebra-Demo-person" not in now_contacts and "Zebra-Demo-person" in before_contacts,
          "the contact deleted on the phone is gone from pelmosee")
    check(len(now_contacts.splitlines()) == 4, "pelmosee holds the two contacts left and the new one")
    check("Changed on the phone" in now_notes, "the note changed on the phone has its new text in pelmotnf")
    check("DTSTART;VALUE=DATE:20300615" in now_notes and "by the sea" in now_notes,
          "the phone's new event is a note in pelmotnf")
    check(now_notes.count("BEGIN:VEVENT") == 10, "pelmotnf holds ten notes")

    # The desktop: John amended, a note removed.
    run(DESK, "amend-contact", "Golf-Sampleperson, John", "phone=(123) 777 0000", "comments=Amended on the desk",
        cwd=data)
    removed = re.findall(r"DTSTART;VALUE=DATE:(\d{8})", before_notes)[-1]
    run(DESK, "remove-note", f"{removed[:4]}-{removed[4:6]}-{removed[6:]}", cwd=data)
    sync_round()
    _, john_now = card_of("Golf-Sampleperson, John")
    check("(123) 777 0000" in john_now and "Amended on the desk" in john_now,
          "the desk's amendment is on the server")
    check("BDAY:1970-03-04" in john_now and "+1 555 0199" in john_now,
          "the birthday and the second phone the phone added survived the amendment")
    on_calendar = [server.request("GET", h) for h in server.items(calendar)]
    check(len(on_calendar) == 9 and not any(f"DTSTART;VALUE=DATE:{removed}" in e for e in on_calendar),
          "the note removed on the desk is gone from the server")
    check(sync_round().count("Nothing to do") == 2, "and then all is quiet again")


if __name__ == "__main__":
    main()
