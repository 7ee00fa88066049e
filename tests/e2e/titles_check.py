#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""The captions as the screen shows them: the _NET_WM_NAME that the program
gives X for each of its windows, which the window manager puts in the title
bar. The main window idle and paused, the keys' box (F1), a failed save's box
and the calls window (R) must each read exactly their own caption; the calls
window, framed by the manager, must lie on the screen at a readable size and
leave the keys with the main window.

    titles_check.py HANOI      (under a window manager; prints "titles as given")
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import managed_windows  # noqa: E402
import xtest_keys  # noqa: E402

# The window's controls, (x, y) of a point inside each, in the window.
DISKS_EDIT = (124, 51)
RESET = (92, 204)
SOLVE = (92, 343)
FIRST_ENTRY = (60, 486)
PEG_A, PEG_C = (193 + 200, 300), (193 + 610, 300)
READABLE = (480, 360)  # the calls window's least size, inside its frame

d = display.Display()
root = d.screen().root
atom = {n: d.intern_atom(n) for n in ("_NET_WM_NAME", "UTF8_STRING", "_NET_CLIENT_LIST", "_NET_WM_PID",
                                      "WM_TRANSIENT_FOR", "_NET_FRAME_EXTENTS")}
failures = []


def caption(win):
    prop = win.get_full_property(atom["_NET_WM_NAME"], atom["UTF8_STRING"])
    return prop.value.decode("utf-8") if prop else None


def wait_for(what, get, want, timeout=20.0):
    """Waits until get() gives want; records a failure with what it gave last."""
    deadline = time.monotonic() + timeout
    got = None
    while time.monotonic() < deadline:
        try:
            got = get()
        except Exception:
            got = None
        if got == want:
            return True
        time.sleep(0.05)
    failures.append("%s: %r, want %r" % (what, got, want))
    return False


def key(name, mods=()):
    xtest_keys.key(d, name, mods, apart=False)
    d.sync()


def click(main, point):
    managed_windows.click(d, main, point)
    time.sleep(0.2)


def window_named(pid, name):
    """The program's window whose caption is `name`, or None."""
    prop = root.get_full_property(atom["_NET_CLIENT_LIST"], X.AnyPropertyType)
    for w in (prop.value if prop else []):
        win = d.create_resource_object("window", w)
        try:
            p = win.get_full_property(atom["_NET_WM_PID"], X.AnyPropertyType)
            if p and p.value[0] == pid and caption(win) == name:
                return win
        except Exception:
            continue
    return None


def frame_of(win):
    """The window with the manager's frame around it, (left, top, right, bottom)
    on the root window, right and bottom exclusive; None before it is framed."""
    ext = win.get_full_property(atom["_NET_FRAME_EXTENTS"], X.AnyPropertyType)
    if not ext:
        return None
    left, right, top, bottom = ext.value
    geo = win.get_geometry()
    at = root.translate_coords(win, 0, 0)
    return (at.x - left, at.y - top, at.x + geo.width + right, at.y + geo.height + bottom)


def has_focus(win):
    """Whether X gives the keys to `win` or a window inside it: the manager hands
    the focus back to the main window a moment after a box is gone, and a key
    pressed before that goes to the manager's own window and is lost."""
    w = d.get_input_focus().focus
    while isinstance(w, type(root)) and w.id != root.id:
        if w.id == win.id:
            return True
        w = w.query_tree().parent
    return False


def box_caption(pid):
    boxes = managed_windows.windows_of(d, pid)[1]
    return caption(boxes[0]) if len(boxes) == 1 else "%d boxes" % len(boxes)


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="hanoi-titles.")
    env = dict(os.environ, LC_ALL="C.UTF-8")
    app = subprocess.Popen([program], cwd=folder, env=env)
    try:
        if not wait_for("the main window", lambda: managed_windows.windows_of(d, app.pid)[0] is not None, True, 30):
            return 1
        main_win = managed_windows.windows_of(d, app.pid)[0]
        wait_for("idle", lambda: caption(main_win), "Ханойская башня")
        wait_for("the main window's focus at the start", lambda: has_focus(main_win), True)

        # A long run (20 disks), paused by P, resumed by P, then stopped.
        click(main_win, DISKS_EDIT)
        key("a", ("Control_L",))
        key("2")
        key("0")
        click(main_win, RESET)
        click(main_win, SOLVE)
        key("p")
        wait_for("paused", lambda: caption(main_win), "Ханойская башня — пауза")
        key("p")
        wait_for("resumed", lambda: caption(main_win), "Ханойская башня")
        click(main_win, SOLVE)

        # The keys' box.
        key("F1")
        wait_for("the keys' box", lambda: box_caption(app.pid), "Клавиши")
        key("Escape")
        wait_for("the keys' box closed", lambda: len(managed_windows.windows_of(d, app.pid)[1]), 0)

        # A failed save's box: a folder stands where the file would go.
        click(main_win, RESET)
        click(main_win, PEG_A)
        click(main_win, PEG_C)
        os.mkdir(os.path.join(folder, "xxx.xxx"))
        click(main_win, FIRST_ENTRY)
        wait_for("a failed save's box", lambda: box_caption(app.pid), "Ханойская башня")
        key("Return")
        wait_for("that box closed", lambda: len(managed_windows.windows_of(d, app.pid)[1]), 0)
        wait_for("idle again", lambda: caption(main_win), "Ханойская башня")
        wait_for("the main window's focus", lambda: has_focus(main_win), True)

        # The calls window: its own caption, its whole frame on the screen and
        # its inside at least the readable 480 x 360 (on this screen no side
        # of the main window has that room, so it covers part of it), and the
        # keys stay with the main window.
        key("r")
        if wait_for("the calls window", lambda: window_named(app.pid, "Ход решения") is not None, True):
            calls = window_named(app.pid, "Ход решения")
            wait_for("the calls window framed", lambda: frame_of(calls) is not None, True)
            time.sleep(1.0)  # framed, then placed again by its real frame
            geo = root.get_geometry()
            f, m = frame_of(calls), frame_of(main_win)
            if f is not None and m is not None:
                if f[0] < 0 or f[1] < 0 or f[2] > geo.width or f[3] > geo.height:
                    failures.append("the calls window's frame %r leaves the %dx%d screen" % (f, geo.width, geo.height))
                inside = calls.get_geometry()
                if inside.width < READABLE[0] or inside.height < READABLE[1]:
                    failures.append("the calls window is %dx%d, less than %dx%d"
                                    % (inside.width, inside.height, READABLE[0], READABLE[1]))
            wait_for("the main window's focus with the calls window open", lambda: has_focus(main_win), True)
            key("r")
            wait_for("the calls window closed", lambda: window_named(app.pid, "Ход решения"), None)
    finally:
        app.send_signal(signal.SIGTERM)
        try:
            app.wait(60)
        except subprocess.TimeoutExpired:
            app.kill()
            failures.append("still running 60 s after SIGTERM")
        subprocess.run(["rm", "-rf", folder])
    for f in failures:
        print("FAILED: " + f)
    if failures:
        return 1
    print("titles as given")
    return 0


if __name__ == "__main__":
    sys.exit(main())
