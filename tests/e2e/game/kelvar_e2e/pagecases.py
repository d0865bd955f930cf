"""The command line shared by the page's scripts of cases: one case by name, a work folder made
afresh, and a line that says how it went."""

import argparse
import os
import shutil
import sys


def run_cases(title, description, cases, bitmaps=True):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--page", required=True, help="the page's built folder")
    if bitmaps:
        parser.add_argument("--bitmaps", required=True, help="the folder of the game's bitmaps")
    parser.add_argument("--work", required=True, help="a folder for logs, made afresh")
    parser.add_argument("case", choices=sorted(cases))
    args = parser.parse_args()
    args.page = os.path.abspath(args.page)
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    try:
        cases[args.case](args)
    except Exception as e:
        print(f"{title} {args.case} failed: {e}", file=sys.stderr)
        return 1
    print(f"{title} {args.case} passed")
    return 0
