#!/usr/bin/python3
"""The page's figures in headless Chromium: page load to the first painted board, a 25 x 25 New
puzzle of the default settings from OK to its painted board (median of RUNS), the size of
kelvar.wasm and kelvar.js compressed with gzip, and a first visit's load to the first board on an
emulated phone (390 x 844 at ratio 3, the CPU slowed 4 times, DevTools' Fast 3G) from python3's
http.server and from the page's own server of the precompressed files, with the bytes each sent; and
on that phone a digit from the tap on the number pad to the frame that shows it in its cell.
page_bench.py WEB_DIR [RUNS]"""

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


def forget_page(browser, settings=None):
    """Leaves the page for another of its host and empties the storage there, with the settings
    given: the page keeps its game when it is left, which the next load would continue."""
    browser.driver.get(browser.url + "settings-only")
    browser.script("localStorage.clear(); for (const [n, v] of Object.entries(arguments[0]))"
                   " localStorage.setItem('Kelvar/' + n, String(v));", settings or {})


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


# Settings under which no run finishes: a run to stop.
ENDLESS = {"Row Count": 25, "Column Count": 25, "Ratio": 80, "Min Field Size": 2, "Max Field Size": 3}


def answer_ms(browser, button, done):
    """From a click on the New-puzzle dialog's button to the frame after done (a script's test)
    first holds."""
    browser.script("""
        const button = document.querySelector("#dialogs [data-control='" + arguments[0] + "']");
        window.benchClick = 0; window.benchAnswer = 0;
        const check = () => {
          if (window.benchClick && !window.benchAnswer && (new Function(arguments[1]))())
            requestAnimationFrame(() => (window.benchAnswer = performance.now()));
          if (!window.benchAnswer) requestAnimationFrame(check);
        };
        button.addEventListener("click", () => { window.benchClick = performance.now(); check(); }, { once: true,
                                                                                                    capture: true });
        """, button, done)
    browser.driver.find_element("css selector", f"#dialogs [data-control='{button}']").click()
    answer = wait_until(lambda: browser.script("return window.benchAnswer;"), 10, "the dialog's answer")
    return answer - browser.script("return window.benchClick;")


def stop_and_regenerate(browser, runs):
    """Regenerate during a run, then Stop, RUNS times, in the first dialog of a run that never ends."""
    forget_page(browser, ENDLESS)
    browser.driver.get(browser.url + "index.html")
    running = "return document.querySelector(\"#dialogs [data-control='2']\").textContent === 'Stop';"
    stops, regenerates = [], []
    for _ in range(runs):
        wait_until(lambda: browser.script(running), 10, "a run")
        time.sleep(0.2)
        # A new run empties the progress bar, which a run filled.
        regenerates.append(answer_ms(browser, 1, "return Number(document.querySelector('#dialogs .progress')"
                                                 ".dataset.position) === 0;"))
        time.sleep(0.2)
        stops.append(answer_ms(browser, 2, "return document.querySelector(\"#dialogs [data-control='2']\")"
                                           ".textContent === 'Cancel';"))
        browser.driver.find_element("css selector", "#dialogs [data-control='1']").click()
    return stops, regenerates


# DevTools' Fast 3G: 562.5 ms of latency, 180,000 bytes a second down, 84,375 up.
FAST_3G = {"offline": False, "latency": 562.5, "downloadThroughput": 180000, "uploadThroughput": 84375}
PHONE = {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True}


def phone_loads(web_dir, work, compressed, loads=3):
    """First visits on the emulated phone: no HTTP cache, no service worker. The load times to the
    first painted board, and the bytes that the load took over the network."""
    browser = Browser(web_dir, work, compressed=compressed)
    try:
        cdp = browser.driver.execute_cdp_cmd
        cdp("Network.enable", {})
        cdp("Network.setCacheDisabled", {"cacheDisabled": True})
        cdp("Network.setBypassServiceWorker", {"bypass": True})
        cdp("Emulation.setDeviceMetricsOverride", PHONE)
        cdp("Emulation.setCPUThrottlingRate", {"rate": 4})
        cdp("Network.emulateNetworkConditions", FAST_3G)
        times, sent = [], 0
        for _ in range(loads):
            forget_page(browser)
            times.append(first_board_ms(browser))
            sent = browser.script("return performance.getEntriesByType('navigation').concat("
                                  "performance.getEntriesByType('resource')).reduce((n, e) => n + e.transferSize, 0);")
        return times, sent
    finally:
        browser.close()


