#!/usr/bin/env python3
"""Records in a browser tab: a save told done survives Chromium being killed at that moment, and a damaged
record is set aside, not overwritten.

records_in_browser.py FOLDER, where FOLDER holds record_probe.html and the probe built beside it.
"""

import pathlib
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "browser"))
# The server that players are given.
sys.path.insert(0, str(ROOT / "scripts"))

from devtools import Browser  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402


def open_probe(browser, url):
    page = browser.open_page(480, 320)
    page.go(url)
    page.wait_until("Module.ready === true", what="the records")
    return page


def check(what, seen, wanted):
    if seen != wanted:
        sys.exit(f"records in the browser: {what}: {seen!r}, not {wanted!r}")


def main(folder):
    with ServedInBackground(folder) as server, tempfile.TemporaryDirectory(prefix="zelvane-profile-") as profile:
        url = server.url + "record_probe.html"
        browser = Browser(profile=profile)
        page = open_probe(browser, url)
        check("a new profile's record", page.evaluate("Module._probeLoaded()"), -1)
        # The page stops dead at the report, and a second later the browser is killed.
        page.evaluate("Module.freezeAtReport = true; setTimeout(() => Module._probeSave(7))")
        time.sleep(1)
        browser.kill()

        with Browser(profile=profile) as browser:
            page = open_probe(browser, url)
            check("the record after the kill", page.evaluate("Module._probeLoaded()"), 7)

            page.evaluate("""new Promise((done) => {
                FS.writeFile('/records/savedata.json', '{"value": 8, "chec');
                FS.syncfs(false, done);
            })""")
            page.reload()
            page.wait_until("Module.ready === true", what="the records after the damage")
            check("a damaged record", page.evaluate("Module._probeLoaded()"), -1)
            page.evaluate("Module._probeSave(9)")
            page.wait_until("Module.told === 'stored'", what="the save after the damage")
            page.reload()
            page.wait_until("Module.ready === true", what="the records after the second save")
            check("the record saved after the damage", page.evaluate("Module._probeLoaded()"), 9)
            check("the folder", sorted(page.evaluate("FS.readdir('/records')")),
                  [".", "..", "savedata.json", "savedata.json.unreadable-1"])
            check("what was set aside", page.evaluate("FS.readFile('/records/savedata.json.unreadable-1', "
                                                      "{encoding: 'utf8'})"), '{"value": 8, "chec')
    print("Records in the browser survive a kill at the report and set a damaged one aside.")


if __name__ == "__main__":
    main(sys.argv[1])
