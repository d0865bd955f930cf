"""The scenarios: the game started, looked at and played from outside, as a player would. None of
them depends on the puzzle that the tick count happens to give: each reads the board from the
screen and works out what to press and what to expect from it."""

import os
import time

from .programs import SETTINGS_NAMES, centre
from .session import DIALOG_SECONDS, START_SECONDS
from .xsession import ScenarioFailure, wait_until

NEW_PUZZLE = "New Cross-Sums Puzzle"
HELP = "Mouse and Keyboard"
ABOUT = "About Kelvar"
SAVE_TEMPLATE = "Save Template As"
CHOOSE_TEMPLATE = "Choose Template"
ERROR = "Error"

DEFAULT_SETTINGS = {"Ratio": 50, "Min Field Size": 2, "Max Field Size": 9, "Row Count": 10, "Column Count": 10,
                    "No Lakes": 1, "Difficulty": 0}
# Settings under which no run was seen to finish, even restarting from seed after seed: a run to stop.
ENDLESS_SETTINGS = {"Row Count": 25, "Column Count": 25, "Ratio": 80, "Min Field Size": 2, "Max Field Size": 3,
                    "No Lakes": 1}
# A template of 6 rows and 8 columns whose fields are all 2 to 6 cells long.
TEMPLATE_ROWS = ["00XX0000", "00000000", "X0000X00", "X0000X00", "00000000", "00XX0000"]


def check(condition, message):
    if not condition:
        raise ScenarioFailure(message)


def first_digit_cell(view):
    return view.positions("digit")[0]


def new_puzzle_problems(game, rows, columns):
    """A puzzle just made: the board of the size asked for, fitted into the window, every digit cell
    empty and unlocked, no clue marked, and the first digit cell (in reading order) active."""
    view = game.view
    if (view.rows, view.columns) != (rows + 1, columns + 1):
        return [f"the board has {view.rows} x {view.columns} cells, expected {rows + 1} x {columns + 1} "
                f"({rows} x {columns} and the border)"]
    problems = game.fit_problems()
    problems += [f"digit cell {pos} is not empty and unlocked: {view.cell(pos)}" for pos in view.positions("digit")
                 if view.cell(pos).value is not None or view.cell(pos).locked]
    problems += [f"clue {pos} is marked" for pos in view.positions("clue")
                 if view.cell(pos).horz_error or view.cell(pos).vert_error]
    if view.active_cells() != [first_digit_cell(view)]:
        problems.append(f"active cells {view.active_cells()}, expected the first digit cell {first_digit_cell(view)}")
    return problems


def switch_checks(game):
    """Whether "Track Mouse", "Auto-Lock Cell" and "Show Combinations" are checked, as the Settings menu
    shows them (the drawing aids' check items follow them)."""
    return game.session.program.switch_checks(game)[:3]


def continues_at_start(game):
    """Whether "Continue at Start", the Settings menu's check item after the drawing aids', is checked."""
    return game.session.program.switch_checks(game)[5]


def exit_by_menu(session):
    session.display.key("alt+g", "x")
    return session.wait_exit()


def settings_problems(stored, expected):
    return [f'"{name}" is {stored.get(name, "missing")}, expected {value}' for name, value in expected.items()
            if stored.get(name) != value]


