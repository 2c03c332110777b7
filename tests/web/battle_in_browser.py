#!/usr/bin/env python3
"""Plays the first rhythm battle in headless Chromium on a phone-sized page with its processor slowed, and checks
that its sound never breaks and keeps to its frames.

battle_in_browser.py WEB_BUILD [--slowdown 4], where WEB_BUILD was configured with -DZELVANE_WEB_TOUR=ON.

A battle's beat clock reads the play position of its loop at each frame, where the browser's output has got to
in it, and its gems and shots go by it. The sound is mixed at the output's pace, ahead of the frames or behind
them by as much as they come late or early; the test prints how soon each frame is heard and how far that lead
wanders, beside the quanta of sound that came late or silent, and how far the loop's place that the beat clock
read at each frame was from the place heard then; it fails where the sound broke (figures.sound_broke), a
frame's sound came late as a rule, or the beat drawn strayed from the beat heard. Part way through, every worker
of the page is held still for a while, as a busy phone may hold back any thread but the one that plays the sound:
the sound must not break for it.
"""

import argparse
import pathlib
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "browser"))
sys.path.insert(0, str(HERE.parents[1] / "scripts"))

import figures  # noqa: E402
from devtools import Browser, DevToolsError  # noqa: E402
from play_in_browser import CLOSE_BALLOON, PHONE, Screen  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402
from tour_in_browser import Failed, handing_over_the_tour  # noqa: E402

BATTLE = 82  # the first song's rhythm stage
# Its balloons are closed one by one, and then the battle runs, unplayed, for this long.
BALLOONS, PLAYED = 4, 20
# A frame's sound is heard some 55 ms after it begins, 30 of them the browser's own output's; over this, it waits
# for something that it should not, as a quarter of a second when the page fed the sound itself.
LONGEST_USUAL_LAG = 100
# The beat clock reads the place that the output has taken, which reaches the ear some 30 ms later; by more than
# two frames, the beat drawn is away from the beat heard.
FARTHEST_BEAT_MS = 2000 / 24
# After so long of the battle, every worker of the page is held still for so long.
HOLD_AFTER, HOLD_FOR = 5, 1
# The loop's places, read between frames as the battle runs.
LOOP = ("[Module._tourLoop(0), Module._tourLoop(1), Module._tourLoop(2), Module._tourFrame(), "
        "Module.speaker.lastBegan]")


def wait_for_game(page, answer_waiting, timeout=120):
    due = time.monotonic() + timeout
    while not page.evaluate("typeof Module !== 'undefined' && !!Module.speaker && !!Module._tourEnter"):
        answer_waiting()
        if time.monotonic() > due:
            raise Failed(f"the tour's game did not start in {timeout} s")
        time.sleep(0.1)


def read_loop(page, seconds):
    """The loop's places, read some ten times a second for so long: [the beat clock's, the frames', the loop's
    length, the frame, when it began]."""
    readings, due = [], time.monotonic() + seconds
    while time.monotonic() < due:
        reading = page.evaluate(LOOP)
        if reading[0] is not None:
            readings.append(reading)
        time.sleep(0.1)
    return readings


def page_workers(browser, page, timeout=5):
    """The DevTools sessions of the page's workers, once any is attached."""
    page.call("Target.setAutoAttach", autoAttach=True, waitForDebuggerOnStart=False, flatten=True)
    due = time.monotonic() + timeout
    while True:
        browser.send("Browser.getVersion")  # lets the attachments that are due arrive
        workers = [event["params"]["sessionId"] for event in browser.events
                   if event["method"] == "Target.attachedToTarget" and event.get("sessionId") == page.session
                   and event["params"]["targetInfo"]["type"] == "worker"]
        if workers or time.monotonic() > due:
            return workers
        time.sleep(0.1)


def hold_still(browser, workers, seconds):
    """Each worker paused as soon as it next runs, for so long. One that waits all the while never runs."""
    for worker in workers:
        browser.send("Debugger.enable", worker)
        browser.send("Debugger.pause", worker)
    time.sleep(seconds)
    held = 0
    for worker in workers:
        try:
            browser.send("Debugger.resume", worker)
            held += 1
        except DevToolsError:
            pass  # it never ran, so was never paused
        browser.send("Debugger.disable", worker)
    return held


