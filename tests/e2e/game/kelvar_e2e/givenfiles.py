"""Files given to the program from outside: named on its command line at start (a game, a template
named as a game, a refused file whose box comes before the first New-puzzle dialog), dropped on its
window by a drag source over the X display's drag and drop, and opened by the desktop (gio open)
through the MIME type and the desktop entry. Each opened game is read back from the screen against
its file, and named in the title."""

import os
import shutil
import subprocess

from .programs import PolledExit, RunningProgram
from .savedgames import expect_title, saved_cells, screen_cells
from .scenarios import (NEW_PUZZLE, TEMPLATE_ROWS, check, dismiss_error, exit_by_menu, new_puzzle_problems,
                        pattern_problems, start_fresh, template_bytes)
from .session import DIALOG_SECONDS, START_SECONDS
from .xsession import wait_until

SOURCE_ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "..", ".."))
GAME_TYPE = "application/x-kelvar-game"
DESKTOP_ENTRY = "invalid.kelvar.Kelvar.desktop"
DRAG_SOURCE = "File drag source"

# A 4 x 4 game in play: a locked digit, two entries, the rest empty.
GAME = b"""Kelvar game 1
size 4 4
solution 5 5
-\\- -\\- 27\\- 24\\- -\\-
-\\- 17\\11 4 7 8\\-
-\\28 8 9 5 6
-\\22 9 8 3 2
-\\- -\\15 6 9 -\\-
cells
# 4L . #
. . 5 .
. 8 . .
# . . #
active 2 1
time 65000
end
"""
REFUSED = b"Kelvar game 1\nsize 1 4\n"


def games_folder(session):
    """A folder for the files, named in letters that no ANSI code page holds all of."""
    folder = os.path.join(session.work_dir, "Spiele \u00c4\u00f6\u00fc \u6f22\u5b57")
    os.makedirs(folder, exist_ok=True)
    return folder


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def game_problems(view, path):
    on_screen, in_file = screen_cells(view), saved_cells(path)
    return [] if on_screen == in_file else [f"the board shows {on_screen}, the file holds {in_file}"]


def expect_game(session, game, path, what):
    """The game of the file at path on the board, and the file's name in the title."""
    game.wait(lambda view: game_problems(view, path), what)
    expect_title(session, game, session.program.game_title.format(os.path.basename(path)))


