#!/usr/bin/env python3
"""Plays the opening of the web build in a headless browser by touches, as on a phone held sideways.

play_in_browser.py WEB_FOLDER [--browser firefox|firefox-webgl|--one-thread] [--bench build/zelvane-bench]
play_in_browser.py - --make-references build/zelvane-drive

It serves the folder on localhost, opens the game in a phone-sized landscape screen that takes touches, plays
from the title to the yard outside the house, saves from the menu, closes the tab a second after the save is
shown and opens the game again, goes on from the saved game and along the first road to the castle. It checks
the looks against small references that the desktop's driver drew, the saved games in the browser's storage,
the sound held back until the first touch, the full screen, and the sound kept going at the first switch of
scene. Then the page's own events: the back button stays in the game, and the page going out of sight closes
it. Last it prints the browser's frame time, scene switch, sound and start-up download, beside the desktop's
figures when given the bench. The page keeps to itself there and plays the game with threads; with --one-thread
Chromium opens it by plain http as another machine's, as a phone on the local network does, where it plays the
game without threads. The browser is Chromium, spoken to over its DevTools, or Firefox, over its
WebDriver BiDi. Its touches keep to the game's frames, not to the clock: a slow browser takes longer over them,
and the hero walks as far.
"""

import argparse
import json
import pathlib
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "browser"))
# The server that players are given, so that the test plays through it.
sys.path.insert(0, str(HERE.parents[1] / "scripts"))

import devtools  # noqa: E402
import figures  # noqa: E402
import firefox  # noqa: E402
import frames  # noqa: E402
from png import Picture  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402
from stored import stored_text  # noqa: E402

PLAY_AREA = (960, 640)
# A phone of about 6 inches held sideways: the play area is letterboxed at the sides.
PHONE = {"width": 844, "height": 390, "scale": 3}
REFERENCES = HERE / "references.json"
THUMB = (24, 16)  # blocks of 40 x 40 points
# How far, in levels of 255, a block's colour may stray from the reference: clouds drift and notes fly.
TOLERANCE = 24
# Where the browser has no WebGL, the game draws on the processor at a pixel to a point with no smoothing, and the
# browser scales that up: its pictures stray further from the desktop's.
TOLERANCE_WITHOUT_WEBGL = 30
# Less than this between two pictures half a second apart, and the picture holds still: only a cloud drifts.
STILL = 3
# More than this from the picture before, and another scene is shown (the scenes differ from each other by 56 or more).
ANOTHER_SCENE = 35

HOME_SCENE = 16
CASTLE_SCENE = 1

CLOSE_BALLOON = (856, 100)
# Each step: what it does, and its touches. A wait and a hold last so many seconds of the game's time, counted
# in its frames, so that a busy machine or a slow browser walks him as far as a quick one; a walk out is a press
# kept until another scene shows (or so many seconds have passed).
# The opening pans over the lands for as long as its loading takes, and a touch ends it.
SKIP_OPENING = [("tap", 480, 80), ("wait", 1.5)]
OPENING = [
    ("New game", [("tap", 208, 306), ("settle", 15)]),
    ("the first pages", [("tap", *CLOSE_BALLOON), ("wait", 1.2), ("tap", *CLOSE_BALLOON), ("wait", 1.2)]),
    ("walk by holding where to go", [("tap", 480, 288), ("wait", 1.2), ("tap", *CLOSE_BALLOON), ("wait", 1)]),
    ("look: house", []),
    ("a few steps, onto the dorg's food", [("hold", 716, 380, 2.5), ("tap", *CLOSE_BALLOON), ("wait", 1)]),
    ("to the dorg", [("hold", 493, 207, 3), ("wait", 0.5), ("tap", *CLOSE_BALLOON), ("wait", 1.2),
                     ("tap", *CLOSE_BALLOON), ("wait", 1.2)]),
    ("to the door", [("hold", 416, 500, 3), ("wait", 1), ("tap", *CLOSE_BALLOON), ("wait", 1.2)]),
]
# The first switch of scene, which the figures time.
YARD = [
    ("out into the yard", [("walk out", 416, 630, 30), ("settle", 15), ("tap", *CLOSE_BALLOON), ("wait", 2),
                           ("tap", *CLOSE_BALLOON), ("wait", 1.2), ("tap", *CLOSE_BALLOON), ("wait", 1.5)]),
    ("look: yard", []),
]
# From the yard along the first road to the castle: a step off the path's edge first, then the road east, which
# he leaves by the courtyard's exit before he could reach its end.
ROAD = [
    ("along the first road to the castle",
     [("hold", 200, 340, 0.8), ("walk out", 959, 320, 30), ("settle", 15)]),
    ("look: castle", []),
]
SAVE = [("hold", 120, 240, 1.8), ("wait", 1), ("tap", 352, 130), ("wait", 0.2)]
CLOSE_MENU = [("tap", 480, 607), ("wait", 1)]
LOAD_FROM_TITLE = [("tap", 476, 306), ("settle", 15)]
AUTOSAVE_FROM_TITLE = [("tap", 476, 394), ("settle", 15)]
RECORDS = ("autosave.json", "savedata.json")


