#!/usr/bin/env python3
"""What the page does on the screens of phones and tablets, in headless Chromium and Firefox, with and without WebGL.

page_in_browser.py WEB_FOLDER [--pictures DIR] [--figures]

On a phone held sideways (844 x 390 points at 3 pixels to a point) and a tablet (1180 x 820 at 2), in each
browser: the canvas holds no more pixels than the art has and keeps the screen's shape, the title fills it as
the desktop draws it, and a touch on New game lands there. Held upright, the page asks for the screen to be
turned while the game stands still, and the game comes back as it was when the screen is turned again. Then,
in Chromium, a page that never has a moment free fetches nothing ahead of what the game asks for, and fetches
the land once it has some; and a server that fails to give files: first those that the title starts from, then
those it shows; each time the page says so in words without a file's name, on a balloon, and a touch brings
the game on.

With --figures it also prints, for the phone and the tablet in Chromium with its processor slowed four times,
the refreshes and drawn frames a second at the title and while the hero walks, with the longest time between
two pictures and the canvas's size at the end of each, which a slow page steps down; and the same for the
phone in Firefox with WebGL at full speed, since Firefox cannot slow its processor.
"""

import argparse
import pathlib
import sys
import threading
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "browser"))
sys.path.insert(0, str(HERE.parents[1] / "scripts"))

import devtools  # noqa: E402
from figures import longest_between_pictures  # noqa: E402
import firefox  # noqa: E402
import play_in_browser as play  # noqa: E402
from read_only_folder import FolderServer, QuietReadOnlyFolder  # noqa: E402

SHAPES = {"phone": (844, 390, 3), "tablet": (1180, 820, 2)}
UPRIGHT = (390, 844, 3)
ART = (1920, 1280)  # the play area at the art's two pixels to a point
SHARES = (1, 0.75, 0.5)  # of those pixels across, that a slow page steps down to
# Each opened for one shape: Firefox's screen, which the full screen fills, is set as it starts.
BROWSERS = {"chromium": lambda shape: devtools.Browser(),
            "firefox": lambda shape: firefox.Browser(screen=shape[:2]),
            "firefox-webgl": lambda shape: firefox.Browser(screen=shape[:2], webgl=True)}
NEW_GAME = [("tap", 208, 306), ("settle", 30)]
# In the house, across the floor and back, where nothing stops him: the dorg's food would bring a page that
# covers the house, and the figures would time that.
WALK = [(700, 300), (250, 420)]
# The page's own words may name no file, as the server knows them.
FILE_NAMES = ("data/", ".pack", ".webp", ".mp3", ".txt", "manifest")


class Failed(Exception):
    pass


class LosingFolder(QuietReadOnlyFolder):
    """The served folder, but for the files that `losing` picks, which fail as on a network that has dropped."""

    losing = staticmethod(lambda path: False)

    def send_head(self):
        if LosingFolder.losing(self.path):
            self.send_error(503)
            return None
        return super().send_head()


class Served:
    def __init__(self, folder):
        self.server = FolderServer(folder, "127.0.0.1", 0, LosingFolder)
        self.url = f"http://127.0.0.1:{self.server.port}/"

    def __enter__(self):
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return self

    def __exit__(self, *_):
        LosingFolder.losing = staticmethod(lambda path: False)
        self.server.shutdown()
        self.server.server_close()


pictures = None


def keep(page, name):
    if pictures:
        (pictures / f"{name}.png").write_bytes(page.screenshot())


def canvas(page):
    # The probe's context is let go at once: past some sixteen, the browser takes the game's own away.
    return page.evaluate("(() => { const c = document.querySelector('canvas'), box = c.getBoundingClientRect();"
                         " const probe = document.createElement('canvas').getContext('webgl');"
                         " const lose = probe && probe.getExtension('WEBGL_lose_context'); if (lose) lose.loseContext();"
                         " return {width: c.width, height: c.height, boxWidth: box.width, boxHeight: box.height,"
                         " screen: devicePixelRatio, webgl: !!probe, share: Module.pixelShare || 1}; })()")


