#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""How soon a slow run answers the mouse, seen from outside: the real program
under a window manager, a run of ten disks at the largest delay (400 ms after
each move, no animation), and «Стоп» clicked through XTest just after a move
has appeared on the board, when the run has the whole delay before it. Taken
SAMPLES times: the time from the click to the window's first change (any
pixel), to the button's first change (pressed, or its caption changed) and to
the button as it stays once the run is over («Решение»). Every sample is
printed; the check fails when the slowest «Решение» is above BOUND_MS. Then,
as a figure only, the time from a close asked of the window manager during
such a run to the end of the program.

    stop_latency.py HANOI      (under a window manager; prints the samples)

The window is watched through the DAMAGE extension, with a grab of the window
at each report to tell a real change from a repaint of the same pixels, so
nothing polls the server while the program runs.
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage
from Xlib.protocol import event

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import managed_windows  # noqa: E402
import xtest_keys  # noqa: E402

SAMPLES = 5
CLOSES = 3
# A run stepped by the event loop takes a click at once and repaints within a
# few milliseconds; 150 ms leaves it room on a loaded two-core machine (the
# compiler or another X test beside it) and still fails a run that makes the
# click wait for the rest of a move's 400 ms delay.
BOUND_MS = 150
DELAY_FACTOR = "20"  # the largest: 400 ms after each move
DISKS = "10"  # 1023 moves: each run is stopped long before its end

# The window's controls, (x, y) of a point inside each, in the window.
DISKS_EDIT = (124, 51)
RESET = (92, 204)
SOLVE = (92, 343)  # «Решение», «Стоп» during a run
BUTTON = (32, 331, 121, 25)  # that button: x, y, width, height
DELAY_EDIT = (139, 406)
BOARD_LEFT = 193  # the board starts here; the settings column is left of it

SETTLE = 0.03  # seconds without a report after which the window stands still
MOVE_APART = 0.3  # seconds at least between two moves of the run
STOPPED = 1.0  # seconds without a report after which a run is over: more than a delay
WAIT = 20.0  # seconds for anything that should come

d = display.Display()
root = d.screen().root


class Failure(Exception):
    pass


class Watched:
    """The program's window, its damage reports read as they come."""

    def __init__(self, win):
        self.win = win
        geo = win.get_geometry()
        self.size = (geo.width, geo.height)
        d.damage_query_version()
        win.damage_create(damage.DamageReportRawRectangles)
        d.sync()

    def image(self):
        return self.win.get_image(0, 0, self.size[0], self.size[1], X.ZPixmap, 0xFFFFFFFF).data

    def report(self, deadline):
        """The next damage report's (time it came, area), or None at the deadline."""
        while True:
            while d.pending_events():
                e = d.next_event()
                if e.type == d.extension_event.DamageNotify:
                    return time.monotonic(), e.area
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([d], [], [], left)

    def move_shown(self):
        """Waits for a report on the board, a move drawn; the time it came."""
        deadline = time.monotonic() + WAIT
        while True:
            r = self.report(deadline)
            if r is None:
                raise Failure("no move drawn within %g s" % WAIT)
            if r[1].x + r[1].width > BOARD_LEFT:
                return r[0]

    def still(self, quiet, timeout=WAIT):
        """Waits until no report has come for `quiet` seconds; its image."""
        deadline = time.monotonic() + timeout
        while self.report(time.monotonic() + quiet) is not None:
            if time.monotonic() > deadline:
                raise Failure("the window did not stand still within %g s" % timeout)
        return self.image()

    def button(self, image):
        """The rows of «Стоп» in an image of the window."""
        stride = self.size[0] * 4
        x, y, width, height = BUTTON
        return [image[row * stride + x * 4:row * stride + (x + width) * 4] for row in range(y, y + height)]

    def stop_times(self, since, reference):
        """Follows the window until it stands still for STOPPED seconds, the
        run over. Seconds from `since` to the first report after which the
        window's image is not `reference`, to the first after which the
        button's is not (pressed, or its caption changed), and to the first
        after which the button is as it stays («Решение»)."""
        deadline = time.monotonic() + WAIT
        window_at = None
        buttons = []  # (seconds, the button) at each report
        while (r := self.report(time.monotonic() + STOPPED)) is not None:
            if time.monotonic() > deadline:
                raise Failure("the run went on more than %g s after «Стоп»" % WAIT)
            image = self.image()
            if window_at is None and image != reference:
                window_at = r[0] - since
            buttons.append((r[0] - since, self.button(image)))
        before = self.button(reference)
        if not buttons or buttons[-1][1] == before:
            raise Failure("the button did not change after a click on «Стоп»")
        changed_at = next(t for t, b in buttons if b != before)
        stays_at = next(t for t, b in buttons if b == buttons[-1][1])
        return window_at, changed_at, stays_at


