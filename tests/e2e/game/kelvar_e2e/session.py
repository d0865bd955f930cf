"""One scenario's run: the program under test, the display, the board reader and the folder where
the screenshots go. Steps are named; a failing step leaves a screenshot of the whole screen named
after it, and recorded steps leave one of the game's window."""

import collections
import contextlib
import os
import re

from .boardview import BoardUnreadable
from .images import write_png
from .rules import Play
from .xsession import ScenarioFailure, title_pattern, wait_until

START_SECONDS = 30
DIALOG_SECONDS = 10
BOARD_SECONDS = 5
UNDERLINE_ROWS = 2
# Blank columns that part two words of the status bar's text; the letters of a word stand closer.
WORD_GAP = 4


def _slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


class Session:
    def __init__(self, program, display, reader, work_dir):
        self.program = program
        self.display = display
        self.reader = reader
        self.work_dir = work_dir
        self.run = None
        self.steps = 0
        self.starts = 0
        self.shots = 0

    @contextlib.contextmanager
    def step(self, name):
        self.steps += 1
        label = f"{self.steps:02d}-{_slug(name)}"
        try:
            yield
        except Exception as e:
            path = self.save_screen(f"FAILED-{label}")
            raise ScenarioFailure(f"step {label} ({name}): {e}; screenshot {path}") from e

    def save_screen(self, name, window=None):
        """A screenshot of the screen, or of one window, numbered in the order they were taken."""
        self.shots += 1
        path = os.path.join(self.work_dir, f"{self.shots:03d}-{_slug(name)}.png")
        try:
            image = self.display.window_image(window)[0] if window else self.display.screenshot()
            write_png(path, image)
        except Exception as e:  # the screenshot must not hide the failure it documents
            return f"(none: {e})"
        return path

    def start(self, settings=None, arguments=()):
        """Starts the program with fresh settings (these values preset) and waits for its main
        window, which shows once the first puzzle is made."""
        self.program.clear_settings()
        if settings:
            self.program.preset_settings(settings)
        self.launch(arguments)
        return self.wait_main_window()

    def launch(self, arguments=()):
        """Starts the program; arguments: the files named on its command line."""
        self.display.park_pointer()
        self.starts += 1
        self.run = self.program.start(os.path.join(self.work_dir, f"program-{self.starts}.log"), arguments)

    def main_windows(self):
        """The visible windows titled as the main window is, plain or naming a saved game. GTK's hidden
        helper windows (a drop target's, off the screen at -99, -99) carry the program's name too."""
        windows = self.display.windows_matching(title_pattern(self.program.main_title, "( - .+)?"))
        return [w for w in windows if self.display.geometry(w).x >= 0 or self.display.geometry(w).width > 1]

    def wait_main_window(self):
        def shown():
            code = self.run.exit_code()
            if code is not None:
                raise ScenarioFailure(f"the program ended with code {code} before its window showed")
            return (self.main_windows() or [None])[0]

        window = wait_until(shown, START_SECONDS, f'the main window "{self.program.main_title}"')
        self.display.activate(window)
        return GameWindow(self, window)

    def wait_exit(self, timeout=DIALOG_SECONDS):
        code = self.run.wait(timeout)
        if code is None:
            raise ScenarioFailure(f"the program is still running {timeout} s later")
        return code

    def finish(self):
        if self.run:
            self.run.kill()


