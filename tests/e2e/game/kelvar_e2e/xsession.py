"""The X display of the tests, seen from outside: windows found by title, their places on the screen,
screenshots, and keys and mouse sent with xdotool (XTEST), as a player would."""

import re
import subprocess
import time

from .images import read_ppm

POLL_SECONDS = 0.05


class ScenarioFailure(Exception):
    """A step did not see what it expected."""


def title_pattern(title, tail=""):
    """An exact-title regular expression for xdotool, which uses POSIX extended expressions; tail, an
    expression itself, may follow the title."""
    return "^" + re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", title) + tail + "$"


def _run(args, timeout=10):
    result = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    return result.returncode, result.stdout


def wait_until(condition, timeout, what):
    """Polls condition() until it answers something true, which is returned; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise ScenarioFailure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_SECONDS)


class Geometry:
    """A window's place on the screen: the X window, which holds the client area and, above it, the
    menu bar; the window manager's frame lies outside."""

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return f"{self.width} x {self.height} at ({self.x}, {self.y})"


class WindowWaits:
    """What a display does with its windows(), popups(), geometry(), screenshot() and key(): waits
    for windows and menus, and pictures of windows."""

    def window_image(self, window):
        """The window's area of a fresh screenshot (with whatever lies on top of it) and its geometry."""
        geometry = self.geometry(window)
        shot = self.screenshot()
        return shot.crop(geometry.x, geometry.y, geometry.width, geometry.height), geometry

    def wait_window(self, title, timeout=20):
        return wait_until(lambda: (self.windows(title) or [None])[0], timeout, f'a window titled "{title}"')

    def wait_no_window(self, title, timeout=10):
        wait_until(lambda: not self.windows(title), timeout, f'the window "{title}" to go')

    def stable_image(self, window, timeout=5):
        """The window's image once two screenshots in a row agree: drawn, not being drawn."""
        last = None

        def same():
            nonlocal last
            image = self.window_image(window)[0]
            settled = image == last
            last = image
            return settled and image

        return wait_until(same, timeout, f"window {window} to be drawn")

    def popup_opened_by(self, action, what, timeout=10):
        """Does action() and gives the menu window that it opened."""
        before = self.popups()
        action()
        return wait_until(lambda: [w for w in self.popups() if w not in before], timeout, what)[0]

    def close_popup(self, popup, *keys, timeout=10):
        """Presses the keys that close the menu, and waits until it has gone."""
        self.key(*keys)
        wait_until(lambda: popup not in self.popups(), timeout, "the menu to close")


class Display(WindowWaits):
    def windows(self, title):
        """The visible windows with exactly this title."""
        return self.windows_matching(title_pattern(title))

    def windows_matching(self, pattern):
        """The visible windows whose title matches the POSIX extended expression."""
        code, out = _run(["xdotool", "search", "--onlyvisible", "--name", pattern])
        return [int(w) for w in out.split()] if code == 0 else []

    def geometry(self, window):
        # xdotool reports the offsets of reparented windows twice over; xwininfo's absolute corner is right.
        code, out = _run(["xwininfo", "-id", str(window)])
        if code != 0:
            raise ScenarioFailure(f"window {window} is gone")
        text = out.decode(errors="replace")

        def field(name):
            return int(re.search(rf"{name}:\s+(-?\d+)", text).group(1))

        return Geometry(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                        field("Height"))

    def screenshot(self):
        code, out = _run(["import", "-window", "root", "-depth", "8", "ppm:-"])
        if code != 0:
            raise ScenarioFailure("import could not take a screenshot")
        return read_ppm(out)

    def popups(self):
        """The open menus: visible top-level windows that the window manager does not frame."""
        code, out = _run(["xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""])
        found = []
        for window in (int(w) for w in out.split()) if code == 0 else []:
            info = _run(["xwininfo", "-id", str(window)])[1]
            corner = re.search(rb"Absolute upper-left X:\s+(-?\d+)", info)
            # The window manager keeps a window of its own off the screen.
            if re.search(rb"Override Redirect State:\s+yes", info) and corner and int(corner.group(1)) >= 0:
                found.append(window)
        return found

    def close_box(self, window):
        """The screen point of the close button that the window manager (openbox, in its default
        theme) draws at the right end of the window's title bar."""
        frame = window
        while True:
            tree = _run(["xwininfo", "-tree", "-id", str(frame)])[1].decode(errors="replace")
            parent = re.search(r"Parent window id: (0x[0-9a-f]+)", tree)
            if not parent or "(the root window)" in tree.split("Parent window id:")[1].splitlines()[0]:
                break
            frame = int(parent.group(1), 16)
        outer, inner = self.geometry(frame), self.geometry(window)
        return outer.x + outer.width - 11, (outer.y + inner.y) // 2

    def resize(self, window, width, height):
        """Asks for the window to be resized, as the window manager does when the player drags its
        frame: the X window, menu bar and client area, to width x height."""
        _run(["xdotool", "windowsize", str(window), str(width), str(height)])

    def move_window(self, window, x, y):
        _run(["xdotool", "windowmove", "--sync", str(window), str(x), str(y)])

    def activate(self, window):
        _run(["xdotool", "windowactivate", "--sync", str(window)])

    def key(self, *keys):
        """Key strokes in xdotool's names: "Right", "shift+Right", "ctrl+n", "Page_Up", "5"."""
        _run(["xdotool", "key", "--delay", "30", *keys])

    def key_down(self, key):
        _run(["xdotool", "keydown", key])

    def key_up(self, key):
        _run(["xdotool", "keyup", key])

    def type_text(self, text):
        _run(["xdotool", "type", "--delay", "20", text], timeout=60)

    def move_pointer(self, x, y):
        _run(["xdotool", "mousemove", str(x), str(y)])

    def click(self, x, y, button=1):
        """Moves the pointer to the screen point and presses and releases the button there; buttons 4
        and 5 are one notch of the wheel away from and towards the player."""
        _run(["xdotool", "mousemove", str(x), str(y), "click", str(button)])

    def drag(self, start, end, steps=12):
        """Presses button 1 at the screen point start and releases it at end, moving the pointer there
        in steps, as a hand drags: a drag source begins its drag on the first moves."""
        _run(["xdotool", "mousemove", str(start[0]), str(start[1]), "mousedown", "1"])
        for step in range(1, steps + 1):
            time.sleep(0.05)
            x = start[0] + (end[0] - start[0]) * step // steps
            y = start[1] + (end[1] - start[1]) * step // steps
            self.move_pointer(x, y)
        time.sleep(0.2)
        _run(["xdotool", "mouseup", "1"])

    def park_pointer(self):
        """Puts the pointer in the screen's bottom-right corner, away from the test's windows."""
        self.move_pointer(1020, 764)
