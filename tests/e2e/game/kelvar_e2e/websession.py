"""The page in a browser, seen from outside as the X display is: Chromium (headless unless asked
otherwise) driven through chromedriver with Debian's python3-selenium, the page served by python3's
http.server. Windows are the page's main window, its dialogs and its open menus, each known by a
number the page's elements carry; screen points are the viewport's pixels; screenshots are the
browser's, read back by ImageMagick."""

import os
import re
import socket
import subprocess
import sys
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys

from .images import read_ppm
from .xsession import Geometry, ScenarioFailure, WindowWaits, wait_until

SERVE_PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "scripts",
                          "serve_page.py")
MAIN = 1  # the number of the main window
SCREEN = (1024, 768)

# xdotool's key names as WebDriver's keys.
KEY_NAMES = {
    "Return": Keys.ENTER, "Escape": Keys.ESCAPE, "space": " ", "Right": Keys.ARROW_RIGHT, "Left": Keys.ARROW_LEFT,
    "Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN, "Page_Up": Keys.PAGE_UP, "Page_Down": Keys.PAGE_DOWN,
"Tab": Keys.TAB, "BackSpace": Keys.BACKSPACE, "Delete": Keys.DELETE,
    **{f"F{n}": getattr(Keys, f"F{n}") for n in range(1, 13)},
    **{f"KP_{n}": getattr(Keys, f"NUMPAD{n}") for n in range(10)},
    "KP_Add": Keys.ADD, "KP_Subtract": Keys.SUBTRACT, "KP_Multiply": Keys.MULTIPLY,
}
MODIFIERS = {"ctrl": Keys.CONTROL, "shift": Keys.SHIFT, "alt": Keys.ALT}

# The page's windows with their titles: the main window is 1 (while it shows), every dialog and
# menu gets a number of its own once seen; menus have no title.
_WINDOWS_SCRIPT = """
const found = [];
const number = (e) => e.dataset.window || (e.dataset.window = String(++window.kelvarWindows));
window.kelvarWindows = window.kelvarWindows || 1;
const main = document.getElementById("window");
if (arguments[0]) {
  if (main && !main.classList.contains("hidden") && !document.body.dataset.exitCode)
    found.push([1, main.dataset.title]);
  document.querySelectorAll("#dialogs > .dialog").forEach((d) => found.push([Number(number(d)), d.dataset.title]));
} else {
  document.querySelectorAll(".popup").forEach((p) => {
    if (p.offsetParent !== null) found.push([Number(number(p)), ""]);
  });
}
return found;
"""

_RECT_SCRIPT = """
const e = arguments[0] === 1 ? document.getElementById("window")
                             : document.querySelector("[data-window='" + arguments[0] + "']");
if (!e || !e.isConnected) return null;
const r = e.getBoundingClientRect();
return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];
"""


def _free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    """Chromium with the page's folder served on 127.0.0.1, by python3's http.server or, compressed,
    by the page's own server (scripts/serve_page.py); downloads go to download_dir."""

    def __init__(self, page_dir, download_dir, headless=True, compressed=False, languages=None):
        self.port = _free_port()
        self.log = open(os.path.join(download_dir, "http-server.log"), "wb")
        command = ([sys.executable, SERVE_PAGE, os.path.abspath(page_dir), str(self.port)] if compressed else
                   [sys.executable, "-m", "http.server", "--bind", "127.0.0.1", str(self.port)])
        self.server = subprocess.Popen(command, cwd=page_dir, stdin=subprocess.DEVNULL, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        options = Options()
        options.binary_location = "/usr/bin/chromium"
        # Chromium's sandbox refuses to start as root; a user's run keeps it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        for arg in ["--disable-dev-shm-usage", f"--window-size={SCREEN[0]},{SCREEN[1]}",
                    "--force-device-scale-factor=1", "--no-first-run", "--disable-extensions",
                    # A word then looks the same wherever it stands, as on the desktops.
                    "--disable-font-subpixel-positioning"]:
            options.add_argument(arg)
        if headless:
            options.add_argument("--headless=new")
        prefs = {"download.default_directory": os.path.abspath(download_dir), "download.prompt_for_download": False}
        # The browser's languages (navigator.languages), as "de-DE,de".
        if languages:
            prefs["intl.accept_languages"] = languages
            options.add_argument("--lang=" + languages.split(",")[0])
        options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        wait_until(self._serving, 10, "the page's server")
        self.url = f"http://127.0.0.1:{self.port}/"

    def _serving(self):
        try:
            with socket.create_connection(("127.0.0.1", self.port), timeout=1):
                return True
        except OSError:
            return False

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def close(self):
        try:
            self.driver.quit()
        finally:
            self.server.kill()
            self.server.wait(10)
            self.log.close()


