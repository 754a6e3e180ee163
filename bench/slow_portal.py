"""A heavier portal behind a slow link, for cold and warm starts.

Its start page pulls in two scripts, a style sheet and 30 poster images, about 2.8 MB in all,
made here from a fixed seed. Every response waits a round trip (80 ms by default) before it is
sent, and every byte the server sends, headers included, passes one shared link paced to a
bandwidth (20 Mbit/s by default), as a home line would carry it. The resources carry ordinary
cache headers, a mix of lifetimes and validators; the server answers conditional requests with
304 and counts the bytes it sends.
"""

import hashlib
import http.server
import random
import threading
import time
import urllib.parse
import struct
import zlib

from load_notes import LoadNotes

POSTERS = 30
POSTER_SIZE = (120, 180)  # pixels of noise: they do not compress
LAST_MODIFIED = "Mon, 07 Dec 2026 08:00:00 GMT"


def _png(width, height, rng):
    rows = b"".join(b"\0" + rng.randbytes(width * 3) for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b"")


def _catalogue(rng):
    """The portal's own script: its catalogue, as a portal ships it, and code that lists it."""
    syllables = "雾港来信星河修理铺竹林夜行纸飞机的夏天北岸灯火第七站台山海小馆沙漏城白鹭归来长夜将尽"
    films = []
    for number in range(1500):
        title = "".join(rng.choice(syllables) for _ in range(rng.randint(2, 6)))
        summary = "".join(rng.choice(syllables) for _ in range(60))
        films.append(f'{{"id":{number},"title":"{title}","year":{2000 + number % 25},"summary":"{summary}"}}')
    return ("window.CATALOGUE=[" + ",\n".join(films) + "];\n"
            "document.addEventListener('DOMContentLoaded',()=>{document.getElementById('count').textContent="
            "CATALOGUE.filter(f=>f.year>2010).length;});\n").encode()


def _vendor(rng):
    """A library the portal bundles: many small functions, as minified code looks."""
    parts = [f"function v{n}(a,b){{var c=a*{rng.randint(2, 999)}+b;return c%{rng.randint(3, 97)}?c:v{max(n - 1, 0)}(b,a)}}"
             for n in range(4500)]
    return ("\n".join(parts) + "\nwindow.vendorReady=v4499(1,2);\n").encode()


def _styles(rng):
    rules = [f".c{n}{{color:#{rng.randrange(16 ** 6):06x};margin:{n % 7}px {n % 5}px;padding:{n % 3}px}}"
             for n in range(3000)]
    return ("body{font-family:sans-serif;margin:0;background:#f6f6f6}.grid{display:flex;flex-wrap:wrap;gap:8px;"
            "list-style:none;padding:8px}.card{width:120px}\n" + "\n".join(rules)).encode()


def _page(run):
    cards = "\n".join(f'<li class="card c{n}"><img src="/poster/{n}.png" width="120" height="180" alt="海报{n}">'
                      f"<p>影片 {n}</p></li>" for n in range(POSTERS))
    return f"""<!DOCTYPE html>
<html lang="zh-CN"><head><meta charset="utf-8"><title>Quillora影视</title>
<link rel="stylesheet" href="/heavy.css"><script src="/vendor.js"></script><script src="/app.js"></script>
</head><body><h1>热门推荐 <small id="count"></small></h1><ul class="grid">
{cards}
</ul><script>
addEventListener("load", () => fetch("/loaded?run={run}&page=start&t=" + Math.round(performance.now())));
</script></body></html>""".encode()


def _tag(body):
    return '"' + hashlib.sha1(body).hexdigest()[:16] + '"'


class PacedLink:
    """One link shared by every connection: a byte leaves once those before it have."""

    def __init__(self, bits_per_second):
        self.rate = bits_per_second / 8
        self.lock = threading.Lock()
        self.free = 0.0
        self.sent = 0

    def send(self, raw, data):
        view = memoryview(data)
        for start in range(0, len(view), 8192):
            piece = view[start:start + 8192]
            with self.lock:
                begin = max(time.monotonic(), self.free)
                self.free = begin + len(piece) / self.rate
                done = self.free
                self.sent += len(piece)
            raw.write(piece)
            wait = done - time.monotonic()
            if wait > 0:
                time.sleep(wait)


class _PacedWriter:
    def __init__(self, raw, link):
        self.raw, self.link = raw, link

    def write(self, data):
        self.link.send(self.raw, data)
        return len(data)

    def __getattr__(self, name):
        return getattr(self.raw, name)


class SlowPortal(http.server.ThreadingHTTPServer, LoadNotes):
    """The heavy portal. It notes each start page's load event, and how long the page took from
    its navigation to it (page_ms, by run)."""

    daemon_threads = True

    def __init__(self, delay_ms=80, mbit=20):
        http.server.ThreadingHTTPServer.__init__(self, ("127.0.0.1", 0), _Handler)
        LoadNotes.__init__(self)
        rng = random.Random(20261216)
        self.page_ms = {}
        self.delay = delay_ms / 1000
        self.link = PacedLink(mbit * 1_000_000)
        self.current_run = ""
        # path -> (type, body, cache headers); the posters alternate between a lifetime and a
        # validator alone, as images from two services of one portal might. Each carries its tag.
        self.files = {
            "/app.js": ("text/javascript", _catalogue(rng), {"Cache-Control": "no-cache"}),
            "/vendor.js": ("text/javascript", _vendor(rng), {"Cache-Control": "public, max-age=31536000"}),
            "/heavy.css": ("text/css", _styles(rng), {"Cache-Control": "max-age=600", "Last-Modified": LAST_MODIFIED}),
        }
        for n in range(POSTERS):
            lifetime = {"Cache-Control": "max-age=86400"} if n % 2 else {"Cache-Control": "no-cache"}
            self.files[f"/poster/{n}.png"] = ("image/png", _png(*POSTER_SIZE, rng), lifetime)
        for _, body, headers in self.files.values():
            headers["ETag"] = _tag(body)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def start_url(self):
        return f"http://127.0.0.1:{self.server_address[1]}/?re=app&ver=1.0"

    @property
    def total_bytes(self):
        return sum(len(body) for _, body, _ in self.files.values())

    def bytes_sent(self):
        with self.link.lock:
            return self.link.sent


class _Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        self.wfile = _PacedWriter(self.wfile, self.server.link)

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        time.sleep(self.server.delay)
        if url.path == "/loaded":
            query = dict(urllib.parse.parse_qsl(url.query))
            self.server.page_ms[query.get("run", "")] = float(query.get("t", "0"))
            self.server.note_load(query.get("run", ""), query.get("page", ""))
            self.reply(204, b"", "text/plain", {"Cache-Control": "no-store"})
        elif url.path == "/":
            page = _page(self.server.current_run)
            self.reply(200, page, "text/html; charset=utf-8", {"Cache-Control": "no-cache", "ETag": _tag(page)})
        elif url.path in self.server.files:
            kind, body, headers = self.server.files[url.path]
            self.reply(200, body, kind, headers)
        else:
            self.reply(404, b"not here", "text/plain", {"Cache-Control": "no-store"})

    def reply(self, status, body, kind, headers):
        """Sends the response; one whose tag or date the request already has is a 304."""
        unchanged = (("ETag" in headers and self.headers.get("If-None-Match") == headers["ETag"])
                     or ("Last-Modified" in headers and self.headers.get("If-Modified-Since") == headers["Last-Modified"]))
        if status == 200 and unchanged:
            status, body = 304, b""
        self.send_response(status)
        self.send_header("Content-Type", kind)
        if status != 304:
            self.send_header("Content-Length", str(len(body)))
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass
