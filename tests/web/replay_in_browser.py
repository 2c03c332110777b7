#!/usr/bin/env python3
"""Plays a land back in headless Chromium, touch for touch and frame for frame, as the desktop's game played it.

replay_in_browser.py WEB_BUILD RECORDING [--pictures DIR]

RECORDING is what the test Recording.HappidPlaysBackTheSameFromItsTouchesAlone writes when
ZELVANE_HAPPID_RECORDING names a file (tests/playthrough/recording_test.cpp): the records that the land starts
from, the seed of the game's dice, and frame by frame every touch and now and then the scene and the hero's
place. WEB_BUILD is the browser build, configured with -DZELVANE_WEB_TOUR=ON: the game with calls for tests.

It opens the test build's game at `?replay=SEED`, under the frame lock, on a page of the play area's size, the
one that the recording's touches were made for, and with no mouse, as on a phone. It writes the records into the
browser's storage and opens the game anew, as a player coming back would, on them. Then, step by step, it runs
the game to the step's frame and either compares the scene and the hero's place with the desktop's or sends the
touch by Input.dispatchTouchEvent and waits until the game has taken its pointer events. Last it compares the
records in IndexedDB with those the desktop wrote. On a difference it says between which checkpoints the two
runs parted.
"""

import argparse
import json
import os
import pathlib
import shutil
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "browser"))
sys.path.insert(0, str(HERE.parents[1] / "scripts"))

from devtools import Browser, DevToolsError  # noqa: E402
from read_only_folder import ServedInBackground  # noqa: E402
from stored import RECORD_FOLDER, stored_text  # noqa: E402

PAGE = (960, 640)  # the play area, so that the game is not letterboxed and a touch lands as recorded
TOUCHES = {"start": "touchStart", "move": "touchMove", "end": "touchEnd"}
# How long the game may take to reach a frame or to take a touch, however busy the machine.
PATIENCE_MS = 20000
PICTURE_EVERY = 6  # checkpoints
# A phone has no mouse, but headless Chromium keeps one at the page's corner, and some of its versions move it
# onto the page when the page goes to the full screen. SDL takes a mouse coming onto the page for a move: a
# pointer event that no touch made, which the desktop's game never had. Only a mouse's own events are held
# back: one that a touch makes, as a browser does after a tap that the game did not claim, still reaches the
# game, and the replay fails on it.
NO_MOUSE = """
  for (const kind of ['mousedown', 'mousemove', 'mouseup', 'mouseenter', 'mouseleave', 'mouseover', 'mouseout'])
    window.addEventListener(kind, (event) => {
      if (!(event.sourceCapabilities && event.sourceCapabilities.firesTouchEvents)) event.stopImmediatePropagation();
    }, true);"""


class Parted(Exception):
    pass


def linked_or_copied(source, target):
    """A file of the served folder as a second name of the built one where the file system allows, or a copy:
    the players' server gives no file that a symbolic link leads to."""
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def tour_site(build, folder):
    """The served folder with the test build's game in the place of the players'."""
    for entry in (build / "site").iterdir():
        if entry.is_dir():
            shutil.copytree(entry.resolve(), folder / entry.name, copy_function=linked_or_copied)
        elif entry.name != "index.html":
            linked_or_copied(entry.resolve(), folder / entry.name)
    for suffix in ("js", "wasm", "worker.js"):
        linked_or_copied((build / f"zelvane-tour.{suffix}").resolve(), folder / f"zelvane-tour.{suffix}")
    page = (build / "site" / "index.html").read_text()
    if '"zelvane.js"' not in page:
        raise Parted("the page no longer loads zelvane.js by that name")
    (folder / "index.html").write_text(page.replace('"zelvane.js"', '"zelvane-tour.js"'))


def run_to(page, frame, routed, wait):
    """Once the game has taken `routed` pointer events in all, lets it run to `frame`. When told to wait, it
    waits for that frame too and gives where the game stands then: its scene and the hero's place. A touch
    need not wait: the game takes it only once it has come to the frame."""
    answer = page.evaluate(f"""new Promise((done) => {{
        const due = performance.now() + {PATIENCE_MS};
        const check = () => {{
          const at = Module._tourFrame(), taken = Module._tourPointerEvents();
          if (taken >= {routed}) Module._tourRunTo({frame});
          if (taken >= {routed} && (!{json.dumps(wait)} || at >= {frame})) {{
            const hero = [0, 1].map((axis) => Module._tourHero(axis)).map((x) => isNaN(x) ? null : x);
            return done({{frame: at, taken: taken, scene: Module._tourScene(), hero: hero}});
          }}
          if (performance.now() > due) return done({{frame: at, taken: taken, late: true}});
          setTimeout(check, 0);
        }};
        check();
      }})""")
    if answer.get("late"):
        raise Parted(f"the game stood at frame {answer['frame']} with {answer['taken']} pointer events taken, "
                     f"waiting for {routed} events" + (f" and frame {frame}" if wait else ""))
    if answer["taken"] != routed or (wait and answer["frame"] != frame):
        raise Parted(f"the game came to frame {answer['frame']} with {answer['taken']} pointer events taken, "
                     f"where it was to stand at frame {frame} after {routed}")
    return answer


