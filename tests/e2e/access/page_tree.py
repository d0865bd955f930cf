#!/usr/bin/python3
"""Reads the page's accessibility tree as Chromium gives it to screen readers (the DevTools
protocol's Accessibility.getFullAXTree), in headless Chromium: the hidden grid and its cells'
names as they change, the status line as a polite live region, the menus' roles and checks, and a
dialog's name and labelled controls. Exit status 0 when the tree reads as the page shows it."""

import argparse
import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game"))

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

from kelvar_e2e.websession import Browser  # noqa: E402

SECONDS = 20
NAME = re.compile(r"^Row (\d+), column (\d+): (block|clue: .+|empty(, marks [1-9]( [1-9])*)?|[1-9](, locked)?)$")


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


class Tree:
    """One reading of the whole tree, its nodes not ignored."""

    def __init__(self, browser):
        nodes = browser.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.by_id = {n["nodeId"]: n for n in nodes}
        self.nodes = [n for n in nodes if not n.get("ignored")]

    def text(self, node):
        """The node's static text, its descendants' in order."""
        if self.role(node) == "StaticText":
            return self.name(node)
        return "".join(self.text(self.by_id[c]) for c in node.get("childIds", []) if c in self.by_id)

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    @staticmethod
    def property(node, name):
        for p in node.get("properties", []):
            if p["name"] == name:
                return p["value"].get("value")
        return None

    def of_role(self, role):
        return [n for n in self.nodes if self.role(n) == role]

    def named(self, role, name):
        found = [n for n in self.of_role(role) if self.name(n) == name]
        check(found, f"no {role} named {name!r} among {[self.name(n) for n in self.of_role(role)]}")
        return found[0]


def wait(condition, what):
    end = time.monotonic() + SECONDS
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    raise Failed(f"no {what} within {SECONDS} s")


def selected_cell(browser):
    cells = [n for n in Tree(browser).of_role("gridcell") if Tree.property(n, "selected") is True]
    return cells[0] if len(cells) == 1 else None


def keys(browser, *strokes):
    actions = ActionChains(browser.driver)
    for stroke in strokes:
        *held, key = stroke
        for m in held:
            actions.key_down(m)
        actions.send_keys(key)
        for m in reversed(held):
            actions.key_up(m)
    actions.perform()


