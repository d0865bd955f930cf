#!/usr/bin/python3
"""Times the game from its start to its first painted board, with the default settings: each run
starts on a fresh settings key, waits until its main window shows and until the whole board can be
read from the screen, and ends through Exit. One untimed run first warms the prefix and the caches.
Needs the display of DISPLAY (and, for Kelvar.exe, the Wine prefix of WINEPREFIX with a running
wineserver); bench/startup-bench.sh provides both."""

import argparse
import os
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e", "game"))

from kelvar_e2e.boardview import BoardReader, BoardUnreadable  # noqa: E402
from kelvar_e2e.programs import RunningProgram, Win32Program  # noqa: E402
from kelvar_e2e.xsession import Display  # noqa: E402

PROGRAMS = {"win32": Win32Program}
POLL_SECONDS = 0.005
GIVE_UP_SECONDS = 30


def one_run(program, display, reader, log_path):
    """(seconds to the main window, seconds to the painted board) of one start."""
    program.clear_settings()
    display.park_pointer()
    began = time.monotonic()
    run = program.start(log_path)
    try:
        window = shown = None
        while time.monotonic() - began < GIVE_UP_SECONDS:
            if window is None:
                window = (display.windows(program.main_title) or [None])[0]
                shown = time.monotonic() - began
            else:
                try:
                    reader.read(display.window_image(window)[0])
                    painted = time.monotonic() - began
                    display.key("alt+g", "x")
                    if run.wait(10) != 0:
                        raise RuntimeError(f"the program did not end with code 0; see {log_path}")
                    return shown, painted
                except BoardUnreadable:
                    pass
            time.sleep(POLL_SECONDS)
        raise RuntimeError(f"no painted board within {GIVE_UP_SECONDS} s; see {log_path}")
    finally:
        run.kill()


def baseline_run(program, display, exe, log_path):
    """Seconds from the start of the bare main window (bench/win32/plain_window.exe) until it shows."""
    began = time.monotonic()
    run = RunningProgram(["wine", exe], log_path)
    try:
        while time.monotonic() - began < GIVE_UP_SECONDS:
            if display.windows(program.main_title):
                return time.monotonic() - began
            time.sleep(POLL_SECONDS)
        raise RuntimeError(f"the bare window never showed; see {log_path}")
    finally:
        run.kill()
        while display.windows(program.main_title):
            time.sleep(POLL_SECONDS)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", choices=sorted(PROGRAMS), default="win32")
    parser.add_argument("--exe", required=True)
    parser.add_argument("--bitmaps", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--baseline", help="the bare main window's program, timed to its showing first")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kelvar-startup-")
    program = PROGRAMS[args.program](os.path.abspath(args.exe), work)
    display, reader = Display(), BoardReader(args.bitmaps)

    rows = []
    if args.baseline:
        exe = os.path.abspath(args.baseline)
        baseline_run(program, display, exe, os.path.join(work, "baseline-warm-up.log"))
        rows.append(("bare window shown", [baseline_run(program, display, exe, os.path.join(work, f"baseline-{i}.log"))
                                           for i in range(args.runs)]))
    one_run(program, display, reader, os.path.join(work, "warm-up.log"))
    times = [one_run(program, display, reader, os.path.join(work, f"run-{i}.log")) for i in range(args.runs)]
    shown, painted = zip(*times)
    rows += [("main window shown", shown), ("first board painted", painted)]
    for name, values in rows:
        print(f"{name:20} median {statistics.median(values):.3f} s, min {min(values):.3f} s, "
              f"max {max(values):.3f} s over {len(values)} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
