#!/usr/bin/python3
"""Runs one scenario against one program on the display of DISPLAY; screenshots and logs go to the
work folder, which is made afresh. Exit status 0 when the scenario passed, 1 when it failed."""

import argparse
import os
import shutil
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvar_e2e import aids, playing, savedgames, scenarios  # noqa: E402
from kelvar_e2e.boardview import BoardReader  # noqa: E402
from kelvar_e2e.programs import GtkProgram, Win32Program  # noqa: E402
from kelvar_e2e.session import Session  # noqa: E402
from kelvar_e2e.xsession import Display  # noqa: E402

PROGRAMS = {"win32": Win32Program, "gtk": GtkProgram}
SCENARIOS = {**scenarios.SCENARIOS, **playing.SCENARIOS, **aids.SCENARIOS, **savedgames.SCENARIOS}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", choices=sorted(PROGRAMS), required=True)
    parser.add_argument("--exe", required=True, help="the program file")
    parser.add_argument("--bitmaps", required=True, help="the folder of the game's bitmaps")
    parser.add_argument("--work", required=True, help="the folder for screenshots and logs")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        print("DISPLAY is not set: the scenarios need an X display", file=sys.stderr)
        return 1

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    program = PROGRAMS[args.program](os.path.abspath(args.exe), args.work)
    session = Session(program, Display(), BoardReader(args.bitmaps), args.work)
    began = time.monotonic()
    try:
        SCENARIOS[args.scenario](session)
    except Exception as e:
        print(f"{args.scenario} failed: {e}", file=sys.stderr)
        return 1
    finally:
        session.finish()
    print(f"{args.scenario} passed in {time.monotonic() - began:.1f} s; screenshots in {args.work}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
