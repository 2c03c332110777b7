#!/usr/bin/env python3
"""The page on a host that does not say that it keeps to itself, in headless Chromium and Firefox.

isolation_in_browser.py WEB_FOLDER [--browser chromium|firefox]

The game with threads shares its memory with them, which a browser allows only a page that keeps to itself.
Served with the headers that say so, the page starts that game and registers no service worker. Served without
them, as a plain host serves it, the page has its own service worker add them and reloads once: the game with
threads reaches the title and its sound starts at the first touch. Then, in Chromium, with the page's requests
kept from that worker, and at a plain http address of another machine's, as a phone opens this machine's on the
local network, where there is no worker to be had: the page reloads no more than once and plays the game
without threads, which reaches the title and starts its sound at the first touch.
"""

import argparse
import json
import pathlib
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "browser"))
sys.path.insert(0, str(HERE.parents[1] / "scripts"))

import devtools  # noqa: E402
import figures  # noqa: E402
import firefox  # noqa: E402
import frames  # noqa: E402
import play_in_browser as play  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402

THREADED = "!!document.querySelector('script[src=\"zelvane.js\"]')"
REGISTERED = "navigator.serviceWorker.getRegistrations().then((found) => found.length)"
# A page that the browser let share memory, whichever way it came to keep to itself.
SHARING = "self.crossOriginIsolated === true && typeof SharedArrayBuffer === 'function'"
LOADED_AS = "performance.getEntriesByType('navigation')[0].type"
# How much of the game's sound the browser has played: quanta of the game with threads, buffers of the one without.
SOUND_PLAYED = f"{figures.SPEAKER}.quanta ? {figures.SPEAKER}.quanta.length : window.zelvaneSound.length"


class Failed(Exception):
    pass


def wait_through_reloads(page, expression, timeout, what):
    """Waits for the expression to hold, through documents that the page replaces on its own meanwhile."""
    due = time.monotonic() + timeout
    while time.monotonic() < due:
        try:
            if page.evaluate(expression):
                return
        except (devtools.DevToolsError, firefox.BidiError):
            pass  # asked while the page was reloading
        time.sleep(0.2)
    raise Failed(f"{what} did not come in {timeout} s")


def open_page(browser, url, kept_from_worker=False):
    page = browser.open_page(play.PHONE["width"], play.PHONE["height"], touch=True, scale=play.PHONE["scale"])
    page.add_script((HERE.parents[1] / "tools" / "browser" / "timing.js").read_text())
    if kept_from_worker:
        page.call("Network.enable")
        page.call("Network.setBypassServiceWorker", bypass=True)
    page.go(url)
    return page


def with_the_hosts_headers(browser, folder):
    print("- served with the headers: the game starts, and no service worker is registered")
    with ServedInBackground(folder) as server:
        page = open_page(browser, server.url)
        wait_through_reloads(page, THREADED, 60, "the game with threads")
        if not page.evaluate(SHARING) or page.evaluate(REGISTERED) or page.evaluate(LOADED_AS) != "navigate":
            raise Failed(f"sharing {page.evaluate(SHARING)}, {page.evaluate(REGISTERED)} service workers, "
                         f"loaded as {page.evaluate(LOADED_AS)}")
        page.close()


def from_a_plain_host(browser, folder, references):
    print("- served as a plain host serves it: the page keeps to itself, and the game plays")
    with ServedInBackground(folder, keeps_to_itself=False) as server:
        page = open_page(browser, server.url)
        wait_through_reloads(page, THREADED, 60, "the game with threads after the page's reload")
        shown = {"sharing": page.evaluate(SHARING), "through the worker": page.evaluate(
            "!!navigator.serviceWorker.controller"), "loaded as": page.evaluate(LOADED_AS)}
        print(f"  {shown}")
        if shown != {"sharing": True, "through the worker": True, "loaded as": "reload"}:
            raise Failed(f"the page did not come to keep to itself: {shown}")
        check_title_and_sound(page, references, browser.plays_sound)
        check_answers_as_the_host_gave_them(page, folder)
        page.close()


