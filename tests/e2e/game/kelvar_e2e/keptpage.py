"""The page's kept game from outside: a game with values, a lock and marks comes back with its time
after a reload, Back and Forward, and a closed and reopened tab; two tabs, where the second one's
change tells the first, whose Take Over (refused while a dialog is open) loads the stored game and
keeps its own board as the previous game; a stored game that the reader refuses, which the page
keeps aside and says so; and the switches and settings, the same on a first and a second visit."""

import re
import time

from .scenarios import ABOUT, ERROR, NEW_PUZZLE, changes, check, new_puzzle_problems, start_fresh, switch_checks
from .session import DIALOG_SECONDS, START_SECONDS
from .xsession import wait_until

CURRENT, PREVIOUS, REFUSED = ("Kelvar state/" + name for name in ("current.kelvar", "previous.kelvar",
                                                                   "refused.kelvar"))
NOTE = "This game is now played in another tab. Take Over"
# The kept game's write follows a change by a second; the browser may hold a background tab's timers.
WRITE_SECONDS = 5


def _item(session, name):
    return session.program.browser.script("return localStorage.getItem(arguments[0]);", name)


def _time_played(session):
    """The time the page keeps when it hides, in milliseconds: a pagehide as the browser sends it."""
    session.program.browser.script("window.dispatchEvent(new PageTransitionEvent('pagehide'));")
    match = re.search(r"\ntime (\d+)\n", _item(session, CURRENT) or "")
    check(match, "the kept game holds no time")
    return int(match.group(1))


def _note(session):
    return session.program.browser.script(
        "const n = document.getElementById('kept-elsewhere'); return n ? n.textContent : null;")