def check_canvas(browser, page, name):
    """No larger than the art, the screen's shape, and no smaller than the screen or the art, whichever is less."""
    shown = canvas(page)
    to_a_point = shown["width"] / shown["boxWidth"] * min(shown["boxWidth"] / 960, shown["boxHeight"] / 640)
    print(f"  the canvas holds {shown['width']} x {shown['height']} pixels for {shown['boxWidth']:.0f} x "
          f"{shown['boxHeight']:.0f} points at {shown['screen']} pixels to a point: {to_a_point:.2f} to the "
          f"play area's point, {'with' if shown['webgl'] else 'without'} WebGL, at a share of {shown['share']}")
    # Firefox falls back quietly to drawing without WebGL, which would leave the other path untried.
    if isinstance(browser, firefox.Browser) and shown["webgl"] != browser.webgl:
        raise Failed(f"Firefox was to draw {'with' if browser.webgl else 'without'} WebGL")
    if shown["width"] > ART[0] or shown["height"] > ART[1]:
        raise Failed(f"the {name}'s canvas is larger than the art")
    if abs(shown["width"] / shown["height"] - shown["boxWidth"] / shown["boxHeight"]) > 0.01:
        raise Failed(f"the {name}'s canvas is not the shape of the screen")
    # Without WebGL the game draws a pixel to a point, and the canvas must have no more. A page too slow for the
    # game's frames, as on a busy machine, draws a share of the pixels.
    share = shown["share"] if shown["webgl"] else 1
    if share not in SHARES:
        raise Failed(f"the {name}'s canvas is at a share of {share}")
    screen = shown["screen"] * share if shown["webgl"] else 1
    as_the_screen = abs(shown["width"] - shown["boxWidth"] * screen) <= 2
    as_the_art = shown["webgl"] and (shown["width"] >= ART[0] * share - 2 or shown["height"] >= ART[1] * share - 2)
    if not (as_the_screen or as_the_art):
        raise Failed(f"the {name}'s canvas has neither the screen's pixels nor the art's")


def open_at(browser, url, shape, scripts=()):
    width, height, scale = shape
    page = browser.open_page(width, height, touch=True, scale=scale)
    for script in [(HERE.parents[1] / "tools" / "browser" / "timing.js").read_text(), *scripts]:
        page.add_script(script)
    page.go(url)
    page.wait_until("!!document.querySelector('canvas')", what="the game's canvas")
    return page


def drew_since(page, since):
    return page.evaluate(f"window.zelvaneFrames.filter(([start, , drew]) => start >= {since} && drew).length")


def check_shape(browser, browser_named, url, name, references):
    print(f"- {browser_named}, {name}")
    page = open_at(browser, url, SHAPES[name])
    if name == "phone":
        check_upright(page, browser_named)
    screen = play.Screen(page)
    play.wait_for_title(screen, references)
    keep(page, f"{browser_named} {name} title")
    check_canvas(browser, page, name)
    print("- New game")
    screen.touch(NEW_GAME)
    play.keep_picture(page, f"{browser_named} {name} house")
    keep(page, f"{browser_named} {name} house")
    # The house, and not the title still: the touch landed on the button.
    if play.difference(screen.thumbnail(), references["title"]) < play.ANOTHER_SCENE:
        raise Failed(f"a touch on New game did not land on it on the {name}")
    page.close()


def check_upright(page, browser_named):
    """Before the first touch, which would take the page to the full screen."""
    print("- held upright, the page asks for the screen to be turned, and the game stands still")
    page.wait_until("window.zelvaneFrames.some(([, , drew]) => drew)", what="the game's first picture")
    page.resize(*UPRIGHT)
    page.wait_until("getComputedStyle(document.getElementById('turn')).display != 'none'", timeout=10,
                    what="the page asking to turn the screen")
    time.sleep(0.5)
    since = page.evaluate("performance.now()")
    time.sleep(1.5)
    keep(page, f"{browser_named} upright")
    words = page.evaluate("document.querySelector('#turn p').textContent")
    if "side" not in words:
        raise Failed(f"held upright, the page says {words!r}")
    if drew_since(page, since):
        raise Failed("held upright, the game went on behind the page's words")
    page.resize(*SHAPES["phone"])
    page.wait_until("getComputedStyle(document.getElementById('turn')).display == 'none'", timeout=10,
                    what="the game again")
    since = page.evaluate("performance.now()")
    try:
        page.wait_until(f"window.zelvaneFrames.some(([start, , drew]) => start >= {since} && drew)", timeout=10)
    except (devtools.DevToolsError, firefox.BidiError):
        raise Failed("turned back, the game did not go on")


def notice(page):
    return page.evaluate("(() => { const n = document.getElementById('notice'), p = n.querySelector('p');"
                         " return {shown: !n.hidden, words: p.textContent, touch: n.classList.contains('touch'),"
                         " backing: getComputedStyle(p).backgroundColor}; })()")


