"""Reads the board back from a screenshot. Every cell is drawn from the game's own bitmaps, so each
cell on screen must equal one composition of a background and its glyphs; which one tells its kind,
value, pencil marks, lock, activity, clue sums and error marks. A cell that equals none is a drawing fault,
reported with its place.

The bitmaps' named colours arrive exactly. The shades at the edges of the large digits may not: an
8-bit image list rounds them to its own palette, by up to one step of it."""

import os
from dataclasses import dataclass

from .images import read_bmp

CELL = 25
FRAME_DARK = b"\x80\x80\x80"
DARK_GREEN = (0, 96, 64)
DARK_RED = (128, 0, 0)
BLANK = 10
NAMED_COLOURS = {(0, 0, 0), (255, 255, 255), (0, 255, 0), (255, 255, 0), (0, 0, 255), (192, 192, 192),
                 (128, 128, 128), DARK_GREEN, DARK_RED, (255, 0, 0), (255, 160, 0), (0, 255, 255)}
PALETTE_STEP = 32

# Digit-cell states 0 to 3 (active bit 1, locked bit 2): background image and digit strip.
DIGIT_STRIPS = {0: 1000, 1: 1001, 2: 1002, 3: 1003}
SUM_STRIP, ERROR_SUM_STRIP, CELL_IMAGES = 1004, 1005, 1006
# The pencil marks' strips of an empty cell, by its state (only the active bit: an empty cell is never
# locked); mark d stands in the 3 x 3 arrangement at MARK_AT + MARK_STEP * (column, row).
MARK_STRIPS = {0: 1012, 1: 1013}
# The help's digit-cell backgrounds, by the same states: a hint's proving and decided cells, and the
# check's cue on a wrong entry.
HELP_STRIPS = {"proof": 1020, "decided": 1021, "cue": 1022}
# The cells of the active cell's fields while Highlight Fields is on: one background for the plain and
# the locked state, their digit strips and the marks' strip.
HIGHLIGHT_BACKGROUND = 1019
HIGHLIGHT_DIGIT_STRIPS = {0: 1014, 2: 1015}
HIGHLIGHT_MARK_STRIP = 1018
# The error marks hatched: the wrong clues' backgrounds (the row's, the column's, both) and a wrong
# sum's digits at each of its places, in the order of HORZ_AT and VERT_AT.
HATCHED_CLUES = 1030
HATCHED_SUM_STRIPS = (1031, 1032, 1033, 1034)
MARK_SIZE, MARK_AT, MARK_STEP = 7, 2, 7
CLUE_BACKGROUND, BLOCK_IMAGE = 8, 12
DIGIT_AT = (7, 3)
DIGIT_SIZE = (10, 19)
HORZ_AT = ((12, 2), (18, 2))
VERT_AT = ((2, 14), (8, 14))
# Pixels that no glyph covers: in the upper (horizontal) and lower (vertical) triangle of a clue.
HORZ_PROBE, VERT_PROBE = (5, 1), (1, 5)
# Each set's cell side and the shift of its strips' numbers.
CELL_SETS = {100: (25, 0), 150: (38, 100), 200: (50, 200), 300: (75, 300), 400: (100, 400)}


class BoardUnreadable(Exception):
    """No board on screen, or a cell on it that matches no drawing of a cell."""


@dataclass(frozen=True)
class Cell:
    kind: str  # "digit", "clue" or "block"
    value: int | None = None  # 1..9, None when empty
    active: bool = False
    locked: bool = False
    horz_sum: int | None = None
    vert_sum: int | None = None
    horz_error: bool = False
    vert_error: bool = False
    marks: tuple = ()  # the pencil marks of an empty digit cell, in rising order
    help: str | None = None  # "proof", "decided" or "cue" on a digit cell that shows the help
    highlighted: bool = False  # a digit cell of the active cell's fields, drawn lighter
    hatched: bool = False  # a clue whose error marks are hatched


