"""Puzzle codes from outside: a code typed into Enter Puzzle Code gives the board that kelvar-puzzle
prints for it (the same on every program), a bad code is named in a box and changes nothing, and
the page opened at index.html#CODE starts with that puzzle."""

import os

from .scenarios import changes, check, dismiss_error, start_fresh
from .session import DIALOG_SECONDS, START_SECONDS

ENTER_CODE = "Enter Puzzle Code"
# kelvar-puzzle --rows 8 --columns 8 --seed 3 --difficulty easy, whose code this is.
CODE = "K1-8x8-E-50-2-9-1-0-3"
GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "expected", "rows8-seed3-easy.txt")


def golden_board():
    """{(row, column): ("digit", None) or ("clue", across, down) or ("block",)} of the golden's solution."""
    with open(GOLDEN, encoding="ascii") as f:
        lines = f.read().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith("solution ")) + 1
    rows = int(lines[start - 1].split()[1])
    board = {}
    for row, line in enumerate(lines[start:start + rows]):
        for column, token in enumerate(line.split()):
            if "\\" not in token:
                board[(row, column)] = ("digit",)
                continue
            down, across = (None if part == "-" else int(part) for part in token.split("\\"))
            board[(row, column)] = ("clue", across, down) if across or down else ("block",)
    return board


def shown_board(view):
    board = {}
    for row in range(view.rows):
        for column in range(view.columns):
            cell = view.cell((row, column))
            board[(row, column)] = ((cell.kind, cell.horz_sum, cell.vert_sum) if cell.kind == "clue"
                                    else (cell.kind,))
    return board


def board_problems(view, expected):
    shown = shown_board(view)
    return [f"cell {pos} shows {shown.get(pos)}, the code's puzzle has {cell}" for pos, cell in expected.items()
            if shown.get(pos) != cell][:5] or ([] if len(shown) == len(expected) else
                                              [f"{len(shown)} cells, expected {len(expected)}"])


def enter_code(session, code):
    display = session.display
    display.key("alt+g", "e")
    dialog = display.wait_window(ENTER_CODE)
    display.type_text(code)
    return dialog


def puzzle_codes(session):
    expected = golden_board()
    game = start_fresh(session)
    display = session.display
    with session.step("a code typed into Enter Puzzle Code gives its puzzle"):
        dialog = enter_code(session, CODE)
        session.save_screen("enter-code", dialog)
        display.key("Return")
        display.wait_no_window(ENTER_CODE, START_SECONDS)
        played = game.wait(lambda view: board_problems(view, expected) or game.fit_problems(), "the code's puzzle")
        game.record("code's puzzle")
    with session.step("a code of another version is named in a box; the dialog stays and nothing changes"):
        enter_code(session, CODE.replace("K1", "K9", 1))
        display.key("Return")
        dismiss_error(session)
        check(display.windows(ENTER_CODE) != [], "the dialog closed with the box")
        display.key("Escape")
        display.wait_no_window(ENTER_CODE, DIALOG_SECONDS)
        game.wait(lambda view: changes(view, played), "the same board")
    if hasattr(session.program, "fragment"):
        session.finish()
        with session.step("the page opened at index.html#CODE starts with that puzzle"):
            session.program.fragment = "#" + CODE
            game = session.start()
            game.wait(lambda view: board_problems(view, expected), "the code's puzzle at start", START_SECONDS)
            game.record("code at start")


SCENARIOS = {
    "puzzle-codes": puzzle_codes,
}
