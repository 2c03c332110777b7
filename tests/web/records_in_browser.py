#!/usr/bin/env python3
"""Records in a browser tab: a save told done survives Chromium being killed at that moment, a damaged record is
set aside, not overwritten, and a save into a full storage is told failed at once, and the next one after room is
made is stored.

records_in_browser.py FOLDER, where FOLDER holds record_probe.html and the probe built beside it.
"""

import pathlib
import sys
import tempfile
import time
import urllib.parse

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "browser"))
# The server that players are given.
sys.path.insert(0, str(ROOT / "scripts"))

from devtools import Browser  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402


# Room for the record and the storage's own books, not for the filler.
QUOTA_BYTES = 1 << 20
FILLER_BYTES = 4 << 20


def open_probe(browser, url, quota=None):
    page = browser.open_page(480, 320)
    if quota:
        address = urllib.parse.urlsplit(url)
        page.call("Storage.overrideQuotaForOrigin", origin=f"{address.scheme}://{address.netloc}", quotaSize=quota)
    page.go(url)
    page.wait_until("Module.ready === true", what="the records")
    return page


def check(what, seen, wanted):
    if seen != wanted:
        sys.exit(f"records in the browser: {what}: {seen!r}, not {wanted!r}")


def save(page, value, told):
    page.evaluate(f"Module._probeSave({value})")
    page.wait_until(f"Module.told === {told!r}", timeout=30, what=f"the save of {value} told {told}")


def saves_into_a_full_storage(url):
    with Browser() as browser:
        page = open_probe(browser, url, quota=QUOTA_BYTES)
        save(page, 1, "stored")
        # More than the storage has room for goes with the next copy; at random, since the storage packs its
        # contents.
        page.evaluate(f"""const filler = new Uint8Array({FILLER_BYTES});
            for (let at = 0; at < filler.length; at += 65536) crypto.getRandomValues(filler.subarray(at, at + 65536));
            FS.writeFile('/records/filler', filler)""")
        save(page, 2, "failed")
        page.evaluate("FS.unlink('/records/filler')")
        save(page, 3, "stored")
        page.reload()
        page.wait_until("Module.ready === true", what="the records after the full storage")
        check("the record saved once there was room", page.evaluate("Module._probeLoaded()"), 3)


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
            save(page, 9, "stored")
            page.reload()
            page.wait_until("Module.ready === true", what="the records after the second save")
            check("the record saved after the damage", page.evaluate("Module._probeLoaded()"), 9)
            check("the folder", sorted(page.evaluate("FS.readdir('/records')")),
                  [".", "..", "savedata.json", "savedata.json.unreadable-1"])
            check("what was set aside", page.evaluate("FS.readFile('/records/savedata.json.unreadable-1', "
                                                      "{encoding: 'utf8'})"), '{"value": 8, "chec')
        saves_into_a_full_storage(url)
    print("Records in the browser survive a kill at the report, set a damaged one aside, and tell a full storage.")


if __name__ == "__main__":
    main(sys.argv[1])