def beat_strays(page, readings):
    """How far ahead of the place heard at each frame's start the beat clock read the loop, in ms, sorted. The
    loop never stops, so the place heard is the time since its first samples reached the output."""
    # The frame that started it, from the frames' place in it; the earliest, as the frames' place falls back to
    # the start at each pass.
    first = min(frame + 1 - round(framed * 24 / 1000) for _, framed, _, frame, _ in readings)
    heard = page.evaluate(f"{figures.SPEAKER}.heard.filter(([, , frame]) => frame === {first})"
                          ".map(([, heard]) => heard)")
    if not heard:
        raise Failed(f"the loop's first frame, {first}, was never heard")
    strays = []
    for read, _, length, _, began in readings:
        stray = (read - (began - heard[0])) % length
        strays.append(stray - length if stray > length / 2 else stray)
    return sorted(strays)


def battle(url, build, slowdown):
    with Browser() as browser:
        page = browser.open_page(PHONE["width"], PHONE["height"], touch=True, scale=PHONE["scale"])
        page.call("Emulation.setCPUThrottlingRate", rate=slowdown)
        answer_waiting = handing_over_the_tour(browser, page, build)
        page.call("Page.navigate", url=url)
        wait_for_game(page, answer_waiting)
        screen = Screen(page)
        # The touch that lets the sound go, on the opening, which it ends.
        page.tap(*screen.to_page(480, 80))
        if not page.evaluate(f"Module._tourEnter({BATTLE})"):
            raise Failed("the tour could not enter the battle")
        for _ in range(BALLOONS):
            time.sleep(3)
            page.tap(*screen.to_page(*CLOSE_BALLOON))
        since = figures.now(page)
        workers = page_workers(browser, page)
        if not workers:
            raise Failed("the page has no worker to hold still")
        readings = read_loop(page, HOLD_AFTER)
        held = hold_still(browser, workers, HOLD_FOR)
        readings += read_loop(page, PLAYED - HOLD_AFTER - HOLD_FOR)
        lags, gaps = figures.sound_lags(page, since), figures.sound_gaps(page, since)
        leads = figures.sound_leads(page, since)
        if not lags or not leads:
            raise Failed("no sound was heard in the battle")
        strays = beat_strays(page, readings)
        worst_stray = max(strays, key=abs)
        print(f"The battle in the browser, at {slowdown:g} times slower: {figures.lag_figure(lags)}; "
              f"{figures.gaps_figure(gaps)}; the sound ran from {min(leads):.0f} to {max(leads):.0f} ms ahead of "
              f"its frames, {len(lags) / PLAYED:.1f} frames a second heard; the beat clock read the loop {strays[len(strays) // 2]:.0f} ms "
              f"ahead of what was heard, {worst_stray:.0f} at worst, of {len(strays)} readings; {held} of the page's "
              f"{len(workers)} workers held still for {HOLD_FOR} s.")
        if figures.sound_broke(gaps):
            raise Failed("the sound broke in the battle")
        if lags[len(lags) // 2] > LONGEST_USUAL_LAG:
            raise Failed(f"a frame's sound came later than {LONGEST_USUAL_LAG} ms after it, as a rule")
        if abs(worst_stray) > FARTHEST_BEAT_MS:
            raise Failed(f"the beat drawn was {worst_stray:.0f} ms from the beat heard")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--slowdown", type=float, default=4, help="how many times slower the page runs")
    arguments = parser.parse_args()
    if not (arguments.build / "zelvane-tour.js").exists():
        sys.exit(f"{arguments.build} has no zelvane-tour.js: configure it with -DZELVANE_WEB_TOUR=ON")
    with ServedInBackground(arguments.build / "site") as server:
        try:
            battle(server.url, arguments.build, arguments.slowdown)
        except (Failed, DevToolsError) as failure:
            sys.exit(f"the battle in the browser: {failure}")


if __name__ == "__main__":
    main()
