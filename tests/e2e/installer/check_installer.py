#!/usr/bin/python3
"""Kelvar-VERSION-setup.exe under Wine on the display of DISPLAY, as a user meets it: a silent
install (/S) into Program Files with its Start menu entry, the .kelvar association and the
Add/Remove Programs entry; --version and an unknown option answered in a message box; the
installed program's first run; a saved game opened through the association (wine start), its board
read back and its name in the title; and the silent uninstall, after which nothing is left but the settings. Exit status 0 when all held."""

import argparse
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game"))

from kelvar_e2e.boardview import BoardReader, BoardUnreadable  # noqa: E402
from kelvar_e2e.images import write_png  # noqa: E402
from kelvar_e2e.programs import RunningProgram  # noqa: E402
from kelvar_e2e.savedgames import saved_cells, screen_cells  # noqa: E402
from kelvar_e2e.xsession import Display, ScenarioFailure, wait_until  # noqa: E402

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvar"
EXTENSION_KEY = r"HKLM\Software\Classes\.kelvar"
CLASS_KEY = r"HKLM\Software\Classes\Kelvar.Game"
SETTINGS_KEY = r"HKCU\Software\Kelvar"
INSTALLED_FILES = ("Kelvar.exe", "README.txt", "LICENSE.txt", "THIRD-PARTY.txt", "Uninstall.exe")


class Wine:
    def __init__(self, work):
        self.work = work
        self.runs = 0
        # A shortcut made under Wine would otherwise become a menu entry of this machine's desktop.
        overrides = os.environ.get("WINEDLLOVERRIDES", "")
        self.env = dict(os.environ, WINEDLLOVERRIDES=";".join(filter(None, [overrides, "winemenubuilder.exe=d"])))

    def start(self, args):
        self.runs += 1
        return RunningProgram(["wine", *args], os.path.join(self.work, f"wine-{self.runs}.log"), self.env)

    def run(self, args, timeout=120):
        """Runs to the end: the exit code and the output."""
        program = self.start(args)
        code = program.wait(timeout)
        if code is None:
            program.kill()
            raise ScenarioFailure(f"wine {' '.join(args)} did not end within {timeout} s")
        with open(program.log_path, "rb") as f:
            return code, f.read().decode("latin-1")

    def has_key(self, key):
        return self.run(["reg", "query", key])[0] == 0

    def value(self, key, name=None):
        """The string value (the key's default without a name), or None."""
        code, out = self.run(["reg", "query", key, *(["/v", name] if name else ["/ve"])])
        if code != 0:
            return None
        for line in out.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                return parts[2]
            if len(parts) == 2 and parts[1].startswith("REG_"):
                return ""
        return None

    def unix_path(self, path):
        code, out = self.run(["winepath", "-u", path])
        if code != 0:
            raise ScenarioFailure(f"winepath cannot name {path}")
        return out.strip().splitlines()[-1]


def check(condition, what):
    if not condition:
        raise ScenarioFailure(what)


