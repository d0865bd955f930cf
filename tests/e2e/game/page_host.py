#!/usr/bin/python3
"""The page as a static host serves it (scripts/serve_page.py) and as a browser keeps it: the
precompressed files with their encodings and types, the manifest and its icons, a reload with the
network cut, a new build taking over on the next load, and where the wheel goes.
page_host.py --page WEB_DIR --bitmaps BITMAP_DIR --work WORK CASE; exit status 0 when it passed."""

import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import time
import urllib.request

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kelvar_e2e.pagecases import run_cases  # noqa: E402
from kelvar_e2e.boardview import BoardReader  # noqa: E402
from kelvar_e2e.xsession import ScenarioFailure, wait_until  # noqa: E402

PAGE_FILES = {"index.html": "text/html; charset=utf-8", "kelvar.js": "text/javascript; charset=utf-8",
              "kelvar.wasm": "application/wasm", "sw.js": "text/javascript; charset=utf-8",
              "manifest.webmanifest": "application/manifest+json", "icon-192.png": "image/png",
              "icon-512.png": "image/png"}


def check(condition, what):
    if not condition:
        raise ScenarioFailure(what)


def fetch(url, encoding=None):
    request = urllib.request.Request(url, headers={"Accept-Encoding": encoding} if encoding else {})
    with urllib.request.urlopen(request, timeout=10) as response:
        return response.headers, response.read()


def decoded(body, encoding):
    if encoding == "gzip":
        return gzip.decompress(body)
    if encoding == "br":
        return subprocess.run(["brotli", "-d", "-c"], input=body, capture_output=True, check=True).stdout
    return body


def serving(page_dir, work):
    """serve_page.py on a free port of 127.0.0.1, and its base URL once it answers."""
    from kelvar_e2e.websession import SERVE_PAGE, _free_port
    port = _free_port()
    log = open(os.path.join(work, "server.log"), "wb")
    server = subprocess.Popen([sys.executable, SERVE_PAGE, page_dir, str(port)], stdout=log, stderr=subprocess.STDOUT)
    url = f"http://127.0.0.1:{port}/"

    def answers():
        try:
            return fetch(url) is not None
        except OSError:
            return False
    wait_until(answers, 10, "the page's server")
    return server, url


def case_headers(args):
    """Each file precompressed in the best encoding the client takes, with its own type; the same bytes
    once decoded; the manifest valid, its icons of their stated sizes."""
    server, url = serving(args.page, args.work)
    try:
        encodings = [("br, gzip", "br" if os.path.exists(os.path.join(args.page, "kelvar.wasm.br")) else "gzip"),
                     ("gzip;q=1, br;q=0", "gzip"), ("gzip", "gzip"), (None, None), ("identity", None)]
        for name, kind in PAGE_FILES.items():
            original = open(os.path.join(args.page, name), "rb").read()
            for accept, expected in encodings:
                headers, body = fetch(url + name, accept)
                check(headers.get("Content-Type") == kind, f"{name}: Content-Type {headers.get('Content-Type')}")
                check(headers.get("Content-Encoding") == expected,
                      f"{name} for {accept!r}: Content-Encoding {headers.get('Content-Encoding')}, not {expected}")
                check("Accept-Encoding" in (headers.get("Vary") or ""), f"{name}: no Vary: Accept-Encoding")
                check(int(headers.get("Content-Length")) == len(body), f"{name}: a wrong Content-Length")
                check(decoded(body, expected) == original, f"{name} for {accept!r}: other bytes once decoded")
                if expected:
                    check(len(body) < len(original) or name.endswith(".png"), f"{name}: not smaller compressed")
        headers, body = fetch(url, "gzip")
        check(headers.get("Content-Encoding") == "gzip" and gzip.decompress(body).startswith(b"<!DOCTYPE html>"),
              "the folder's URL is not the compressed index.html")
        sw = open(os.path.join(args.page, "sw.js")).read()
        check("@KELVAR_PAGE_VERSION@" not in sw and 'CACHE = "kelvar-' in sw, "sw.js has no build's cache name")

        manifest = json.loads(fetch(url + "manifest.webmanifest")[1])
        for field, value in {"name": "Kelvar", "display": "standalone", "start_url": "./"}.items():
            check(manifest.get(field) == value, f"the manifest's {field} is {manifest.get(field)!r}")
        check(manifest.get("short_name") and manifest.get("theme_color") and manifest.get("background_color"),
              "the manifest lacks a short name or its colours")
        sizes = set()
        for icon in manifest["icons"]:
            headers, png = fetch(url + icon["src"])
            check(headers.get("Content-Type") == icon["type"] == "image/png", f"{icon['src']}: not a PNG")
            check(png[:8] == b"\x89PNG\r\n\x1a\n", f"{icon['src']}: no PNG signature")
            width, height = struct.unpack(">II", png[16:24])
            check(icon["sizes"] == f"{width}x{height}", f"{icon['src']} is {width} x {height}, not {icon['sizes']}")
            sizes.add(width)
        check({192, 512} <= sizes, f"the icons' sizes are {sorted(sizes)}")
        index = open(os.path.join(args.page, "index.html")).read()
        check('rel="manifest" href="manifest.webmanifest"' in index, "index.html does not link the manifest")
    finally:
        server.kill()
        server.wait(10)


def browser_on(page_dir, work):
    from kelvar_e2e.websession import Browser
    return Browser(page_dir, work, compressed=True)


