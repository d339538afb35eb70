#!/usr/bin/python3
"""The calendar as a screen reader and a keyboard user meet it, in the real program on the
accessibility bus (started by tests/smoke/calendar-atspi.sh, its main frame shown): open the
calendar, find today's day by its accessible name, open it with Return twice (its month, then its
notes), replace the note's text, save with Ctrl+S and check the record in "pelmotnf". With
--dump FILE the calendar's accessible tree is written there as well.
Usage: calendar_note.py <the program's data folder> [--dump FILE]"""
import datetime, os, struct, subprocess, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_drive as ad

CALENDAR = 'Vantory Software - Calendar - click on a month'
NOTES = 'Vantory Software - Notes for a Date'
RECORD = 550


def fail(message):
    print('calendar_note.py: %s' % message)
    sys.exit(1)


def focused(root, depth=4):
    return [ad.name(a) for a in ad.walk(root, depth) if 'focused' in ad.states(a) and ad.role(a) in ('list', 'list item')]


def main():
    data = sys.argv[1]
    dump = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == '--dump' else None
    run(data, dump)


def run(data, dump):
    main = ad.wait_window('VANTORY SOFTWARE - Desktop', timeout=60)
    ad.press(ad.find(main, 'Open or Bring to Top the Calendar Window', role='button', timeout=10))
    calendar = ad.wait_window(CALENDAR, timeout=30)
    today = datetime.date.today()
    spoken = '%s %d %s %d, today' % (today.strftime('%A'), today.day, today.strftime('%B'), today.year)
    # The first run's sample notes start with a red one today.
    day = ad.find(calendar, spoken + ', note with red flag', role='list item', timeout=10)
    month = '%s %d' % (today.strftime('%B'), today.year)
    ad.wait_until(lambda: focused(calendar) == [month], timeout=10)
    if dump:
        with open(dump, 'w') as out:
            ad.dump(calendar, file=out)
    before = open(os.path.join(data, 'pelmotnf'), 'rb').read()

    ad.key('Return')  # the month view of the focus month, at today
    try:
        ad.wait_until(lambda: focused(calendar) == [ad.name(day)], timeout=10)
    except TimeoutError:
        fail('Return did not open the month at today (focus: %r)' % focused(calendar))
    ad.key('Return')
    notes = ad.wait_window(NOTES, timeout=30)
    edit = ad.find(notes, 'Note', role='text', timeout=10)
    ad.wait_until(lambda: 'focused' in ad.states(edit), timeout=10)
    ad.key('ctrl+a')
    subprocess.run(['xdotool', 'type', '--delay', '20', 'Smoke note'], check=True)
    ad.key('ctrl+s')

    def saved():
        now = open(os.path.join(data, 'pelmotnf'), 'rb').read()
        return now if now[40:51] == b'Smoke note\0' else None
    try:
        after = ad.wait_until(saved, timeout=10)
    except TimeoutError:
        fail('Ctrl+S did not store "Smoke note" in the first record')
    if len(after) != len(before) or after[RECORD:] != before[RECORD:]:
        fail('the other notes changed')
    if struct.unpack('<4i', after[:16]) != (today.year, today.month, today.day, 1):
        fail('the saved record is not %s with its red flag' % today)
    ad.find(notes, 'Notes For: ' + spoken.replace(', today', '') + ', red flag', role='label', timeout=5)
    red = ad.find(notes, 'Set flag for the day to Red.', role='button')
    if not ad.is_checked(red):
        fail('the red flag button does not report the day\'s flag')
    print('smoke calendar-atspi: PASS: "%s" found, opened with Return, note saved with Ctrl+S as the record it must be'
          % ad.name(day))


if __name__ == '__main__':
    try:
        main()
    except (ad.NotFound, TimeoutError) as e:
        fail('%s: %s' % (type(e).__name__, e))
