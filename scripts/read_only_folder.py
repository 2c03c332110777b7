"""Serves one folder over HTTP, read-only: what scripts/serve-web gives a phone, and what the browser tests play.

Only GET and HEAD are answered, folders are not listed, and nothing outside the folder is reached: no path,
link or name escapes it.
"""

import functools
import http.server
import os
import re
import sys
import threading
import urllib.parse

# The bake names a picture or a symbol by a hash of all that went into it, so what such a name gives never
# changes: a browser may keep it for good. Everything else, the page, the game and the manifests that name the
# rest among them, is asked after again at each visit, so that a new build reaches the phone at the next reload.
CONTENT_NAMED = re.compile(r"/[0-9a-f]{32}\.[a-z0-9]+$")
KEPT_FOR_GOOD = "public, max-age=31536000, immutable"
ASKED_AGAIN = "no-cache"

# Long enough for a phone on a poor network to send its request or take the next block of a file; a connection
# that sends nothing for that long is closed, so that idle ones do not hold a thread each for ever.
IDLE_SECONDS = 20
# Connections not yet taken up, as a page opening its first dozens of files at once makes them.
WAITING_CONNECTIONS = 1024


def headers_for(path, status, keeps_to_itself=True):
    """The headers of this server's own that an answer for the path (without its query) carries; without
    `keeps_to_itself`, as a plain host that knows nothing of the game sends them."""
    given = status in (http.HTTPStatus.OK, http.HTTPStatus.NOT_MODIFIED)
    headers = [("Cache-Control", KEPT_FOR_GOOD if given and CONTENT_NAMED.search(path) else ASKED_AGAIN)]
    if keeps_to_itself:
        # The page keeps to itself, which is what a browser asks before it lets the game's threads share its
        # memory. Without these the page has its own service worker add them, where the browser allows it.
        headers += [("Cross-Origin-Opener-Policy", "same-origin"), ("Cross-Origin-Embedder-Policy", "require-corp")]
    return headers


class ReadOnlyFolder(http.server.SimpleHTTPRequestHandler):
    """SimpleHTTPRequestHandler answers only GET and HEAD; other methods get 501."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",  # which browsers need to compile it as it arrives
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".json": "application/json",
        ".webp": "image/webp",
        ".mp3": "audio/mpeg",
        ".ttf": "font/ttf",
        ".otf": "font/otf",
    }

    def send_head(self):
        try:
            path = os.path.realpath(self.translate_path(self.path))
        except ValueError:  # a NUL byte or a lone surrogate, which no file's name holds
            self.send_error(400)
            return None
        root = os.path.realpath(self.directory)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if os.path.commonpath([root, path]) != root or not os.path.isfile(path):
            self.send_error(404)
            return None
        return super().send_head()

    def list_directory(self, path):
        self.send_error(404)
        return None

    def send_response_only(self, code, message=None):
        self.status = code
        super().send_response_only(code, message)

    def end_headers(self):
        # A request line too bad to read leaves no path.
        path = urllib.parse.urlsplit(getattr(self, "path", "")).path
        for name, value in headers_for(path, self.status, self.server.keeps_to_itself):
            self.send_header(name, value)
        super().end_headers()


class QuietReadOnlyFolder(ReadOnlyFolder):
    """The same, without a line on the terminal for each request."""

    def log_message(self, *_):
        pass


class FolderServer(http.server.ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = WAITING_CONNECTIONS

    def __init__(self, folder, host, port, handler=ReadOnlyFolder, idle_seconds=IDLE_SECONDS, keeps_to_itself=True):
        super().__init__((host, port), functools.partial(handler, directory=os.path.realpath(folder)))
        self.idle_seconds = idle_seconds
        self.keeps_to_itself = keeps_to_itself

    def get_request(self):
        connection, address = super().get_request()
        connection.settimeout(self.idle_seconds)
        return connection, address

    @property
    def port(self):
        return self.server_address[1]

    def handle_error(self, request, address):
        # A page closed or reloaded in the middle of a download, or a phone gone out of reach, is no fault of the
        # server's.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError, TimeoutError)):
            super().handle_error(request, address)


class ServedInBackground:
    """The folder served on localhost from a thread of its own, for as long as the `with` lasts."""

    def __init__(self, folder, host="127.0.0.1", port=0, idle_seconds=IDLE_SECONDS, keeps_to_itself=True):
        self.server = FolderServer(folder, host, port, QuietReadOnlyFolder, idle_seconds, keeps_to_itself)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    @property
    def url(self):
        return f"http://{self.server.server_address[0]}:{self.server.port}/"

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()
