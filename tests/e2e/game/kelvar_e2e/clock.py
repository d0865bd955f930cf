"""A game's progress from outside: the title's star while the game differs from its file, Restart
Puzzle as one step that Undo takes back, and Show Clock's part of the status bar counting the
seconds on screen."""

import os
import time

from .images import write_png
from .savedgames import SAVE_GAME, expect_title
from .scenarios import check, choose_file, start_fresh
from .session import DIALOG_SECONDS
from .xsession import wait_until

# The shell's width of the clock's part, less the bar's edge and size grip.
CLOCK_PART = 180
GRIP = 24


def status_halves(game):
    """The status bar's pixels left of the clock's part and in it, read afresh."""
    game.read()
    bar = game.status_bar()
    split = bar.width - CLOCK_PART
    return bar.block(0, 0, split, bar.height), bar.block(split, 0, CLOCK_PART - GRIP, bar.height)


def changes_and_clock(session):
    game = start_fresh(session)
    display, program = session.display, session.program
    play = game.play()
    path = os.path.join(session.work_dir, "game.kelvar")
    title = program.game_title.format("game.kelvar")

    with session.step("a game never saved has no star"):
        display.key("5")
        play.type_value(5)
        game.wait_play(play, "a 5")
        expect_title(session, game, program.main_title)
    with session.step("Ctrl+S names the file in the title, without a star"):
        display.key("ctrl+s")
        choose_file(session, SAVE_GAME, path)
        expect_title(session, game, title)
    with session.step("a change stars the title and Save takes the star away"):
        display.key("7")
        play.type_value(7)
        game.wait_play(play, "a 7")
        expect_title(session, game, title + " *")
        display.key("ctrl+s")
        expect_title(session, game, title)
    with session.step("Restart Puzzle clears every entry and lock and stars the title"):
        display.key("space", "Right", "3")
        play.lock(play.active)
        play.move(1, 0)
        play.type_value(3)
        before = game.wait_play(play, "a locked 7 and a 3")
        played = dict(play.values), set(play.locked)
        display.key("alt+g", "l")
        play.values = {pos: None for pos in play.values}
        play.locked = set()
        game.wait_play(play, "every cell empty and unlocked")
        expect_title(session, game, title + " *")
        game.record("restarted")
    with session.step("one Ctrl+Z brings every entry back"):
        display.key("ctrl+z")
        play.values, play.locked = dict(played[0]), set(played[1])
        game.wait_play(play, "the board before the restart")
        check(game.view.cells == before.cells, "the board is not the one before the restart")

    with session.step("without Show Clock the status bar stands still"):
        _, still = status_halves(game)
        time.sleep(1.5)
        check(status_halves(game)[1] == still, "the status bar's right end changed with Show Clock off")
    with session.step("Show Clock's part counts the seconds while the rest of the bar stays"):
        display.key("alt+s", "o")
        first = wait_until(lambda: (lambda h: h if h[1] != still else None)(status_halves(game)), DIALOG_SECONDS,
                           "the clock's part")
        write_png(os.path.join(session.work_dir, "status-clock-1.png"), game.status_bar())
        second = wait_until(lambda: (lambda h: h if h[1] != first[1] else None)(status_halves(game)),
                            DIALOG_SECONDS, "the clock's next second")
        write_png(os.path.join(session.work_dir, "status-clock-2.png"), game.status_bar())
        check(second[0] == first[0], "the status bar's first part changed as the clock counted")
        wait_until(lambda: status_halves(game)[1] not in (first[1], second[1]), DIALOG_SECONDS,
                   "the second after that")


SCENARIOS = {
    "changes-and-clock": changes_and_clock,
}
