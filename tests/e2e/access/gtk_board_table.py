#!/usr/bin/python3
"""Reads kelvar's board as a screen reader does, over the accessibility bus of the D-Bus session it
runs in (dbus-run-session), on the display of DISPLAY: the table's size, the cells' names before
and after typing and marking, the focus following the arrow keys, the status bar's announced text.
Exit status 0 when everything read as the board shows it, 1 when not."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

SECONDS = 20
ROWS, COLUMNS = 7, 9  # the board's digit area; the table adds the clue row and column
NAME = re.compile(r"^Row (\d+), column (\d+): (block|clue: .+|empty(, marks [1-9]( [1-9])*)?|[1-9](, locked)?)$")


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


class Events:
    """The bus's events of the given types, as (type, source, detail1), gathered while pumped."""

    def __init__(self, *types):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._heard)
        for event_type in types:
            self.listener.register(event_type)

    def _heard(self, event):
        self.seen.append((event.type, event.source, event.detail1))

    def pump(self, seconds=0.1):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end:
            if not context.iteration(False):
                time.sleep(0.01)

    def wait(self, condition, what):
        end = time.monotonic() + SECONDS
        while time.monotonic() < end:
            self.pump()
            if condition():
                return
        raise Failed(f"no {what} within {SECONDS} s")


def find(node, role):
    if node.getRole() == role:
        return node
    for child in node:
        found = find(child, role) if child else None
        if found:
            return found
    return None


def application(events):
    found = []

    def started():
        found[:] = [a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "kelvar"]
        return bool(found) and find(found[0], pyatspi.ROLE_TABLE) is not None

    events.wait(started, "kelvar with a table on the accessibility bus")
    return found[0]


def place(cell):
    match = NAME.match(cell.name)
    check(match, f"a cell named {cell.name!r}")
    return int(match.group(1)), int(match.group(2))


def focused_cells(table):
    return [cell for cell in table if cell.getState().contains(pyatspi.STATE_FOCUSED)]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True, timeout=10)


def run(exe, work):
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, ".config", "kelvar"))
    with open(os.path.join(home, ".config", "kelvar", "settings.ini"), "w") as f:
        f.write(f"[Kelvar]\nRow Count={ROWS}\nColumn Count={COLUMNS}\n")
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), GSETTINGS_BACKEND="memory")
    env.pop("NO_AT_BRIDGE", None)
    events = Events("object:property-change:accessible-name", "object:state-changed:focused",
                    "object:state-changed:read-only")
    with open(os.path.join(work, "kelvar.log"), "wb") as log:
        program = subprocess.Popen([exe], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT, env=env)
    try:
        app = application(events)
        table = find(app, pyatspi.ROLE_TABLE)
        status = find(app, pyatspi.ROLE_STATUS_BAR)
        check(status is not None, "a status bar")

        print("the table: a cell per board cell, each named as it shows")
        size = table.queryTable()
        check((size.nRows, size.nColumns) == (ROWS + 1, COLUMNS + 1),
              f"{size.nRows} x {size.nColumns} cells for a board of {ROWS} x {COLUMNS}")
        check(table.childCount == (ROWS + 1) * (COLUMNS + 1), f"{table.childCount} children")
        for row in range(size.nRows):
            for column in range(size.nColumns):
                cell = size.getAccessibleAt(row, column)
                check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, f"cell {row}, {column}: role {cell.getRoleName()}")
                check(place(cell) == (row + 1, column + 1), f"cell {row}, {column} named {cell.name!r}")
        check(table[0].name == "Row 1, column 1: block", f"the corner: {table[0].name!r}")

        print("one cell focused, the active one: empty")
        key("Escape")  # the window takes the keys
        focused = focused_cells(table)
        check(len(focused) == 1, f"{len(focused)} focused cells")
        first = focused[0]
        row, column = place(first)
        check(first.name == f"Row {row}, column {column}: empty", f"the active cell: {first.name!r}")

        print("typing a digit renames the cell; a lock adds to its name and state")
        key("7")
        events.wait(lambda: first.name == f"Row {row}, column {column}: 7", f"the name with 7: {first.name!r}")
        check(any(t == "object:property-change:accessible-name" and s == first for t, s, _ in events.seen),
              "a name change event from the cell")
        key("space")
        events.wait(lambda: first.name.endswith(": 7, locked"), "the locked cell's name")
        check(first.getState().contains(pyatspi.STATE_READ_ONLY), "the locked cell read-only")
        check(any(t == "object:state-changed:read-only" and s == first for t, s, _ in events.seen),
              "a read-only state event from the cell")

        print("the focus follows the arrow keys")
        del events.seen[:]
        key("Right")
        right = size.getAccessibleAt(row - 1, column)
        events.wait(lambda: focused_cells(table) == [right], f"the focus on {right.name!r}")
        check(not first.getState().contains(pyatspi.STATE_FOCUSED), "the first cell still focused")
        check(("object:state-changed:focused", right, 1) in events.seen, "a focus event from the cell moved to")
        check(("object:state-changed:focused", first, 0) in events.seen, "a focus-lost event from the cell left")
        key("Left")
        events.wait(lambda: focused_cells(table) == [first], "the focus back on the first cell")
        key("Right")
        events.wait(lambda: focused_cells(table) == [right], "the focus on the second cell again")

        print("marks read in the name")
        key("alt+1", "alt+2", "alt+5")
        marked = f"Row {row}, column {column + 1}: empty, marks 1 2 5"
        events.wait(lambda: right.name == marked, f"{marked!r}, not {right.name!r}")
        key("alt+2")
        events.wait(lambda: right.name.endswith("empty, marks 1 5"), f"the marks without 2: {right.name!r}")

        print("the status bar's text announced")
        del events.seen[:]
        key("F7")
        events.wait(lambda: status.name.startswith("Across "), f"the combinations line, not {status.name!r}")
        events.wait(lambda: any(t == "object:property-change:accessible-name" and s == status
                                for t, s, _ in events.seen), "a name change event from the status bar")
        print(f"  the status bar says {status.name!r}")
    finally:
        program.kill()
        program.wait(10)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", required=True, help="the kelvar program")
    parser.add_argument("--work", required=True, help="the folder for its home and log, made afresh")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        print("this test needs DISPLAY and a D-Bus session (dbus-run-session)", file=sys.stderr)
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    try:
        run(os.path.abspath(args.exe), args.work)
    except Failed as e:
        print(f"failed: {e}", file=sys.stderr)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
