#!/usr/bin/python3
"""The page on a phone, in Chromium's mobile emulation with touch events (DevTools'
Input.dispatchTouchEvent): a game played by taps on the board and the number pad, marks and undo by
the pad, the Cell menu by a long press, the New-puzzle dialog on a 360 x 640 screen, and the board's
lines whole at common screens and pixel ratios.
phone_page.py --page WEB_DIR --bitmaps BITMAP_DIR --work WORK CASE; exit status 0 when it passed."""

import base64
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvar_e2e.pagecases import run_cases  # noqa: E402
from kelvar_e2e.boardview import CELL_SETS, BoardReader, BoardUnreadable  # noqa: E402
from kelvar_e2e.images import Image, read_ppm  # noqa: E402
from kelvar_e2e.rules import solutions  # noqa: E402
from kelvar_e2e.websession import Browser  # noqa: E402
from kelvar_e2e.xsession import ScenarioFailure, wait_until  # noqa: E402

PHONE = (390, 844, 3)


def check(condition, what):
    if not condition:
        raise ScenarioFailure(what)


def ppm_of(png):
    """A PNG's pixels, any transparent ones over the window's grey as the page shows them."""
    result = subprocess.run(["convert", "png:-", "-background", "#f0f0f0", "-alpha", "remove", "-depth", "8", "ppm:-"],
                            input=png, capture_output=True, timeout=30)
    check(result.returncode == 0, "convert could not read a picture")
    return read_ppm(result.stdout)


