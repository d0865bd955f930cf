"""Saved games from outside: a game in play saved with Ctrl+S, a new puzzle, the game opened again
with Ctrl+O on the same board, the file's name in the title; a refused file's error box. Kelvar.exe:
any file name."""

import os
import shutil

from .scenarios import (NEW_PUZZLE, changes, check, choose_file, dismiss_error, file_bytes, new_puzzle_problems,
                        start_fresh)
from .session import DIALOG_SECONDS, START_SECONDS
from .xsession import wait_until

SAVE_GAME = "Save Game As"
OPEN_GAME = "Open Game"


def saved_cells(path):
    """The cells section of a game file: {(row, column): (value or None, locked)} of its digit cells,
    in board positions (the border is row and column 0)."""
    with open(path, encoding="ascii") as f:
        lines = f.read().split("\n")
    start = lines.index("cells") + 1
    rows = int(lines[1].split()[1])
    cells = {}
    for row, line in enumerate(lines[start:start + rows], 1):
        for column, token in enumerate(line.split(), 1):
            if token != "#":
                cells[(row, column)] = (None if token[0] == "." else int(token[0]), "L" in token)
    return cells


def screen_cells(view):
    return {pos: (view.cell(pos).value, view.cell(pos).locked) for pos in view.positions("digit")}


def expect_title(session, game, title):
    display = session.display
    wait_until(lambda: display.windows(title) == [game.window], DIALOG_SECONDS, f'the main window titled "{title}"')
    check(session.main_windows() == [game.window], "the main window is not found by its title")


def saved_game(session):
    game = start_fresh(session)
    display, program = session.display, session.program
    play = game.play()
    digits = game.view.positions("digit")
    path = os.path.join(session.work_dir, "game.kelvar")
    title = program.game_title.format("game.kelvar")

    with session.step("a game in play: a locked value, a repeated digit, another value"):
        # The first digit cell begins its field, so Right stays in that field.
        display.key("3", "space", "Right", "3")
        play.type_value(3)
        play.lock(play.active)
        play.move(1, 0)
        play.type_value(3)
        # The active cell is left unlocked, so the Ctrl key-down of Ctrl+S changes nothing.
        game.click(digits[-1])
        play.click(digits[-1])
        display.key("7")
        play.type_value(7)
        saved = game.wait_play(play, "the game in play")
        game.record("in play")
    with session.step("Ctrl+S asks for a file, writes the board there and names it in the title"):
        display.key("ctrl+s")
        choose_file(session, SAVE_GAME, path)
        wait_until(lambda: (file_bytes(path) or b"").endswith(b"end\n"), DIALOG_SECONDS, "the game file")
        check(file_bytes(path).startswith(b"Kelvar game 1\n"), f"{path} starts {file_bytes(path)[:20]!r}")
        cells = saved_cells(path)
        check(cells == screen_cells(saved), f"the file holds {cells}, the screen shows {screen_cells(saved)}")
        expect_title(session, game, title)
        game.wait(lambda view: changes(view, saved), "the board as it was")
    with session.step("New makes another puzzle and the title is plain again"):
        display.key("ctrl+n")
        display.wait_window(NEW_PUZZLE)
        display.key("Return")
        display.wait_no_window(NEW_PUZZLE, START_SECONDS)
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the new puzzle")
        expect_title(session, game, program.main_title)
    with session.step("Ctrl+O opens the saved game: the same board, fitted, and its name in the title"):
        display.key("ctrl+o")
        choose_file(session, OPEN_GAME, path)
        game.wait(lambda view: changes(view, saved) or game.fit_problems(), "the saved board")
        expect_title(session, game, title)
        game.record("opened")

    refused = os.path.join(session.work_dir, "refused.kelvar")
    with open(refused, "wb") as f:
        f.write(b"Kelvar game 1\nsize 1 4\n")
    with session.step("a refused file shows an error and the game stays"):
        display.key("ctrl+o")
        choose_file(session, OPEN_GAME, refused)
        dismiss_error(session)
        game.wait(lambda view: changes(view, saved), "the same board")
        expect_title(session, game, title)


def choose_name(session, title, name):
    """Types a bare file name into the file dialog with this title, which takes it in the folder it
    shows, and confirms it."""
    session.display.wait_window(title)
    session.display.type_text(name)
    session.display.key("Return")
    session.display.wait_no_window(title)


def any_file_name(session):
    """Kelvar.exe: a game saved in a folder that no ANSI code page holds, where the file dialogs start
    once it is the last folder used, and opened again from there; file names in the title whole."""
    display = session.display
    name = "Kelvar Spiele \u00c4\u00f6\u00fc \u6f22\u5b57"
    folder = os.path.join(os.environ["WINEPREFIX"], "drive_c", name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    game = start_fresh(session)
    session.program.set_text_setting("Last Folder", "C:\\" + name)
    play = game.play()
    seven = os.path.join(folder, "seven.kelvar")
    with session.step("Save Game As starts in the last folder and writes the game there"):
        display.key("3", "space")
        play.type_value(3)
        play.lock(play.active)
        saved = game.wait_play(play, "the game in play")
        display.key("ctrl+s")
        choose_name(session, SAVE_GAME, "seven.kelvar")
        wait_until(lambda: (file_bytes(seven) or b"").endswith(b"end\n"), DIALOG_SECONDS, "the game file")
        check(saved_cells(seven) == screen_cells(saved), f"the file holds {saved_cells(seven)}")
        expect_title(session, game, "Kelvar - seven.kelvar")
    with session.step("after a new puzzle, Open Game reads the same board back from there"):
        display.key("ctrl+n")
        display.wait_window(NEW_PUZZLE)
        display.key("Return")
        display.wait_no_window(NEW_PUZZLE, START_SECONDS)
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the new puzzle")
        display.key("ctrl+o")
        choose_name(session, OPEN_GAME, "seven.kelvar")
        game.wait(lambda view: changes(view, saved) or game.fit_problems(), "the saved board")
        expect_title(session, game, "Kelvar - seven.kelvar")
    umlaut = "M\u00fcller.kelvar"
    shutil.copy(seven, os.path.join(folder, umlaut))
    with session.step("a file name with an umlaut opens and reads whole in the title"):
        display.key("ctrl+n")
        display.wait_window(NEW_PUZZLE)
        display.key("Return")
        display.wait_no_window(NEW_PUZZLE, START_SECONDS)
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the new puzzle")
        display.key("ctrl+o")
        choose_name(session, OPEN_GAME, umlaut)
        game.wait(lambda view: changes(view, saved) or game.fit_problems(), "the saved board")
        expect_title(session, game, "Kelvar - " + umlaut)
        game.record("opened")


SCENARIOS = {
    "saved-game": saved_game,
    "any-file-name": any_file_name,
}
