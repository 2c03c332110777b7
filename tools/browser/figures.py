"""The browser's figures for the benchmark, read from a page that ran with timing.js, beside the desktop's."""

import re
import subprocess

DOWNLOADED = """(() => {
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.reduce((sum, entry) => sum + (entry.transferSize || entry.encodedBodySize || 0), 0);
})()"""


# Of a buffer's length: see sound_gaps.
SOUND_TIMING_SLACK = 0.1


def frame_times(page, since=0):
    """The durations in ms of the page's refresh callbacks that began `since` ms after it opened, or later."""
    return page.evaluate(f"window.zelvaneFrames.filter(([start]) => start >= {since}).map(([, took]) => took)")


def sound_gaps(page, since):
    """The buffers of sound asked for from `since` ms after the page opened, those among them filled later than
    a buffer lasts, those that the game filled with silence, and how late the latest came, in ms.

    The browser asks for a buffer every buffer's length, though a headless one may ask for a few at once; the
    steadiest such pace is the one that the earliest buffer keeps, and each is late by how far it falls behind
    that pace."""
    length = page.evaluate("window.zelvaneSoundBufferMs")
    buffers = page.evaluate(f"window.zelvaneSound.filter(([start]) => start >= {since})")
    pace = min(start - index * length for index, (start, _) in enumerate(buffers))
    behind = [start - index * length - pace for index, (start, _) in enumerate(buffers)]
    # The pace is guessed from the times at which the page's handlers ran, which wander by a few milliseconds on a
    # busy machine: a buffer is late only beyond that. When a switch broke the sound, buffers came 200 ms behind.
    late = length * (1 + SOUND_TIMING_SLACK)
    return {"buffers": len(buffers), "length": length, "late": sum(1 for each in behind if each > late),
            "silent": sum(1 for _, silent in buffers if silent), "latest": max(behind)}


def longest_between_pictures(page, since):
    """The longest time in ms from one drawn picture to the next, of the refreshes from `since` ms on: how long
    the screen stood still, as at a switch of scene."""
    drawn = page.evaluate(f"window.zelvaneFrames.filter(([start, , drew]) => start >= {since} && drew)"
                          ".map(([start]) => start)")
    return max((later - earlier for earlier, later in zip(drawn, drawn[1:])), default=0)


def now(page):
    return page.evaluate("performance.now()")


def downloaded_megabytes(page):
    return page.evaluate(DOWNLOADED) / 1e6


# A refresh comes 60 or more times a second and the game's frames 24 times, so most refreshes run no frame and
# take a few microseconds; those that take longer than this ran one.
RAN_A_FRAME_MS = 0.5


def frame_figure(times, seconds):
    """The median and 95th percentile of the refreshes that ran a frame, and the share of the time they took."""
    ran = sorted(time for time in times if time > RAN_A_FRAME_MS)
    if not ran:
        return "no frame was run"
    busy = sum(ran) / (seconds * 1000)
    return (f"median {ran[len(ran) // 2]:.1f} ms, 95% under {ran[int(len(ran) * 0.95)]:.1f} ms, "
            f"{len(times) / seconds:.0f} refreshes a second, busy {busy:.0%}")


def desktop_figures(bench):
    """The desktop's frame, scene switch and launch from zelvane-bench, as {name: text}."""
    run = subprocess.run([bench, "--benchmark_filter=heaviestFrame|sceneSwitch|launchToFirstPicture"],
                         capture_output=True, text=True, timeout=900)
    figures = {}
    for line in run.stdout.splitlines():
        name = line.split("/")[0]
        counters = dict(re.findall(r"(\w+)=([\d.]+k?)", line))
        if name == "heaviestFrame":
            figures["frame"] = (f"heaviest logic {counters.get('logic_us')} us, "
                                f"with reading {counters.get('with_reading_us')} us")
        elif name == "sceneSwitch":
            figures["switch"] = f"mean {counters.get('mean_ms')} ms, worst {counters.get('worst_ms')} ms"
        elif name == "launchToFirstPicture":
            figures["start"] = f"{counters.get('ms')} ms to the first picture, nothing downloaded"
    return figures


def print_beside(browser, desktop):
    print(f"{'figure':<14}{'browser':<76}desktop")
    for name in ("frame", "switch", "sound", "start", "memory"):
        if name not in browser and name not in desktop:
            continue
        print(f"{name:<14}{browser.get(name, '-'):<76}{desktop.get(name, '-')}")
