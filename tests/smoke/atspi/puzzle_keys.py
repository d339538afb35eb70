#!/usr/bin/python3
"""The Puzzle as a keyboard and screen-reader user meets it, in the real program on the
accessibility bus (run inside with_atspi.sh): a crafted saved game (an easy board with the pieces
of cells 0 and 5 exchanged) is brought back with Ctrl+R; the board's table says which cells are
wrong; the arrows move the focus cell (the table's focused cell follows), Space picks the top-left
piece up and Space on row 2, column 2 swaps it home; Ctrl+S saves, Return answers the "Saved"
box, and "pelmopz" must then hold the finished board. With --dump FILE the puzzle's accessible
tree is written there as well.
Usage: puzzle_keys.py <path to vantory-desktop> <empty data folder> [--dump FILE]"""
import os, shutil, struct, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_drive as ad

PUZZLE = 'Puzzle'


def fail(message):
    print('smoke puzzle-atspi: FAIL: %s' % message)
    sys.exit(1)


def record(cells):
    """A 2700-byte puzzle record: easy, both source arrays starting with `cells`."""
    arrays = struct.pack('<400H', *(cells + [0] * (400 - len(cells))))
    return bytes(198) + struct.pack('<h', 0) + arrays + arrays + bytes(900)


def focused_cells(board):
    return [ad.name(c) for c in ad.children(board) if 'focused' in ad.states(c)]


def main():
    binary, data = sys.argv[1], sys.argv[2]
    dump = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == '--dump' else None
    swapped = list(range(16))
    swapped[0], swapped[5] = 5, 0
    with open(os.path.join(data, 'pelmopz'), 'wb') as f:
        f.write(record(swapped))
    started = []
    if shutil.which('openbox'):  # keyboard focus as on a desktop
        started.append(subprocess.Popen(['openbox'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
    log = open(os.path.join(data, '..', 'program.log'), 'w')
    started.append(subprocess.Popen([binary], cwd=data, stdout=log, stderr=subprocess.STDOUT))
    try:
        run(data, dump, swapped)
    finally:
        for p in reversed(started):
            p.terminate()
            p.wait()


def run(data, dump, swapped):
    main = ad.wait_window('VANTORY SOFTWARE - Desktop', timeout=60)
    ad.press(ad.find(main, 'Open or Bring to Top The Puzzle Window', role='button', timeout=10))
    puzzle = ad.wait_window(PUZZLE, timeout=30)
    board = ad.find(puzzle, 'Puzzle board', role='table', timeout=10)
    client = [a for a in ad.walk(puzzle, 2) if ad.name(a) == 'Puzzle' and ad.description(a)][0]
    ad.wait_until(lambda: 'focused' in ad.states(client), timeout=10)  # the keys go to the board
    ad.key('ctrl+r')
    status = ad.find(puzzle, 'Total Pieces: 16    Pieces Correct: 14    Pieces Incorrect: 2', role='label',
                     timeout=10)
    ad.find(board, 'Row 1, column 1, not in place', role='table cell', timeout=5)
    ad.find(board, 'Row 2, column 2, not in place', role='table cell', timeout=5)
    ad.key('Right')
    ad.key('Left')  # back at row 1, column 1
    try:
        ad.wait_until(lambda: focused_cells(board) == ['Row 1, column 1, not in place'], timeout=10)
    except TimeoutError:
        fail('the focus cell is not reported (focused: %r)' % focused_cells(board))
    ad.key('space')
    ad.wait_until(lambda: focused_cells(board) == ['Row 1, column 1, not in place, picked up'], timeout=10)
    if dump:
        with open(dump, 'w') as out:
            ad.dump(puzzle, file=out)
    ad.key('Down')
    ad.key('Right')
    ad.key('space')
    ad.find(puzzle, 'Total Pieces: 16    Pieces Correct: 16    Pieces Incorrect: 0', role='label', timeout=10)
    ad.key('ctrl+s')
    ad.wait_window('Saved', timeout=10)
    ad.key('Return')
    ad.wait_window('Saved', gone=True, timeout=10)
    saved = open(os.path.join(data, 'pelmopz'), 'rb').read()
    if saved != record(list(range(16))):
        fail('the saved game is not the finished board')
    ad.key('Escape')
    ad.wait_window(PUZZLE, gone=True, timeout=10)
    print('smoke puzzle-atspi: PASS: a restored game finished from the keyboard, told cell by cell over the '
          'accessibility bus, saved as the finished board')


if __name__ == '__main__':
    try:
        main()
    except (ad.NotFound, TimeoutError) as e:
        fail('%s: %s' % (type(e).__name__, e))
