"""The page's own scenario over a hostile localStorage: every item of Kelvar's holding what is no
number, and the storage full. The page starts with the defaults, says once that the settings could
not be stored, and the game goes on."""

from .programs import SETTINGS_NAMES
from .scenarios import NEW_PUZZLE, check, exit_by_menu, new_puzzle_problems, start_fresh, switch_checks
from .session import START_SECONDS
from .xsession import wait_until

FULL_NOTE = "Settings could not be stored: the browser's storage is full"
GARBAGE = {"not a number": "ten", "a huge text": "9" * 200_000, "an empty text": "",
           "a number with a sign": "-5", "a number past 32 bits": "4294967296"}


def _status(session):
    return session.program.browser.script("return document.getElementById('status').textContent;")


def _new_puzzle(session, game):
    session.display.key("alt+n")
    session.display.wait_window(NEW_PUZZLE)
    session.display.key("Return")
    session.display.wait_no_window(NEW_PUZZLE, START_SECONDS)


def storage_garbage(session):
    program = session.program
    switches = ("Track Mouse", "Auto Lock", "Show Combinations")
    for what, text in GARBAGE.items():
        game = start_fresh(session, {name: text for name in SETTINGS_NAMES + ("Show Combinations",)})
        with session.step(f"{what} in every item: the defaults, both switches on as in a key without them"):
            check(_status(session) == "Ready", f"the status line says {_status(session)!r}")
            checks = switch_checks(game)
            check(checks == (True, True, False), f"{switches} checked: {checks}")
            code = exit_by_menu(session)
            check(code == 0, f"exit code {code}")

    program.clear_settings()
    program.preset_settings({"Row Count": "ten", "Column Count": ""})
    program.fill_storage()
    session.launch()
    game = session.wait_main_window()
    with session.step("the storage full: the page still starts with the defaults"):
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the first puzzle", START_SECONDS)
        check(_status(session) == "Ready", f"the status line says {_status(session)!r}")
    with session.step("a new puzzle's settings cannot be stored: the status line says so"):
        _new_puzzle(session, game)
        wait_until(lambda: _status(session) == FULL_NOTE, 5, f"the status line to say {FULL_NOTE!r}")
    with session.step("the next new puzzle does not say it again, and the game goes on"):
        switch_checks(game)  # the open menu's help line takes the status line's place
        check(_status(session) != FULL_NOTE, f"the status line still says {FULL_NOTE!r} after a menu")
        _new_puzzle(session, game)
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the new puzzle", START_SECONDS)
        check(_status(session) != FULL_NOTE, "the note is told again")
        play = game.play()
        session.display.key("5")
        play.type_value(5)
        game.wait_play(play, "a 5 typed")
    with session.step("Exit ends the page with code 0, each of Kelvar's items as it was or as written"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        items = program.browser.script("return [localStorage.getItem('Kelvar/Row Count'),"
                                       " localStorage.getItem('Kelvar/Column Count')];")
        check(items[0] in ("ten", "10") and items[1] in ("", "10"), f"Row Count and Column Count are now {items}")


SCENARIOS = {"storage-garbage": storage_garbage}
