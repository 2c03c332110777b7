#!/usr/bin/env python3
"""The folder server that players and the browser tests share gives the folder's files and nothing else."""

import http.client
import os
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))

from read_only_folder import ServedInBackground  # noqa: E402


class ReadOnlyFolderTest(unittest.TestCase):
    def setUp(self):
        self.temporary = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.temporary.name)
        (root / "secret.txt").write_text("outside")
        served = root / "site"
        (served / "data" / "art").mkdir(parents=True)
        (served / "index.html").write_text("<p>page</p>")
        (served / "data" / "art" / "hero.webp").write_bytes(b"RIFF")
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
                self.assertEqual(answer.getheader("Cache-Control"), "no-cache")
        self.assertEqual(self.ask("GET", "/data/art/hero.webp")[2].getheader("Content-Type"), "image/webp")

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


if __name__ == "__main__":
    unittest.main()
