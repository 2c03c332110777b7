"""Serves one folder over HTTP, read-only, in a thread of its own."""

import functools
import http.server
import sys
import threading

# Pages and their scripts, with the types a browser insists on for WebAssembly and modules.
TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".mjs": "text/javascript", ".json": "application/json",
         ".webp": "image/webp", ".mp3": "audio/mpeg", ".ttf": "font/ttf", ".otf": "font/otf"}


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # A test must see the files as they are now, not as a cache held them.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_PUT(self):
        self.send_error(405)

    do_POST = do_DELETE = do_PATCH = do_PUT

    def log_message(self, *_):
        pass


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, address):
        # A page closed or reloaded in the middle of a download is no fault of the server's.
        if not isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            super().handle_error(request, address)


class StaticServer:
    def __init__(self, folder, host="127.0.0.1", port=0):
        handler = functools.partial(_Handler, directory=str(folder))
        self.server = _Server((host, port), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    @property
    def url(self):
        host, port = self.server.server_address[:2]
        return f"http://{host}:{port}/"

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.server.shutdown()
        self.server.server_close()