class Phone:
    """The page in an emulated device: width x height CSS pixels at ratio, with touch when mobile."""

    def __init__(self, args, width, height, ratio, mobile=True, settings=None):
        self.browser = Browser(args.page, args.work, compressed=True)
        self.bitmaps = args.bitmaps
        self.ratio = ratio
        self.cdp = self.browser.driver.execute_cdp_cmd
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
        if mobile:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.browser.driver.get(self.browser.url + "settings-only")
        self.script("localStorage.clear(); for (const [n, v] of Object.entries(arguments[0]))"
                    " localStorage.setItem('Kelvar/' + n, String(v));", settings or {})
        self.browser.driver.get(self.browser.url + "index.html")

    def script(self, code, *args):
        return self.browser.script(code, *args)

    def close(self):
        self.browser.close()

    # ---- touch

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4}]
        self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def tap(self, x, y, hold=0.05):
        self.touch("touchStart", x, y)
        time.sleep(hold)
        self.touch("touchEnd", x, y)
        time.sleep(0.1)

    def swipe(self, start, end, steps=6):
        self.touch("touchStart", *start)
        for i in range(1, steps + 1):
            self.touch("touchMove", start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
            time.sleep(0.02)
        self.touch("touchEnd", *end)
        time.sleep(0.2)

    def centre(self, selector):
        rect = self.script("const e = document.querySelector(arguments[0]); if (!e) return null;"
                           " const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];", selector)
        check(rect, f"no {selector} on the page")
        return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2

    def tap_on(self, selector, hold=0.05):
        self.tap(*self.centre(selector), hold)

    def pad(self, name):
        self.tap_on(f"#pad [data-pad='{name}']")

    # ---- the board

    def wait_board(self):
        wait_until(lambda: self.script("return document.body.dataset.paints;"), 60, "the board's first paint")
        time.sleep(0.3)

    def screenshot(self):
        return ppm_of(base64.b64decode(self.cdp("Page.captureScreenshot", {"format": "png"})["data"]))

    def canvas(self):
        """The canvas's CSS rectangle, its device pixels a pixel of the board, and its pixels."""
        left, top, width, height, scale = self.script(
            "const b = document.getElementById('board'), r = b.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height, Number(b.dataset.scale)];")
        return (left, top, width, height), scale

    def read(self):
        """The board as drawn, from the screenshot's device pixels: read at each set until one fits.
        Its origin is in the board's own pixels."""
        (left, top, width, height), scale = self.canvas()
        shot = self.screenshot()
        # Each pixel of the board from the middle of its square, which a snap of the canvas to the
        # device's pixels (a pixel either way) leaves inside it.
        x0, y0 = round(left * self.ratio) + scale // 2, round(top * self.ratio) + scale // 2
        columns, rows = round(width * self.ratio) // scale, round(height * self.ratio) // scale
        data = b"".join(bytes(shot.row(x0 + c * scale, y0 + r * scale, 1)) for r in range(rows) for c in range(columns))
        image = Image(columns, rows, data)
        for percent in CELL_SETS:
            try:
                view = BoardReader(self.bitmaps, percent).read(image)
            except BoardUnreadable:
                continue
            # The canvas may be a few pixels larger than the board (page.js, exactDevicePixels).
            if view.origin == (0, 0) and 0 <= columns - view.size()[0] <= 64 and 0 <= rows - view.size()[1] <= 64:
                return view
        raise ScenarioFailure("the board reads at no cell set")

    def cell_point(self, view, pos):
        """The viewport's CSS point at the middle of a cell."""
        (left, top, _, _), scale = self.canvas()
        x, y = view.cell_centre(pos)
        return left + x * scale / self.ratio, top + y * scale / self.ratio

    def status(self):
        return self.script("return document.getElementById('status').textContent;")


def new_easy_six(args):
    phone = Phone(args, *PHONE, settings={"Row Count": 6, "Column Count": 6, "Difficulty": 2, "Track Mouse": 0,
                                          "Auto Lock": 0})
    phone.wait_board()
    return phone


def case_solve(args):
    """An Easy 6 x 6 solved by taps on its cells and on the pad's digits alone."""
    phone = new_easy_six(args)
    try:
        view = phone.read()
        check(view.rows == 7 and view.columns == 7, f"a board of {view.rows} x {view.columns}")
        answer = solutions(view, limit=1)
        check(answer, "the clues have no solution")
        for pos, digit in sorted(answer[0].items()):
            phone.tap(*phone.cell_point(view, pos))
            phone.pad(str(digit))
        wait_until(lambda: phone.status().startswith("Solved in"), 10, "\"Solved in\" in the status line")
        view = phone.read()
        check(all(view.cell(pos).value == digit for pos, digit in answer[0].items()), "the board shows other digits")
        check(not any(view.cell(pos).locked for pos in view.positions("digit")), "a tap locked a cell")
    finally:
        phone.close()


def case_pad(args):
    """Marks by the pad's switch, a value over them, undo and redo by the pad, the lock; a tap on the
    active cell locks nothing, and a swipe changes no cell."""
    phone = new_easy_six(args)
    try:
        view = phone.read()
        first, second = view.positions("digit")[:2]
        phone.tap(*phone.cell_point(view, second))
        phone.pad("marks")
        phone.pad("1")
        phone.pad("3")
        check(phone.read().cell(second).marks == (1, 3), f"the marks are {phone.read().cell(second).marks}")
        phone.pad("marks")
        phone.pad("5")
        check(phone.read().cell(second).value == 5, "the pad's 5 is not the cell's value")
        phone.pad("undo")
        cell = phone.read().cell(second)
        check(cell.value is None and cell.marks == (1, 3), f"undo left {cell}")
        phone.pad("redo")
        check(phone.read().cell(second).value == 5, "redo did not put the 5 back")
        phone.tap(*phone.cell_point(view, second))
        check(not phone.read().cell(second).locked, "a tap on the active cell locked it")
        phone.pad("lock")
        check(phone.read().cell(second).locked, "the pad's Lock did not lock the cell")
        phone.pad("erase")
        check(phone.read().cell(second).value == 5, "Erase changed a locked cell")
        phone.swipe(phone.cell_point(view, first), phone.cell_point(view, (first[0] + 1, first[1] + 2)))
        check(phone.read().active_cells() == [second], "a swipe changed the active cell")
        sizes = phone.script("return Array.from(document.querySelectorAll('#pad button')).map((b) => {"
                             " const r = b.getBoundingClientRect(); return [r.width, r.height]; });")
        check(len(sizes) == 14 and all(w >= 44 and h >= 44 for w, h in sizes), f"pad buttons of {sizes} CSS pixels")
    finally:
        phone.close()


def case_long_press(args):
    """A long press on a digit cell makes it active and opens the Cell menu there, whose items a tap
    chooses; the press's own end chooses none."""
    phone = new_easy_six(args)
    try:
        view = phone.read()
        target = view.positions("digit")[-1]
        x, y = phone.cell_point(view, target)
        phone.tap(x, y, hold=0.8)
        wait_until(lambda: phone.script("return !document.getElementById('context-menu').hidden;"), 5, "the Cell menu")
        menu = phone.script("const r = document.getElementById('context-menu').getBoundingClientRect();"
                            " return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
        check(menu[0] >= 0 and menu[1] >= 0 and menu[2] <= menu[4] + 0.5 and menu[3] <= menu[5] + 0.5,
              f"the Cell menu stands outside the screen: {menu}")
        # Its value 5 (IDM_VALUE_5), by a tap.
        phone.tap_on("#context-menu [data-command='2006']")
        wait_until(lambda: phone.script("return document.getElementById('context-menu').hidden;"), 5, "the menu closed")
        view = phone.read()
        check(view.active_cells() == [target], "the long-pressed cell is not the active one")
        check(view.cell(target).value == 5, "5 from the Cell menu is not the cell's value")
    finally:
        phone.close()


def case_dialog(args):
    """On a 360 x 640 screen the New-puzzle dialog from the Game menu by taps: every control inside
    the screen, each changed by a tap, and Cancel closes it. (The start's dialog presses OK by itself.)"""
    phone = Phone(args, 360, 640, 3, settings={"Row Count": 6, "Column Count": 6})
    try:
        phone.wait_board()
        phone.tap_on("#menubar > .title:nth-child(1)")
        menu = phone.script("const r = document.querySelector('#menubar > .title .popup').getBoundingClientRect();"
                            " return [r.left, r.width];")
        check(menu[0] == 0 and abs(menu[1] - 360) < 1, f"the Game menu is not the screen's width: {menu}")
        phone.tap_on("#menubar > .title:nth-child(1) .popup > .item")
        wait_until(lambda: phone.script("return !!document.querySelector(\"#dialogs [data-control='1']\");"), 10,
                   "the New-puzzle dialog")
        controls = phone.script("""
            return Array.from(document.querySelectorAll('#dialogs > .dialog:last-child [data-control]')).map((e) => {
              const r = e.getBoundingClientRect();
              const input = e.matches('input') ? e : e.querySelector('input');
              return [e.dataset.control, e.tagName, input ? input.type : '', r.left, r.top, r.right, r.bottom];
            });""")
        for control, tag, kind, left, top, right, bottom in controls:
            check(left >= 0 and top >= 0 and right <= 360.5 and bottom <= 640.5,
                  f"control {control} ({tag}) at {left:.0f}, {top:.0f} to {right:.0f}, {bottom:.0f}, off the screen")
        value = "const e = document.querySelector(\"#dialogs [data-control='\" + arguments[0] + \"']\");" \
                " const i = e.matches('input') ? e : e.querySelector('input'); return i.type === 'checkbox' ? i.checked : i.value;"
        changed = 0
        for control, tag, kind, left, top, right, bottom in controls:
            if kind not in ("range", "checkbox"):
                continue
            before = phone.script(value, control)
            # A trackbar by a tap near the end its value is far from, a check box by a tap on it.
            if kind == "range":
                low = phone.script("const e = document.querySelector(\"#dialogs [data-control='\" + arguments[0] + \"']\");"
                                   " return (e.value - e.min) / (e.max - e.min || 1) < 0.5;", control)
                x = right - 6 if low else left + 6
            else:
                x = left + 10
            phone.tap(x, (top + bottom) / 2)
            after = phone.script(value, control)
            check(after != before, f"a tap on control {control} ({kind}) left it at {before}")
            changed += 1
        check(changed >= 8, f"only {changed} trackbars and check boxes changed")
        phone.tap_on("#dialogs [data-control='2']")
        wait_until(lambda: not phone.script("return document.querySelector('#dialogs .dialog');"), 10,
                   "Cancel to close the dialog")
    finally:
        phone.close()


SCREENS = [(390, 844, True), (1366, 768, False), (1920, 1080, False)]
RATIOS = [1, 1.25, 1.5, 2, 3]


def case_fit(args):
    """At each screen and ratio the board stands inside the viewport and every pixel of it on screen
    is the canvas's own, each a whole square of device pixels: no line is stretched or blurred."""
    problems = []
    for width, height, mobile in SCREENS:
        for ratio in RATIOS:
            phone = Phone(args, round(width / (ratio if not mobile else 1)), round(height / (ratio if not mobile else 1)),
                          ratio, mobile)
            try:
                phone.wait_board()
                problems += fit_problems(phone, f"{width} x {height} at {ratio}")
            finally:
                phone.close()
    check(not problems, "; ".join(problems))


def fit_problems(phone, where):
    (left, top, width, height), scale = phone.canvas()
    box = phone.script("const r = document.getElementById('boardbox').getBoundingClientRect();"
                       " return [r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];")
    problems = []
    if box[0] < 0 or box[1] < 0 or box[2] > box[4] + 0.01 or box[3] > box[5] + 0.01:
        problems.append(f"{where}: the board's box {box[:4]} leaves the viewport {box[4:]}")
    r = phone.ratio
    pixels = phone.script("const b = document.getElementById('board'); return [b.width, b.height];")
    if abs(width * r - pixels[0]) > 1e-3 or abs(height * r - pixels[1]) > 1e-3:
        problems.append(f"{where}: {pixels} canvas pixels on {width * r} x {height * r} device pixels")
    # The first puzzle, of the default settings: 10 x 10 and its border.
    # The first puzzle, of the default settings: 10 x 10 and its border, and fewer than 11 pixels
    # beside it.
    cell_css = pixels[0] // 11 / r
    if cell_css < 24 - 1e-6:
        problems.append(f"{where}: cells of {cell_css:.1f} CSS pixels")
    canvas = ppm_of(base64.b64decode(phone.script(
        "return document.getElementById('board').toDataURL('image/png').split(',')[1];")))
    shot = phone.screenshot()
    # The part that the box shows inside its scroll bars, where the browser put it: a layout position
    # between device pixels snaps to one either way.
    inner = phone.script("const b = document.getElementById('boardbox'), r = b.getBoundingClientRect();"
                         " return [r.left + b.clientLeft + b.clientWidth, r.top + b.clientTop + b.clientHeight];")
    x1, y1 = min(int(inner[0] * r), shot.width), min(int(inner[1] * r), shot.height)

    def shown_at(x0, y0):
        rows = range(max(y0, 0), min(y0 + canvas.height, y1 - 1))
        return all(shot.row(x0, y, min(canvas.width, x1 - x0) - 1) ==
                   canvas.row(0, y - y0, min(canvas.width, x1 - x0) - 1) for y in rows)

    places = [(round(left * r) + dx, round(top * r) + dy) for dy in (0, -1, 1) for dx in (0, -1, 1)]
    if not any(shown_at(*place) for place in places):
        problems.append(f"{where}: the screen does not show the canvas's pixels 1:1 near {places[0]}")
    return problems


CASES = {"solve": case_solve, "pad": case_pad, "long-press": case_long_press, "dialog": case_dialog, "fit": case_fit}


def main():
    return run_cases("phone", __doc__, CASES)


if __name__ == "__main__":
    sys.exit(main())
