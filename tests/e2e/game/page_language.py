#!/usr/bin/python3
"""The page in another language: with the browser's languages German the menus, the status line and
the New-puzzle dialog speak German and nothing in the dialog is clipped, and the help is German, and so
are the page's own words (the loading notice, the table of the browser's keys, the board's and a
dialog's close button's names for screen readers, the note that the settings could not be stored);
with English ones the page
starts in English, and Settings, Language, Français turns the menus, the Cell menu, the status line,
the page's own words and the dialogs (the help text too) to French at once and stays chosen after
a reload.
page_language.py --page WEB_DIR --work WORK CASE; exit status 0 when it passed."""

import os
import re
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvar_e2e.pagecases import run_cases  # noqa: E402
from kelvar_e2e.websession import Browser  # noqa: E402
from kelvar_e2e.xsession import ScenarioFailure, wait_until  # noqa: E402

PO_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "po")
SETTINGS = {"Row Count": 6, "Column Count": 6, "Difficulty": 2, "Track Mouse": 0, "Show Combinations": 1}
LANGUAGE_ITEMS = {"5020": "auto", "5021": "en", "5022": "de", "5023": "fr"}


def check(condition, what):
    if not condition:
        raise ScenarioFailure(what)


def catalog(language):
    """The translations of po/<language>.po by their English texts (single-line entries)."""
    with open(os.path.join(PO_DIR, language + ".po"), encoding="utf-8") as f:
        text = f.read()
    unquote = lambda s: s.replace('\\"', '"').replace("\\\\", "\\")
    return {unquote(m.group(1)): unquote(m.group(2))
            for m in re.finditer(r'^msgid "(.*)"\nmsgstr "(.*)"$', text, re.MULTILINE)}


def plain(marked):
    return marked.replace("&&", "\0").replace("&", "").replace("\0", "&")


class Page:
    def __init__(self, args, languages):
        self.browser = Browser(args.page, args.work, languages=languages)
        self.browser.driver.get(self.browser.url + "settings-only")
        self.script("localStorage.clear(); for (const [n, v] of Object.entries(arguments[0]))"
                    " localStorage.setItem('Kelvar/' + n, String(v));", SETTINGS)
        self.load()

    def load(self):
        self.browser.driver.get(self.browser.url + "index.html")
        wait_until(lambda: self.script("return document.body.dataset.paints;"), 60, "the board's first paint")
        time.sleep(0.3)

    def script(self, code, *args):
        return self.browser.script(code, *args)

    def close(self):
        self.browser.close()

    def titles(self):
        return self.script("return Array.from(document.querySelectorAll('#menubar > .title > .label'))"
                           ".map((t) => t.textContent);")

    def rows(self, selector):
        return self.script("return Array.from(document.querySelectorAll(arguments[0] + ' > .item > .text'))"
                           ".map((t) => t.textContent);", selector)

    def checked_language(self):
        return [LANGUAGE_ITEMS[c] for c in LANGUAGE_ITEMS
                if self.script("return document.querySelector(\"#menubar [data-command='\" + arguments[0] + \"']\")"
                               ".classList.contains('checked');", c)]

    def choose(self, command):
        self.script("document.querySelector(\"#menubar [data-command='\" + arguments[0] + \"']\").click();", command)
        time.sleep(0.3)

    def status(self):
        return self.script("return document.getElementById('status').textContent;").strip()

    def open_new_puzzle(self):
        """Game, New ... and the dialog's caption and clipped controls; the dialog is cancelled."""
        self.choose(str(self.script("return Number(document.querySelector('#menubar .popup > .item').dataset.command);")))
        wait_until(lambda: self.script("return !!document.querySelector(\"#dialogs [data-control='1']\");"), 10,
                   "the New-puzzle dialog")
        caption = self.script("return document.querySelector('#dialogs > .dialog:last-child').dataset.title;")
        clipped = self.script("""
            return Array.from(document.querySelectorAll('#dialogs > .dialog:last-child [data-control]'))
              .filter((e) => e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1)
              .map((e) => e.dataset.control + ' ' + e.textContent);""")
        self.script("document.querySelector(\"#dialogs [data-control='2']\").click();")
        wait_until(lambda: not self.script("return document.querySelector('#dialogs .dialog');"), 10, "Cancel")
        return caption, clipped

    def own_words(self):
        """The page's words that stand in index.html and the board's name for screen readers."""
        return [re.sub(r"[ \t\r\n]+", " ", w).strip() for w in self.script("""
            return [document.getElementById('loading').textContent]
              .concat(Array.from(document.querySelectorAll('#keys summary, #keys p, #keys td'))
                      .map((e) => e.textContent))
              .concat([document.getElementById('board-grid').getAttribute('aria-label')]);""")]

    def loading_notice(self):
        """The loading notice while the program cannot load (its WebAssembly held back); the page is
        loaded again afterwards."""
        driver = self.browser.driver
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*kelvar.wasm*"]})
        try:
            driver.get(self.browser.url + "index.html")
            time.sleep(0.5)
            check(not self.script("return document.body.dataset.paints;"), "the program started all the same")
            notice = self.script("return document.getElementById('loading').textContent;")
        finally:
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
        self.load()
        return notice

    def english_words(self):
        return [re.sub(r"[ \t\r\n]+", " ", w).strip() for w in self.script("""
            return Array.from(document.querySelectorAll('#loading, #keys summary, #keys p, #keys td'))
              .map((e) => e.dataset.original).concat(['Board']);""")]

    def close_label(self):
        """The close button's name of the New-puzzle dialog; the dialog is cancelled."""
        self.choose(str(self.script("return Number(document.querySelector('#menubar .popup > .item').dataset.command);")))
        wait_until(lambda: self.script("return !!document.querySelector(\"#dialogs [data-control='1']\");"), 10,
                   "the New-puzzle dialog")
        label = self.script("return document.querySelector('#dialogs .caption .close').getAttribute('aria-label');")
        self.script("document.querySelector(\"#dialogs [data-control='2']\").click();")
        wait_until(lambda: not self.script("return document.querySelector('#dialogs .dialog');"), 10, "Cancel")
        return label

    def storage_note(self):
        """The status line after a settings write that the browser refuses as full."""
        self.script("Storage.prototype.setItem = function () {"
                    " throw new DOMException('full', 'QuotaExceededError'); };")
        self.choose("5001")  # Settings, Track Mouse: a stored value
        return self.status()

    def open_help(self):
        """Help, Mouse and Keyboard: its first paragraph's text; the dialog is closed."""
        self.choose("201")
        wait_until(lambda: self.script("return !!document.querySelector('#dialogs .document p');"), 10, "the help")
        first = self.script("return document.querySelector('#dialogs > .dialog:last-child .document p').textContent;")
        self.script("document.querySelector(\"#dialogs [data-control='1']\").click();")
        wait_until(lambda: not self.script("return document.querySelector('#dialogs .dialog');"), 10, "OK")
        return first


