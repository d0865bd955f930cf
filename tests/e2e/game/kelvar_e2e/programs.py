"""What differs between the programs that the scenarios drive: how to start one, where its settings
live and how they are preset and read back, how its menu shows a check mark, how paths are typed
into its file dialogs, and where the controls of its dialogs lie. A scenario talks to a Program and never to Wine itself.

Another program joins with a Program of its own here, its name in run_scenario.py's PROGRAMS and a
kelvar_game_scenarios call in tests/e2e/game/CMakeLists.txt."""

import os
import re
import subprocess
import time

from .session import is_ink, menu_bands, menu_item_starts, row_background

SETTINGS_NAMES = ("Track Mouse", "Auto Lock", "Ratio", "Min Field Size", "Max Field Size", "Row Count",
                  "Column Count", "No Lakes", "Difficulty")


class RunningProgram:
    """One started program. Its output goes to a file: Wine's helpers inherit it and would hold a pipe
    open for ever."""

    def __init__(self, args, log_path, env=None):
        self.log_path = log_path
        with open(log_path, "wb") as log:
            self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                            env=env)

    def exit_code(self):
        """The exit code once the program has ended, else None."""
        return self.process.poll()

    def wait(self, timeout):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(10)


class Program:
    """The questions a scenario asks about the program under test."""

    main_title = "Kelvar"
    # The main window's title while the board belongs to a saved game: "Kelvar - NAME".
    game_title = "Kelvar - {}"
    exit_code_cancelled = 255  # -1 as a process exit status
    # What the main window shows where it draws nothing; None where the status bar shows it too.
    window_background = (255, 255, 255)
    # Whether the key of New holds Ctrl, whose own key-down reaches the board first.
    new_puzzle_key_holds_ctrl = True

    def clear_settings(self):
        raise NotImplementedError

    def forget_settings(self):
        """Removes the settings that the running program has stored so far."""
        self.clear_settings()

    def preset_settings(self, values):
        """Stores {value name: number} as the program's settings before it starts."""
        raise NotImplementedError

    def read_settings(self):
        """{value name: number} of the settings that the program has stored, after it ended."""
        raise NotImplementedError

    def start(self, log_path, arguments=()):
        """Starts the program with these files on its command line."""
        raise NotImplementedError

    def dialog_path(self, path):
        """The text to type into a file dialog for this file."""
        raise NotImplementedError

    def switch_checks(self, game):
        """Whether the Settings menu shows each of its switches checked, in its order: "Track Mouse",
        "Auto-Lock Cell", "Show Combinations"."""
        raise NotImplementedError

    def control(self, display, dialog, title, name):
        """The screen rectangle (x, y, width, height) of a control of the open dialog with this title:
        "ok", "template", "cancel" and "progress" of the New-puzzle dialog, "ok" of the help and
        About dialogs."""
        raise NotImplementedError

    def type_file_path(self, display, path):
        """Types the file's path into the open file dialog, ready to be confirmed."""
        display.type_text(self.dialog_path(path))


def centre(rect):
    x, y, width, height = rect
    return x + width // 2, y + height // 2