def answered_in_a_box(wine, display, exe, option, expected_code):
    """Starts the program with the option, closes the box it shows with Enter, and checks the code."""
    program = wine.start([exe, option])
    try:
        box = display.wait_window("Kelvar")
        check(not display.windows("New Cross-Sums Puzzle"), f"{option} started the game")
        write_png(os.path.join(wine.work, f"box{option}.png"), display.stable_image(box))
        display.activate(box)
        display.key("Return")
        code = program.wait(30)
        check(code == expected_code, f"Kelvar.exe {option} ended with {code}, not {expected_code}")
    finally:
        program.kill()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--setup", required=True, help="Kelvar-VERSION-setup.exe")
    parser.add_argument("--version", required=True)
    parser.add_argument("--puzzle", required=True, help="kelvar-puzzle.exe, to write a saved game")
    parser.add_argument("--bitmaps", required=True, help="the folder of the game's bitmaps")
    parser.add_argument("--work", required=True, help="the folder for logs and screenshots")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY") or not os.environ.get("WINEPREFIX"):
        print("DISPLAY and WINEPREFIX must name the display and the Wine prefix", file=sys.stderr)
        return 1
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    wine, display = Wine(args.work), Display()
    step = "before the install"
    try:
        check(not wine.has_key(UNINSTALL_KEY), "Kelvar is installed already")

        step = "the silent install"
        code, out = wine.run([args.setup, "/S"])
        check(code == 0, f"the installer ended with {code}: {out.strip()}")
        folder = wine.value(UNINSTALL_KEY, "InstallLocation")
        program_files = wine.value(r"HKLM\Software\Microsoft\Windows\CurrentVersion", "ProgramFilesDir")
        check(folder == program_files + r"\Kelvar", f"installed into {folder}, not {program_files}\\Kelvar")
        unix_folder = wine.unix_path(folder)
        missing = [f for f in INSTALLED_FILES if not os.path.isfile(os.path.join(unix_folder, f))]
        check(not missing, f"the install lacks {missing}")
        check(wine.value(UNINSTALL_KEY, "DisplayVersion") == args.version, "Add/Remove Programs names another version")
        check(wine.value(UNINSTALL_KEY, "UninstallString") == f'"{folder}\\Uninstall.exe"', "no uninstaller entry")
        check(wine.value(EXTENSION_KEY) == "Kelvar.Game", ".kelvar is not associated")
        check(wine.value(CLASS_KEY + r"\shell\open\command") == f'"{folder}\\Kelvar.exe" "%1"',
              "saved games do not open in Kelvar.exe")
        check(wine.value(CLASS_KEY + r"\DefaultIcon") == f'"{folder}\\Kelvar.exe",0', "saved games have no icon")
        code, data = wine.run(["cmd", "/c", "echo", "%ProgramData%"])
        programs = data.strip().splitlines()[-1] + r"\Microsoft\Windows\Start Menu\Programs"
        shortcut = wine.unix_path(programs + r"\Kelvar.lnk")
        check(os.path.isfile(shortcut), "no Start menu entry")

        step = "--version and an unknown option"
        exe = folder + r"\Kelvar.exe"
        answered_in_a_box(wine, display, exe, "--version", 0)
        answered_in_a_box(wine, display, exe, "--no-such-option", 2)

        step = "the installed program's first run"
        scenario = subprocess.run(
            [sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "game", "run_scenario.py"),
             "--program", "win32", "--exe", os.path.join(unix_folder, "Kelvar.exe"), "--bitmaps", args.bitmaps,
             "--work", os.path.join(args.work, "first-run"), "first-run"], stdin=subprocess.DEVNULL)
        check(scenario.returncode == 0, "the first run failed")

        step = "a saved game started through the association"
        game = os.path.join(args.work, "saved.kelvar")
        code, out = wine.run([args.puzzle, "--rows", "6", "--columns", "6", "--seed", "1", "--save-game",
                              "Z:" + game.replace("/", "\\")])
        check(code == 0 and os.path.isfile(game), f"kelvar-puzzle wrote no game: {out.strip()}")
        code, out = wine.run(["start", "/unix", game], timeout=30)
        check(code == 0, f"wine start ended with {code}: {out.strip()}")
        title = "Kelvar - saved.kelvar"
        window = display.wait_window(title, timeout=60)
        check(not display.windows("New Cross-Sums Puzzle"), "the game started with the New-puzzle dialog")
        reader = BoardReader(args.bitmaps)

        def board_read():
            try:
                return screen_cells(reader.read(display.window_image(window)[0])) == saved_cells(game)
            except BoardUnreadable:
                return False

        wait_until(board_read, 10, "the saved game's board")
        write_png(os.path.join(args.work, "opened.png"), display.stable_image(window))
        display.click(*display.close_box(window))
        display.wait_no_window(title, timeout=30)

        step = "the silent uninstall"
        code, out = wine.run([folder + r"\Uninstall.exe", "/S"])
        check(code == 0, f"the uninstaller ended with {code}: {out.strip()}")
        # It runs on from a copy of itself, which removes the folder last.
        wait_until(lambda: not os.path.exists(unix_folder), 60, "the uninstaller to remove the folder")
        for key in (UNINSTALL_KEY, EXTENSION_KEY, CLASS_KEY):
            check(not wine.has_key(key), f"{key} is left")
        check(not os.path.exists(shortcut), "the Start menu entry is left")
        check(wine.has_key(SETTINGS_KEY), "the settings went with the program")
    except ScenarioFailure as failure:
        print(f"installer: {step}: {failure}", file=sys.stderr)
        return 1
    print("installer: installed, started, opened a game, uninstalled; the settings stay")
    return 0


if __name__ == "__main__":
    sys.exit(main())