class GameWindow:
    """The main window and the board in it, read back from screenshots."""

    def __init__(self, session, window):
        self.session = session
        self.display = session.display
        self.window = window
        self.view = None
        self.geometry = None
        self.image = None
        # The status bar's height as first read, before any rows under it: no cell is active then.
        self.bar_height = None

    def read(self):
        self.image, self.geometry = self.display.window_image(self.window)
        self.view = self.session.reader.read(self.image)
        if self.bar_height is None:
            self.bar_height = self.image.height - (self.view.origin[1] + self.view.size()[1])
        return self.view

    def wait(self, problems_of, what, timeout=BOARD_SECONDS):
        """Reads the board until problems_of(view) finds nothing to report; fails with the last report."""
        report = ["nothing read yet"]

        def settled():
            nonlocal report
            try:
                report = problems_of(self.read())
            except BoardUnreadable as e:
                report = [str(e)]
            return not report

        try:
            wait_until(settled, timeout, what)
        except ScenarioFailure as e:
            raise ScenarioFailure(f"{e}: " + "; ".join(report[:8])) from None
        return self.view

    def wait_play(self, play, what):
        return self.wait(play.differences, what)

    def record(self, name):
        self.session.save_screen(name, self.window)

    def point(self, pos, dx=None, dy=None):
        """The screen point of a pixel of a cell, by default its centre."""
        x, y = self.view.cell_corner(pos)
        half = self.view.cell_size // 2
        return self.geometry.x + x + (half if dx is None else dx), self.geometry.y + y + (half if dy is None else dy)

    def click(self, pos, button=1):
        self.display.click(*self.point(pos), button)

    def hover(self, pos):
        self.display.move_pointer(*self.point(pos))

    def cell_kind_at(self, point):
        """The kind of the cell under a screen point, or None off the board."""
        column = (point[0] - self.geometry.x - self.view.origin[0]) // self.view.cell_size
        row = (point[1] - self.geometry.y - self.view.origin[1]) // self.view.cell_size
        inside = 0 <= row < self.view.rows and 0 <= column < self.view.columns
        return self.view.cell((row, column)).kind if inside else None

    def park_pointer_on_status_bar(self):
        """Moves the pointer off the board but inside the window, where its moves reach no cell."""
        below_board = self.view.origin[1] + self.view.size()[1]
        self.display.move_pointer(self.geometry.x + 5, self.geometry.y + below_board + 5)

    def fit_problems(self):
        """The board should fill the client area above the status bar, or stand in the middle of a
        window as wide as its menu bar: no window background below it, and one status bar under it."""
        view, image = self.view, self.image
        background = self.session.program.window_background
        width, height = view.size()
        left, top = view.origin
        problems = []
        if abs(left - (image.width - width) // 2) > 1:
            problems.append(f"the board spans x {left} to {left + width}, the window 0 to {image.width}")
        status_height = image.height - (top + height)
        if not 12 <= status_height <= 40:
            problems.append(f"{status_height} pixels below the board, where one status bar should be")
        elif background is not None:
            blank = [y for y in range(top + height, image.height)
                     if image.row(0, y, image.width) == bytes(background) * image.width]
            if blank:
                problems.append(f"rows {blank} below the board are the window's background")
        return problems

    def status_bar(self):
        """The status bar's picture: the window's rows below the board, as last read."""
        top = self.view.origin[1] + self.view.size()[1]
        return self.image.crop(0, top, self.image.width, self.image.height - top)

    def status_text(self):
        """The words of the status bar's text as last read: those of the rows under the bar while
        it has any (a combinations line too long for its part), else those of its own line."""
        lines = status_lines(self.status_bar())
        below = [word for (top, _), words in lines if top >= self.bar_height for word in words]
        return below or [word for (top, _), words in lines if top < self.bar_height for word in words]

    def play(self, track_mouse=False, auto_lock=False):
        return Play(self.view, track_mouse, auto_lock)

    def menu_image(self, keys):
        """Opens a menu of the menu bar with its keys and gives its picture; closes the menu again."""
        popup = self.display.popup_opened_by(lambda: self.display.key(*keys), f"the menu of {keys}")
        image = self.display.stable_image(popup)
        # The first Escape closes the menu, the second leaves the menu bar.
        self.display.close_popup(popup, "Escape", "Escape")
        return image

    def menu_rows(self, keys):
        """For each item of a menu of the menu bar, how far from the menu's left edge its first drawn
        pixel lies."""
        return menu_item_starts(self.menu_image(keys))


def is_ink(image, x, y, background, threshold=150):
    return sum(abs(a - b) for a, b in zip(image.pixel(x, y), background)) > threshold


def row_background(image, y, border):
    """The colour that most of a row inside the menu's frame has: the menu's, or the highlight's."""
    row = image.row(border, y, image.width - 2 * border)
    colours = collections.Counter(row[i:i + 3] for i in range(0, len(row), 3))
    return tuple(colours.most_common(1)[0][0])


def row_has_ink(image, y, border):
    background = row_background(image, y, border)
    return any(is_ink(image, x, y, background) for x in range(border, image.width - border))


def menu_bands(image, border=3):
    """The items of a popup menu of text items, found from its picture whatever their number: (top,
    height) of each run of rows that hold ink, the check mark or box and the text. A mnemonic's
    underline, a run too thin to be a line of text, belongs to the item above it."""
    bands, top = [], None
    for y in range(border, image.height - border + 1):
        inked = y < image.height - border and row_has_ink(image, y, border)
        if inked and top is None:
            top = y
        elif not inked and top is not None:
            if y - top <= UNDERLINE_ROWS and bands:
                bands[-1] = (bands[-1][0], y - bands[-1][0])
            else:
                bands.append((top, y - top))
            top = None
    return bands


def menu_item_starts(image, border=3):
    """The leftmost ink of each item of a popup menu of text items."""
    starts = []
    for top, band in menu_bands(image, border):
        leftmost = image.width
        for y in range(top, top + band):
            background = row_background(image, y, border)
            for x in range(border, min(leftmost, image.width - border)):
                if is_ink(image, x, y, background):
                    leftmost = x
                    break
        starts.append(leftmost)
    return starts


def _vertical_lines(image, backgrounds, width):
    """Columns inked in nearly every row: the frames of the bar's parts, which part no lines of text."""
    return {x for x in range(width)
            if sum(is_ink(image, x, y, backgrounds[y]) for y in range(image.height)) * 10 >= image.height * 9}


def status_lines(image, margin=8):
    """The lines of text of a status picture, top to bottom, each as the (top, bottom) of its rows
    and its words left to right. A line's rows hold ink; a run of ink too thin to be a line of text
    (the dots over i and j) belongs to the line under it. A word is a run of columns that hold ink
    against their row's colour, parted from the next by WORD_GAP blank columns or more, given as
    (left, pixels) with the pixels of its ink's box: a word drawn in the same font gives the same
    pixels on any line, so words of two texts compare exactly. The margin at the right leaves out
    the bar's edge and size grip."""
    backgrounds = [row_background(image, y, 0) for y in range(image.height)]
    width = image.width - margin
    frames = _vertical_lines(image, backgrounds, width)
    columns = [x for x in range(width) if x not in frames]
    inked = [any(is_ink(image, x, y, backgrounds[y]) for x in columns) for y in range(image.height)]
    bands, top = [], None
    for y in range(image.height + 1):
        if y < image.height and inked[y]:
            top = y if top is None else top
        elif top is not None:
            if bands and bands[-1][1] - bands[-1][0] <= UNDERLINE_ROWS + 1 and top - bands[-1][1] <= UNDERLINE_ROWS:
                top = bands.pop()[0]
            bands.append((top, y))
            top = None
    return [((top, bottom), _words(image, backgrounds, frames, width, top, bottom)) for top, bottom in bands]


def _words(image, backgrounds, frames, width, top, bottom):
    inked = [x not in frames and any(is_ink(image, x, y, backgrounds[y]) for y in range(top, bottom))
             for x in range(width)]
    words, left, blank = [], None, 0
    for x in range(width + WORD_GAP):
        if x < width and inked[x]:
            left = x if left is None else left
            blank = 0
        elif left is not None:
            blank += 1
            if blank == WORD_GAP or x >= width:
                right = x - blank + 1
                rows = [y for y in range(top, bottom)
                        if any(is_ink(image, xx, y, backgrounds[y]) for xx in range(left, right))]
                words.append((left, image.block(left, rows[0], right - left, rows[-1] + 1 - rows[0])))
                left, blank = None, 0
    return words