def load(browser, path="index.html"):
    browser.driver.get(browser.url + path)
    wait_until(lambda: browser.script("return document.body.dataset.paints;"), 60, "the board's first paint")


def controlled(browser):
    wait_until(lambda: browser.script("return !!navigator.serviceWorker.controller;"), 30,
               "the service worker's control of the page")


def cache_names(browser):
    browser.script("caches.keys().then((k) => (window.cacheNames = k)); window.cacheNames = null;")
    return wait_until(lambda: browser.script("return window.cacheNames;"), 10, "the cache's names")


def case_offline(args):
    """The page as Chromium sees it: installable, its manifest without errors; after a first load from
    the compressed server, a reload with the network cut and the server gone shows the board."""
    browser = browser_on(args.page, args.work)
    try:
        load(browser)
        controlled(browser)
        cdp = browser.driver.execute_cdp_cmd
        errors = cdp("Page.getInstallabilityErrors", {})["installabilityErrors"]
        check(not errors, f"the page is not installable: {errors}")
        errors = cdp("Page.getAppManifest", {}).get("errors")
        check(not errors, f"the manifest has errors: {errors}")
        wasm = browser.script("const e = performance.getEntriesByType('resource').find((r) =>"
                              " r.name.endsWith('kelvar.wasm')); return [e.encodedBodySize, e.decodedBodySize];")
        check(0 < wasm[0] < wasm[1], f"kelvar.wasm arrived uncompressed ({wasm[0]} of {wasm[1]} bytes)")
        cdp("Network.enable", {})
        cdp("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        browser.server.kill()
        browser.server.wait(10)
        browser.driver.refresh()
        wait_until(lambda: browser.script("return document.body.dataset.paints;"), 60, "the board offline")
        check(browser.script("return !document.getElementById('window').classList.contains('hidden')"
                             " && document.getElementById('loading').hidden;"), "the page shows no board offline")
    finally:
        browser.close()


def case_update(args):
    """A new build served beside the old one's cache: the next load still shows the old build, which
    fetches the new worker; the one after shows the new build, and only its cache is left."""
    page = os.path.join(args.work, "page")
    shutil.copytree(args.page, page)
    browser = browser_on(page, args.work)
    try:
        load(browser)
        controlled(browser)
        old = cache_names(browser)
        check(len(old) == 1 and old[0].startswith("kelvar-"), f"the caches are {old}")
        # The new build: another index.html and its worker, whose compressed copies, older now, the
        # server leaves aside.
        index = open(os.path.join(page, "index.html")).read()
        open(os.path.join(page, "index.html"), "w").write(
            index.replace("<title>", '<meta name="kelvar-build" content="next">\n<title>', 1))
        sw = open(os.path.join(page, "sw.js")).read()
        open(os.path.join(page, "sw.js"), "w").write(sw.replace(old[0], "kelvar-next"))
        marker = "return !!document.querySelector('meta[name=kelvar-build]');"
        load(browser)
        check(not browser.script(marker), "the new build showed at once, not on the next load")
        wait_until(lambda: cache_names(browser) == ["kelvar-next"], 30, "the new cache alone")
        load(browser)
        check(browser.script(marker), "the next load does not show the new build")
    finally:
        browser.close()


def case_wheel(args):
    """The wheel over a block or clue cell, or anywhere while the board lacks the focus, scrolls the page;
    over a digit cell of the focused board it changes the active cell's value and the page stays."""
    from kelvar_e2e.websession import WebDisplay
    browser = browser_on(args.page, args.work)
    try:
        browser.driver.get(browser.url + "settings-only")
        browser.script("localStorage.clear();")
        load(browser)
        display = WebDisplay(browser)
        display.park_pointer()
        time.sleep(0.3)
        reader = BoardReader(args.bitmaps)
        view = reader.read(display.screenshot())
        digit = view.positions("digit")[0]
        block = view.positions("block")[0]
        display.click(*view.cell_centre(digit))
        # A page taller than the window, which the wheel can scroll.
        browser.script("document.body.style.height = '4000px';")
        time.sleep(0.3)

        def value():
            browser.script("window.scrollTo(0, 0);")
            time.sleep(0.2)
            cell = reader.read(display.screenshot()).cell(digit)
            check(cell.active, "the clicked digit cell is not the active one")
            return cell.value

        def wheel_over(pos, focus):
            browser.script("window.scrollTo(0, 0);")
            browser.script("(arguments[0] ? document.getElementById('board')"
                           " : document.querySelector('#keys summary')).focus();", focus)
            display.click(*view.cell_centre(pos), button=5)
            time.sleep(0.5)
            return browser.script("return window.scrollY;")

        before = value()
        elsewhere = [("a block cell", block, True), ("a clue cell", view.positions("clue")[0], True),
                     ("the active digit cell without the focus", digit, False)]
        for what, pos, focus in elsewhere:
            scrolled = wheel_over(pos, focus)
            check(scrolled > 0, f"the wheel over {what} did not scroll the page")
            check(value() == before, f"the wheel over {what} changed the active cell's value")
        scrolled = wheel_over(digit, True)
        check(scrolled == 0, f"the wheel over the focused board's digit cell scrolled the page by {scrolled}")
        check(value() != before, "the wheel over the focused board's digit cell left the value as it was")
    finally:
        browser.close()


CASES = {"headers": case_headers, "offline": case_offline, "update": case_update, "wheel": case_wheel}


def main():
    return run_cases("page-host", __doc__, CASES)


if __name__ == "__main__":
    sys.exit(main())