class WebDisplay(WindowWaits):
    """The Display of run_scenario.py over the browser's page."""

    def __init__(self, browser, key_map=None):
        self.browser = browser
        self.driver = browser.driver
        self.key_map = key_map or {}

    def _windows(self, titled):
        try:
            return self.browser.script(_WINDOWS_SCRIPT, titled)
        except WebDriverException:
            return []

    def windows(self, title):
        return [number for number, shown in self._windows(True) if shown == title]

    def windows_matching(self, pattern):
        """The windows whose title matches the expression (POSIX extended, which Python's re reads
        alike for the scenarios' patterns)."""
        return [number for number, shown in self._windows(True) if re.search(pattern, shown)]

    def popups(self):
        return [number for number, _ in self._windows(False)]

    def geometry(self, window):
        rect = self.browser.script(_RECT_SCRIPT, window)
        if not rect:
            raise ScenarioFailure(f"window {window} is gone")
        return Geometry(*rect)

    def screenshot(self):
        png = self.driver.get_screenshot_as_png()
        result = subprocess.run(["convert", "png:-", "-depth", "8", "ppm:-"], input=png, capture_output=True,
                                timeout=30)
        if result.returncode != 0:
            raise ScenarioFailure("convert could not read the browser's screenshot")
        return read_ppm(result.stdout)

    def close_box(self, window):
        rect = self.browser.script("""
            const b = document.querySelector("[data-window='" + arguments[0] + "'] .caption .close");
            const r = b.getBoundingClientRect();
            return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];""", window)
        return tuple(rect)

    def activate(self, window):
        self.browser.script("window.focus(); const b = document.getElementById('board'); if (b) b.focus();")

    def key(self, *keys):
        """Key strokes in xdotool's names; a chord that the browser keeps is sent as the page's web key."""
        for stroke in keys:
            stroke = self.key_map.get(stroke, stroke)
            *modifiers, name = stroke.split("+")
            if name == "Menu" and not modifiers:
                self._menu_key()
                continue
            actions = ActionChains(self.driver)
            for modifier in modifiers:
                actions.key_down(MODIFIERS[modifier.lower()])
            actions.send_keys(KEY_NAMES.get(name, name))
            for modifier in reversed(modifiers):
                actions.key_up(MODIFIERS[modifier.lower()])
            actions.perform()
            time.sleep(0.03)

    def _menu_key(self):
        # WebDriver has no name for the Menu key; DevTools sends it as the keyboard would.
        key = {"key": "ContextMenu", "code": "ContextMenu", "windowsVirtualKeyCode": 93}
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "rawKeyDown", **key})
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": "keyUp", **key})
        time.sleep(0.03)

    def key_down(self, key):
        ActionChains(self.driver).key_down(MODIFIERS.get(key, key)).perform()

    def key_up(self, key):
        ActionChains(self.driver).key_up(MODIFIERS.get(key, key)).perform()

    def type_text(self, text):
        ActionChains(self.driver).send_keys(text).perform()

    def move_pointer(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        actions.perform()

    def click(self, x, y, button=1):
        """Buttons 1 and 3 press and release left and right there; 4 and 5 are one notch of the wheel
        away from and towards the player."""
        if button in (4, 5):
            self.move_pointer(x, y)
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": "mouseWheel", "x": x, "y": y, "deltaX": 0, "deltaY": -120 if button == 4 else 120})
            return
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y)
        if button == 3:
            actions.pointer_action.context_click()
        else:
            actions.pointer_action.click()
        actions.perform()

    def park_pointer(self):
        self.move_pointer(SCREEN[0] - 30, 5)
