# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""The program's windows as a window manager lists them (_NET_CLIENT_LIST,
each with the _NET_WM_PID of its process), and a click inside one through
XTest: for the Python drivers of the real program under openbox (the
captions' check, the latency check)."""

from Xlib import X
from Xlib.ext import xtest


def windows_of(d, pid):
    """The windows of process `pid` the manager knows: (main, boxes over it)."""
    root = d.screen().root
    main, boxes = None, []
    prop = root.get_full_property(d.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
    for w in (prop.value if prop else []):
        win = d.create_resource_object("window", w)
        try:
            p = win.get_full_property(d.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
            t = win.get_full_property(d.intern_atom("WM_TRANSIENT_FOR"), X.AnyPropertyType)
        except Exception:
            continue  # gone meanwhile
        if not p or p.value[0] != pid:
            continue
        if t:
            boxes.append(win)
        else:
            main = win
    return main, boxes


def click(d, win, point):
    """Moves the pointer to `point` (x, y) in `win`, presses and releases the
    first button there, and waits until the server has taken them."""
    at = d.screen().root.translate_coords(win, point[0], point[1])
    xtest.fake_input(d, X.MotionNotify, x=at.x, y=at.y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