def click(win, point):
    managed_windows.click(d, win, point)


def key(name, mods=()):
    xtest_keys.key(d, name, mods)
    d.sync()
    # Qt takes a press at a release's very time for the key's repeat, and the
    # manager gives the keys to the window a moment after a click.
    time.sleep(0.2)


def start(program, folder):
    """Starts the program and sets ten disks and the largest delay; the process
    and its watched window."""
    app = subprocess.Popen([program], cwd=folder, env=dict(os.environ, LC_ALL="C.UTF-8"))
    deadline = time.monotonic() + 60
    win = None
    while win is None and time.monotonic() < deadline:
        win = managed_windows.windows_of(d, app.pid)[0]
        time.sleep(0.05)
    if win is None:
        raise Failure("no main window within 60 s")
    w = Watched(win)
    w.still(0.5)
    for field, text in ((DISKS_EDIT, DISKS), (DELAY_EDIT, DELAY_FACTOR)):
        click(win, field)
        time.sleep(0.2)
        key("a", ("Control_L",))
        for c in text:
            key(c)
    click(win, RESET)
    w.still(0.3)
    return app, w


def slow_run(w):
    """Starts a run with «Решение» and returns the window as it stands just
    after its second move, the whole delay ahead."""
    click(w.win, SOLVE)
    first = w.move_shown()
    w.still(SETTLE)
    second = w.move_shown()
    if second - first < MOVE_APART:
        raise Failure("moves %.0f ms apart: the delay was not set" % ((second - first) * 1000))
    return w.still(SETTLE)


def stop_samples(program, folder):
    app, w = start(program, folder)
    samples = []
    try:
        for _ in range(SAMPLES):
            reference = slow_run(w)
            since = time.monotonic()
            click(w.win, SOLVE)
            samples.append([t * 1000 for t in w.stop_times(since, reference)])
    finally:
        app.kill()
        app.wait()
    return samples


def close_samples(program, folder):
    samples = []
    for _ in range(CLOSES):
        app, w = start(program, folder)
        try:
            slow_run(w)
            # As a close box does: the manager sends WM_DELETE_WINDOW.
            ask = event.ClientMessage(window=w.win, client_type=d.intern_atom("_NET_CLOSE_WINDOW"),
                                      data=(32, [X.CurrentTime, 2, 0, 0, 0]))
            # Readable when the process ends: its end is seen at once, where
            # a wait with a timeout would look only every 50 ms.
            ended = os.pidfd_open(app.pid)
            since = time.monotonic()
            root.send_event(ask, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
            d.sync()
            try:
                if not select.select([ended], [], [], WAIT)[0]:
                    raise Failure("still running %g s after the close" % WAIT)
                samples.append((time.monotonic() - since) * 1000)
            finally:
                os.close(ended)
            if app.wait() != 0:
                raise Failure("status %d after the close" % app.returncode)
        finally:
            if app.poll() is None:
                app.kill()
                app.wait()
    return samples


def main():
    if not d.has_extension("DAMAGE"):
        print("the X server has no DAMAGE extension")
        return 1
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="hanoi-latency.")
    try:
        samples = stop_samples(program, folder)
        for i, what in enumerate(("the window's first change", "the button's first change", "«Решение» shown")):
            print("click on «Стоп» to %s, ms: %s" % (what, " ".join("%.0f" % s[i] for s in samples)))
        closes = close_samples(program, folder)
        print("close to the end of the program, ms: " + " ".join("%.0f" % s for s in closes))
    except Failure as e:
        print("FAILED: " + str(e))
        return 1
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    # «Решение» shown comes last: the click taken and the run over.
    slowest = max(s[2] for s in samples)
    if slowest > BOUND_MS:
        print("FAILED: the slowest «Стоп» took %.0f ms to show «Решение», more than %d ms" % (slowest, BOUND_MS))
        return 1
    print("every click answered within %d ms" % BOUND_MS)
    return 0


if __name__ == "__main__":
    sys.exit(main())