class BoardView:
    """The board as drawn: rows and columns including the border, cells[row][column], where its
    top-left corner lies in the image it was read from, and its cells' side there."""

    def __init__(self, origin, cells, cell_size=CELL):
        self.origin = origin
        self.cells = cells
        self.cell_size = cell_size
        self.rows = len(cells)
        self.columns = len(cells[0])

    def cell(self, pos):
        return self.cells[pos[0]][pos[1]]

    def positions(self, kind=None):
        return [(r, c) for r in range(self.rows) for c in range(self.columns)
                if kind is None or self.cells[r][c].kind == kind]

    def active_cells(self):
        return [pos for pos in self.positions() if self.cell(pos).active]

    def pattern(self):
        """The template rows: the cells inside the border, "0" for a digit cell and "X" for any other."""
        return ["".join("0" if self.cells[r][c].kind == "digit" else "X" for c in range(1, self.columns))
                for r in range(1, self.rows)]

    def cell_centre(self, pos):
        size = self.cell_size
        return (self.origin[0] + pos[1] * size + size // 2, self.origin[1] + pos[0] * size + size // 2)

    def cell_corner(self, pos):
        return (self.origin[0] + pos[1] * self.cell_size, self.origin[1] + pos[0] * self.cell_size)

    def size(self):
        return (self.columns * self.cell_size, self.rows * self.cell_size)


class BoardReader:
    """Reads the cells of one set (platform/CellArt.h): 100 % by default, or the 150, 200, 300 or
    400 % set, whose strips repeat the 100 % numbers at +100 each and whose figures are the 100 %
    set's scaled."""

    def __init__(self, bitmap_dir, percent=100):
        size, shift = CELL_SETS[percent]
        self.percent = percent
        self.bitmap_dir = bitmap_dir

        def scaled(*figures):
            return tuple((f * size * 2 + 25) // 50 for f in figures)

        self.cell = size
        self.digit_strips = {state: number + shift for state, number in DIGIT_STRIPS.items()}
        self.sum_strip, self.error_sum_strip, self.cell_images = SUM_STRIP + shift, ERROR_SUM_STRIP + shift, CELL_IMAGES + shift
        self.mark_strip_numbers = {state: number + shift for state, number in MARK_STRIPS.items()}
        self.help_strips = {kind: number + shift for kind, number in HELP_STRIPS.items()}
        self.mark_size, self.mark_at, self.mark_step = scaled(MARK_SIZE, MARK_AT, MARK_STEP)
        self.digit_at, self.digit_size, self.sum_size = scaled(*DIGIT_AT), scaled(*DIGIT_SIZE), scaled(5, 9)
        self.horz_at = tuple(scaled(*at) for at in HORZ_AT)
        self.vert_at = tuple(scaled(*at) for at in VERT_AT)
        self.horz_probe, self.vert_probe = scaled(*HORZ_PROBE), scaled(*VERT_PROBE)

        def load(number):
            return read_bmp(os.path.join(bitmap_dir, f"bitmap{number}.bmp"))

        def strip(number, width, height):
            image = load(number)
            return [image.crop(i * width, 0, width, height) for i in range(image.width // width)]

        self.backgrounds = strip(self.cell_images, self.cell, self.cell)
        # Each digit cell's backgrounds with the help each shows: none, or one of the help's.
        digit_backgrounds = {None: self.backgrounds[:4]}
        for help_kind, number in self.help_strips.items():
            digit_backgrounds[help_kind] = strip(number, self.cell, self.cell)
        self.digit_backgrounds = digit_backgrounds
        self.sum_strips = {False: strip(self.sum_strip, *self.sum_size), True: strip(self.error_sum_strip, *self.sum_size)}
        self.glyph_index = {error: {glyph.data: i for i, glyph in enumerate(glyphs)}
                            for error, glyphs in self.sum_strips.items()}
        # Digit and block cells have few drawings: all of them, by their pixels. An empty cell looks
        # the same locked or not; it is never locked, so the unlocked reading, made first, stays.
        self.known_cells = {self.backgrounds[BLOCK_IMAGE].data: Cell("block")}
        self.mark_strips = {state: strip(number, self.mark_size, self.mark_size) for state, number in self.mark_strip_numbers.items()}
        self.digit_drawings = []
        for help_kind, backgrounds in digit_backgrounds.items():
            for state, number in self.digit_strips.items():
                digits = strip(number, *self.digit_size)
                for glyph in list(range(1, 10)) + [BLANK]:
                    drawing = backgrounds[state].paste(*self.digit_at, digits[glyph])
                    self.known_cells.setdefault(drawing.data, self._digit(state, glyph, help_kind))
                    self.digit_drawings.append((drawing, self._digit(state, glyph, help_kind)))
        highlight = strip(HIGHLIGHT_BACKGROUND + shift, self.cell, self.cell)[0]
        for state, number in HIGHLIGHT_DIGIT_STRIPS.items():
            digits = strip(number + shift, *self.digit_size)
            for glyph in list(range(1, 10)) + [BLANK]:
                drawing = highlight.paste(*self.digit_at, digits[glyph])
                cell = Cell("digit", None if glyph == BLANK else glyph, locked=bool(state & 2), highlighted=True)
                self.known_cells.setdefault(drawing.data, cell)
                self.digit_drawings.append((drawing, cell))
        self.highlight_marks = (highlight, strip(HIGHLIGHT_MARK_STRIP + shift, self.mark_size, self.mark_size))
        self.hatched_clues = strip(HATCHED_CLUES + shift, self.cell, self.cell)
        self.hatched_sums = [strip(number + shift, *self.sum_size) for number in HATCHED_SUM_STRIPS]
        self.hatched_index = [{glyph.data: i for i, glyph in enumerate(glyphs)} for glyphs in self.hatched_sums]

    @staticmethod
    def _digit(state, glyph, help_kind=None):
        return Cell("digit", None if glyph == BLANK else glyph, active=bool(state & 1), locked=bool(state & 2),
                    help=help_kind)

    def read(self, image):
        """The board in an image of the program's window."""
        left, top = self._find_corner(image)
        columns = rows = 0
        while self._has_frame(image, left + columns * self.cell, top):
            columns += 1
        while self._has_frame(image, left, top + rows * self.cell):
            rows += 1
        cells = [[self._read_cell(image, left + c * self.cell, top + r * self.cell, (r, c)) for c in range(columns)]
                 for r in range(rows)]
        return BoardView((left, top), cells, self.cell)

    def _has_frame(self, image, x, y):
        """The dark top row and left column that every cell's sunken frame starts with."""
        if x + self.cell > image.width or y + self.cell > image.height:
            return False
        return (image.row(x, y, self.cell) == FRAME_DARK * self.cell
                and all(image.row(x, y + i, 1) == FRAME_DARK for i in range(self.cell)))

    def _find_corner(self, image):
        run = FRAME_DARK * self.cell
        for y in range(image.height - self.cell + 1):
            line = image.row(0, y, image.width)
            at = line.find(run)
            while at >= 0:
                if at % 3 == 0 and self._has_frame(image, at // 3, y):
                    return at // 3, y
                at = line.find(run, at + 1)
        raise BoardUnreadable("no board cell on screen")

    def _read_cell(self, image, x, y, pos):
        drawing = image.block(x, y, self.cell, self.cell)
        known = self.known_cells.get(drawing)
        if known is None:
            known = (self._read_shaded_digit(image, x, y) or self._read_marks(image, x, y)
                     or self._read_clue(image, x, y))
            if known is None:
                raise BoardUnreadable(f"cell {pos} at ({x}, {y}) of the window matches no drawing of a cell")
            self.known_cells[drawing] = known
        return known

    def _read_shaded_digit(self, image, x, y):
        """A digit cell whose glyph's edge shades came out rounded."""
        inside = image.pixel(x + 2, y + 2)
        for drawing, cell in self.digit_drawings:
            if drawing.pixel(2, 2) == inside and _near(image, x, y, drawing):
                return cell
        return None

    def _read_marks(self, image, x, y):
        """An empty digit cell with pencil marks: its background with each mark's glyph, or the
        background, in each of the nine places."""
        highlight, highlight_marks = self.highlight_marks
        for help_kind, backgrounds in list(self.digit_backgrounds.items()) + [("highlight", [highlight])]:
            for state, glyphs in self.mark_strips.items() if help_kind != "highlight" else [(0, highlight_marks)]:
                drawing = backgrounds[state]
                marks = []
                for digit in range(1, 10):
                    mx, my = (self.mark_at + self.mark_step * ((digit - 1) % 3), self.mark_at + self.mark_step * ((digit - 1) // 3))
                    if image.block(x + mx, y + my, self.mark_size, self.mark_size) == glyphs[digit].data:
                        marks.append(digit)
                        drawing = drawing.paste(mx, my, glyphs[digit])
                if marks and drawing.data == image.block(x, y, self.cell, self.cell):
                    if help_kind == "highlight":
                        return Cell("digit", marks=tuple(marks), highlighted=True)
                    return Cell("digit", active=bool(state), marks=tuple(marks), help=help_kind)
        return None

    def _read_clue(self, image, x, y):
        marks = []
        for probe in (self.horz_probe, self.vert_probe):
            colour = image.pixel(x + probe[0], y + probe[1])
            if colour not in (DARK_GREEN, DARK_RED):
                return None
            marks.append(colour == DARK_RED)
        horz_error, vert_error = marks
        return self._read_sums(image, x, y, horz_error, vert_error, False) or (
            (horz_error or vert_error) and self._read_sums(image, x, y, horz_error, vert_error, True)) or None

    def _read_sums(self, image, x, y, horz_error, vert_error, hatched):
        """A clue with these error marks, drawn coloured or hatched, or None."""
        if hatched:
            drawing = self.hatched_clues[horz_error + 2 * vert_error - 1]
            return self._read_hatched_sums(image, x, y, drawing, (horz_error, horz_error, vert_error, vert_error))
        drawing = self.backgrounds[CLUE_BACKGROUND + horz_error + 2 * vert_error]
        glyphs = []
        for error, places in ((horz_error, self.horz_at), (vert_error, self.vert_at)):
            for gx, gy in places:
                index = self.glyph_index[error].get(image.block(x + gx, y + gy, *self.sum_size))
                if index is None:
                    return None
                glyphs.append(index)
                drawing = drawing.paste(gx, gy, self.sum_strips[error][index])
        horz_sum = _sum(glyphs[0], glyphs[1], one_digit_at=1)
        vert_sum = _sum(glyphs[2], glyphs[3], one_digit_at=0)
        if drawing.data != image.block(x, y, self.cell, self.cell) or NOT_A_SUM in (horz_sum, vert_sum):
            return None
        return Cell("clue", horz_sum=horz_sum, vert_sum=vert_sum, horz_error=horz_error, vert_error=vert_error)

    def _read_hatched_sums(self, image, x, y, drawing, wrong_places):
        """A hatched wrong clue: each wrong place from its own hatched strip, each right one plain."""
        glyphs = []
        for place, (gx, gy) in enumerate(self.horz_at + self.vert_at):
            glyph_image = image.block(x + gx, y + gy, *self.sum_size)
            if wrong_places[place]:
                index, strip = self.hatched_index[place].get(glyph_image), self.hatched_sums[place]
            else:
                index, strip = self.glyph_index[False].get(glyph_image), self.sum_strips[False]
            if index is None:
                return None
            glyphs.append(index)
            drawing = drawing.paste(gx, gy, strip[index])
        horz_sum = _sum(glyphs[0], glyphs[1], one_digit_at=1)
        vert_sum = _sum(glyphs[2], glyphs[3], one_digit_at=0)
        if drawing.data != image.block(x, y, self.cell, self.cell) or NOT_A_SUM in (horz_sum, vert_sum):
            return None
        return Cell("clue", horz_sum=horz_sum, vert_sum=vert_sum, horz_error=wrong_places[0],
                    vert_error=wrong_places[2], hatched=True)


NOT_A_SUM = -1


class AnySetReader:
    """Reads a board drawn at any set: the set of the board read last first, then the others, each
    set's reader made when it is first needed."""

    def __init__(self, bitmap_dir):
        self.bitmap_dir = bitmap_dir
        self.readers = {}
        self.last = 100

    def reader(self, percent):
        if percent not in self.readers:
            self.readers[percent] = BoardReader(self.bitmap_dir, percent)
        return self.readers[percent]

    def read(self, image):
        failure = None
        for percent in [self.last] + [p for p in CELL_SETS if p != self.last]:
            try:
                view = self.reader(percent).read(image)
            except BoardUnreadable as e:
                failure = failure or e
                continue
            self.last = percent
            return view
        raise failure


def _near(image, x, y, drawing):
    """Whether the image shows the drawing at (x, y): its named colours exactly, its shades within one
    step of a palette."""
    for dy in range(drawing.height):
        if image.row(x, y + dy, drawing.width) == drawing.row(0, dy, drawing.width):
            continue
        for dx in range(drawing.width):
            wanted = drawing.pixel(dx, dy)
            seen = image.pixel(x + dx, y + dy)
            if wanted in NAMED_COLOURS:
                if seen != wanted:
                    return False
            elif max(abs(a - b) for a, b in zip(seen, wanted)) > PALETTE_STEP:
                return False
    return True


def _sum(first, second, one_digit_at):
    """A sum from its two glyphs: None when both are blank; a one-digit sum stands in the second glyph
    (right-aligned, horizontal sums) or in the first (left-aligned, vertical sums) beside a blank."""
    glyphs = (first, second)
    if glyphs == (BLANK, BLANK):
        return None
    if glyphs[1 - one_digit_at] == BLANK:
        return glyphs[one_digit_at] if glyphs[one_digit_at] != 0 else NOT_A_SUM
    if BLANK in glyphs or first == 0:
        return NOT_A_SUM
    return 10 * first + second