def run(browser):
    browser.driver.get(browser.url + "index.html")
    wait(lambda: browser.script("return document.querySelectorAll('#board-grid [role=gridcell]').length") == 121,
         "grid of 11 x 11 cells")
    browser.script("document.getElementById('board').focus()")

    print("the grid mirrors the board, each cell named as it shows")
    tree = Tree(browser)
    grid = tree.named("grid", "Board")
    rows = [tree.by_id[c] for c in grid.get("childIds", [])]
    check(len(rows) == 11 and all(Tree.role(r) == "row" for r in rows), f"the grid's rows {len(rows)}")
    cells = tree.of_role("gridcell")
    check(len(cells) == 121, f"{len(cells)} grid cells")
    for cell in cells:
        check(NAME.match(Tree.name(cell)), f"a cell named {Tree.name(cell)!r}")
    # The indices are the ARIA markup's, which the protocol's tree leaves out.
    size = browser.script("const g = document.getElementById('board-grid');"
                          "return [g.getAttribute('aria-rowcount'), g.getAttribute('aria-colcount')]")
    check(size == ["11", "11"], f"aria-rowcount and aria-colcount {size}")
    places = browser.script("return Array.from(document.querySelectorAll('#board-grid [role=gridcell]'), (c) =>"
                            " [c.parentNode.getAttribute('aria-rowindex'), c.getAttribute('aria-colindex'),"
                            " c.textContent])")
    for row_index, column_index, name in places:
        check(NAME.match(name).group(1, 2) == (row_index, column_index),
              f"{name!r} at aria-rowindex {row_index}, aria-colindex {column_index}")
    check(Tree.name(cells[0]) == "Row 1, column 1: block", f"the corner: {Tree.name(cells[0])!r}")
    first = wait(lambda: selected_cell(browser), "one selected cell")
    row, column = NAME.match(Tree.name(first)).group(1, 2)
    check(Tree.name(first) == f"Row {row}, column {column}: empty", f"the active cell: {Tree.name(first)!r}")

    print("typing, moving and marking change the names and the selection")
    keys(browser, "7")
    wait(lambda: Tree.name(selected_cell(browser) or {}) == f"Row {row}, column {column}: 7", "the cell with 7")
    keys(browser, Keys.ARROW_RIGHT)
    moved = f"Row {row}, column {int(column) + 1}: empty"
    wait(lambda: Tree.name(selected_cell(browser) or {}) == moved, f"the selection on {moved!r}")
    keys(browser, (Keys.ALT, Keys.SHIFT, "1"), (Keys.ALT, Keys.SHIFT, "5"))
    wait(lambda: Tree.name(selected_cell(browser) or {}) == moved + ", marks 1 5", "the marks in the name")
    Tree(browser).named("gridcell", f"Row {row}, column {column}: 7")

    print("the status line is a polite live region")
    keys(browser, Keys.F7)
    def combinations():
        tree = Tree(browser)
        return [n for n in tree.of_role("status") if re.match(r"(Across|Down) \d+ in \d+:", tree.text(n))]

    status = wait(combinations, "the combinations line in the status region")[0]
    check(Tree.property(status, "live") == "polite", f"the status line's live: {Tree.property(status, 'live')}")

    print("the menus: a menu bar, menus, check items with their states")
    tree = Tree(browser)
    bar = tree.of_role("menubar")
    check(len(bar) == 1, f"{len(bar)} menu bars")
    titles = [Tree.name(n) for n in tree.of_role("menuitem")]
    check({"Game", "Cell", "Settings", "Help"} <= set(titles), f"the menu bar's items {titles}")
    browser.script("document.querySelector('#menubar > .title:nth-child(3)')"
                   ".dispatchEvent(new MouseEvent('mousedown', {bubbles: true}))")
    tree = wait(lambda: (t := Tree(browser)).of_role("menu") and t, "an open menu")
    checks = {Tree.name(n): Tree.property(n, "checked") for n in tree.of_role("menuitemcheckbox")}
    check(checks.get("Show Combinations") == "true", f"Show Combinations checked after F7: {checks}")
    check(checks.get("Track Mouse") == "false", f"Track Mouse unchecked: {checks}")
    keys(browser, Keys.ESCAPE)

    print("the Cell menu checks the value and the lock, and greys the values of a locked cell")
    keys(browser, Keys.ARROW_LEFT)
    wait(lambda: Tree.name(selected_cell(browser) or {}) == f"Row {row}, column {column}: 7", "the 7 selected")
    keys(browser, " ")
    wait(lambda: Tree.name(selected_cell(browser) or {}).endswith(": 7, locked"), "the locked 7")

    def open_cell_menu():
        browser.script("document.querySelector('#menubar > .title:nth-child(2)')"
                       ".dispatchEvent(new MouseEvent('mousedown', {bubbles: true}))")
        return wait(lambda: (t := Tree(browser)).of_role("menu") and t, "the open Cell menu")

    tree = open_cell_menu()
    lock = tree.named("menuitemcheckbox", "Lock")
    check(Tree.property(lock, "checked") == "true", f"Lock checked: {Tree.property(lock, 'checked')}")
    values = {Tree.name(n): (Tree.property(n, "checked"), Tree.property(n, "disabled"))
              for n in tree.of_role("menuitemradio")}
    check(values.get("7") == ("true", True) and values.get("3") == ("false", True), f"the value items {values}")
    check(any(Tree.name(n) == "Marks" for n in tree.of_role("menuitem")), "the Marks submenu's item")
    keys(browser, Keys.ESCAPE)
    keys(browser, " ")
    wait(lambda: Tree.name(selected_cell(browser) or {}).endswith(": 7"), "the 7 unlocked")
    values = {Tree.name(n): Tree.property(n, "disabled") for n in open_cell_menu().of_role("menuitemradio")}
    check(values.get("3") in (None, False), f"the value items of an unlocked cell {values}")
    keys(browser, Keys.ESCAPE)

    print("a dialog: named by its caption, its sliders named by their labels, described by their shown values")
    keys(browser, (Keys.ALT, "n"))
    tree = wait(lambda: (t := Tree(browser)).of_role("dialog") and t, "the New-puzzle dialog")
    dialog = tree.of_role("dialog")[0]
    check(Tree.name(dialog) == browser.script("return document.querySelector('#dialogs .dialog').dataset.title"),
          f"the dialog's name {Tree.name(dialog)!r}")
    sliders = {}

    def difficulty_named():
        sliders.clear()
        sliders.update({Tree.name(n): n.get("description", {}).get("value") for n in Tree(browser).of_role("slider")})
        return sliders.get("Difficulty") == "Any"

    try:
        wait(difficulty_named, "the Difficulty slider's value as its label shows it")
    except Failed as e:
        raise Failed(f"{e}: {sliders}")
    check(len(sliders) == 6 and all(sliders.keys()), f"the sliders' names {sliders}")
    check(sliders.get("Number of rows") == "10", f"the sliders' descriptions {sliders}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", required=True, help="the page's folder (index.html, kelvar.js, ...)")
    parser.add_argument("--work", required=True, help="the folder for the logs, made afresh")
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    browser = Browser(os.path.abspath(args.page), args.work)
    try:
        run(browser)
    except Failed as e:
        print(f"failed: {e}", file=sys.stderr)
        return 1
    finally:
        browser.close()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