def open_replay(browser, url):
    page = browser.open_page(*PAGE, touch=True, scale=1)
    page.add_script(NO_MOUSE)
    page.go(url)
    # The game's calls are there before its code has been compiled, and throw if called so soon; a loaded
    # machine leaves the page that long.
    page.wait_until("Module.calledRun === true && Module._tourFrame() >= 0", timeout=120,
                    what="the game under the frame lock")
    box = page.evaluate("(() => { const r = document.querySelector('canvas').getBoundingClientRect();"
                        " return [r.left, r.top, r.width, r.height]; })()")
    if box != [0, 0, *PAGE]:
        raise Parted(f"the canvas is at {box}, not over the whole {PAGE[0]} x {PAGE[1]} page")
    return page


def put_records(page, records):
    """Writes the records into the record folder and waits until the browser's storage holds them."""
    error = page.evaluate(f"""new Promise((done) => {{
        for (const [name, text] of Object.entries({json.dumps(records)}))
          FS.writeFile({json.dumps(RECORD_FOLDER)} + '/' + name, text);
        FS.syncfs(false, (error) => done(error ? String(error) : null));
      }})""")
    if error:
        raise Parted(f"the records could not be stored: {error}")


def checkpoint_text(step):
    frame, _, scene, *hero = step
    return f"scene {scene} at frame {frame}" + (f", the hero at ({hero[0]:g}, {hero[1]:g})" if hero else "")


def replay(page, steps, pictures):
    """Plays the steps, and gives the number of checkpoints that held and the largest JavaScript heap seen."""
    routed = page.evaluate("Module._tourPointerEvents()")
    last, held, heap = None, 0, 0
    for step in steps:
        frame, kind, *rest = step
        where = run_to(page, frame, routed, wait=kind == "scene")
        if kind == "scene":
            scene, *hero = rest
            found = [where["scene"], *(where["hero"] if where["hero"][0] is not None else [])]
            if found != [scene, *hero]:
                since = f"after {checkpoint_text(last)}" if last else "from the start"
                raise Parted(f"the runs parted {since}: at {checkpoint_text(step)} on the desktop, the browser had "
                             f"{checkpoint_text([frame, kind, *found])}")
            last, held = step, held + 1
            heap = max(heap, page.evaluate("performance.memory ? performance.memory.usedJSHeapSize : 0"))
            if pictures and (held % PICTURE_EVERY == 1 or step is steps[-1]):
                pictures.joinpath(f"checkpoint-{held:02}-scene-{scene}.png").write_bytes(page.screenshot())
        else:
            x, y = rest[:2] if kind != "end" else (0, 0)
            page.touch(TOUCHES[kind], x, y)
            routed += rest[-1]
    return held, heap


def compare_records(page, native):
    """Waits a while for the last copy into storage, then compares each record's text and values."""
    due = time.monotonic() + 15
    while True:
        found = {name: stored_text(page, name) for name in native}
        if found == native or time.monotonic() > due:
            break
        time.sleep(0.5)
    for name, text in native.items():
        if found[name] == text:
            print(f"  {name}: the same text in the browser's storage as on the desktop")
            continue
        if found[name] is None:
            raise Parted(f"the browser's storage has no {name}")
        mine, theirs = json.loads(found[name])["values"], json.loads(text)["values"]
        differing = sorted(key for key in mine.keys() | theirs.keys() if mine.get(key) != theirs.get(key))
        if differing:
            raise Parted(f"{name} differs from the desktop's in {', '.join(differing)}")
        print(f"  {name}: the same values as on the desktop, in another text")


def play_back(url, recording, pictures):
    with Browser() as browser:
        started = time.monotonic()
        page = open_replay(browser, url)
        put_records(page, recording["records"])
        page.close()
        page = open_replay(browser, url)
        if page.evaluate("Module._tourFrame()") != 0:
            raise Parted("the game ran frames before the replay began")
        print(f"- the records are in the browser's storage, and the game is opened anew on them "
              f"({time.monotonic() - started:.1f} s)")
        played = time.monotonic()
        steps = recording["steps"]
        held, heap = replay(page, steps, pictures)
        seconds = time.monotonic() - played
        frames = steps[-1][0]
        touches = sum(step[1] != "scene" for step in steps)
        print(f"- {touches} touches over {frames} frames ({frames / 24:.0f} s of play) in {seconds:.0f} s; "
              f"all {held} checkpoints held")
        compare_records(page, recording["recordsAtTheEnd"])
        wasm = page.evaluate("Module.HEAPU8.length") / 2**20
        print(f"- memory: the game's WebAssembly memory, which never shrinks, ends at {wasm:.0f} MB; the page's "
              f"JavaScript heap peaked at {heap / 2**20:.0f} MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("recording", type=pathlib.Path)
    parser.add_argument("--pictures", type=pathlib.Path, help="a folder to keep a picture of some checkpoints in")
    arguments = parser.parse_args()
    recording = json.loads(arguments.recording.read_text())
    if arguments.pictures:
        arguments.pictures.mkdir(parents=True, exist_ok=True)
    folder = pathlib.Path(tempfile.mkdtemp(prefix="zelvane-replay-"))
    try:
        tour_site(arguments.build, folder)
        with ServedInBackground(folder) as server:
            play_back(f"{server.url}index.html?replay={recording['seed']}", recording, arguments.pictures)
    except (Parted, DevToolsError) as failure:
        sys.exit(f"the replay in the browser: {failure}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("The land played back in the browser as it was played on the desktop.")


if __name__ == "__main__":
    main()