def _same_board(session, game, left, what):
    game.wait(lambda view: changes(view, left) or game.fit_problems(), what, START_SECONDS)
    check(session.display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog ran")


def _game_in_play(session, game):
    """Values, a lock and marks on the board, and some time played."""
    display = session.display
    play = game.play()
    display.key("4", "space", "Right", "2", "Right", "alt+3", "alt+5")
    play.type_value(4)
    play.lock(play.active)
    play.move(1, 0)
    play.type_value(2)
    play.move(1, 0)
    play.toggle_mark(3)
    play.toggle_mark(5)
    left = game.wait_play(play, "the game in play")
    time.sleep(2)
    return play, left


def _time_went_on(session, before, began):
    """The time kept now against the time kept before: no less, and no more than the time since."""
    now = _time_played(session)
    elapsed = (time.monotonic() - began) * 1000
    check(before <= now <= before + elapsed + 500, f"time played {now} ms after {before} ms and {elapsed:.0f} ms")
    return now


def kept_page(session):
    game = start_fresh(session)
    driver = session.program.browser.driver
    with session.step("a game with values, a lock and marks"):
        play, left = _game_in_play(session, game)
        began, played = time.monotonic(), _time_played(session)
        check(played >= 2000, f"time played {played} ms")
    with session.step("a reload: the same board, its time going on"):
        driver.refresh()
        game = session.wait_main_window()
        _same_board(session, game, left, "the board after the reload")
        began, played = time.monotonic(), _time_went_on(session, played, began)
    with session.step("Back and Forward: the same board, the time away not played"):
        driver.get(session.program.browser.url + "settings-only")
        time.sleep(3)
        driver.back()
        game = session.wait_main_window()
        _same_board(session, game, left, "the board after Back")
        played = _time_went_on(session, played, began + 3)
        driver.forward()
        time.sleep(1)
        driver.back()
        game = session.wait_main_window()
        _same_board(session, game, left, "the board after Forward and Back")
        began = time.monotonic()
    with session.step("the tab closed and another one opened: the same board and time"):
        old = driver.current_window_handle
        driver.switch_to.new_window("tab")
        fresh = driver.current_window_handle
        driver.switch_to.window(old)
        driver.close()
        time.sleep(2)
        driver.switch_to.window(fresh)
        driver.get(session.program.browser.url + "index.html")
        game = session.wait_main_window()
        _same_board(session, game, left, "the board in the new tab")
        _time_went_on(session, played, began - 2)


def two_tabs(session):
    game = start_fresh(session)
    driver, url = session.program.browser.driver, session.program.browser.url
    display = session.display
    with session.step("a game in the first tab; a second tab continues it and tells the first nothing"):
        _, first_board = _game_in_play(session, game)
        first = driver.current_window_handle
        driver.switch_to.new_window("tab")
        second = driver.current_window_handle
        driver.get(url + "index.html")
        game = session.wait_main_window()
        _same_board(session, game, first_board, "the first tab's game in the second")
        time.sleep(2)
        driver.switch_to.window(first)
        check(_note(session) is None, "the first tab says another one plays the game before any change there")
    with session.step("a change in the second tab: the first says so"):
        driver.switch_to.window(second)
        game = session.wait_main_window()
        game.read()
        before = _item(session, CURRENT)
        play = game.play()
        display.key("Down", "7")
        play.move(0, 1)
        play.type_value(7)
        second_board = game.wait_play(play, "the second tab's change")
        wait_until(lambda: _item(session, CURRENT) != before, WRITE_SECONDS, "the second tab's write")
        kept = _item(session, CURRENT)
        driver.switch_to.window(first)
        wait_until(lambda: _note(session) == NOTE, WRITE_SECONDS, f"the note {NOTE!r}")
    with session.step("the first tab's own change while the other owns the game: not written over it"):
        game = session.wait_main_window()
        game.read()
        play = game.play()
        display.key("Left", "9")
        play.move(-1, 0)
        play.type_value(9)
        own_board = game.wait_play(play, "the first tab's own change")
        time.sleep(2)
        check(_item(session, CURRENT) == kept, "the first tab wrote over the game the second one kept")
    with session.step("Take Over does nothing while a dialog is open"):
        display.key("alt+h", "a")
        about = display.wait_window(ABOUT)
        driver.execute_script("document.getElementById('take-over').click();")
        time.sleep(1)
        check(_note(session) == NOTE, "the note went while the dialog was open")
        display.key("Return")
        display.wait_no_window(ABOUT)
        time.sleep(1)
        check(about is not None and changes(game.read(), own_board) == [], "Take Over acted behind the dialog")
        check(_note(session) == NOTE, "the note went")
        menu = session.program.browser.script(
            "const r = document.getElementById('menubar').getBoundingClientRect();"
            "return document.elementFromPoint(r.left + 5, r.top + r.height / 2).closest('#menubar') !== null;")
        check(menu, "the note covers the menu bar")
    with session.step("Take Over loads the stored game; the board here becomes the previous game"):
        driver.find_element("id", "take-over").click()
        wait_until(lambda: _note(session) is None, DIALOG_SECONDS, "the note to go")
        _same_board(session, game, second_board, "the second tab's game in the first")
        previous = _item(session, PREVIOUS) or ""
        check("\nvalue" in previous or previous.count("\n") > 3, "no previous game kept")
    with session.step("the second tab now says so; Continue Last Game in the first gives its own board back"):
        driver.switch_to.window(second)
        wait_until(lambda: _note(session) == NOTE, WRITE_SECONDS, "the note in the second tab")
        driver.switch_to.window(first)
        game = session.wait_main_window()
        display.key("ctrl+r")
        _same_board(session, game, own_board, "the first tab's own board, continued")
    with session.step("a change in a tab that no longer owns the game is kept as the previous game at its close"):
        driver.switch_to.window(second)
        game = session.wait_main_window()
        game.read()
        play = game.play()
        display.key("Right", "1")
        play.move(1, 0)
        play.type_value(1)
        late_board = game.wait_play(play, "the second tab's late change")
        kept = _item(session, CURRENT)
        driver.close()
        driver.switch_to.window(first)
        check(_item(session, CURRENT) == kept, "the closed tab wrote over the game in play")
        game = session.wait_main_window()
        wait_until(lambda: _item(session, PREVIOUS) and not game.session.display.windows(ERROR), DIALOG_SECONDS,
                   "the previous game")
        display.key("ctrl+r")
        _same_board(session, game, late_board, "the closed tab's last board, continued")


def refused_game(session):
    start_fresh(session)
    driver, url = session.program.browser.driver, session.program.browser.url
    display = session.display
    bad = "KELVAR GAME 1\nrows seven\n"
    with session.step("a stored game that the reader refuses: the page says why"):
        # Away from the game first, whose pagehide keeps its own.
        driver.get(url + "settings-only")
        session.program.browser.script("localStorage.setItem(arguments[0], arguments[1]);", CURRENT, bad)
        driver.get(url + "index.html")
        error = display.wait_window(ERROR, START_SECONDS)
        text = session.program.browser.script(
            "return document.querySelector(\"[data-window='\" + arguments[0] + \"'] .message\").textContent;", error)
        check(text.startswith("The game kept at the last exit could not be read: ") and
              text.endswith("\nIt is kept as refused.kelvar."), f"the box says {text!r}")
        session.save_screen("refused", error)
    with session.step("the bad bytes kept under their own item; a new game starts"):
        check(_item(session, REFUSED) == bad, f"refused.kelvar holds {_item(session, REFUSED)!r}")
        display.key("Return")
        game = session.wait_main_window()
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "a new puzzle", START_SECONDS)
    with session.step("the next change keeps the new game; the refused bytes stay"):
        display.key("3")
        wait_until(lambda: _item(session, CURRENT) != bad, WRITE_SECONDS, "the new game kept")
        check(_item(session, REFUSED) == bad, "refused.kelvar changed")


def visits(session):
    game = start_fresh(session)
    driver = session.program.browser.driver
    program = session.program
    with session.step("the first visit: the switches of the desktop's first start, the settings stored"):
        first = switch_checks(game)
        check(first == (False, False, False), f"(Track Mouse, Auto Lock, Show Combinations) are {first}")
        stored = program.read_settings()
        check(stored.get("Row Count") == 10 and "Track Mouse" in stored, f"stored after the first visit: {stored}")
    with session.step("the second visit: the same switches and settings"):
        driver.refresh()
        game = session.wait_main_window()
        check(switch_checks(game) == first, f"the second visit's switches are {switch_checks(game)}")
        check(program.read_settings() == stored, f"stored after the second: {program.read_settings()}")
    with session.step("switches changed: the same on the next visit"):
        session.display.key("alt+s", "t")
        session.display.key("alt+s", "a")
        changed = switch_checks(game)
        check(changed == (True, True, False), f"the switches after the change: {changed}")
        driver.refresh()
        game = session.wait_main_window()
        check(switch_checks(game) == changed, f"the next visit's switches are {switch_checks(game)}")


SCENARIOS = {"kept-page": kept_page, "two-tabs": two_tabs, "refused-kept-game": refused_game,
             "visits": visits}
