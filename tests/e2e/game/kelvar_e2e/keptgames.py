"""The kept game from outside: a game in play, Exit, a start with a new puzzle, Continue Last Game
(Ctrl+R) bringing the same board back with its time going on; then Continue at Start, which starts
with the game kept at the exit instead of the New-puzzle dialog."""

import os
import re
import time

from .savedgames import SAVE_GAME, saved_cells, screen_cells
from .scenarios import (NEW_PUZZLE, changes, check, choose_file, continues_at_start, exit_by_menu, file_bytes,
                        new_puzzle_problems, start_fresh)
from .session import DIALOG_SECONDS, START_SECONDS
from .xsession import wait_until

PLAYED_SECONDS = 3


def _saved_time(path):
    match = re.search(rb"\ntime (\d+)\n", file_bytes(path) or b"")
    return int(match.group(1)) if match else None


def kept_game(session):
    game = start_fresh(session)
    display, program = session.display, session.program
    play = game.play()
    with session.step("a game in play: a locked value and another value"):
        display.key("4", "space", "Right", "2")
        play.type_value(4)
        play.lock(play.active)
        play.move(1, 0)
        play.type_value(2)
        left = game.wait_play(play, "the game in play")
    with session.step("Exit ends the program without asking"):
        time.sleep(PLAYED_SECONDS)
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
    with session.step("a start makes a new puzzle, as ever"):
        session.launch()
        game = session.wait_main_window()
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the new puzzle", START_SECONDS)
        check(display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog is still open")
    with session.step("Ctrl+R continues the game left at the exit: the same board"):
        display.key("ctrl+r")
        game.wait(lambda view: changes(view, left) or game.fit_problems(), "the board left at the exit")
        game.record("continued")
    path = os.path.join(session.work_dir, "continued.kelvar")
    with session.step("its time goes on from the time played before the exit"):
        display.key("ctrl+s")
        choose_file(session, SAVE_GAME, path)
        wait_until(lambda: (file_bytes(path) or b"").endswith(b"end\n"), DIALOG_SECONDS, "the game file")
        check(saved_cells(path) == screen_cells(left), f"the file holds {saved_cells(path)}")
        played = _saved_time(path)
        check(played is not None and played >= PLAYED_SECONDS * 1000, f"time played {played} ms")
    with session.step("Settings, Continue at Start: the next start continues the game kept at the exit"):
        display.key("alt+s", "s")
        time.sleep(0.5)
        check(continues_at_start(game), "Continue at Start is not checked")
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        session.launch()
        game = session.wait_main_window()
        game.wait(lambda view: changes(view, left) or game.fit_problems(), "the kept board at the start")
        check(display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog ran")
        stored = program.read_settings()
        check(stored.get("Continue at Start") == 1, f"stored Continue at Start: {stored.get('Continue at Start')}")
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")


SCENARIOS = {"kept-game": kept_game}