def start_fresh(session, settings=None, rows=10, columns=10):
    game = session.start(settings)
    with session.step("the first puzzle shows in a window fitted to it"):
        game.wait(lambda view: new_puzzle_problems(game, rows, columns), "the first puzzle", START_SECONDS)
        check(game.display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog is still open")
        game.record("first puzzle")
    return game


def first_run(session):
    game = start_fresh(session)
    with session.step("every switch starts off"):
        checks = switch_checks(game)
        check(checks == (False, False, False), f"(Track Mouse, Auto-Lock Cell, Show Combinations) checked "
                                               f"on a first run: {checks}")
    with session.step("Exit ends the program with code 0"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
    with session.step("all nine values are stored, both switches 0"):
        stored = session.program.read_settings()
        check(set(SETTINGS_NAMES) <= stored.keys(), f"stored values {sorted(stored)}")
        problems = settings_problems(stored, {**DEFAULT_SETTINGS, "Track Mouse": 0, "Auto Lock": 0})
        check(not problems, "; ".join(problems))


def preset_settings(session):
    # No "Track Mouse" in a key that exists: the switch starts on.
    preset = {"Row Count": 7, "Column Count": 12, "Ratio": 60, "Auto Lock": 0, "Show Combinations": 1}
    game = start_fresh(session, preset, rows=7, columns=12)
    with session.step("Track Mouse and Show Combinations start checked, Auto-Lock Cell not"):
        checks = switch_checks(game)
        check(checks == (True, False, True), f"(Track Mouse, Auto-Lock Cell, Show Combinations) checked: {checks}")
    with session.step("Exit stores the settings as they were and Track Mouse on"):
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        problems = settings_problems(session.program.read_settings(),
                                     {**DEFAULT_SETTINGS, **preset, "Track Mouse": 1})
        check(not problems, "; ".join(problems))


def progress_filled(session, dialog):
    """Whether the dialog's progress bar shows some progress: its inner row starts in another colour
    than it ends in. Also gives both colours."""
    x, y, width, height = session.program.control(session.display, dialog, NEW_PUZZLE, "progress")
    shot = session.display.screenshot()
    start, end = shot.pixel(x + 3, y + height // 2), shot.pixel(x + width - 4, y + height // 2)
    return start != end, start, end


def cancel_at_start(session):
    display, program = session.display, session.program

    def no_main_window():
        check(session.main_windows() == [], "the main window showed")

    program.clear_settings()
    program.preset_settings(ENDLESS_SETTINGS)
    session.launch()
    with session.step("the first dialog starts its run at once"):
        dialog = display.wait_window(NEW_PUZZLE, START_SECONDS)
        wait_until(lambda: progress_filled(session, dialog)[0], DIALOG_SECONDS, "progress in the first run")
        _, _, empty = progress_filled(session, dialog)
        no_main_window()
        session.save_screen("running", dialog)
    with session.step("Stop ends the run and leaves the dialog open"):
        display.click(*centre(program.control(display, dialog, NEW_PUZZLE, "cancel")))
        wait_until(lambda: progress_filled(session, dialog) == (False, empty, empty), DIALOG_SECONDS,
                   "the progress bar to empty")
        time.sleep(0.5)
        check(session.run.exit_code() is None, f"the program ended with {session.run.exit_code()}")
        check(display.windows(NEW_PUZZLE) == [dialog], "the dialog closed")
        no_main_window()
        session.save_screen("stopped", dialog)
    with session.step("Cancel ends the program with -1 before any window shows"):
        display.click(*centre(program.control(display, dialog, NEW_PUZZLE, "cancel")))
        code = session.wait_exit()
        check(code == program.exit_code_cancelled, f"exit code {code}")
        no_main_window()
    with session.step("the run's settings are stored and no switch is"):
        stored = program.read_settings()
        check("Track Mouse" not in stored and "Auto Lock" not in stored, f"stored values {sorted(stored)}")
        problems = settings_problems(stored, ENDLESS_SETTINGS)
        check(not problems, "; ".join(problems))


def keys_during_a_run(session):
    display, program = session.display, session.program
    program.clear_settings()
    program.preset_settings(ENDLESS_SETTINGS)
    session.launch()
    with session.step("the first dialog starts its run at once"):
        dialog = display.wait_window(NEW_PUZZLE, START_SECONDS)
        wait_until(lambda: progress_filled(session, dialog)[0], DIALOG_SECONDS, "progress in the first run")
        _, _, empty = progress_filled(session, dialog)
    with session.step("Enter during the run regenerates it: the new run stores its settings again"):
        program.forget_settings()
        display.key("Return")
        wait_until(lambda: not settings_problems(program.read_settings(), ENDLESS_SETTINGS), DIALOG_SECONDS,
                   "the settings stored again")
        check(display.windows(NEW_PUZZLE) == [dialog], "the dialog closed")
    with session.step("Escape during the run stops it and leaves the dialog open"):
        wait_until(lambda: progress_filled(session, dialog)[0], DIALOG_SECONDS, "progress in the new run")
        display.key("Escape")
        wait_until(lambda: progress_filled(session, dialog) == (False, empty, empty), DIALOG_SECONDS,
                   "the progress bar to empty")
        time.sleep(0.5)
        check(session.run.exit_code() is None, f"the program ended with {session.run.exit_code()}")
        check(display.windows(NEW_PUZZLE) == [dialog], "the dialog closed")
    with session.step("Cancel then ends the program"):
        display.click(*centre(program.control(display, dialog, NEW_PUZZLE, "cancel")))
        code = session.wait_exit()
        check(code == program.exit_code_cancelled, f"exit code {code}")


def new_puzzle_dialog(session):
    game = start_fresh(session)
    display = session.display
    first = game.view

    def open_dialog():
        display.key("ctrl+n")
        return display.wait_window(NEW_PUZZLE)

    with session.step("Ctrl+N opens the New-puzzle dialog"):
        dialog = open_dialog()
        display.stable_image(dialog)
        session.save_screen("new-puzzle-dialog", dialog)
    with session.step("Escape cancels it and the puzzle stays"):
        display.key("Escape")
        display.wait_no_window(NEW_PUZZLE)
        game.wait(lambda view: changes(view, first) or game.fit_problems(), "the same puzzle, fitted")
    with session.step("OK makes a new puzzle"):
        open_dialog()
        display.key("Return")
        display.wait_no_window(NEW_PUZZLE, START_SECONDS)
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the new puzzle")
        game.record("new puzzle")
    # Ctrl's own key-down reaches the board before the shortcut; a web key without Ctrl leaves the
    # lock alone.
    holds_ctrl = session.program.new_puzzle_key_holds_ctrl
    with session.step("the Ctrl key-down of Ctrl+N unlocks the active cell" if holds_ctrl
                      else "the New key without Ctrl leaves the active cell locked"):
        play = game.play()
        display.key("5", "space")
        play.type_value(5)
        play.lock(play.active)
        game.wait_play(play, "a locked 5")
        open_dialog()
        display.key("Escape")
        display.wait_no_window(NEW_PUZZLE)
        if holds_ctrl:
            play.unlock(play.active)
        game.wait_play(play, "the 5 unlocked" if holds_ctrl else "the 5 still locked")


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def help_on_a_dark_face(session):
    """Kelvar.exe under a dark colour scheme: the help lies on the system's face, and its red
    headings and blue keys contrast with it by 4.5 to 1 at least, as on a light face."""
    face = (40, 40, 40)
    restore = session.program.system_colours({"ButtonFace": face, "ButtonText": (230, 230, 230),
                                              "Window": (30, 30, 30), "WindowText": (230, 230, 230)})
    try:
        start_fresh(session)
        display = session.display
        with session.step("the help's text reads on the dark face"):
            display.key("alt+h", "m")
            dialog = display.wait_window(HELP)
            image = display.stable_image(dialog)
            session.save_screen(HELP, dialog)
            pixels = [image.pixel(x, y) for y in range(image.height) for x in range(image.width)]
            check(max(set(pixels), key=pixels.count) == face, "the help is not on the system's face")
            for hue, of_hue in (("red", lambda p: p[0] > p[1] + 40 and p[0] > p[2] + 40),
                                ("blue", lambda p: p[2] > p[0] + 40 and p[2] > p[1] + 40)):
                best = max((contrast(p, face) for p in set(pixels) if of_hue(p)), default=0)
                check(best >= 4.5, f"the {hue} text contrasts {best:.2f} to 1 with the face")
            display.key("Return")
            display.wait_no_window(HELP)
    finally:
        restore()


def help_and_about(session):
    game = start_fresh(session)
    display, program = session.display, session.program
    for title, keys in ((HELP, ("alt+h", "m")), (ABOUT, ("alt+h", "a"))):
        looks = []

        def open_dialog():
            # The pointer left on the button of the last opening would show it hovered.
            display.park_pointer()
            display.key(*keys)
            dialog = display.wait_window(title)
            looks.append(display.stable_image(dialog))
            return dialog

        with session.step(f'"{title}" opens and Escape leaves it open'):
            dialog = open_dialog()
            session.save_screen(title, dialog)
            display.key("Escape")
            time.sleep(0.5)
            check(display.windows(title) == [dialog], "Escape closed it")
        with session.step(f'Enter closes "{title}"'):
            display.key("Return")
            display.wait_no_window(title)
        with session.step(f'its OK button closes "{title}"'):
            dialog = open_dialog()
            display.click(*centre(program.control(display, dialog, title, "ok")))
            display.wait_no_window(title)
        with session.step(f'the close box closes "{title}"'):
            dialog = open_dialog()
            display.click(*display.close_box(dialog))
            display.wait_no_window(title)
        with session.step(f'"{title}" looks the same every time'):
            check(looks[0] == looks[1] == looks[2], "the dialog's pixels differ between openings")
    with session.step("the game goes on"):
        check(session.run.exit_code() is None, "the program ended")
        game.wait(lambda view: [] if view.active_cells() else ["no active cell"], "the board")


def template_bytes(rows):
    return f"{len(rows)} {len(rows[0])} 0 X\r\n\r".encode() + b"".join(row.encode() + b"\r\n\r" for row in rows)


def file_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def choose_file(session, title, path):
    """Types the file's path into the file dialog with this title and confirms it."""
    session.display.wait_window(title)
    session.program.type_file_path(session.display, path)
    session.display.key("Return")
    session.display.wait_no_window(title)


def dismiss_error(session):
    """Waits for the error box, keeps its picture and closes it with Enter."""
    display = session.display
    error = display.wait_window(ERROR)
    display.stable_image(error)
    session.save_screen("error", error)
    display.key("Return")
    display.wait_no_window(ERROR)


def templates(session):
    game = start_fresh(session)
    display = session.display
    first = game.view
    saved = os.path.join(session.work_dir, "saved.txt")
    with session.step("Save Template writes the pattern on screen"):
        display.key("alt+g", "m")
        choose_file(session, SAVE_TEMPLATE, saved)

        expected = template_bytes(first.pattern())
        try:
            wait_until(lambda: file_bytes(saved) == expected, DIALOG_SECONDS, "the template file")
        except ScenarioFailure:
            raise ScenarioFailure(f"{saved} holds {file_bytes(saved)!r}, expected {expected!r}") from None

    made = os.path.join(session.work_dir, "made.txt")
    with open(made, "wb") as f:
        f.write(template_bytes(TEMPLATE_ROWS))
    with session.step("New From Template makes a puzzle of the template's pattern"):
        display.key("alt+g", "t")
        choose_file(session, CHOOSE_TEMPLATE, made)
        game.wait(lambda view: new_puzzle_problems(game, 6, 8) or pattern_problems(view, TEMPLATE_ROWS),
                  "the template's puzzle")
        game.record("template puzzle")

    refused = os.path.join(session.work_dir, "too-many-rows.txt")
    with open(refused, "wb") as f:
        f.write(template_bytes(["0000"] * 27))
    with session.step("a refused template shows an error and the puzzle stays"):
        before = game.view
        display.key("alt+g", "t")
        choose_file(session, CHOOSE_TEMPLATE, refused)
        dismiss_error(session)
        game.wait(lambda view: changes(view, before), "the same puzzle")

    with session.step('"Use Template ..." of the New-puzzle dialog loads the saved template'):
        display.key("ctrl+n")
        dialog = display.wait_window(NEW_PUZZLE)
        display.click(*centre(session.program.control(display, dialog, NEW_PUZZLE, "template")))
        choose_file(session, CHOOSE_TEMPLATE, saved)
        display.wait_no_window(NEW_PUZZLE)
        game.wait(lambda view: new_puzzle_problems(game, 10, 10) or pattern_problems(view, first.pattern()),
                  "the saved template's puzzle")


def changes(view, before):
    return [] if view.cells == before.cells else ["the board is not the one before"]


def pattern_problems(view, rows):
    return [] if view.pattern() == rows else [f"pattern on screen {view.pattern()}, expected {rows}"]


def settings_file_kept(session):
    """kelvar's key file: a link to a user's text is never written over, and a valid file keeps what
    is not Kelvar's, its values read with blanks around them. The GTK program only."""
    program = session.program
    settings = program.settings
    notes = os.path.abspath(os.path.join(program.home, "notes.txt"))
    user_text = b"Row Count=7\nthe user's own notes, not settings\n"
    if os.path.lexists(settings):
        os.remove(settings)
    os.makedirs(os.path.dirname(settings), exist_ok=True)
    with open(notes, "wb") as f:
        f.write(user_text)
    os.symlink(notes, settings)
    session.launch()
    game = session.wait_main_window()
    with session.step("a link to a text file: the defaults, and the text untouched at exit"):
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the first puzzle", START_SECONDS)
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
        check(os.path.islink(settings) and os.readlink(settings) == notes, "the link is gone")
        check(file_bytes(notes) == user_text, f"the user's text is now {file_bytes(notes)!r}")
    with session.step("one line on stderr says that the settings were not saved"):
        with open(session.run.log_path, "rb") as log:
            lines = [line for line in log.read().decode(errors="replace").splitlines() if line.startswith("kelvar:")]
        expected = f"kelvar: {settings}: not saved: not a settings file"
        check(lines == [expected], f"lines {lines}, expected [{expected!r}]")

    os.remove(settings)
    with open(settings, "wb") as f:
        f.write(b"# mine\n\n[Other]\nName=Hello\n\n[Kelvar]\nRow Count= 7 \nColumn Count=\t12\t\n")
    session.launch()
    game = session.wait_main_window()
    with session.step("values with blanks around them are read"):
        game.wait(lambda view: new_puzzle_problems(game, 7, 12), "a puzzle of 7 x 12", START_SECONDS)
        game.record("7 x 12 from values with blanks")
        code = exit_by_menu(session)
        check(code == 0, f"exit code {code}")
    with session.step("the other group and the comment are kept"):
        text = file_bytes(settings).decode()
        check(text.startswith("# mine\n\n[Other]\nName=Hello\n\n[Kelvar]\n"), f"the file is now {text!r}")
        problems = settings_problems(program.read_settings(), {"Row Count": 7, "Column Count": 12})
        check(not problems, "; ".join(problems))


SCENARIOS = {
    "help-on-a-dark-face": help_on_a_dark_face,
    "first-run": first_run,
    "preset-settings": preset_settings,
    "cancel-at-start": cancel_at_start,
    "keys-during-a-run": keys_during_a_run,
    "new-puzzle-dialog": new_puzzle_dialog,
    "help-and-about": help_and_about,
    "templates": templates,
    "settings-file-kept": settings_file_kept,
}
