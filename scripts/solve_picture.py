#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""Brings the program's window to a solve in progress, for the README's
picture: the move list on, six disks (or DISKS), the longest delay; the solve
button, P at once (the run pauses after its first move), then N ten times,
each a move of its own. The window is left paused after 11 moves.

    solve_picture.py WINDOW_ID [DISKS]   (inside the private X server of screenshot.sh)
"""

import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

d = display.Display()
win = d.create_resource_object("window", int(sys.argv[1], 0))
disks = sys.argv[2] if len(sys.argv) > 2 else "6"
origin = win.translate_coords(d.screen().root, 0, 0)
ox, oy = -origin.x, -origin.y


def click(x, y):
    xtest.fake_input(d, X.MotionNotify, x=ox + x, y=oy + y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()
    time.sleep(0.2)


def key(name, mods=()):
    codes = [d.keysym_to_keycode(XK.string_to_keysym(m)) for m in mods]
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    xtest.fake_input(d, X.KeyPress, code)
    xtest.fake_input(d, X.KeyRelease, code)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.sync()
    time.sleep(0.1)


def type_into(x, y, text):
    click(x, y)
    key("a", ("Control_L",))
    for ch in text:
        key(ch)


# Places in the settings column (window coordinates).
click(24, 442)  # «Показать список ходов»
type_into(124, 406, "20")  # the delay: 20 x 20 ms a move
type_into(110, 51, disks)
click(92, 343)  # «Решение»
key("p")
time.sleep(1.0)
for _ in range(10):
    key("n")
    time.sleep(0.8)
time.sleep(0.5)
