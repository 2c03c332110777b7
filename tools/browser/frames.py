"""The game's own time in a page, counted in its frames: a touch is given at a frame and held for so many, as
the desktop's driver gives it, so that a busy machine or a slowed browser leaves the game where a quick one does.

The page has `Module.framesRun`, which the game sets at each refresh that ran frames, and, with timing.js,
`zelvaneTouched`: how many touches have reached the page, and the frame count when the last did. Chromium's and
Firefox's pages alike: each needs only `evaluate` and `touch`.
"""

FRAMES_PER_SECOND = 24
# However slow the browser, a frame comes within this; a game that stands still for longer is stuck. A scene
# whose pictures are still on their way holds the game too, so this is as long as the slowest download.
PATIENCE_S = 60
# A touch reaches the page within this, however busy the browser.
TOUCH_PATIENCE_S = 10
# How often the page looks at the count while it waits: a fraction of a frame, and little work for a page whose
# processor is slowed.
LOOK_EVERY_MS = 8


class Stuck(Exception):
    pass


def of_seconds(seconds):
    """The frames that last that long in the game, at least one."""
    return max(1, round(seconds * FRAMES_PER_SECOND))


def frames_run(page):
    return page.evaluate("(window.Module && Module.framesRun) || 0")


def run_to(page, frame, patience=PATIENCE_S):
    """Waits in the page until the game has run to that frame, and gives the count then."""
    started, reached = page.evaluate(f"""new Promise((done) => {{
        const count = () => (window.Module && Module.framesRun) || 0;
        const started = count(), due = performance.now() + {patience * 1000};
        const look = () => {{
          if (count() >= {frame} || performance.now() > due) return done([started, count()]);
          setTimeout(look, {LOOK_EVERY_MS});
        }};
        look();
      }})""")
    if reached < frame:
        raise Stuck(f"the game came from frame {started} to {reached} in {patience} s, not to {frame}")
    return reached


class Timeline:
    """Where a script stands in the game's frames. A wait runs so many frames from there; a touch moves it on to
    the frame after which the game took the touch, which on a busy machine is later than the one it was given
    at. So the frames between two touches are never fewer than the script says, however late each comes."""

    def __init__(self, page):
        self.page = page
        self.at = frames_run(page)

    def run(self, frames):
        self.at += frames
        run_to(self.page, self.at)

    def catch_up(self):
        """After a step that went by the pictures rather than the frames: it stands where the game does."""
        self.at = max(self.at, frames_run(self.page))

    def touch(self, kind, x, y):
        self._give([(kind, x, y)])

    def tap(self, x, y):
        """A press and the finger lifted at once, which the game takes between the same two frames. The driver's
        tap lasts a frame; one that a busy page let last longer would walk the hero towards the finger for as
        long, wherever no balloon or button takes it."""
        self._give([("touchStart", x, y), ("touchEnd", x, y)])

    def hold(self, x, y, frames):
        self.touch("touchStart", x, y)
        self.run(frames)
        self.touch("touchEnd", x, y)

    def _give(self, touches):
        """Gives the touches one straight after the other, and moves on to the frame at which the last came."""
        before = self.page.evaluate("window.zelvaneTouched.count")
        for kind, x, y in touches:
            self.page.touch(kind, x, y)
        landed = self.page.evaluate(f"""new Promise((done) => {{
            const due = performance.now() + {TOUCH_PATIENCE_S * 1000};
            const look = () => {{
              if (window.zelvaneTouched.count >= {before + len(touches)}) return done(window.zelvaneTouched.frame);
              if (performance.now() > due) return done(null);
              setTimeout(look, {LOOK_EVERY_MS});
            }};
            look();
          }})""")
        if landed is None:
            raise Stuck(f"{' and '.join(kind for kind, _, _ in touches)} did not reach the page in "
                        f"{TOUCH_PATIENCE_S} s")
        self.at = max(self.at, landed)
