#!/usr/bin/env python3
"""Enters every scene of the story in headless Chromium, in the order that the story first reaches them, and
holds the page's memory to what a phone can give a tab.

tour_in_browser.py WEB_BUILD, where WEB_BUILD was configured with -DZELVANE_WEB_TOUR=ON and holds site/ and
zelvane-tour.js beside it.

The page is the players' own, served from site/ as players are served; only the game it loads is the tour's,
handed to the page in place of zelvane.js, which can enter any scene. The page's memory is that of the
browser's process for the page, where the game, its files and its sound live, read from the system as the
tour goes; that of the process that draws, where the textures of every page live, is printed beside it.
"""

import argparse
import base64
import pathlib
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "browser"))
sys.path.insert(0, str(HERE.parents[1] / "scripts"))

import figures  # noqa: E402
from devtools import Browser, DevToolsError  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402

# Every scene, by its number, in the order that the playthrough first enters it from the house on: the opening,
# the first road, the home kingdom, then each land in the story's order, and the ending.
ROUTE = [-1, 16, 1, 17, 0, 85, 2, 3, 29, 30, 108, 94, 31, 14, 15, 28, 95, 32, 4, 5, 6, 7, 8, 9, 10, 11, 12, 82, 13,
         109, 20, 19, 21, 22, 98, 23, 25, 26, 27, 35, 24, 45, 46, 47, 48, 96, 33, 34, 36, 37, 38, 43, 42, 41, 99, 39,
         40, 44, 52, 53, 54, 55, 56, 57, 58, 59, 101, 60, 61, 49, 50, 100, 51, 86, 87, 88, 89, 90, 91, 93, 104, 92,
         97, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 102, 105, 72, 73, 77, 74, 103, 75, 76, 78, 84, 79, 83, 80, 81,
         106, 107]
PHONE = {"width": 844, "height": 390, "scale": 3}
# What a phone's browser lets a tab hold before it may close it.
MOST_MEGABYTES = 300
# Each scene is given this long at least, for its first frames, its pictures and its sounds, and at most the
# second, for its files to arrive.
LEAST_STAY, LONGEST_STAY = 1.5, 20
SAMPLE_EVERY = 0.25


class Failed(Exception):
    pass


def megabytes(pid):
    """What a process holds of the machine's memory, its shared pages divided among those that share them."""
    for line in pathlib.Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
        if line.startswith("Pss:"):
            return int(line.split()[1]) / 1024
    raise Failed(f"no memory figure for process {pid}")


class Memory:
    """The page's memory, sampled: the busiest of the browser's processes for pages, which is the one that the
    browser counts for the tab, with the game's heap in it; and beside it the one that draws for all pages."""

    def __init__(self, browser, page):
        self.browser, self.page = browser, page
        self.peak = {"page": 0.0, "heap": 0.0, "drawing": 0.0}
        self.peak_scene = None
        self.sample(None)
        self.start = dict(self.peak)

    def sample(self, scene):
        processes = self.browser.send("SystemInfo.getProcessInfo")["processInfo"]
        page = max(megabytes(each["id"]) for each in processes if each["type"] == "renderer")
        if page > self.peak["page"]:
            self.peak_scene = scene
        now = {"page": page, "heap": self.page.evaluate("Module.HEAP8.length") / (1 << 20),
               "drawing": sum(megabytes(each["id"]) for each in processes if each["type"] == "GPU")}
        self.peak = {name: max(value, now[name]) for name, value in self.peak.items()}


# As the folder's server answers, so that the page keeps the shared memory that the game's sound thread needs.
ISOLATED = [{"name": "Cross-Origin-Opener-Policy", "value": "same-origin"},
            {"name": "Cross-Origin-Embedder-Policy", "value": "require-corp"}]


def handing_over_the_tour(browser, page, build):
    """Answers the page's requests for the game with the tour's build of it, from now on."""
    tour = {"zelvane.js": build / "zelvane-tour.js", "zelvane-tour.wasm": build / "zelvane-tour.wasm",
            "zelvane-tour.worker.js": build / "zelvane-tour.worker.js"}
    page.call("Fetch.enable", patterns=[{"urlPattern": f"*/{name}"} for name in tour])

    def answer_waiting():
        for event in [each for each in browser.events if each["method"] == "Fetch.requestPaused"]:
            browser.events.remove(event)
            name = event["params"]["request"]["url"].rsplit("/", 1)[-1]
            kind = "application/wasm" if name.endswith(".wasm") else "text/javascript"
            page.call("Fetch.fulfillRequest", requestId=event["params"]["requestId"], responseCode=200,
                      responseHeaders=[{"name": "Content-Type", "value": kind}, *ISOLATED],
                      body=base64.b64encode(tour[name].read_bytes()).decode())

    return answer_waiting


def settled(page):
    """Whether the game waits to begin no file that it asked for. One begun comes from localhost in no time,
    beside the least stay; the rest of the land and the land ahead go on coming in the background."""
    return page.evaluate("Module.fetcher.urgent.length === 0")


def tour(url, build):
    with Browser() as browser:
        page = browser.open_page(PHONE["width"], PHONE["height"], touch=True, scale=PHONE["scale"])
        answer_waiting = handing_over_the_tour(browser, page, build)
        page.call("Page.navigate", url=url)
        due = time.monotonic() + 120
        # The game is made before its sound, which the page then has.
        while not page.evaluate("typeof Module !== 'undefined' && !!Module.speaker"):
            answer_waiting()
            if time.monotonic() > due:
                raise Failed("the tour's game did not start in 120 s")
            time.sleep(0.1)
        memory = Memory(browser, page)
        started = time.monotonic()
        for scene in ROUTE:
            if not page.evaluate(f"Module._tourEnter({scene})"):
                raise Failed(f"the tour could not enter scene {scene}")
            came = time.monotonic()
            while time.monotonic() - came < LEAST_STAY or not settled(page):
                memory.sample(scene)
                if time.monotonic() - came > LONGEST_STAY:
                    raise Failed(f"the files of scene {scene} did not come in {LONGEST_STAY} s")
                time.sleep(SAMPLE_EVERY)
            # The page asks for a touch only when the game has stopped or a file did not come.
            said = page.evaluate("(() => { const notice = document.getElementById('notice');"
                                 " return notice.classList.contains('touch') ? notice.textContent : ''; })()")
            if said:
                raise Failed(f"in scene {scene} the game could not go on: {said}")
    return memory, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path)
    arguments = parser.parse_args()
    if not (arguments.build / "zelvane-tour.js").exists():
        sys.exit(f"{arguments.build} has no zelvane-tour.js: configure it with -DZELVANE_WEB_TOUR=ON")
    with ServedInBackground(arguments.build / "site") as server:
        try:
            memory, seconds = tour(server.url, arguments.build)
        except (Failed, DevToolsError) as failure:
            sys.exit(f"the tour in the browser: {failure}")
    peak, start = memory.peak, memory.start
    found = {"memory": (f"peak {peak['page']:.0f} MB, game's heap {peak['heap']:.0f}, at scene {memory.peak_scene} "
                        f"of {len(ROUTE)}; drawing {start['drawing']:.0f} to {peak['drawing']:.0f} MB")}
    print(f"Every scene of the story entered in turn in the browser, in {seconds:.0f} s.\n")
    figures.print_beside(found, {})
    if peak["page"] > MOST_MEGABYTES:
        sys.exit(f"the tour in the browser: the page held {peak['page']:.0f} MB, more than {MOST_MEGABYTES} MB")

if __name__ == "__main__":
    main()