# The frame after the paint that follows a click on the pad.
TAP_HOOKS = """
window.benchTaps = [];
const paint = KelvarPage.paint;
let clicked = 0;
KelvarPage.paint = function (...args) {
  paint.apply(this, args);
  if (clicked) {
    const at = clicked;
    clicked = 0;
    requestAnimationFrame(() => window.benchTaps.push(performance.now() - at));
  }
};
document.getElementById("pad").addEventListener("click", (e) => (clicked = e.timeStamp), true);
"""


def phone_taps(web_dir, work, taps=20):
    """On the emulated phone, with touch: a tap on the active cell's pad digit, to the frame after its
    paint, each tap another digit."""
    browser = Browser(web_dir, work, compressed=True)
    try:
        cdp = browser.driver.execute_cdp_cmd
        cdp("Emulation.setDeviceMetricsOverride", PHONE)
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        cdp("Emulation.setCPUThrottlingRate", {"rate": 4})
        forget_page(browser)
        first_board_ms(browser)
        time.sleep(1)
        browser.script(TAP_HOOKS)
        for i in range(taps):
            x, y = browser.script("const r = document.querySelector(\"#pad [data-pad='\" + arguments[0] + \"']\")"
                                  ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];",
                                  str(1 + i % 9))
            point = {"x": x, "y": y, "id": 1}
            cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
            cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            time.sleep(0.3)
        return wait_until(lambda: (lambda t: t if len(t) == taps else None)(browser.script("return window.benchTaps;")),
                          10, "every tap's paint")
    finally:
        browser.close()


def main():
    web_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    with tempfile.TemporaryDirectory() as work:
        browser = Browser(web_dir, work)
        try:
            forget_page(browser)
            # The first load fills the browser's cache as a returning player's would be.
            first_board_ms(browser)
            loads = []
            for _ in range(5):
                forget_page(browser)
                loads.append(first_board_ms(browser))
            forget_page(browser, {"Row Count": 25, "Column Count": 25})
            browser.driver.get(browser.url + "index.html")
            wait_until(lambda: browser.script("return document.body.dataset.paints;"), 60, "the first board")
            browser.script(HOOKS)
            times = [new_puzzle_ms(browser) for _ in range(runs)]
            stops, regenerates = stop_and_regenerate(browser, 5)
        finally:
            browser.close()
        phone = {compressed: phone_loads(web_dir, work, compressed) for compressed in (False, True)}
        taps = phone_taps(web_dir, work)
    size = sum(len(gzip.compress(open(os.path.join(web_dir, name), "rb").read(), 9))
               for name in ("kelvar.wasm", "kelvar.js"))
    print(f"page load to first painted board: median {statistics.median(loads):.0f} ms "
          f"(min {min(loads):.0f}, max {max(loads):.0f}, {len(loads)} loads)")
    print(f"25 x 25 New puzzle, OK to painted board: median {statistics.median(times):.0f} ms "
          f"(min {min(times):.0f}, max {max(times):.0f}, {runs} runs)")
    print(f"Stop during a run, click to the buttons' answer: median {statistics.median(stops):.0f} ms "
          f"(max {max(stops):.0f}); Regenerate, click to the new run's empty bar: median "
          f"{statistics.median(regenerates):.0f} ms (max {max(regenerates):.0f})")
    print(f"kelvar.wasm + kelvar.js gzip -9: {size / 1024:.0f} KB ({size} bytes)")
    for compressed, (times, sent) in phone.items():
        print(f"phone, Fast 3G, CPU / 4, first visit to first board, {'compressed' if compressed else 'plain'}"
              f" server: median {statistics.median(times):.0f} ms (min {min(times):.0f}, max {max(times):.0f},"
              f" {len(times)} loads), {sent / 1024:.0f} KB sent ({sent} bytes)")
    print(f"phone, CPU / 4, a pad digit from the tap to its painted cell: median {statistics.median(taps):.1f} ms"
          f" (max {max(taps):.1f}, {len(taps)} taps)")


if __name__ == "__main__":
    main()
