"""The browser's figures for the benchmark, read from a page that ran with timing.js, beside the desktop's."""

import re
import subprocess

DOWNLOADED = """(() => {
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  return entries.reduce((sum, entry) => sum + (entry.transferSize || entry.encodedBodySize || 0), 0);
})()"""


# Where the game with threads keeps the account that the browser's audio thread gives of its sound
# (web/speaker_output.js); both games keep the page's sound there.
SPEAKER = "Module.speaker"
# The state of the page's sound: "suspended" until the first touch, then "running".
SOUND_STATE = f"{SPEAKER} && {SPEAKER}.context.state"
QUANTUM_MS = 128 / 48
# Whether the page runs the game without threads, as where it shares no memory (web/index.html).
ONE_THREAD = "!!document.querySelector('script[src=\"one-thread/zelvane.js\"]')"
# Of a buffer's length, for the game without threads: see buffer_gaps.
SOUND_TIMING_SLACK = 0.1


def frame_times(page, since=0):
    """The durations in ms of the page's refresh callbacks that began `since` ms after it opened, or later."""
    return page.evaluate(f"window.zelvaneFrames.filter(([start]) => start >= {since}).map(([, took]) => took)")


def sound_gaps(page, since):
    """The sound's gaps from `since` ms after the page opened, as the game that the page runs can tell them."""
    return buffer_gaps(page, since) if page.evaluate(ONE_THREAD) else quantum_gaps(page, since)


def quantum_gaps(page, since):
    """The quanta of 128 samples that the browser's audio thread played from `since` ms after the page opened,
    those for which the game's sound had not been mixed in time, which are heard as a gap, and those that were all
    silence; and the most that one lacked, in ms."""
    played = page.evaluate(f"{SPEAKER}.quanta.filter(([at]) => at >= {since}).reduce((sum, [, n]) => sum + n, 0)")
    late = page.evaluate(f"{SPEAKER}.late.filter(([at]) => at >= {since}).map(([, missing]) => missing)")
    silent = page.evaluate(f"{SPEAKER}.silent.filter((at) => at >= {since}).length")
    return {"buffers": played, "kind": "quanta", "length": QUANTUM_MS, "late": len(late), "silent": silent,
            "latest": max(late, default=0) / 48}


def buffer_gaps(page, since):
    """For the game without threads: the buffers of sound asked for from `since` ms after the page opened, those
    among them filled later than a buffer lasts, those that the game filled with silence, and how late the latest
    came, in ms.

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
    return {"buffers": len(buffers), "kind": "buffers", "length": length,
            "late": sum(1 for each in behind if each > late), "silent": sum(1 for _, silent in buffers if silent),
            "latest": max(behind)}


def sound_broke(gaps):
    """Whether the sound broke: the browser found the ring short, or the sound fell silent. The music plays on
    while the game stands still for its pictures, so neither is the game's own pause."""
    return gaps["late"] > 0 or gaps["silent"] > 0


def sound_lags(page, since):
    """How long after each frame that began `since` ms after the page opened, or later, its sound reached the
    output, in ms, sorted: from the frame's start to the moment that the browser says the first samples mixed
    after it leave the output."""
    return sorted(page.evaluate(f"{SPEAKER}.heard.filter(([began]) => began >= {since})"
                                ".map(([began, heard]) => heard - began)"))


def sound_leads(page, since):
    """How far the mix ran ahead of the game's frames, in ms, at each account since `since`: a channel is heard
    that much ahead of where the frames have it, less what it was when the channel started."""
    return page.evaluate(f"{SPEAKER}.leads.filter(([at]) => at >= {since}).map(([, lead]) => lead)")


def lag_figure(lags):
    """The lags in words."""
    if not lags:
        return "no frame was heard"
    return (f"heard {lags[len(lags) // 2]:.0f} ms after its frame, 95% within {lags[int(len(lags) * 0.95)]:.0f}, "
            f"worst {lags[-1]:.0f}, of {len(lags)} frames")


def gaps_figure(gaps):
    """The quanta or buffers late and silent, in words."""
    said = (f"{gaps['late']} late, {gaps['silent']} silent of {gaps['buffers']} {gaps['kind']} of "
            f"{gaps['length']:.1f} ms")
    if gaps["kind"] == "buffers":
        return f"{said}, the latest {gaps['latest']:.0f} ms behind"
    return said + (f", short by {gaps['latest']:.1f} ms at worst" if gaps["late"] else "")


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
