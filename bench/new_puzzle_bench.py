#!/usr/bin/python3
"""Times a new puzzle as the player waits for it: from Enter in the New-puzzle dialog to the new
board painted, at several sizes with the other settings at their defaults. The board counts as
painted at the X server's last report of damage to the board's rectangle that 100 ms without
damage follow (bench damage_watch); the board is then read once from a screenshot to confirm it.
Needs the display of DISPLAY (and, for Kelvar.exe, the Wine prefix of WINEPREFIX with a running
wineserver); bench/new-puzzle-bench.sh provides both."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e", "game"))

from kelvar_e2e.boardview import BoardReader, BoardUnreadable  # noqa: E402
from kelvar_e2e.programs import GtkProgram, Win32Program  # noqa: E402
from kelvar_e2e.xsession import Display, wait_until  # noqa: E402

PROGRAMS = {"win32": Win32Program, "gtk": GtkProgram}
DIALOG = "New Cross-Sums Puzzle"


def read_board(display, reader, window):
    try:
        return reader.read(display.window_image(window)[0])
    except BoardUnreadable:
        return None


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, round(p / 100 * len(ordered) + 0.5) - 1))]


def series(program, display, reader, watch, size, runs, work):
    """The milliseconds of each run at size x size."""
    program.clear_settings()
    program.preset_settings({"Row Count": size, "Column Count": size})
    display.park_pointer()
    run = program.start(os.path.join(work, f"{size}.log"))
    try:
        window = display.wait_window(program.main_title)
        board = wait_until(lambda: read_board(display, reader, window), 20, "the first board")
        (left, top), (width, height) = board.origin, board.size()
        times = []
        for i in range(runs):
            display.key("ctrl+n")
            dialog = display.wait_window(DIALOG)
            display.stable_image(dialog)
            result = subprocess.run([watch, str(window), str(left), str(top), str(width), str(height),
                                     "--key", "Return", "--quiet", "100", "--timeout", "10000"],
                                    capture_output=True, text=True, timeout=30)
            if result.returncode != 0:
                raise RuntimeError(f"run {i} at {size} x {size}: no settled damage ({result.stderr.strip()})")
            display.wait_no_window(DIALOG)
            confirmed = read_board(display, reader, window)
            if not confirmed or (confirmed.rows, confirmed.columns) != (size + 1, size + 1):
                raise RuntimeError(f"run {i} at {size} x {size}: no whole board of that size on screen")
            if confirmed.pattern() == board.pattern():
                raise RuntimeError(f"run {i} at {size} x {size}: the old board is still on screen")
            board = confirmed
            times.append(float(result.stdout))
        display.key("alt+g", "x")
        if run.wait(10) != 0:
            raise RuntimeError("the program did not end with code 0")
        return times
    finally:
        run.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", choices=sorted(PROGRAMS), required=True)
    parser.add_argument("--exe", required=True)
    parser.add_argument("--bitmaps", required=True)
    parser.add_argument("--damage-watch", required=True)
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--sizes", type=int, nargs="+", default=[10, 15, 20, 25])
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kelvar-new-puzzle-")
    program = PROGRAMS[args.program](os.path.abspath(args.exe), work)
    display, reader = Display(), BoardReader(args.bitmaps)
    print(f"{args.program}: Enter in the New-puzzle dialog to the new board painted, ms")
    for size in args.sizes:
        times = series(program, display, reader, args.damage_watch, size, args.runs, work)
        print(f"{size:2} x {size:<2}  median {statistics.median(times):7.1f}  p95 {percentile(times, 95):7.1f}  "
              f"max {max(times):7.1f}  ({len(times)} runs)", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
