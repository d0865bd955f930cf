"""The page's own scenario: a browser window on the X display, keys pressed as a player presses them
(XTEST through xdotool, which WebDriver's keys are not: those never reach the browser's shortcuts).
The web keys reach the page, and the keys whose browser use the page cancels do not act in the
browser (F5 would reload the page and lose the puzzle)."""

from .scenarios import NEW_PUZZLE, check, start_fresh
from .xsession import Display, wait_until

BROWSER_TITLE = "Kelvar - Chromium"


def _checks(session):
    return tuple(session.program.browser.script(
        "return [5001, 5002].map((c) => document.querySelector(\"#menubar [data-command='\" + c + \"']\")"
        ".classList.contains('checked'));"))


def web_keys(session):
    game = start_fresh(session)
    x = Display()
    browser = x.wait_window(BROWSER_TITLE)
    x.activate(browser)
    pages = session.program.browser.script("return performance.getEntriesByType('navigation').length;")
    session.program.browser.script("window.kelvarMark = 1;")
    with session.step("Alt+N opens the New-puzzle dialog and Escape closes it"):
        x.key("alt+n")
        session.display.wait_window(NEW_PUZZLE)
        x.key("Escape")
        session.display.wait_no_window(NEW_PUZZLE)
    with session.step("F5 and F6 switch Track Mouse and Auto-Lock Cell, and the page stays"):
        x.key("F5")
        wait_until(lambda: _checks(session) == (True, False), 5, "Track Mouse checked")
        x.key("F6")
        wait_until(lambda: _checks(session) == (True, True), 5, "Auto-Lock Cell checked")
        x.key("F5", "F6")
        wait_until(lambda: _checks(session) == (False, False), 5, "both switches off again")
        check(session.program.browser.script("return window.kelvarMark;") == 1, "the page was reloaded")
    with session.step("Alt+G opens the Game menu, Escape closes it"):
        popup = session.display.popup_opened_by(lambda: x.key("alt+g"), "the Game menu")
        x.key("Escape")
        wait_until(lambda: popup not in session.display.popups(), 5, "the menu to close")
    with session.step("Ctrl+O opens the page's Open Game box, not the browser's file chooser"):
        # The browser's chooser would take the keys; the page's box shows and Escape closes it.
        x.key("ctrl+o")
        session.display.wait_window("Open Game")
        x.key("Escape")
        session.display.wait_no_window("Open Game")
        x.key("5")
        play = game.play()
        play.type_value(5)
        game.wait_play(play, "a 5 typed after Ctrl+O")
        check(session.program.browser.script("return window.kelvarMark;") == 1, "the page was left")
        check(session.program.browser.script("return performance.getEntriesByType('navigation').length;") == pages,
              "the page was loaded again")
    with session.step("the Exit of the Game menu by its keys ends the game"):
        x.key("alt+g", "x")
        code = session.wait_exit()
        check(code == 0, f"exit code {code}")


SCENARIOS = {"web-keys": web_keys}
