#!/usr/bin/env python3
"""The folder server that players and the browser tests share gives the folder's files and nothing else, tells
browsers which files they may keep, and stands up to odd requests and to many clients at once."""

import http.client
import os
import pathlib
import re
import select
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"
sys.path.insert(0, str(SCRIPTS))

from read_only_folder import FolderServer, QuietReadOnlyFolder, ServedInBackground  # noqa: E402

PICTURE = "/data/art/images/0123456789abcdef0123456789abcdef.webp"  # named by its contents, as the bake names them


def status_of(port, request):
    """The status that the server answers a request of raw bytes with, or None if it closes without one."""
    with socket.create_connection(("127.0.0.1", port), timeout=10) as connection:
        connection.sendall(request)
        line = connection.makefile("rb").readline()
    return int(line.split()[1]) if line else None


class ReadOnlyFolderTest(unittest.TestCase):
    def setUp(self):
        self.temporary = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.temporary.name)
        (root / "secret.txt").write_text("outside")
        served = root / "site"
        (served / "data" / "art").mkdir(parents=True)
        (served / "index.html").write_text("<p>page</p>")
        (served / "data" / "art" / "hero.webp").write_bytes(b"RIFF")
        (served / "data" / "art" / "manifest.txt").write_text("zelvane files 1\n")
        (served / "data" / "art" / "images").mkdir()
        (served / PICTURE.lstrip("/")).write_bytes(b"RIFF")
        (served / "data" / "secret-link").symlink_to(root / "secret.txt")
        (served / "data" / "inside-link.webp").symlink_to(served / "data" / "art" / "hero.webp")
        self.server = ServedInBackground(served)
        self.server.__enter__()

    def tearDown(self):
        self.server.__exit__()
        self.temporary.cleanup()

    def ask(self, method, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server.port, timeout=10)
        try:
            # Sent as written, so that the server and not the client makes sense of dots and escapes.
            connection.putrequest(method, path, skip_host=False, skip_accept_encoding=True)
            connection.endheaders()
            answer = connection.getresponse()
            return answer.status, answer.read().decode(errors="replace"), answer
        finally:
            connection.close()

    def test_gives_the_files_of_the_folder(self):
        for method, path, body in [("GET", "/", "<p>page</p>"), ("GET", "/index.html", "<p>page</p>"),
                                   ("GET", "/data/art/hero.webp", "RIFF"), ("HEAD", "/data/art/hero.webp", ""),
                                   ("GET", "/data/inside-link.webp", "RIFF")]:
            with self.subTest(method=method, path=path):
                status, text, answer = self.ask(method, path)
                self.assertEqual((status, text), (200, body))
        self.assertEqual(self.ask("GET", "/data/art/hero.webp")[2].getheader("Content-Type"), "image/webp")

    def test_lets_browsers_keep_only_what_is_named_by_its_contents(self):
        kept, asked_again = "public, max-age=31536000, immutable", "no-cache"
        for method, path, status, caching in [("GET", PICTURE, 200, kept), ("HEAD", PICTURE, 200, kept),
                                              ("GET", PICTURE + "?again", 200, kept),
                                              ("GET", "/", 200, asked_again), ("GET", "/index.html", 200, asked_again),
                                              ("GET", "/data/art/manifest.txt", 200, asked_again),
                                              ("GET", "/data/art/hero.webp", 200, asked_again),
                                              # One missing now may be there after the next build.
                                              ("GET", PICTURE.replace("0123", "3210"), 404, asked_again)]:
            with self.subTest(method=method, path=path):
                answered, _, answer = self.ask(method, path)
                self.assertEqual((answered, answer.getheader("Cache-Control")), (status, caching))

    def test_keeps_the_page_apart_from_others_in_every_answer(self):
        # Without both on the page and on every file it loads, the game's sound cannot be mixed on the browser's audio thread.
        for method, path in [("GET", "/"), ("GET", "/zelvane.worker.js"), ("HEAD", PICTURE), ("GET", "/missing.js")]:
            with self.subTest(method=method, path=path):
                answer = self.ask(method, path)[2]
                self.assertEqual((answer.getheader("Cross-Origin-Opener-Policy"),
                                  answer.getheader("Cross-Origin-Embedder-Policy")), ("same-origin", "require-corp"))

    def test_answers_a_request_that_no_file_can_match(self):
        port = self.server.server.port
        for request, status in [(b"GET /%00 HTTP/1.0\r\n\r\n", 400), (b"GET /data/a%00b.webp HTTP/1.0\r\n\r\n", 400),
                                (b"GET /\x00 HTTP/1.0\r\n\r\n", 400), (b"HEAD /%00 HTTP/1.0\r\n\r\n", 400),
                                (b"GET /%ed%b0%80 HTTP/1.0\r\n\r\n", 400)]:  # half of a character
            with self.subTest(request=request):
                self.assertEqual(status_of(port, request), status)
        self.assertEqual(self.ask("GET", "/")[0], 200)

    def test_changes_nothing_lists_nothing_and_stays_inside(self):
        for method, path, status in [("PUT", "/index.html", 501), ("POST", "/", 501), ("DELETE", "/index.html", 501),
                                     ("GET", "/data/", 404), ("GET", "/data/art", 404),
                                     ("GET", "/../secret.txt", 404), ("GET", "/data/%2e%2e/%2e%2e/secret.txt", 404),
                                     ("GET", "/data/secret-link", 404), ("GET", "/missing.js", 404)]:
            with self.subTest(method=method, path=path):
                answered, text, _ = self.ask(method, path)
                self.assertEqual(answered, status)
                self.assertNotIn("outside", text)
        self.assertTrue(os.path.isfile(pathlib.Path(self.temporary.name) / "site" / "index.html"))