def check_lost(browser, url, references, what, losing):
    print(f"- {what} do not come")
    LosingFolder.losing = staticmethod(losing)
    page = open_at(browser, url, SHAPES["phone"])
    # Each file is tried five times, some seven seconds in all.
    page.wait_until("document.getElementById('notice').classList.contains('touch')", timeout=60,
                    what="the page saying that the files did not come")
    said = notice(page)
    keep(page, f"lost {what}")
    print(f"  the page says {said['words']!r}")
    if any(name in said["words"] for name in FILE_NAMES) or said["backing"] in ("rgba(0, 0, 0, 0)", "transparent"):
        raise Failed(f"the page names a file, or says it on no balloon: {said}")
    LosingFolder.losing = staticmethod(lambda path: False)
    page.tap(422, 195)
    play.wait_for_title(play.Screen(page), references)
    if notice(page)["shown"]:
        raise Failed("the page still says that the files did not come")
    page.close()


# The browser's word that the page has a moment free, held back until the test gives it: as on a phone too slow
# ever to have one.
HOLD_FREE_MOMENTS = """(() => {
  const held = (window.zelvaneHeldFreeMoments = []);
  window.requestIdleCallback = (callback) => held.push(callback);
})()"""
GIVE_FREE_MOMENTS = """new Promise((done) => {
  const until = performance.now() + %d;
  const give = () => {
    for (const callback of window.zelvaneHeldFreeMoments.splice(0)) callback({didTimeout: false, timeRemaining: () => 10});
    if (performance.now() < until) setTimeout(give, 20);
    else done();
  };
  give();
})"""


# One of the held free moments given, and how many files are then on their way.
ONE_FREE_MOMENT = """(() => {
  const moment = {didTimeout: false, timeRemaining: () => 10};
  window.zelvaneHeldFreeMoments.splice(0).forEach((callback) => callback(moment));
  return Module.fetcher.underWay.size;
})()"""
# The largest file of another land asked for as the next scene's: the land in play before and after, and whether
# the other land is to be fetched after it.
NEXT_SCENES_FILE = """(() => {
  const fetcher = Module.fetcher, inPlay = fetcher.groupInPlay;
  const lands = (entry) => entry.groups.filter((group) => !Fetcher.everywhere.includes(group) && group !== "start");
  const [file, entry] = [...fetcher.entries].filter(([name, entry]) => lands(entry).length > 0 &&
    !lands(entry).includes(inPlay) && !fetcher.present.has(name)).reduce((a, b) => (b[1].size > a[1].size ? b : a));
  fetcher.want(file, true);
  const rest = [...fetcher.entries].find(([name, other]) => name !== file && other.groups.includes(lands(entry)[0]));
  return [inPlay, fetcher.groupInPlay, fetcher.background.includes(rest[0])];
})()"""


def check_fetching_ahead(browser, url, references):
    """With no moment free, the page fetches what the game asks for and nothing ahead; given free moments, it
    fetches the rest of the land."""
    print("- what the page fetches ahead waits for a moment that it has free")
    page = open_at(browser, url, SHAPES["phone"], [HOLD_FREE_MOMENTS])
    play.wait_for_title(play.Screen(page), references)
    fetched = "Module.fetcher.fetchedBytes"
    before = page.evaluate(fetched)
    time.sleep(2)
    held = page.evaluate(fetched)
    ahead = page.evaluate("Module.fetcher.background.length")
    print(f"  {(held - before) / 1e6:.1f} MB fetched in 2 s with no moment free, {ahead} files to fetch ahead")
    if held != before or ahead == 0:
        raise Failed("the page fetched ahead with no moment free, or had nothing to fetch ahead")
    page.wait_until("Module.fetcher.underWay.size === 0", what="the files that the game asked for")
    begun = page.evaluate(ONE_FREE_MOMENT)
    print(f"  one free moment began {begun} files")
    if not 1 < begun < page.evaluate("Fetcher.atOnce"):
        raise Failed("a free moment did not begin several files, with a place kept for what the game asks for")
    in_play, then_in_play, beside = page.evaluate(NEXT_SCENES_FILE)
    print(f"  a file of the next scene's, in another land: {in_play} in play before it, {then_in_play} after")
    if then_in_play != in_play or not beside:
        raise Failed("a file of the next scene's took the land in play, or its land was not to be fetched after it")
    page.evaluate(GIVE_FREE_MOMENTS % 2000)
    given = page.evaluate(fetched)
    print(f"  {(given - held) / 1e6:.1f} MB in 2 s with free moments")
    if given == held:
        raise Failed("given free moments, the page fetched nothing ahead")
    page.close()


