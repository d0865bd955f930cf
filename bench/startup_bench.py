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
from kelvar_e2e.programs import Win32Program  # noqa: E402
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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", choices=sorted(PROGRAMS), default="win32")
    parser.add_argument("--exe", required=True)
    parser.add_argument("--bitmaps", required=True)
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="kelvar-startup-")
    program = PROGRAMS[args.program](os.path.abspath(args.exe), work)
    display, reader = Display(), BoardReader(args.bitmaps)

    one_run(program, display, reader, os.path.join(work, "warm-up.log"))
    times = [one_run(program, display, reader, os.path.join(work, f"run-{i}.log")) for i in range(args.runs)]
    shown, painted = zip(*times)
    for name, values in (("main window shown", shown), ("first board painted", painted)):
        print(f"{name:20} median {statistics.median(values):.3f} s, min {min(values):.3f} s, "
              f"max {max(values):.3f} s over {len(values)} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