def check_title_and_sound(page, references, plays_sound):
    """The game reaches the title, and its sound, held back until then, plays from the first touch."""
    screen = play.Screen(page)
    sound = figures.SOUND_STATE
    page.wait_until(sound, timeout=120, what="the game's sound")
    held_back = page.evaluate(sound)
    play.wait_for_title(screen, references)
    heard = "running" if plays_sound else "suspended"
    if held_back != "suspended" or page.evaluate(sound) != heard:
        raise Failed(f"the sound was {held_back} before the first touch and {page.evaluate(sound)} after it")
    if plays_sound:
        screen.timeline.run(frames.of_seconds(1))
        if not page.evaluate(SOUND_PLAYED):
            raise Failed("the sound was let go at the first touch, and the browser played none of it")
    print(f"  the title, and the sound {page.evaluate(sound)} after the first touch")


def check_answers_as_the_host_gave_them(page, folder):
    """Through the worker, each answer keeps the host's status and caching, so that what is named by its contents
    is kept and what fails is tried again, as without it."""
    picture = next((folder / "data" / "art" / "images").glob("*.webp")).relative_to(folder).as_posix()
    for path, status, caching in [(picture, 200, "public, max-age=31536000, immutable"),
                                  ("data/art/manifest.txt", 200, "no-cache"), ("data/missing.webp", 404, "no-cache")]:
        answer = page.evaluate(f"fetch('{path}').then((answer) => [answer.status, answer.headers.get('cache-control'),"
                               " answer.headers.get('cross-origin-embedder-policy')])")
        if answer != [status, caching, "require-corp"]:
            raise Failed(f"{path} came through the worker as {answer}, not as {[status, caching, 'require-corp']}")


# Where the page cannot keep to itself: its requests kept from the worker that it registered, which it reloads
# for once and no more; and a plain http address of another machine's, where the browser gives no worker at all.
CANNOT = [("requests kept from the worker", False, "reload"),
          ("an http address of another machine's", True, "navigate")]


def where_the_page_cannot_keep_to_itself(folder, references):
    with ServedInBackground(folder, keeps_to_itself=False) as server:
        flags, elsewhere = play.as_another_machine(server)
        for what, from_elsewhere, loaded_once_as in CANNOT:
            print(f"- {what}: the game without threads plays")
            with devtools.Browser(flags=flags) as browser:
                page = open_page(browser, elsewhere if from_elsewhere else server.url, not from_elsewhere)
                wait_through_reloads(page, figures.ONE_THREAD, 60, "the game without threads")
                check_title_and_sound(page, references, browser.plays_sound)
                loaded_as, threaded = page.evaluate(LOADED_AS), page.evaluate(THREADED)
                print(f"  loaded as {loaded_as}, the game with threads {'started' if threaded else 'not started'}")
                if loaded_as != loaded_once_as or threaded:
                    raise Failed(f"loaded as {loaded_as}, the game with threads started {threaded}")


BROWSERS = {"chromium": devtools.Browser,
            "firefox": lambda: firefox.Browser(screen=(play.PHONE["width"], play.PHONE["height"]))}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--browser", choices=sorted(BROWSERS), default="chromium")
    arguments = parser.parse_args()
    references = json.loads(play.REFERENCES.read_text())
    try:
        # A fresh browser for each, so that no worker of the one before answers for the next.
        with BROWSERS[arguments.browser]() as browser:
            with_the_hosts_headers(browser, arguments.folder)
        with BROWSERS[arguments.browser]() as browser:
            from_a_plain_host(browser, arguments.folder, references)
        if arguments.browser == "chromium":
            where_the_page_cannot_keep_to_itself(arguments.folder, references)
    except (Failed, frames.Stuck, devtools.DevToolsError, firefox.BidiError) as failure:
        sys.exit(f"the page without the host's headers in {arguments.browser}: {failure}")
    print(f"The page kept to itself in {arguments.browser} where the host did not say so.")


if __name__ == "__main__":
    main()