def files_at_start(session):
    program, display = session.program, session.display
    folder = games_folder(session)
    path = write(folder, "seven.kelvar", GAME)
    with session.step("a game named on the command line is the first board, without the New-puzzle dialog"):
        game = session.start(arguments=[path])
        check(display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog is open")
        expect_game(session, game, path, "the game given at start")
        game.record("game at start")
        check(exit_by_menu(session) == 0, "the program did not end with 0")

    # Its name says game; its first line says template.
    pattern = write(folder, "pattern.kelvar", template_bytes(TEMPLATE_ROWS))
    with session.step("a template named on the command line is filled as the first puzzle"):
        game = session.start(arguments=[pattern])
        game.wait(lambda view: pattern_problems(view, TEMPLATE_ROWS) or game.fit_problems(), "the template's puzzle")
        expect_title(session, game, program.main_title)
        check(exit_by_menu(session) == 0, "the program did not end with 0")

    refused = write(folder, "refused.kelvar", REFUSED)
    with session.step("a refused file shows its box, then the first New-puzzle dialog as usual"):
        program.clear_settings()
        session.launch([refused])
        check(display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog came before the box")
        dismiss_error(session)
        game = session.wait_main_window()
        game.wait(lambda view: new_puzzle_problems(game, 10, 10), "the first puzzle", START_SECONDS)
        expect_title(session, game, program.main_title)
        check(exit_by_menu(session) == 0, "the program did not end with 0")


def drop(session, game, path):
    """Drags the file from the drag source onto the middle of the game's board and lets it go."""
    display = session.display
    source = RunningProgram([session.drag_source, path], os.path.join(session.work_dir, "drag-source.log"))
    try:
        window = display.wait_window(DRAG_SOURCE)
        # Away from the game's window, so that the drag crosses onto it.
        display.move_window(window, 700, 500)
        wait_until(lambda: display.geometry(window).x >= 700, DIALOG_SECONDS, "the drag source in its place")
        start = display.geometry(window)
        target = display.geometry(game.window)
        display.drag((start.x + start.width // 2, start.y + start.height // 2),
                     (target.x + target.width // 2, target.y + target.height // 2))
        code = source.wait(DIALOG_SECONDS)
        check(code == 0, f"the drag source ended with {code}: the drop was not taken")
    finally:
        source.kill()


def file_drop(session):
    display = session.display
    folder = games_folder(session)
    game = start_fresh(session)
    path = write(folder, "dropped.kelvar", GAME)
    with session.step("a game dropped on the window while the board has an entry opens as Open does"):
        display.key("5")
        game.wait(lambda view: [] if any(view.cell(p).value for p in view.positions("digit")) else ["no entry"],
                  "the entry")
        drop(session, game, path)
        expect_game(session, game, path, "the dropped game")
        game.record("dropped")
    refused = write(folder, "refused.kelvar", REFUSED)
    with session.step("a refused file dropped shows its box and the game stays"):
        drop(session, game, refused)
        dismiss_error(session)
        expect_game(session, game, path, "the same game")


class LaunchedProgram(PolledExit):
    """The program as the desktop started it: not a child of the test, known by the process id that
    its start script wrote."""

    def __init__(self, pid_file):
        self.pid_file = pid_file

    def pid(self):
        try:
            with open(self.pid_file) as f:
                return int(f.read().strip() or 0) or None
        except FileNotFoundError:
            return None

    def exit_code(self):
        pid = self.pid()
        if pid is None:
            return None
        try:
            os.kill(pid, 0)
        except ProcessLookupError:
            return 0
        return None

    def kill(self):
        pid = self.pid()
        if pid and self.exit_code() is None:
            os.kill(pid, 9)


def desktop_open(session):
    """The GTK program only: its MIME type and desktop entry installed into a private XDG_DATA_HOME,
    the program found on PATH as the entry names it."""
    program = session.program
    data = os.path.join(session.work_dir, "data")
    bin_dir = os.path.join(session.work_dir, "bin")
    pid_file = os.path.join(session.work_dir, "kelvar.pid")
    for sub in ("applications", os.path.join("mime", "packages")):
        os.makedirs(os.path.join(data, sub), exist_ok=True)
    os.makedirs(bin_dir, exist_ok=True)
    shutil.copy(os.path.join(SOURCE_ROOT, "frontend", "gtk", DESKTOP_ENTRY), os.path.join(data, "applications"))
    shutil.copy(os.path.join(SOURCE_ROOT, "frontend", "gtk", "kelvar-mime.xml"),
                os.path.join(data, "mime", "packages", "kelvar.xml"))
    launcher = os.path.join(bin_dir, "kelvar")
    with open(launcher, "w") as f:
        f.write(f"#!/bin/sh\necho $$ >'{pid_file}'\nexec '{program.exe}' \"$@\"\n")
    os.chmod(launcher, 0o755)
    env = dict(program.environment(), XDG_DATA_HOME=data, XDG_DATA_DIRS="/usr/local/share:/usr/share",
               XDG_CURRENT_DESKTOP="GNOME", PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)

    def run(args):
        # Output into a file: the program that gio starts inherits it and would hold a pipe open.
        log_path = os.path.join(session.work_dir, f"{os.path.basename(args[0])}.log")
        with open(log_path, "wb") as log:
            result = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE
                                    if args[0] == "xdg-mime" else log, stderr=log, timeout=60)
        check(result.returncode == 0, f"{' '.join(args)} ended with {result.returncode}; see {log_path}")
        return (result.stdout or b"").decode().strip()

    folder = games_folder(session)
    # Named without the extension: the first line tells the type.
    path = write(folder, "seven", GAME)
    with session.step("the MIME database and the desktop entry know saved games"):
        run(["update-mime-database", os.path.join(data, "mime")])
        run(["update-desktop-database", os.path.join(data, "applications")])
        check(run(["xdg-mime", "query", "filetype", path]) == GAME_TYPE, "the file is not a saved game")
        default = run(["xdg-mime", "query", "default", GAME_TYPE])
        check(default == DESKTOP_ENTRY, f"saved games open with {default!r}")
    with session.step("gio open starts kelvar with the game on its board"):
        program.clear_settings()
        session.display.park_pointer()
        run(["gio", "open", path])
        session.run = LaunchedProgram(pid_file)
        game = session.wait_main_window()
        check(session.display.windows(NEW_PUZZLE) == [], "the New-puzzle dialog is open")
        expect_game(session, game, path, "the game the desktop opened")
        game.record("opened by the desktop")
        check(exit_by_menu(session) == 0, "the program did not end with 0")


SCENARIOS = {
    "files-at-start": files_at_start,
    "file-drop": file_drop,
    "desktop-open": desktop_open,
}
