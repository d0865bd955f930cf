"""The board's size from outside: Fit to Window turned on, the window resized as a player drags its
frame and the board read back at the set that the new size holds, centred; and Kelvar.exe's first
zoom on a screen of 120 dots per inch."""

from .boardview import CELL_SETS, AnySetReader
from .scenarios import check, exit_by_menu, start_fresh

# The puzzle of 5 x 5 digit rows and columns: 6 x 6 cells with its clue border.
SMALL = {"Row Count": 5, "Column Count": 5}
CELLS = 6
# Room beside and under the board of each set that the resizes leave, and the set each should show.
RESIZES = ((200, (60, 40)), (150, (20, 10)), (300, (30, 30)), (100, (0, 0)))


def set_problems(game, percent, spare):
    """The board at the set's cells, in the middle of the window's width and inside its client."""
    view, image = game.view, game.image
    size = CELL_SETS[percent][0]
    problems = []
    if view.cell_size != size or (view.rows, view.columns) != (CELLS, CELLS):
        problems.append(f"{view.rows} x {view.columns} cells of {view.cell_size} pixels, expected "
                        f"{CELLS} x {CELLS} of {size}")
    left = view.origin[0]
    if spare[0] and abs(left - (image.width - view.size()[0]) // 2) > 1:
        problems.append(f"the board starts at x {left} in a window {image.width} wide")
    return problems


def fit_to_window(session):
    session.reader = AnySetReader(session.reader.bitmap_dir)
    game = start_fresh(session, SMALL, rows=5, columns=5)
    display = session.display
    with session.step("Settings, Zoom, Fit to Window keeps the window and the 100 % board"):
        display.key("alt+s", "z", "f")
        game.wait(lambda view: set_problems(game, 100, (0, 0)), "the board at 100 %")
    # The X window holds the menu bar and the status bar around the board: what it has beyond the
    # board now, it keeps beyond each size's board.
    around = (game.image.width - game.view.size()[0], game.image.height - game.view.size()[1])
    for percent, spare in RESIZES:
        side = CELLS * CELL_SETS[percent][0]
        with session.step(f"the window resized from outside shows the board at {percent} %"):
            width, height = side + max(around[0], 0) + spare[0], side + around[1] + spare[1]
            display.resize(game.window, width, height)
            game.wait(lambda view: set_problems(game, percent, spare)
                      or ([] if (game.image.width, game.image.height) == (width, height)
                          else [f"the window is {game.image.width} x {game.image.height}"]),
                      f"the board at {percent} %")
            game.record(f"resized to {percent} %")
    with session.step("Exit: Fit to Window and the window's size are stored"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        stored = session.program.read_settings()
        check(stored.get("Fit to Window") == 1, f'"Fit to Window" is {stored.get("Fit to Window")}')
        check(stored.get("Window Width", 0) > 0 and stored.get("Window Height", 0) > 0,
              f"the window's size is not stored: {sorted(stored)}")
        check("Zoom" not in stored, f'"Zoom" stored as {stored.get("Zoom")}, never chosen')


def first_zoom_from_dpi(session):
    """Kelvar.exe on a screen of 120 dots per inch starts at 150 % and stores no zoom it was not given."""
    session.reader = AnySetReader(session.reader.bitmap_dir)
    restore = session.program.screen_dpi(120)
    try:
        game = start_fresh(session, SMALL, rows=5, columns=5)
        with session.step("the first board is drawn at 150 %"):
            game.wait(lambda view: set_problems(game, 150, (0, 0)), "the board at 150 %")
        with session.step("Exit: no zoom is stored"):
            code = exit_by_menu(session)
            check(code == 0, f"exit code {code}")
            stored = session.program.read_settings()
            check("Zoom" not in stored, f'"Zoom" stored as {stored.get("Zoom")}')
    finally:
        restore()


SCENARIOS = {"fit-to-window": fit_to_window, "first-zoom-from-dpi": first_zoom_from_dpi}