class Win32Program(Program):
    """Kelvar.exe under Wine, in the prefix and on the display that the environment names. Its settings
    are the registry key HKEY_CURRENT_USER\\Software\\Kelvar."""

    key = r"HKCU\Software\Kelvar"
    # The dialogs' sizes and controls in dialog units, as their resources lay them out.
    dialogs = {
        "New Cross-Sums Puzzle": ((236, 178), {"ok": (20, 158, 50, 14), "template": (83, 158, 70, 14),
                                               "cancel": (166, 158, 50, 14), "progress": (7, 140, 222, 8)}),
        "Mouse and Keyboard": ((240, 246), {"ok": (95, 226, 50, 14)}),
        "About Kelvar": ((187, 100), {"ok": (68, 79, 50, 14)}),
    }

    def __init__(self, exe, work_dir):
        self.exe = exe
        self.work_dir = work_dir

    def _wine(self, args, name, timeout=60):
        """Runs a Wine tool to its end; its output, in a file, is returned."""
        log_path = os.path.join(self.work_dir, f"wine-{name}.log")
        run = RunningProgram(["wine", *args], log_path)
        code = run.wait(timeout)
        if code is None:
            run.kill()
            raise RuntimeError(f"wine {' '.join(args)} did not end within {timeout} s")
        with open(log_path, "rb") as f:
            return code, f.read().decode("latin-1")

    def clear_settings(self):
        self._wine(["reg", "delete", self.key, "/f"], "reg-delete")
        code, _ = self._wine(["reg", "query", self.key], "reg-query")
        if code == 0:
            raise RuntimeError(f"{self.key} is still there after reg delete")

    def preset_settings(self, values):
        reg = os.path.join(self.work_dir, "preset.reg")
        with open(reg, "w", newline="\r\n") as f:
            f.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvar]\n")
            for name, value in values.items():
                f.write(f'"{name}"=dword:{value:08x}\n')
        code, out = self._wine(["reg", "import", self.dialog_path(reg)], "reg-import")
        if code != 0:
            raise RuntimeError(f"reg import failed: {out.strip()}")

    def system_colours(self, colours):
        """Sets the system's colours ({"ButtonFace": (r, g, b), ...}) for the programs started from now
        on; gives back a function that restores the colours as they were."""
        key = r"HKCU\Control Panel\Colors"
        saved = os.path.join(self.work_dir, "colours.reg")
        self._wine(["reg", "export", key, self.dialog_path(saved), "/y"], "reg-export")
        for name, (red, green, blue) in colours.items():
            self._wine(["reg", "add", key, "/v", name, "/t", "REG_SZ", "/d", f"{red} {green} {blue}", "/f"],
                       "reg-add")
        return lambda: self._wine(["reg", "import", self.dialog_path(saved)], "reg-import")

    def screen_dpi(self, dots_per_inch):
        """The screen's dots per inch for the programs started from now on, as the display settings
        store them; gives back a function that restores the value as it was."""
        key = r"HKCU\Control Panel\Desktop"
        saved = os.path.join(self.work_dir, "dpi.reg")
        self._wine(["reg", "export", key, self.dialog_path(saved), "/y"], "reg-export")
        self._wine(["reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dots_per_inch), "/f"],
                   "reg-add")

        def restore():
            self._wine(["reg", "delete", key, "/v", "LogPixels", "/f"], "reg-delete")
            self._wine(["reg", "import", self.dialog_path(saved)], "reg-import")

        return restore

    def set_text_setting(self, name, value):
        code, out = self._wine(["reg", "add", self.key, "/v", name, "/t", "REG_SZ", "/d", value, "/f"], "reg-add")
        if code != 0:
            raise RuntimeError(f"reg add failed: {out.strip()}")

    def read_settings(self):
        code, out = self._wine(["reg", "query", self.key], "reg-query")
        if code != 0:
            return {}
        return {m.group(1): int(m.group(2), 16)
                for m in re.finditer(r"^\s+(.+?)\s+REG_DWORD\s+0x([0-9a-fA-F]+)\s*$", out, re.MULTILINE)}

    def start(self, log_path, arguments=()):
        return RunningProgram(["wine", self.exe, *map(self.dialog_path, arguments)], log_path)

    def switch_checks(self, game):
        # A check mark stands left of where the texts of the Help menu, which never has one, begin.
        text_start = min(game.menu_rows(["alt+h"]))
        return tuple(start < text_start - 2 for start in game.menu_rows(["alt+s"]))

    def dialog_path(self, path):
        return "Z:" + os.path.abspath(path).replace("/", "\\")

    def control(self, display, dialog, title, name):
        # The window manager frames the dialog, so the X window is its client area: as many pixels
        # as its dialog units at the scale of its font.
        (units_x, units_y), controls = self.dialogs[title]
        x, y, width, height = controls[name]
        geometry = display.geometry(dialog)
        left, top = round(x * geometry.width / units_x), round(y * geometry.height / units_y)
        right, bottom = round((x + width) * geometry.width / units_x), round((y + height) * geometry.height / units_y)
        return geometry.x + left, geometry.y + top, right - left, bottom - top


class GtkProgram(Program):
    """kelvar, the GTK program, with a home folder of its own in the work folder. Its settings are the
    key file $XDG_CONFIG_HOME/kelvar/settings.ini, group [Kelvar], one decimal number per value."""

    window_background = None  # GTK's status bar lies on the window's own colour

    def __init__(self, exe, work_dir):
        self.exe = exe
        self.home = os.path.join(work_dir, "home")
        self.settings = os.path.join(self.home, ".config", "kelvar", "settings.ini")

    def clear_settings(self):
        if os.path.exists(self.settings):
            os.remove(self.settings)

    def preset_settings(self, values):
        os.makedirs(os.path.dirname(self.settings), exist_ok=True)
        with open(self.settings, "w") as f:
            f.write("[Kelvar]\n" + "".join(f"{name}={value}\n" for name, value in values.items()))

    def read_settings(self):
        if not os.path.exists(self.settings):
            return {}
        with open(self.settings) as f:
            return {m.group(1): int(m.group(2)) for m in re.finditer(r"^([^=\n]+)=(\d+)$", f.read(), re.MULTILINE)}

    def environment(self):
        """The program's environment: its own home, and no accessibility bus or settings daemon."""
        os.makedirs(self.home, exist_ok=True)
        return dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                    XDG_STATE_HOME=os.path.join(self.home, ".local", "state"), NO_AT_BRIDGE="1",
                    GSETTINGS_BACKEND="memory")

    def start(self, log_path, arguments=()):
        return RunningProgram([self.exe, *arguments], log_path, self.environment())

    def switch_checks(self, game):
        # Every check item shows its box; a checked one has a mark inside it, across the box's middle.
        image = game.menu_image(["alt+s"])
        checks = []
        for (top, band), start in zip(menu_bands(image), menu_item_starts(image)):
            # The box's left side is the item's leftmost ink: its middle is the middle of that side.
            side = [y for y in range(top, top + band) if is_ink(image, start, y, row_background(image, y, 3))]
            middle = (side[0] + side[-1]) // 2
            background = row_background(image, middle, 3)
            inside = [(x, y) for x in range(start + 3, start + 10) for y in range(middle - 3, middle + 4)]
            checks.append(sum(is_ink(image, x, y, background) for x, y in inside) >= 4)
        return tuple(checks)

    def dialog_path(self, path):
        return os.path.abspath(path)

    def type_file_path(self, display, path):
        # The file chooser takes a typed path in its location entry, which Ctrl+L opens.
        display.key("ctrl+l")
        display.type_text(self.dialog_path(path))
        # The entry completes the typed folders while it is typed; an Enter pressed before it is
        # done is taken by the completion, not by the dialog.
        time.sleep(0.5)

    # The dialogs' buttons, left to right in their bottom row.
    buttons = {"New Cross-Sums Puzzle": ("ok", "template", "cancel")}

    def control(self, display, dialog, title, name):
        # GTK lays the dialogs out itself, so their controls are found in their pictures: the buttons
        # are the framed boxes of the bottom row, the progress bar the long bar above them.
        image, geometry = display.window_image(dialog)
        edges = framed_rows(image)
        bottom, runs = edges[0]
        if name == "progress":
            bar = [(y, runs) for y, runs in edges[1:] if runs[0][1] - runs[0][0] > image.width // 2]
            if not bar:
                raise RuntimeError(f"no progress bar in {title}")
            (y, ((left, right),)) = bar[0]
            top = y
            while top > 0 and dark_run_at(image, left + 3, top - 1):
                top -= 1
            return geometry.x + left, geometry.y + top, right - left + 1, y - top + 1
        left, right = runs[self.buttons.get(title, ("ok",)).index(name)]
        top = bottom - 2
        while top > 0 and not dark_run_at(image, left + 6, top):
            top -= 1
        return geometry.x + left, geometry.y + top, right - left + 1, bottom - top + 1


def dark_run_at(image, x, y):
    return is_ink(image, x, y, image.pixel(1, image.height - 2), 60)


def framed_rows(image, shortest=30):
    """The rows of the image, from the bottom up, that hold horizontal edges of framed boxes: (y,
    [(left, right) of each edge at least shortest pixels long]); a row of edges only where the row
    below has none, so that each box gives one edge per side."""
    rows = []
    previous = False
    for y in range(image.height - 2, 0, -1):
        runs, start = [], None
        for x in range(1, image.width):
            inked = x < image.width - 1 and dark_run_at(image, x, y)
            if inked and start is None:
                start = x
            elif not inked and start is not None:
                if x - start >= shortest:
                    runs.append((start, x - 1))
                start = None
        if runs and not previous:
            rows.append((y, runs))
        previous = bool(runs)
    return rows


class PolledExit:
    """A program whose end is known only by asking: waiting polls its exit_code()."""

    def wait(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            code = self.exit_code()
            if code is not None:
                return code
            time.sleep(0.05)
        return None


class RunningPage(PolledExit):
    """The page loaded once: it has ended when it says so (its exit code on the body)."""

    def __init__(self, browser, log_path):
        self.browser = browser
        self.log_path = log_path

    def exit_code(self):
        try:
            code = self.browser.script("return document.body ? document.body.dataset.exitCode : null;")
        except Exception:
            return None
        return None if code is None else int(code)


    def kill(self):
        with open(self.log_path, "a") as log:
            for entry in self.browser.driver.get_log("browser"):
                log.write(f"{entry['level']} {entry['message']}\n")
        self.browser.driver.get("about:blank")


class WebProgram(Program):
    """The page in a browser. Its settings are localStorage items "Kelvar/NAME" of the page's origin;
    the chords that the browser keeps are pressed as the page's web keys; files are chosen through
    the page's file input and saved as the browser's downloads into the work folder."""

    window_background = None  # the status line lies on the window's own colour
    exit_code_cancelled = -1  # the page shows the code; there is no process
    # The desktop's chords that the browser keeps, as the page's web keys.
    web_keys = {"ctrl+n": "alt+n"}
    new_puzzle_key_holds_ctrl = False

    def __init__(self, browser, work_dir):
        self.browser = browser
        self.work_dir = work_dir
        self.preset = {}
        self.storage_full = False
        self.fragment = ""  # after the page's address at the next start: "#CODE"

    def _on_origin(self):
        # A missing file's page has the page's origin, and with it its localStorage.
        self.browser.driver.get(self.browser.url + "settings-only")

    def clear_settings(self):
        self.preset = {}
        self.storage_full = False

    def forget_settings(self):
        self.browser.script("localStorage.clear();")

    def fill_storage(self):
        """The next start finds the origin's localStorage full: items beside Kelvar's fill it until
        one more character does not fit."""
        self.storage_full = True

    def preset_settings(self, values):
        self.preset = dict(values)

    def read_settings(self):
        items = self.browser.script("""
            const found = {};
            for (let i = 0; i < localStorage.length; ++i) {
              const name = localStorage.key(i);
              if (name.startsWith("Kelvar/")) found[name.slice(7)] = localStorage.getItem(name);
            }
            return found;""")
        return {name: int(value) for name, value in items.items() if value.isdigit()}

    def start(self, log_path, arguments=()):
        if arguments:
            raise RuntimeError("the page takes no command line")
        self._on_origin()
        self.browser.script("localStorage.clear(); for (const [n, v] of Object.entries(arguments[0]))"
                            " localStorage.setItem('Kelvar/' + n, String(v));", self.preset)
        if self.storage_full:
            self.browser.script("""
                let size = 1 << 20, count = 0;
                while (size > 0) {
                  try { localStorage.setItem('filler/' + count, 'f'.repeat(size)); ++count; }
                  catch (e) { size = Math.floor(size / 2); }
                }""")
        self.browser.driver.get(self.browser.url + "index.html" + self.fragment)
        return RunningPage(self.browser, log_path)

    def switch_checks(self, game):
        popup = game.display.popup_opened_by(lambda: game.display.key("alt+s"), "the Settings menu")
        # The open menu's check items, in its order, but the page's own Number Pad (5015).
        checks = tuple(self.browser.script(
            "const menu = Array.from(document.querySelectorAll('#menubar .popup')).find((p) => !p.hidden);"
            "return Array.from(menu.children).filter((r) => r.classList.contains('kind-check')"
            " && r.dataset.command !== '5015')"
            ".map((r) => r.classList.contains('checked'));"))
        game.display.close_popup(popup, "Escape")
        return checks

    def dialog_path(self, path):
        return os.path.abspath(path)

    def type_file_path(self, display, path):
        """A file to open is given to the page's file input; a file to save is named, and the browser
        puts it into the work folder, so only its name is typed."""
        inputs = self.browser.driver.find_elements("css selector", "#dialogs > .dialog:last-child input[type=file]")
        if inputs:
            inputs[0].send_keys(self.dialog_path(path))
            wait_until_chosen = time.monotonic() + 5
            while time.monotonic() < wait_until_chosen and not self.browser.script(
                    "return document.querySelector('#dialogs > .dialog:last-child').dataset.chosen === '1';"):
                time.sleep(0.05)
            return
        if os.path.dirname(os.path.abspath(path)) != os.path.abspath(self.work_dir):
            raise RuntimeError(f"the browser saves only into the work folder, not {path}")
        display.key("ctrl+a")
        display.type_text(os.path.basename(path))

    # The dialogs' controls by the ids of ResourceIds.h.
    controls = {"ok": "[data-control='1']", "cancel": "[data-control='2']", "template": "[data-control='105']",
                "progress": ".progress"}

    def control(self, display, dialog, title, name):
        rect = self.browser.script(
            "const e = document.querySelector(\"[data-window='\" + arguments[0] + \"'] \" + arguments[1]);"
            "const r = e.getBoundingClientRect();"
            "return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];",
            dialog, self.controls[name])
        return tuple(rect)
