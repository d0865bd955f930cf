"""Scenarios of play: keys, clicks, the wheel, the context menu, the Show Answer commands and the two
switches, each change checked on the board read back from the screen; a whole puzzle solved by its
answers; and a bounded random session."""

import random
import time

from .rules import field_of, fields, invariant_problems, solutions
from .scenarios import NEW_PUZZLE, ABOUT, check, exit_by_menu, settings_problems, start_fresh, switch_checks
from .savedgames import OPEN_GAME, SAVE_GAME
from .session import DIALOG_SECONDS
from .xsession import ScenarioFailure

MOVES = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, -1), "Down": (0, 1)}


def expect(game, play, what):
    game.wait_play(play, what)
    game.record(what)


def reveal(game, play, cells, what):
    """Waits for an answer command to fill these cells with digits, the rest of the board as the play
    expects, and takes the answers into the play."""

    def problems(view):
        missing = [pos for pos in cells if view.cell(pos).value is None]
        if missing:
            return [f"cells {missing} still empty"]
        for pos in cells:
            play.values[pos] = view.cell(pos).value
        return play.differences(view)

    game.wait(problems, what)
    game.record(what)


def field_problems(view, direction, clue, cells):
    """A field revealed whole: distinct digits adding up to its clue, and its clue unmarked."""
    digits = [view.cell(pos).value for pos in cells]
    cell = view.cell(clue)
    total, marked = (cell.horz_sum, cell.horz_error) if direction == "horizontal" else (cell.vert_sum, cell.vert_error)
    problems = []
    if None in digits or len(set(digits)) != len(digits) or sum(digits) != total:
        problems.append(f"the {direction} field of clue {clue} ({total}) holds {digits}")
    if marked:
        problems.append(f"clue {clue} is still marked in the {direction} direction")
    return problems


def open_cell_menu(game, action, where):
    """Opens the Cell menu as a context menu by action() and checks that it pops up at the screen
    point where; gives the menu's window."""
    popup = game.display.popup_opened_by(action, "the Cell menu")
    geometry = game.display.geometry(popup)
    # A menu too tall for the room below the point opens upwards from it, as menus do.
    top = geometry.y if abs(geometry.y - where[1]) <= 2 else geometry.y + geometry.height
    check(abs(geometry.x - where[0]) <= 2 and abs(top - where[1]) <= 2,
          f"the Cell menu pops up at ({geometry.x}, {geometry.y}), {geometry.width} x {geometry.height}, "
          f"expected its corner at {where}")
    game.display.stable_image(popup)
    return popup