class Failed(Exception):
    pass


# Where to keep a picture of the page at each look and at a failure, when asked.
pictures = None


def keep_picture(page, name):
    if pictures:
        (pictures / f"{name}.png").write_bytes(page.screenshot())


class Screen:
    """The game's canvas in a page: touches and pictures in the play area's points."""

    def __init__(self, page):
        self.page = page
        box = page.evaluate("(() => { const r = document.querySelector('canvas').getBoundingClientRect();"
                            " return [r.left, r.top, r.width, r.height]; })()")
        left, top, width, height = box
        # As the game letterboxes: the largest scale that fits, in the middle.
        self.scale = min(width / PLAY_AREA[0], height / PLAY_AREA[1])
        self.left = left + (width - PLAY_AREA[0] * self.scale) / 2
        self.top = top + (height - PLAY_AREA[1] * self.scale) / 2
        self.webgl = page.evaluate("!!document.createElement('canvas').getContext('webgl')")
        self.tolerance = TOLERANCE if self.webgl else TOLERANCE_WITHOUT_WEBGL
        self.timeline = frames.Timeline(page)

    def to_page(self, x, y):
        return self.left + x * self.scale, self.top + y * self.scale

    def touch(self, steps):
        since = self.thumbnail() if any(step[0] in ("settle", "walk out") for step in steps) else None
        for step in steps:
            kind, *rest = step
            if kind == "wait":
                self.timeline.run(frames.of_seconds(rest[0]))
            elif kind == "settle":
                self.settle(since, rest[0])
            elif kind == "tap":
                self.timeline.tap(*self.to_page(*rest))
            elif kind == "hold":
                x, y, seconds = rest
                self.timeline.hold(*self.to_page(x, y), frames.of_seconds(seconds))
            elif kind == "walk out":
                x, y, seconds = rest
                self.timeline.touch("touchStart", *self.to_page(x, y))
                self.wait_for_another_scene(since, self.timeline.at + frames.of_seconds(seconds))
                self.timeline.touch("touchEnd", *self.to_page(x, y))

    def wait_for_another_scene(self, since, until):
        """Waits until another scene shows than the picture `since`, or the game has come to frame `until`, and
        gives whether it came. In a browser a scene may come late, since its files arrive by fetch, and the last
        picture stays while the game stands still for them."""
        while difference(self.thumbnail(), since) < ANOTHER_SCENE:
            self.timeline.catch_up()
            if self.timeline.at >= until:
                return False
            self.timeline.run(frames.of_seconds(0.25))
        return True

    def settle(self, since, seconds):
        """Waits until another scene has come and its picture holds still over half a second, as it does once
        its balloon is open: both within so many seconds of the game's time."""
        self.timeline.catch_up()
        until = self.timeline.at + frames.of_seconds(seconds)
        came = self.wait_for_another_scene(since, until)
        before = self.thumbnail()
        while came and self.timeline.at < until:
            # Half a second of the game's time from the picture before, however long that picture took.
            self.timeline.catch_up()
            self.timeline.run(frames.of_seconds(0.5))
            now = self.thumbnail()
            if difference(now, before) < STILL:
                self.timeline.catch_up()
                return
            before = now
        keep_picture(self.page, "not settled")
        raise Failed(f"no other scene came and held still in {seconds} s of the game's time")

    def thumbnail(self):
        """The play area as THUMB blocks of average colour."""
        width = PLAY_AREA[0] * self.scale
        # Small, but with a few pixels to each block at any number of pixels to the page's point.
        clip = {"x": self.left, "y": self.top, "width": width, "height": PLAY_AREA[1] * self.scale,
                "scale": THUMB[0] * 4 / width}
        return blocks(Picture(self.page.screenshot(clip)))