class ManyClientsTest(unittest.TestCase):
    def setUp(self):
        self.temporary = tempfile.TemporaryDirectory()
        (pathlib.Path(self.temporary.name) / "index.html").write_text("<p>page</p>")

    def tearDown(self):
        self.temporary.cleanup()

    def test_closes_a_connection_that_says_nothing(self):
        with ServedInBackground(self.temporary.name, idle_seconds=0.5) as server:
            for sent in [b"", b"GET / HTTP/1.1\r\n"]:
                with self.subTest(sent=sent), socket.create_connection(("127.0.0.1", server.server.port)) as idle:
                    idle.settimeout(10)
                    idle.sendall(sent)
                    self.assertEqual(idle.recv(64), b"")

    def test_takes_in_hundreds_of_connections_while_busy(self):
        # The server takes none in until all have asked, as when its thread is busy; every one must still get in.
        server = FolderServer(self.temporary.name, "127.0.0.1", 0, QuietReadOnlyFolder)
        serving = threading.Thread(target=server.serve_forever, daemon=True)
        clients = [socket.socket() for _ in range(200)]
        try:
            for client in clients:
                client.setblocking(False)
                client.connect_ex(("127.0.0.1", server.port))
            due = time.monotonic() + 10
            waiting = list(clients)
            while waiting and time.monotonic() < due:
                _, connected, _ = select.select([], waiting, [], 0.2)
                waiting = [client for client in waiting if client not in connected]
            self.assertEqual(len(waiting), 0, "clients that could not connect")
            serving.start()
            for client in clients:
                client.setblocking(True)
                client.settimeout(10)
                client.sendall(b"GET / HTTP/1.0\r\n\r\n")
            self.assertEqual({client.makefile("rb").readline().split()[1] for client in clients}, {b"200"})
        finally:
            if serving.is_alive():
                server.shutdown()
            server.server_close()
            for client in clients:
                client.close()


class ServeWebTest(unittest.TestCase):
    def test_says_in_a_sentence_that_the_port_is_taken(self):
        with tempfile.TemporaryDirectory() as folder, socket.socket() as taken:
            (pathlib.Path(folder) / "index.html").write_text("<p>page</p>")
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            port = str(taken.getsockname()[1])
            run = subprocess.run([sys.executable, SCRIPTS / "serve-web", folder, "--bind", "127.0.0.1", "--port", port],
                                 capture_output=True, text=True, timeout=30)
        self.assertNotEqual(run.returncode, 0)
        self.assertEqual(run.stdout, "")
        self.assertRegex(run.stderr, rf"^[^\n]*{port}[^\n]*--port[^\n]*\.\n$")

    def test_as_a_plain_host_leaves_the_page_to_keep_to_itself(self):
        with tempfile.TemporaryDirectory() as folder:
            (pathlib.Path(folder) / "index.html").write_text("<p>page</p>")
            (pathlib.Path(folder) / PICTURE.lstrip("/")).parent.mkdir(parents=True)
            (pathlib.Path(folder) / PICTURE.lstrip("/")).write_bytes(b"RIFF")
            server = subprocess.Popen([sys.executable, SCRIPTS / "serve-web", folder, "--bind", "127.0.0.1",
                                       "--port", "0", "--plain-host"], stdout=subprocess.PIPE, text=True)
            try:
                printed = map(re.compile(r"localhost:(\d+)").search, server.stdout)
                port = next(int(found[1]) for found in printed if found)
                for path, caching in [("/", "no-cache"), (PICTURE, "public, max-age=31536000, immutable")]:
                    with self.subTest(path=path):
                        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
                        connection.request("GET", path)
                        answer = connection.getresponse()
                        connection.close()
                        self.assertEqual((answer.status, answer.getheader("Cache-Control")), (200, caching))
                        self.assertEqual((answer.getheader("Cross-Origin-Opener-Policy"),
                                          answer.getheader("Cross-Origin-Embedder-Policy")), (None, None))
            finally:
                server.terminate()
                server.wait(timeout=30)
                server.stdout.close()


if __name__ == "__main__":
    unittest.main()