def scripted_game(session):
    game = start_fresh(session)
    display = session.display
    view = game.view
    play = game.play()
    clue, field = max(fields(view, "horizontal"), key=lambda found: len(found[1]))

    with session.step("the arrow keys move the active cell, wrapping within its row and column"):
        # The first digit cell is the first of its row and of its column: Left and Up wrap round.
        for key in ("Left", "Right", "Up", "Down", "Right", "Down"):
            display.key(key)
            play.move(*MOVES[key])
            expect(game, play, f"after {key}")
    with session.step("a click makes a digit cell active"):
        game.click(field[0])
        play.click(field[0])
        expect(game, play, "clicked")
    with session.step("digits are drawn in the active cell"):
        display.key("1")
        play.type_value(1)
        expect(game, play, "digit 1")
    with session.step("a repeated digit turns the clue red"):
        display.key("Right", "1")
        play.move(1, 0)
        play.type_value(1)
        expect(game, play, "repeated digit")
        check(game.view.cell(clue).horz_error, f"clue {clue} is not red")
    with session.step("mending the field turns the clue back"):
        fix = "2" if len(field) > 2 else "0"
        display.key(fix)
        play.type_value(2 if fix == "2" else None)
        expect(game, play, "field mended")
        check(not game.view.cell(clue).horz_error, f"clue {clue} is still red")
    with session.step("Page Up, Page Down and the keypad's + and - step the value round"):
        for key, steps in (("Page_Down", -1), ("Page_Down", -1), ("Page_Down", -1), ("Page_Up", 1),
                           ("KP_Add", 1), ("KP_Subtract", -1), ("KP_3", None)):
            display.key(key)
            if steps is None:
                play.type_value(3)
            else:
                play.step_value(steps)
            expect(game, play, f"after {key}")
    with session.step("the wheel steps the value round"):
        for button, steps in ((4, 1), (4, 1), (5, -1)):
            display.click(*game.point(play.active), button)
            play.step_value(steps)
            expect(game, play, f"wheel button {button}")
    with session.step("a locked cell keeps its value against keys and the wheel"):
        display.key("5", "space")
        play.type_value(5)
        play.lock(play.active)
        expect(game, play, "locked 5")
        display.key("7", "Page_Up")
        display.click(*game.point(play.active), 4)
        # Space unlocks it; once that shows, the keys and the wheel before it were taken and ignored.
        display.key("space")
        play.unlock(play.active)
        expect(game, play, "unlocked 5")
        display.key("7")
        play.type_value(7)
        expect(game, play, "7 after unlocking")
    with session.step("Shift with the arrows locks the cells reached"):
        game.click(field[0])
        play.click(field[0])
        display.key_down("shift")
        play.lock(play.active)
        display.key("Right", "Right")
        display.key_up("shift")
        play.move(1, 0, shift=True)
        play.move(1, 0, shift=True)
        expect(game, play, "locked by Shift")
    with session.step("Ctrl with the arrows unlocks the cells reached"):
        display.key_down("ctrl")
        play.unlock(play.active)
        display.key("Left")
        display.key_up("ctrl")
        play.move(-1, 0, ctrl=True)
        expect(game, play, "unlocked by Ctrl")
    with session.step("a click on the active cell toggles its lock"):
        for _ in range(2):
            game.click(play.active)
            play.click(play.active)
            expect(game, play, "lock toggled by a click")
    with session.step("a right click on a clue shows no menu"):
        before = display.popups()
        game.click(clue, 3)
        time.sleep(0.5)
        check([w for w in display.popups() if w not in before] == [], "a menu opened")
        game.wait_play(play, "the same board")
    target = game.view.positions("digit")[-1]
    with session.step("a right click on another digit cell makes it active and opens the Cell menu there"):
        point = game.point(target)
        popup = open_cell_menu(game, lambda: game.click(target, 3), point)
        session.save_screen("context-menu")
        play.select(target)
        display.close_popup(popup, "s", "c")
        reveal(game, play, [target], "the cell's answer chosen from the context menu")
    with session.step("the Menu key opens the Cell menu at the active cell's lower-right pixel"):
        popup = open_cell_menu(game, lambda: display.key("Menu"), game.point(target, 24, 24))
        session.save_screen("menu-key-menu")
        display.close_popup(popup, "l")
        play.toggle_lock(target)
        expect(game, play, "locked from the context menu")
    with session.step("Show Answer, Horizontal, reveals the active cell's whole field"):
        game.click(field[-1])
        play.click(field[-1])
        display.key("alt+c", "s", "h")
        reveal(game, play, field, "horizontal field revealed")
        problems = field_problems(game.view, "horizontal", clue, field)
        check(not problems, "; ".join(problems))
    with session.step("Show Answer, Vertical, reveals the active cell's whole field"):
        vertical_clue, column = field_of(game.view, play.active, "vertical")
        display.key("alt+c", "s", "v")
        reveal(game, play, column, "vertical field revealed")
        problems = field_problems(game.view, "vertical", vertical_clue, column)
        check(not problems, "; ".join(problems))
    others = [pos for pos in game.view.positions("digit") if pos != play.active]
    with session.step("F5 makes the cell under the pointer active, with Shift locking it"):
        display.key("F5")
        play.track_mouse = True
        game.hover(others[0])
        play.hover(others[0])
        expect(game, play, "hovered with Track Mouse")
        display.key_down("shift")
        play.lock(play.active)
        game.hover(others[1])
        play.hover(others[1], shift=True)
        display.key_up("shift")
        expect(game, play, "hovered with Shift")
    with session.step("the Settings menu shows Track Mouse checked"):
        game.park_pointer_on_status_bar()
        checks = switch_checks(game)
        check(checks == (True, False, False), f"(Track Mouse, Auto-Lock Cell, Show Combinations) checked: {checks}")
    with session.step("F5 again stops the hovering"):
        display.key("F5")
        play.track_mouse = False
        game.hover(others[2])
        play.hover(others[2])
        display.key("Right")
        play.move(1, 0)
        expect(game, play, "hovered without Track Mouse")
    with session.step("with F6 the cell left behind holding a value is locked"):
        if play.active in play.locked:
            display.key("space")
            play.unlock(play.active)
        display.key("F6", "8", "Down")
        play.auto_lock = True
        play.type_value(8)
        play.move(0, 1)
        expect(game, play, "auto-locked")
        display.key("F6")
        play.auto_lock = False
    with session.step("Enter opens the Cell menu at the active cell's lower-right pixel"):
        popup = open_cell_menu(game, lambda: display.key("Return"), game.point(play.active, 24, 24))
        display.close_popup(popup, "Escape")
    with session.step("Exit ends with code 0 and stores both switches off"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        problems = settings_problems(session.program.read_settings(), {"Track Mouse": 0, "Auto Lock": 0})
        check(not problems, "; ".join(problems))


def answer_every_field(session, game, play):
    """Reveals the horizontal fields one by one, by the Cell menu from the menu bar and as a context
    menu in turn, and checks the solved board."""
    display = session.display
    view = game.view
    for index, (clue, cells) in enumerate(fields(view, "horizontal")):
        with session.step(f"the answer of the horizontal field of clue {clue}"):
            if index % 2:
                popup = open_cell_menu(game, lambda: game.click(cells[0], 3), game.point(cells[0]))
                play.select(cells[0])
                display.close_popup(popup, "s", "h")
            else:
                game.click(cells[0])
                play.click(cells[0])
                display.key("alt+c", "s", "h")
            reveal(game, play, cells, f"field {index} revealed")
    with session.step("the solved puzzle has no red clue and every field adds up"):
        view = game.wait(lambda v: invariant_problems(v, view), "the solved board")
        problems = [problem for direction in ("horizontal", "vertical") for clue, cells in fields(view, direction)
                    for problem in field_problems(view, direction, clue, cells)]
        check(not problems, "; ".join(problems[:8]))
        game.record("solved")
    return view


def solve_by_answers(session):
    game = start_fresh(session)
    answer_every_field(session, game, game.play())


def easy_by_answers(session):
    """An Easy puzzle: its clues on screen have one solution, which the Show Answer commands reveal,
    and the level stays stored."""
    # A key without a switch's value turns that switch on: both are stored off.
    game = start_fresh(session, {"Difficulty": 2, "Track Mouse": 0, "Auto Lock": 0, "Show Combinations": 0})
    with session.step("the clues on screen have exactly one solution"):
        found = solutions(game.view)
        check(len(found) == 1, f"{len(found)} solutions found for the clues shown (at most 2 sought)")
    solved = answer_every_field(session, game, game.play())
    with session.step("the answers are that one solution"):
        shown = {pos: solved.cell(pos).value for pos in found[0]}
        wrong = [pos for pos, digit in found[0].items() if shown[pos] != digit]
        check(not wrong, f"cells {wrong[:8]} show other digits than the clues' one solution")
    with session.step("Exit ends with code 0 and the difficulty stays stored"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        problems = settings_problems(session.program.read_settings(), {"Difficulty": 2})
        check(not problems, "; ".join(problems))


# The game's own keys, as xdotool names them.
SESSION_KEYS = ([str(d) for d in range(10)] + [f"KP_{d}" for d in range(10)] +
                ["Page_Up", "Page_Down", "KP_Add", "KP_Subtract", "KP_Multiply", "space", "Shift_L", "Control_L",
                 "F5", "F6", "Return", "Menu", "ctrl+n", "ctrl+o", "ctrl+s"] +
                [f"{held}{arrow}" for held in ("", "shift+", "ctrl+") for arrow in MOVES])


DIALOG_OF_KEY = {"ctrl+n": NEW_PUZZLE, "ctrl+o": OPEN_GAME, "ctrl+s": SAVE_GAME}


def random_session(session, seed=20261224, events=240, checks_every=20):
    rng = random.Random(seed)
    game = start_fresh(session)
    display = session.display
    first = game.view
    presses = {"F5": 0, "F6": 0}

    def client_point():
        geometry = game.geometry
        left, top = first.origin
        return (geometry.x + rng.randrange(geometry.width),
                geometry.y + top + rng.randrange(geometry.height - top))

    def escape_menu(action):
        """Does action(), which opens the Cell menu, and closes the menu with Escape."""
        popup = display.popup_opened_by(action, "the Cell menu", DIALOG_SECONDS)
        display.close_popup(popup, "Escape")

    for number in range(1, events + 1):
        kind = rng.choices(["key", "click", "right click", "wheel", "move"], weights=[10, 3, 1, 2, 2])[0]
        with session.step(f"event {number}: {kind}"):
            if kind == "key":
                key = rng.choice(SESSION_KEYS)
                presses[key] = presses.get(key, 0) + 1
                if key in ("Menu", "Return"):
                    escape_menu(lambda: display.key(key))
                else:
                    display.key(key)
                # The dialogs that these keys open are cancelled: the board stays the session's.
                dialog = DIALOG_OF_KEY.get(key)
                if dialog:
                    display.wait_window(dialog)
                    display.key("Escape")
                    display.wait_no_window(dialog)
            elif kind == "move":
                display.move_pointer(*client_point())
            else:
                button = {"click": 1, "right click": 3, "wheel": rng.choice([4, 5])}[kind]
                point = client_point()
                # A right click opens the Cell menu on a digit cell only.
                if button == 3 and game.cell_kind_at(point) == "digit":
                    escape_menu(lambda: display.click(*point, button))
                else:
                    display.click(*point, button)
        if number % checks_every == 0 or number == events:
            with session.step(f"the board after {number} events"):
                game.wait(lambda view: invariant_problems(view, first), "a consistent board")
                game.record(f"after {number} events")
    with session.step("the program still answers"):
        display.key("alt+h", "a")
        display.wait_window(ABOUT)
        display.key("Return")
        display.wait_no_window(ABOUT)
    with session.step("Exit ends with code 0 and stores both switches"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        expected = {"Track Mouse": presses["F5"] % 2, "Auto Lock": presses["F6"] % 2}
        problems = settings_problems(session.program.read_settings(), expected)
        check(not problems, "; ".join(problems))


SCENARIOS = {
    "scripted-game": scripted_game,
    "solve-by-answers": solve_by_answers,
    "easy-by-answers": easy_by_answers,
    "random-session": random_session,
}
