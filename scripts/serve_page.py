#!/usr/bin/python3
"""Serves the page's folder on 127.0.0.1 as a production static host would: each file's precompressed
copy beside it (NAME.br, NAME.gz) when the browser accepts that encoding, with its Content-Encoding,
Vary: Accept-Encoding and the file's own Content-Type; every file revalidated on each load, since
their names do not change from build to build.
serve_page.py FOLDER [PORT]   (PORT 8000 by default, 0 for any free port, which it prints)"""

import email.utils
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# The encodings by the suffix of their files, best first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted_encodings(header):
    """The codings an Accept-Encoding header allows: those named without q=0."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if name and not (q.startswith("q=") and float(q[2:] or 0) == 0):
            accepted.add(name.strip().lower())
    return accepted


class PageHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's URL
            path = os.path.join(path, "index.html")
        kind = TYPES.get(os.path.splitext(path)[1])
        # Only the page's own files: a .gz or .br asked for by name is served as it is.
        if not kind or not os.path.isfile(path):
            return super().send_head()
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        encoding, served = None, path
        for name, suffix in ENCODINGS:
            # A copy older than its file is left over from an earlier build.
            if (name in accepted and os.path.isfile(path + suffix) and
                    os.path.getmtime(path + suffix) >= os.path.getmtime(path)):
                encoding, served = name, path + suffix
                break
        stat = os.stat(served)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(304)
                    self._common_headers(stat, encoding)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        body = open(served, "rb")
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(stat.st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self._common_headers(stat, encoding)
        self.end_headers()
        return body

    def _common_headers(self, stat, encoding):
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.send_header("Cache-Control", "no-cache")

    def log_message(self, format, *args):
        sys.stderr.write("%s %s\n" % (self.log_date_time_string(), format % args))


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8000
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"serving {folder} at http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