def blocks(picture):
    """The picture's THUMB blocks, each the mean of a grid of its pixels."""
    thumb = []
    for by in range(THUMB[1]):
        for bx in range(THUMB[0]):
            xs = range(bx * picture.width // THUMB[0], (bx + 1) * picture.width // THUMB[0])
            ys = range(by * picture.height // THUMB[1], (by + 1) * picture.height // THUMB[1])
            step_x, step_y = max(1, len(xs) // 4), max(1, len(ys) // 4)
            pixels = [picture.pixel(x, y) for y in ys[::step_y] for x in xs[::step_x]]
            thumb.append([round(sum(pixel[c] for pixel in pixels) / len(pixels)) for c in range(3)])
    return thumb


def difference(a, b):
    """The mean of the blocks' largest channel difference."""
    return sum(max(abs(x - y) for x, y in zip(p, q)) for p, q in zip(a, b)) / len(a)


def distinct(thumb):
    return len({tuple(c // 16 for c in block) for block in thumb})


def check_look(screen, name, references):
    keep_picture(screen.page, name)
    thumb = screen.thumbnail()
    if distinct(thumb) < 12:
        raise Failed(f"the {name} is blank or nearly so ({distinct(thumb)} colours)")
    off = difference(thumb, references[name])
    if off > screen.tolerance:
        raise Failed(f"the {name} does not look as it should: {off:.1f} off its reference")
    print(f"  the {name} looks as it should: {off:.1f} of {screen.tolerance} off its reference")
    return thumb


def stored(page, name):
    """The values of a record as the browser's storage holds it."""
    text = stored_text(page, name)
    return json.loads(text)["values"] if text else None


def play_steps(screen, steps, references):
    for what, touches in steps:
        print(f"- {what}")
        if what.startswith("look: "):
            check_look(screen, what[6:], references)
        screen.touch(touches)


def open_game(browser, url):
    page = browser.open_page(PHONE["width"], PHONE["height"], touch=True, scale=PHONE["scale"])
    timing = (HERE.parents[1] / "tools" / "browser" / "timing.js").read_text()
    page.add_script(timing)
    page.go(url)
    page.wait_until("!!document.querySelector('canvas')", what="the game's canvas")
    return page


def wait_for_title(screen, references, timeout=120):
    """Touches the opening away until the title shows its buttons, however long the loading takes."""
    due = time.monotonic() + timeout
    while difference(screen.thumbnail(), references["title"]) > screen.tolerance:
        if time.monotonic() > due:
            raise Failed(f"the title did not show in {timeout} s")
        try:
            screen.touch(SKIP_OPENING)
        except frames.Stuck:
            pass  # the game stands still while the title's pictures are on their way or being decoded
    check_look(screen, "title", references)


# A name of another machine's, which the browser opens by plain http, as a phone opens this machine's on the
# local network: the page there is not a secure context, so it shares no memory and plays the game without
# threads.
ELSEWHERE = "zelvane.test"


def as_another_machine(server):
    """The flags by which Chromium reaches the served folder at another machine's name, and its address there."""
    return ([f"--host-resolver-rules=MAP {ELSEWHERE} {server.server.server_address[0]}"],
            f"http://{ELSEWHERE}:{server.server.port}/")


# Firefox's screen, which the full screen fills, is the phone's.
BROWSERS = {"chromium": devtools.Browser,
            "firefox": lambda: firefox.Browser(screen=(PHONE["width"], PHONE["height"])),
            "firefox-webgl": lambda: firefox.Browser(screen=(PHONE["width"], PHONE["height"]), webgl=True)}


def play(url, references, found, browser_named, chromium_flags=()):
    """Plays the opening and the first road, in the game with threads unless the flags give the page at another
    machine's plain http address."""
    with (devtools.Browser(flags=chromium_flags) if chromium_flags else BROWSERS[browser_named]()) as browser:
        page = open_game(browser, url)
        screen = Screen(page)
        # Firefox falls back quietly to drawing without WebGL, which would leave the other path untried.
        if isinstance(browser, firefox.Browser) and screen.webgl != browser.webgl:
            raise Failed(f"Firefox was to draw {'with' if browser.webgl else 'without'} WebGL")
        started = time.monotonic()
        sound = figures.SOUND_STATE
        page.wait_until(sound, timeout=120, what="the game's sound")
        held_back = page.evaluate(sound)
        wait_for_title(screen, references)
        if page.evaluate(figures.ONE_THREAD) != bool(chromium_flags):
            raise Failed(f"the page ran the game {'without' if page.evaluate(figures.ONE_THREAD) else 'with'} threads")
        # Browsers hold sound back until a gesture, and the game's first touch is one.
        if held_back != "suspended" or page.evaluate(sound) != ("running" if browser.plays_sound else "suspended"):
            raise Failed(f"the sound was {held_back} before the first touch and {page.evaluate(sound)} after it")
        found["start"] = (f"{figures.downloaded_megabytes(page):.1f} MB and "
                          f"{time.monotonic() - started:.1f} s to the title")
        walk_from = figures.now(page)
        play_steps(screen, OPENING, references)
        if not page.evaluate("!!document.fullscreenElement"):
            raise Failed("the first touch did not take the page to the full screen")
        switch_from = figures.now(page)
        play_steps(screen, YARD, references)
        found["switch"] = (f"worst refresh {max(figures.frame_times(page, switch_from)):.0f} ms, longest between "
                           f"pictures {figures.longest_between_pictures(page, switch_from):.0f} ms, house to yard")
        print(f"  the switch from the house to the yard: {found['switch']}")
        if browser.plays_sound:
            check_sound_kept_going(page, switch_from, found)
        found["frame"] = figures.frame_figure(figures.frame_times(page, walk_from),
                                              (figures.now(page) - walk_from) / 1000)

        autosave = stored(page, "autosave.json")
        if not autosave or autosave.get("scene") != HOME_SCENE:
            raise Failed(f"the yard's autosave is not in the browser's storage: {autosave}")
        print("- save from the menu")
        keep_picture(page, "before the save")
        before_save = screen.thumbnail()
        screen.touch(SAVE)
        # The save is told done by the menu's Save button giving way; a second later the tab is closed.
        screen.timeline.run(frames.of_seconds(1))
        page.close()

        page = open_game(browser, url)
        screen = Screen(page)
        saved = stored(page, "savedata.json")
        if not saved or saved.get("scene") != HOME_SCENE:
            raise Failed(f"the saved game did not survive the tab: {saved}")
        print("- the saved game survived the tab; load it from the title")
        wait_for_title(screen, references)
        screen.touch(LOAD_FROM_TITLE)
        # Coming back to the yard, he hears its balloons again.
        for _ in range(3):
            off = difference(screen.thumbnail(), before_save)
            if off <= TOLERANCE:
                break
            screen.touch([("tap", *CLOSE_BALLOON), ("wait", 1.2)])
        keep_picture(page, "loaded")
        print(f"  the loaded game is {off:.1f} of {TOLERANCE} off the yard as it was saved")
        if off > TOLERANCE:
            raise Failed("the loaded game is not where it was saved")
        play_steps(screen, ROAD, references)
        autosave = stored(page, "autosave.json")
        if not autosave or autosave.get("scene") != CASTLE_SCENE:
            raise Failed(f"the courtyard's autosave is not in the browser's storage: {autosave}")

        check_page_events(page, screen, references)


def check_sound_kept_going(page, since, found):
    gaps = figures.sound_gaps(page, since)
    # The game without threads cannot tell when its frames are heard: a buffer or two after them.
    heard = "" if page.evaluate(figures.ONE_THREAD) else f"{figures.lag_figure(figures.sound_lags(page, since))}; "
    found["sound"] = f"{heard}{figures.gaps_figure(gaps)}, house to yard"
    print(f"  the sound from the house to the yard: {found['sound']}")
    if figures.sound_broke(gaps):
        raise Failed(f"the sound ran dry from the house to the yard: {found['sound']}")


def check_page_events(page, screen, references):
    print("- the back button stays in the game")
    where = page.evaluate("location.href")
    page.evaluate("history.back()")
    try:
        frames.run_to(page, frames.frames_run(page) + frames.of_seconds(0.5), patience=10)
    except frames.Stuck:
        raise Failed("the back button stopped the game")
    if page.evaluate("location.href") != where:
        raise Failed("the back button left the game")
    print("- the page out of sight closes the game, and a touch opens it again")
    records = {name: stored_text(page, name) for name in RECORDS}
    page.evaluate("Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                  "document.dispatchEvent(new Event('visibilitychange'))")
    page.wait_until("document.body.classList.contains('closed')", timeout=10, what="the closed page")
    keep_picture(page, "resting")
    page.evaluate("delete document.visibilityState")
    page.tap(*screen.to_page(480, 320))
    page.wait_for_load(timeout=30)
    print("- back, the records are whole, the sound comes with the first touch and the autosave is the courtyard")
    if {name: stored_text(page, name) for name in RECORDS} != records:
        raise Failed("the records changed while the page was out of sight")
    screen = Screen(page)
    wait_for_title(screen, references)
    sound = page.evaluate(figures.SOUND_STATE)
    if sound != ("running" if page.browser.plays_sound else "suspended"):
        raise Failed(f"the sound was {sound} after the first touch on the page opened again")
    screen.touch(AUTOSAVE_FROM_TITLE)
    check_look(screen, "castle", references)


def touched(touches):
    """The driver's commands for those touches."""
    commands = []
    for kind, *rest in touches:
        if kind in ("wait", "settle"):
            # The desktop's scenes come at once; three seconds let a balloon open.
            commands.append(f"frames {frames.of_seconds(rest[0] if kind == 'wait' else 3)}")
        elif kind == "tap":
            commands.append(f"tap {rest[0]} {rest[1]}")
        else:
            commands += [f"press {rest[0]} {rest[1]}", f"frames {frames.of_seconds(rest[2])}", "release"]
    return commands


def make_references(driver):
    """Plays the same touches in the desktop's headless driver and keeps the looks that it draws."""
    import subprocess
    import tempfile

    with tempfile.TemporaryDirectory() as folder:
        commands, shots = ["frames 400", *touched(SKIP_OPENING), f"shot {folder}/title.png"], ["title"]
        for what, touches in OPENING + YARD + ROAD:
            if what.startswith("look: "):
                shots.append(what[6:])
                commands.append(f"shot {folder}/{what[6:]}.png")
            commands += touched(touches)
        subprocess.run([driver, "--data", folder], input="\n".join(commands) + "\n", text=True, check=True,
                       capture_output=True, timeout=600)
        made = {name: blocks(Picture((pathlib.Path(folder) / f"{name}.png").read_bytes())) for name in shots}
    REFERENCES.write_text(json.dumps(made, separators=(",", ":")) + "\n")
    print(f"Wrote {', '.join(shots)} to {REFERENCES}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--browser", choices=sorted(BROWSERS), default="chromium")
    parser.add_argument("--one-thread", action="store_true",
                        help="in Chromium, at another machine's plain http address, where the page shares no memory")
    parser.add_argument("--bench", help="zelvane-bench, for the desktop's figures beside the browser's")
    parser.add_argument("--pictures", type=pathlib.Path, help="a folder to keep a picture of each look in")
    parser.add_argument("--make-references", metavar="DRIVER", help="keep the looks that zelvane-drive draws")
    arguments = parser.parse_args()
    if arguments.make_references:
        return make_references(arguments.make_references)
    global pictures
    pictures = arguments.pictures
    if pictures:
        pictures.mkdir(parents=True, exist_ok=True)
    references = json.loads(REFERENCES.read_text()) if REFERENCES.exists() else {}
    found = {}
    # Served as ./play-web serves it, with the headers, which a page that is not a secure context goes without.
    with ServedInBackground(arguments.folder) as server:
        flags, url = as_another_machine(server) if arguments.one_thread else ([], server.url)
        where = arguments.browser + (" at another machine's plain address" if arguments.one_thread else "")
        try:
            play(url, references, found, arguments.browser, flags)
        except (Failed, frames.Stuck, devtools.DevToolsError, firefox.BidiError) as failure:
            sys.exit(f"the game in {where}: {failure}")
    print(f"The opening played by touch in {where}, and the saved game survived the tab.\n")
    figures.print_beside(found, figures.desktop_figures(arguments.bench) if arguments.bench else {})


if __name__ == "__main__":
    main()