def english_titles():
    return ["Game", "Cell", "Settings", "Help"]


def translated(language, english):
    return [plain(catalog(language).get("&" + e, e)) for e in english]


def case_automatic(args):
    page = Page(args, "de-DE,de")
    try:
        check(page.script("return navigator.languages[0];").startswith("de"), "the browser's languages are not German")
        de = catalog("de")
        check(page.titles() == translated("de", english_titles()), f"menus {page.titles()}")
        check(page.checked_language() == ["auto"], f"Language checks {page.checked_language()}")
        check(page.script("return document.documentElement.lang;") == "de", "the page's lang")
        check(page.status() == de["Ready"], f"status {page.status()!r}")
        caption, clipped = page.open_new_puzzle()
        check(caption == de["New Cross-Sums Puzzle"], f"dialog caption {caption!r}")
        check(not clipped, f"clipped controls: {clipped}")
        check(page.open_help() == "Tastaturbefehle:", "the help is not German")
        words, english = page.own_words(), page.english_words()
        check(words == [de[e] for e in english], f"the page's own words {words}")
        check(page.close_label() == de["Close"], "the close button's name")
        check(page.loading_notice() == de["Loading Kelvar ..."], "the loading notice before the program")
        note = page.storage_note()
        check(note == de["Settings could not be stored: the browser's storage is full"], f"the note {note!r}")
    finally:
        page.close()


def case_chosen(args):
    page = Page(args, "en-US,en")
    try:
        check(page.titles() == english_titles(), f"menus {page.titles()}")
        check(page.checked_language() == ["auto"], f"Language checks {page.checked_language()}")
        check(page.status() == "Ready", f"status {page.status()!r}")
        english_cell = page.rows("#context-menu")
        page.choose("5023")
        fr = catalog("fr")
        check(page.titles() == translated("fr", english_titles()), f"menus after Français {page.titles()}")
        check(page.checked_language() == ["fr"], f"Language checks {page.checked_language()}")
        cell = page.rows("#context-menu")
        check(len(cell) == len(english_cell) and cell != english_cell, f"the Cell menu {cell}")
        check(page.script("return localStorage.getItem('Kelvar page/Language');") == "fr", "the stored choice")
        # The combinations line of the cell that the arrow keys make active, in French.
        page.browser.driver.find_element("css selector", "#board").send_keys("\ue014")  # Right
        time.sleep(0.3)
        across = fr["Across {sum} in {cells}:"].split("{")[0]
        check(page.status().startswith(across), f"status after a move {page.status()!r}")
        caption, clipped = page.open_new_puzzle()
        check(caption == fr["New Cross-Sums Puzzle"], f"dialog caption {caption!r}")
        check(not clipped, f"clipped controls: {clipped}")
        check(page.open_help() == "Commandes du clavier\u00a0:", "the help is not French")
        words, english = page.own_words(), page.english_words()
        check(words == [fr[e] for e in english], f"the page's own words after Français {words}")
        check(page.loading_notice() == fr["Loading Kelvar ..."], "the chosen language's loading notice")
        page.load()
        check(page.titles() == translated("fr", english_titles()), f"menus after a reload {page.titles()}")
        check(page.checked_language() == ["fr"], f"Language checks after a reload {page.checked_language()}")
        page.choose("5021")
        check(page.titles() == english_titles(), f"menus after English {page.titles()}")
        check(page.rows("#context-menu") == english_cell, "the Cell menu in English again")
        check(page.checked_language() == ["en"], f"Language checks {page.checked_language()}")
        check(page.own_words() == page.english_words(), f"the page's own words in English again {page.own_words()}")
        check(page.loading_notice() == "Loading Kelvar ...", "the loading notice in English again")
    finally:
        page.close()


CASES = {"automatic": case_automatic, "chosen": case_chosen}


def main():
    return run_cases("page language", __doc__, CASES, bitmaps=False)


if __name__ == "__main__":
    sys.exit(main())