def in_the_first_group(path):
    return path.startswith("/data/") and ("manifest" in path or path.endswith("start.pack"))


def per_second(page, since):
    """Refreshes and drawn pictures a second from `since` ms on, and the longest time between two pictures."""
    seconds = (page.evaluate("performance.now()") - since) / 1000
    frames = page.evaluate(f"window.zelvaneFrames.filter(([start]) => start >= {since})")
    return (len(frames) / seconds, sum(1 for _, _, drew in frames if drew) / seconds,
            longest_between_pictures(page, since))


def print_figures(browser, page, references, named, speed):
    """Refreshes and drawn frames a second: at the title, and while the hero walks in the house, with the canvas's
    size at the end of each, which a slow page steps down."""
    screen = play.Screen(page)
    play.wait_for_title(screen, references)
    since = page.evaluate("performance.now()")
    time.sleep(5)
    title = per_second(page, since)
    at_title = canvas(page)
    # However many pixels it has stepped down to, the canvas draws the title as the desktop does.
    check_canvas(browser, page, named)
    play.check_look(screen, "title", references)
    screen.touch(NEW_GAME + play.OPENING[1][1] + play.OPENING[2][1])
    since = None
    for towards in WALK:
        page.touch("touchStart", *screen.to_page(*towards))
        if since is None:
            time.sleep(0.5)
            since = page.evaluate("performance.now()")
        time.sleep(1.5)
        page.touch("touchEnd", *screen.to_page(*towards))
    walking = per_second(page, since)
    walked = canvas(page)
    # The hero and the menus are in every land: opening one of them must not make the page fetch ahead for none.
    in_play = page.evaluate("Module.fetcher.groupInPlay")
    if page.evaluate(f"Fetcher.everywhere.includes({in_play!r})"):
        raise Failed(f"after walking in the house the page takes {in_play!r} for the land in play")
    print(f"{named}: {speed}, the title {title[0]:.0f} refreshes and {title[1]:.0f} drawn frames a second "
          f"(at most {title[2]:.0f} ms between pictures, the canvas then {at_title['width']} x {at_title['height']}), "
          f"walking {walking[0]:.0f} and {walking[1]:.0f} ({walking[2]:.0f} ms, {walked['width']} x {walked['height']})")
    widths = page.evaluate("window.zelvaneCanvasWidths")
    if widths:
        print("  the canvas's width: " + ", ".join(f"{width} at {when / 1000:.1f} s" for when, width in widths))
    page.close()


def figures(url, references):
    """In Chromium with the processor slowed four times, the phone and the tablet; in Firefox with WebGL, which
    cannot slow its processor, the phone at full speed."""
    with devtools.Browser() as browser:
        for name, shape in SHAPES.items():
            page = open_at(browser, url, shape)
            page.call("Emulation.setCPUThrottlingRate", rate=4)
            print_figures(browser, page, references, name, "at four times slowdown")
    with firefox.Browser(screen=SHAPES["phone"][:2], webgl=True) as browser:
        print_figures(browser, open_at(browser, url, SHAPES["phone"]), references, "phone in Firefox with WebGL",
                      "at full speed")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--pictures", type=pathlib.Path, help="a folder to keep a picture of each screen in")
    parser.add_argument("--figures", action="store_true", help="print the figures at four times slowdown")
    arguments = parser.parse_args()
    global pictures
    pictures = play.pictures = arguments.pictures
    if pictures:
        pictures.mkdir(parents=True, exist_ok=True)
    references = play.json.loads(play.REFERENCES.read_text())
    with Served(arguments.folder) as served:
        try:
            for browser_named, opened in BROWSERS.items():
                for name, shape in SHAPES.items():
                    with opened(shape) as browser:
                        check_shape(browser, browser_named, served.url, name, references)
            with devtools.Browser() as browser:
                check_fetching_ahead(browser, served.url, references)
            # Each in a browser of its own, whose cache holds none of the files that the other let come.
            for what, losing in [("the title's first files", in_the_first_group),
                                 ("the title's pictures",
                                  lambda path: path.startswith("/data/") and not in_the_first_group(path))]:
                with devtools.Browser() as browser:
                    check_lost(browser, served.url, references, what, losing)
            if arguments.figures:
                figures(served.url, references)
        except (Failed, play.Failed, play.frames.Stuck, devtools.DevToolsError, firefox.BidiError) as failure:
            sys.exit(f"the page: {failure}")
    print("The page fits every screen, asks for it to be turned when upright, and says when files do not come.")


if __name__ == "__main__":
    main()
