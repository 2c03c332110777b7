"""Serves one folder over HTTP, read-only: what scripts/serve-web gives a phone, and what the browser tests play.

Only GET and HEAD are answered, folders are not listed, and nothing outside the folder is reached: no path,
link or name escapes it.
"""

import functools
import http.server
import os
import sys
import threading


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
        path = os.path.realpath(self.translate_path(self.path))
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

    def end_headers(self):
        # A new build must reach the phone at the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class QuietReadOnlyFolder(ReadOnlyFolder):
    """The same, without a line on the terminal for each request."""

    def log_message(self, *_):
        pass


class FolderServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, folder, host, port, handler=ReadOnlyFolder):
        super().__init__((host, port), functools.partial(handler, directory=os.path.realpath(folder)))

    @property
    def port(self):
        return self.server_address[1]

    def handle_error(self, request, address):
        # A page closed or reloaded in the middle of a download is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, address)


class ServedInBackground:
    """The folder served on localhost from a thread of its own, for as long as the `with` lasts."""

    def __init__(self, folder, host="127.0.0.1", port=0):
        self.server = FolderServer(folder, host, port, QuietReadOnlyFolder)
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
