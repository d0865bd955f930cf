#!/usr/bin/python3
"""The page's figures in headless Chromium: page load to the first painted board, a 25 x 25 New
puzzle of the default settings from OK to its painted board (median of RUNS), and the size of
kelvar.wasm and kelvar.js compressed with gzip. page_bench.py WEB_DIR [RUNS]"""

import gzip
import os
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e", "game"))

from kelvar_e2e.websession import Browser  # noqa: E402
from kelvar_e2e.xsession import wait_until  # noqa: E402

# Times the frame after each board paint, and the press of a dialog's OK button.
HOOKS = """
window.benchPaints = [];
const paint = KelvarPage.paint;
KelvarPage.paint = function (...args) {
  paint.apply(this, args);
  requestAnimationFrame(() => window.benchPaints.push(performance.now()));
};
document.addEventListener("click", (e) => {
  if (e.target.closest("[data-control='1']")) window.benchOk = performance.now();
}, true);
"""


def first_board_ms(browser):
    browser.driver.get(browser.url + "index.html")
    return float(wait_until(lambda: browser.script("return document.body.dataset.firstBoardMs;"), 30,
                            "the first board"))


def new_puzzle_ms(browser):
    browser.script("window.benchOk = 0; window.benchPaints = [];")
    browser.script("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'n', code: 'KeyN', altKey: true}));")
    button = wait_until(lambda: browser.driver.find_elements("css selector", "#dialogs [data-control='1']"), 10,
                        "the New-puzzle dialog")[0]
    button.click()
    wait_until(lambda: not browser.driver.find_elements("css selector", "#dialogs .dialog"), 30, "the new puzzle")
    painted = wait_until(lambda: [t for t in browser.script("return window.benchPaints;")
                                  if t > browser.script("return window.benchOk;")], 10, "the new board's paint")
    return painted[0] - browser.script("return window.benchOk;")


def main():
    web_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with tempfile.TemporaryDirectory() as work:
        browser = Browser(web_dir, work)
        try:
            browser.driver.get(browser.url + "settings-only")
            browser.script("localStorage.clear();")
            # The first load fills the browser's cache as a returning player's would be.
            first_board_ms(browser)
            loads = []
            for _ in range(5):
                browser.script("localStorage.clear();")
                loads.append(first_board_ms(browser))
            browser.script("localStorage.clear(); localStorage.setItem('Kelvar/Row Count', '25');"
                           "localStorage.setItem('Kelvar/Column Count', '25');")
            browser.driver.get(browser.url + "index.html")
            wait_until(lambda: browser.script("return document.body.dataset.paints;"), 60, "the first board")
            browser.script(HOOKS)
            times = [new_puzzle_ms(browser) for _ in range(runs)]
        finally:
            browser.close()
    size = sum(len(gzip.compress(open(os.path.join(web_dir, name), "rb").read(), 9))
               for name in ("kelvar.wasm", "kelvar.js"))
    print(f"page load to first painted board: median {statistics.median(loads):.0f} ms "
          f"(min {min(loads):.0f}, max {max(loads):.0f}, {len(loads)} loads)")
    print(f"25 x 25 New puzzle, OK to painted board: median {statistics.median(times):.0f} ms "
          f"(min {min(times):.0f}, max {max(times):.0f}, {runs} runs)")
    print(f"kelvar.wasm + kelvar.js gzip -9: {size / 1024:.0f} KB ({size} bytes)")


if __name__ == "__main__":
    main()
