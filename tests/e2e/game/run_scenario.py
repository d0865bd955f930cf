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

from kelvar_e2e import aids, clock, codes, givenfiles, keptgames, keptpage, playing, savedgames, scenarios, webkeys, webstorage, zoom  # noqa: E402
from kelvar_e2e.boardview import BoardReader  # noqa: E402
from kelvar_e2e.programs import GtkProgram, WebProgram, Win32Program  # noqa: E402
from kelvar_e2e.session import Session  # noqa: E402
from kelvar_e2e.xsession import Display  # noqa: E402

PROGRAMS = {"win32": Win32Program, "gtk": GtkProgram, "web": WebProgram}
SCENARIOS = {**scenarios.SCENARIOS, **playing.SCENARIOS, **aids.SCENARIOS, **savedgames.SCENARIOS, **webkeys.SCENARIOS,
             **codes.SCENARIOS, **webstorage.SCENARIOS, **givenfiles.SCENARIOS,
             **keptgames.SCENARIOS, **clock.SCENARIOS, **keptpage.SCENARIOS, **zoom.SCENARIOS}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", choices=sorted(PROGRAMS), required=True)
    parser.add_argument("--exe", required=True, help="the program file (the page's index.html for web)")
    parser.add_argument("--headful", action="store_true", help="web: a browser window on DISPLAY")
    parser.add_argument("--bitmaps", required=True, help="the folder of the game's bitmaps")
    parser.add_argument("--work", required=True, help="the folder for screenshots and logs")
    parser.add_argument("--drag-source", help="the drag source program, for the scenarios that drop files")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    if (args.program != "web" or args.headful) and not os.environ.get("DISPLAY"):
        print("DISPLAY is not set: the scenarios need an X display", file=sys.stderr)
        return 1

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    browser = None
    if args.program == "web":
        # The page needs no X display unless it is shown; the browser is imported only here.
        from kelvar_e2e.websession import Browser, WebDisplay
        browser = Browser(os.path.dirname(os.path.abspath(args.exe)), args.work, headless=not args.headful)
        program = WebProgram(browser, args.work)
        display = WebDisplay(browser, WebProgram.web_keys)
    else:
        program = PROGRAMS[args.program](os.path.abspath(args.exe), args.work)
        display = Display()
    session = Session(program, display, BoardReader(args.bitmaps), args.work)
    session.drag_source = args.drag_source
    began = time.monotonic()
    try:
        SCENARIOS[args.scenario](session)
    except Exception as e:
        print(f"{args.scenario} failed: {e}", file=sys.stderr)
        return 1
    finally:
        session.finish()
        if browser:
            browser.close()
    print(f"{args.scenario} passed in {time.monotonic() - began:.1f} s; screenshots in {args.work}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
