"""Headless Chromium, spoken to over the DevTools protocol on a pipe.

Chromium reads commands from its file descriptor 3 and writes answers and events to 4, each a JSON text ending
in a NUL byte, so the standard library is enough: no WebSocket, no driver.
"""

import base64
import fcntl
import json
import os
import shutil
import subprocess
import tempfile
import time

CHROMIUM_FLAGS = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--remote-debugging-pipe",
    # A page in the background would have its frames slowed.
    "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding",
    # Sound held back until the page has had a gesture, as a phone's browser does.
    "--autoplay-policy=document-user-activation-required",
]


class DevToolsError(Exception):
    pass


def find_chromium():
    """The browser named by CHROMIUM, or the first of the usual names on PATH."""
    named = os.environ.get("CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        found = shutil.which(name)
        if found:
            return found
    raise DevToolsError("no Chromium on PATH; name one in CHROMIUM")


class Browser:
    """One headless Chromium. Its profile is fresh and goes with it, unless one is given to be kept."""

    plays_sound = True  # into a sound device of its own

    def __init__(self, chromium=None, profile=None, flags=()):
        self.keep_profile = profile is not None
        self.profile = profile or tempfile.mkdtemp(prefix="zelvane-browser-")
        flags = CHROMIUM_FLAGS + list(flags) + [f"--user-data-dir={self.profile}", "about:blank"]
        # Chromium refuses to start as root unless it is told to go without its sandbox.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        commands_read, self._commands = os.pipe()
        self._answers, answers_write = os.pipe()

        def onto_3_and_4():
            # Copied out of the way first, since either end may itself be 3 or 4.
            high_read = fcntl.fcntl(commands_read, fcntl.F_DUPFD, 10)
            high_write = fcntl.fcntl(answers_write, fcntl.F_DUPFD, 10)
            os.dup2(high_read, 3)
            os.dup2(high_write, 4)

        self.process = subprocess.Popen(
            [chromium or find_chromium()] + flags,
            preexec_fn=onto_3_and_4,
            close_fds=False,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(commands_read)
        os.close(answers_write)
        os.set_blocking(self._answers, True)
        self._unread = b""
        self._next_id = 0
        self.events = []

    def kill(self):
        """Ends Chromium at once, as a power cut or the system would, with no chance to write anything."""
        self.process.kill()
        self.process.wait()
        self._close_pipes()

    def close(self):
        try:
            self.send("Browser.close")
        except (DevToolsError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self._close_pipes()
        if not self.keep_profile:
            shutil.rmtree(self.profile, ignore_errors=True)

    def _close_pipes(self):
        for end in (self._commands, self._answers):
            try:
                os.close(end)
            except OSError:
                pass

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _read_message(self):
        while b"\0" not in self._unread:
            block = os.read(self._answers, 1 << 16)
            if not block:
                raise DevToolsError("Chromium has gone")
            self._unread += block
        message, self._unread = self._unread.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=None, **params):
        """Sends a command and returns its result; events that come meanwhile are kept in `events`."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._commands, json.dumps(message).encode() + b"\0")
        while True:
            answer = self._read_message()
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise DevToolsError(f"{method}: {answer['error'].get('message')}")
                return answer.get("result", {})
            if "method" in answer:
                self.events.append(answer)

    def wait_for_event(self, method, session=None, timeout=30):
        """The first kept or coming event of that name for that page, taken out of `events`."""
        due = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event["method"] == method and event.get("sessionId") == session:
                    return self.events.pop(index)
            if time.monotonic() > due:
                raise DevToolsError(f"no {method} in {timeout} s")
            # A cheap command lets the events that are due arrive.
            self.send("Browser.getVersion")
            time.sleep(0.05)

    def open_page(self, width, height, touch=True, scale=1):
        return Page(self, width, height, touch, scale)


class Page:
    """One tab, of a given size, that takes touches as a phone's screen would."""

    def __init__(self, browser, width, height, touch, scale):
        self.browser = browser
        self.target = browser.send("Target.createTarget", url="about:blank")["targetId"]
        self.session = browser.send("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.mobile = touch
        self.resize(width, height, scale)
        # A phone's processor is slower than this machine's: CHROMIUM_SLOWDOWN slows each page's so many times.
        slowdown = float(os.environ.get("CHROMIUM_SLOWDOWN") or 1)
        if slowdown != 1:
            self.call("Emulation.setCPUThrottlingRate", rate=slowdown)
        if touch:
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def call(self, method, **params):
        return self.browser.send(method, self.session, **params)

    def resize(self, width, height, scale=1):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=self.mobile)

    def add_script(self, source):
        """Runs the script in each document that the tab opens from now on, before the page's own."""
        self.call("Page.addScriptToEvaluateOnNewDocument", source=source)

    def wait_for_load(self, timeout=30):
        """Waits for the tab's next document to have loaded, as after a reload that the page made itself."""
        self.browser.wait_for_event("Page.loadEventFired", self.session, timeout)

    def go(self, url, timeout=60):
        self.call("Page.navigate", url=url)
        self.browser.wait_for_event("Page.loadEventFired", self.session, timeout)

    def reload(self, timeout=60):
        self.call("Page.reload")
        self.browser.wait_for_event("Page.loadEventFired", self.session, timeout)

    def close(self):
        self.browser.send("Target.closeTarget", targetId=self.target)

    def evaluate(self, expression, wait=True):
        """The value of a JavaScript expression, waiting for it when it is a promise."""
        answer = self.call("Runtime.evaluate", expression=expression, awaitPromise=wait, returnByValue=True)
        if "exceptionDetails" in answer:
            details = answer["exceptionDetails"]
            raise DevToolsError(details.get("exception", {}).get("description") or details.get("text"))
        return answer["result"].get("value")

    def wait_until(self, expression, timeout=60, what=None):
        due = time.monotonic() + timeout
        while not self.evaluate(expression):
            if time.monotonic() > due:
                raise DevToolsError(f"{what or expression} did not come in {timeout} s")
            time.sleep(0.1)

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 0, "radiusX": 4, "radiusY": 4, "force": 1}]
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def tap(self, x, y, hold=0.1):
        self.touch("touchStart", x, y)
        time.sleep(hold)
        self.touch("touchEnd", x, y)

    def screenshot(self, clip=None):
        """The page, or the part of it in `clip` ({x, y, width, height, scale} in CSS pixels), as PNG bytes."""
        options = {"clip": clip} if clip else {}
        return base64.b64decode(self.call("Page.captureScreenshot", format="png", **options)["data"])
