"""Headless Firefox, spoken to over its WebDriver BiDi on loopback, with the same calls as devtools.py's pages.

BiDi goes over a WebSocket, and the standard library has none, so this holds the little of one that a client
needs: the opening handshake, and text frames, masked on the way out as a client's must be.
"""

import base64
import json
import os
import re
import select
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time

# Quiet on a closed network, and sound held back until the page has had a gesture, as a phone's browser does.
PREFERENCES = {
    "app.update.disabledForTesting": True,
    "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    # The page is given touch events, as on a phone or a tablet.
    "dom.w3c_touch_events.enabled": 1,
    "media.autoplay.default": 1,
    "media.autoplay.blocking_policy": 0,
}


class BidiError(Exception):
    pass


def find_firefox():
    """The browser named by FIREFOX, or the first of the usual names on PATH."""
    named = os.environ.get("FIREFOX")
    if named:
        return named
    for name in ("firefox-esr", "firefox"):
        found = shutil.which(name)
        if found:
            return found
    raise BidiError("no Firefox on PATH; name one in FIREFOX")


class WebSocket:
    """A client's end of one WebSocket, for text messages."""

    def __init__(self, host, port, path):
        self.socket = socket.create_connection((host, port), timeout=60)
        key = base64.b64encode(os.urandom(16)).decode()
        self.socket.sendall((f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                             f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                             "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        answer = b""
        while b"\r\n\r\n" not in answer:
            block = self.socket.recv(4096)
            if not block:
                raise BidiError("Firefox closed the connection at its opening")
            answer += block
        head, self.unread = answer.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise BidiError(f"Firefox refused the WebSocket: {head.splitlines()[0].decode()}")

    def send(self, text):
        payload = text.encode()
        length = len(payload)
        if length < 126:
            header = struct.pack(">BB", 0x81, 0x80 | length)
        elif length < 1 << 16:
            header = struct.pack(">BBH", 0x81, 0x80 | 126, length)
        else:
            header = struct.pack(">BBQ", 0x81, 0x80 | 127, length)
        mask = os.urandom(4)
        self.socket.sendall(header + mask + bytes(byte ^ mask[i % 4] for i, byte in enumerate(payload)))

    def _take(self, count):
        while len(self.unread) < count:
            try:
                block = self.socket.recv(1 << 16)
            except TimeoutError as late:
                raise BidiError("Firefox did not answer in a minute") from late
            if not block:
                raise BidiError("Firefox has gone")
            self.unread += block
        taken, self.unread = self.unread[:count], self.unread[count:]
        return taken

    def waiting(self):
        return bool(self.unread) or bool(select.select([self.socket], [], [], 0)[0])

    def receive(self):
        """The next text message; a ping is answered on the way."""
        message = b""
        while True:
            first, second = self._take(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._take(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._take(8))[0]
            payload = self._take(length)
            kind = first & 0x0F
            if kind == 0x8:
                raise BidiError("Firefox closed the connection")
            if kind == 0x9:
                self.socket.sendall(struct.pack(">BB", 0x8A, 0x80 | len(payload)) + b"\0\0\0\0" + payload)
                continue
            message += payload
            if first & 0x80:
                return message.decode()

    def close(self):
        self.socket.close()


def plain(value):
    """A value as BiDi serialises it, in Python's own terms."""
    kind = value.get("type")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "number":
        number = value["value"]
        return float("nan") if number == "NaN" else float("inf") if number == "Infinity" else number
    if kind == "array":
        return [plain(each) for each in value.get("value", [])]
    if kind == "object":
        return {key if isinstance(key, str) else plain(key): plain(each) for key, each in value.get("value", [])}
    return value.get("value")


class Display:
    """A virtual X display of its own, the only way headless Firefox on Linux gets WebGL: it makes its GL
    contexts through GLX, and without a display it has none, even where Mesa could draw on the processor."""

    def __init__(self):
        chosen, told = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(told), "-screen", "0", "640x480x24", "-nolisten", "tcp"],
                pass_fds=(told,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except FileNotFoundError as missing:
            raise BidiError("no Xvfb, which Firefox needs for WebGL") from missing
        finally:
            os.close(told)
        with os.fdopen(chosen) as number:
            # Written once the display takes connections; nothing, if it could not start.
            self.name = f":{number.readline().strip()}"
        if self.name == ":":
            self.close()
            raise BidiError("Xvfb did not start")

    def close(self):
        self.process.terminate()
        self.process.wait()


class Browser:
    """One headless Firefox, with a fresh profile that goes with it. Its screen, which a page in the full screen
    fills, is given in points. With `webgl` it draws WebGL as a phone's Firefox does, on Mesa's processor
    drawing; without, its pages have no WebGL, and the game takes the path of a browser that cannot give it."""

    # Headless, it has no sound device where the machine has no sound card, and a page's sound never starts.
    plays_sound = False

    def __init__(self, firefox=None, screen=(1366, 768), webgl=False):
        self.webgl = webgl
        self.profile = tempfile.mkdtemp(prefix="zelvane-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            for name, value in PREFERENCES.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        self.display = Display() if webgl else None
        if self.display:
            env["DISPLAY"] = self.display.name
        self.process = subprocess.Popen(
            [firefox or find_firefox(), "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env={**env, "MOZ_HEADLESS_WIDTH": str(screen[0]), "MOZ_HEADLESS_HEIGHT": str(screen[1])})
        try:
            self.socket = WebSocket("127.0.0.1", self._port(), "/session")
        except (BidiError, OSError):
            self.process.kill()
            self.process.wait()
            if self.display:
                self.display.close()
            raise
        self._next_id = 0
        self.events = []
        self.send("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": True}})

    def _port(self, timeout=60):
        due = time.monotonic() + timeout
        while time.monotonic() < due:
            line = self.process.stderr.readline()
            if not line and self.process.poll() is not None:
                break
            found = re.search(r"WebDriver BiDi listening on ws://[\d.]+:(\d+)", line)
            if found:
                # What it says from now on is read and let go, so that a full pipe never holds it up.
                threading.Thread(target=self.process.stderr.read, daemon=True).start()
                return int(found.group(1))
        raise BidiError("Firefox did not open its WebDriver BiDi")

    def send(self, method, **params):
        """Sends a command and returns its result; events that come meanwhile are kept in `events`."""
        self._next_id += 1
        self.socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.receive())
            if answer.get("id") == self._next_id:
                if answer.get("type") == "error":
                    raise BidiError(f"{method}: {answer.get('error')}: {answer.get('message')}")
                return answer.get("result", {})
            if answer.get("type") == "event":
                self.events.append(answer)

    def close(self):
        try:
            self.send("browser.close")
        except (BidiError, OSError):
            pass
        self.socket.close()
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        if self.display:
            self.display.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def open_page(self, width, height, touch=True, scale=1):
        return Page(self, width, height, touch, scale)


class Page:
    """One tab, of a given size and number of pixels to its point, that takes touches as a phone's screen would."""

    def __init__(self, browser, width, height, touch, scale):
        self.browser = browser
        self.context = browser.send("browsingContext.create", type="tab")["context"]
        self.pointer = "touch" if touch else "mouse"
        self.resize(width, height, scale)
        self.scripts = []

    def call(self, method, **params):
        return self.browser.send(method, **params)

    def resize(self, width, height, scale=1):
        self.call("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height}, devicePixelRatio=scale)

    def add_script(self, source):
        """Runs the script in each document that the tab opens from now on, before the page's own."""
        self.scripts.append(self.call("script.addPreloadScript", functionDeclaration=f"() => {{ {source} }}",
                                      contexts=[self.context])["script"])

    def go(self, url, timeout=60):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def reload(self, timeout=60):
        self.call("browsingContext.reload", context=self.context, wait="complete")

    def wait_for_load(self, timeout=30):
        """Waits for the tab's next document to have loaded, as after a reload that the page made itself."""
        self.call("session.subscribe", events=["browsingContext.load"], contexts=[self.context])
        due = time.monotonic() + timeout
        while time.monotonic() < due:
            for index, event in enumerate(self.browser.events):
                if event["method"] == "browsingContext.load" and event["params"]["context"] == self.context:
                    self.browser.events.pop(index)
                    return
            self.evaluate("0")
            time.sleep(0.1)
        raise BidiError(f"no load in {timeout} s")

    def close(self):
        for script in self.scripts:
            self.call("script.removePreloadScript", script=script)
        self.call("browsingContext.close", context=self.context)

    def evaluate(self, expression, wait=True):
        """The value of a JavaScript expression, waiting for it when it is a promise."""
        answer = self.call("script.evaluate", expression=expression, target={"context": self.context},
                           awaitPromise=wait, resultOwnership="none")
        if answer.get("type") == "exception":
            details = answer["exceptionDetails"]
            raise BidiError(details.get("text") or json.dumps(details.get("exception")))
        return plain(answer["result"])

    def wait_until(self, expression, timeout=60, what=None):
        due = time.monotonic() + timeout
        while not self.evaluate(expression):
            if time.monotonic() > due:
                raise BidiError(f"{what or expression} did not come in {timeout} s")
            time.sleep(0.1)

    def touch(self, kind, x, y):
        steps = {"touchStart": [{"type": "pointerMove", "x": round(x), "y": round(y)},
                                {"type": "pointerDown", "button": 0}],
                 "touchMove": [{"type": "pointerMove", "x": round(x), "y": round(y)}],
                 "touchEnd": [{"type": "pointerUp", "button": 0}]}[kind]
        self.call("input.performActions", context=self.context,
                  actions=[{"type": "pointer", "id": "finger", "parameters": {"pointerType": self.pointer},
                            "actions": steps}])

    def tap(self, x, y, hold=0.1):
        self.touch("touchStart", x, y)
        time.sleep(hold)
        self.touch("touchEnd", x, y)

    def screenshot(self, clip=None):
        """The page, or the part of it in `clip` ({x, y, width, height, scale} in CSS pixels), as PNG bytes.
        Firefox takes it at the screen's pixels, and the page itself scales it, so that it comes small."""
        options = {"clip": {"type": "box", **{key: clip[key] for key in ("x", "y", "width", "height")}}} if clip else {}
        data = self.call("browsingContext.captureScreenshot", context=self.context, origin="viewport",
                         **options)["data"]
        if not clip or "scale" not in clip:
            return base64.b64decode(data)
        width, height = max(1, round(clip["width"] * clip["scale"])), max(1, round(clip["height"] * clip["scale"]))
        small = self.evaluate(f"""new Promise((done, failed) => {{
            const picture = new Image();
            picture.onload = () => {{
              // Halved a step at a time, each pixel the mean of four: drawn smaller at one go, a picture is
              // sampled here and there, and a small one strays from the browser's own shrinking.
              let from = picture, fromWidth = picture.width, fromHeight = picture.height;
              do {{
                const canvas = document.createElement('canvas');
                canvas.width = Math.max({width}, Math.ceil(fromWidth / 2));
                canvas.height = Math.max({height}, Math.ceil(fromHeight / 2));
                const pen = canvas.getContext('2d');
                pen.imageSmoothingQuality = 'high';
                pen.drawImage(from, 0, 0, fromWidth, fromHeight, 0, 0, canvas.width, canvas.height);
                from = canvas; fromWidth = canvas.width; fromHeight = canvas.height;
              }} while (fromWidth > {width} || fromHeight > {height});
              done(from.toDataURL('image/png').split(',')[1]);
            }};
            picture.onerror = () => failed(new Error('the screenshot did not decode'));
            picture.src = 'data:image/png;base64,{data}';
          }})""")
        return base64.b64decode(small)
