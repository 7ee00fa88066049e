#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""Opens the calls window «Ход решения» beside a paused solve (R) and writes
one picture of both windows, for the README. The main window goes first to
the screen's top left corner, where window managers put a first window (with
no manager the program centres it). With `questions` it presses Q instead
(question mode on the paused solve, which opens the window too) and answers
the next move right, by two clicks on the board.

    calls_picture.py WINDOW_ID OUT.png [questions]   (inside the private X server of screenshot.sh)
"""

import struct
import sys
import time
import zlib

from Xlib import X, XK, display
from Xlib.ext import xtest

d = display.Display()
root = d.screen().root
main = d.create_resource_object("window", int(sys.argv[1], 0))
out = sys.argv[2]

main.configure(x=0, y=0)
d.sync()
time.sleep(0.5)

questions = len(sys.argv) > 3 and sys.argv[3] == "questions"
code = d.keysym_to_keycode(XK.string_to_keysym("q" if questions else "r"))
xtest.fake_input(d, X.KeyPress, code)
xtest.fake_input(d, X.KeyRelease, code)
d.sync()


def title(w):
    name = w.get_full_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))
    return name.value.decode("utf-8", "replace") if name else ""


def box(w):
    g = w.get_geometry()
    at = w.translate_coords(root, 0, 0)
    return -at.x, -at.y, g.width, g.height


calls = None
for _ in range(100):
    calls = next((w for w in root.query_tree().children
                  if title(w) == "Ход решения" and w.get_attributes().map_state == X.IsViewable), None)
    if calls:
        break
    time.sleep(0.1)
if calls is None:
    sys.exit("the calls window did not appear")
time.sleep(1.0)  # its first paint


def three_peg_moves(n, a, c, b):
    if n == 0:
        return []
    return three_peg_moves(n - 1, a, b, c) + [(a, c)] + three_peg_moves(n - 1, b, c, a)


if questions:
    # The solve of screenshot.sh stands after 11 moves of six disks: move 12,
    # answered by clicks on its two pegs (centres 203 px apart on the board,
    # which starts 193 px into the window).
    origin = main.translate_coords(root, 0, 0)
    for peg in three_peg_moves(6, 1, 3, 2)[11]:
        xtest.fake_input(d, X.MotionNotify, x=-origin.x + 193 + 203 * peg, y=-origin.y + 400)
        xtest.fake_input(d, X.ButtonPress, 1)
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
        time.sleep(0.5)
    time.sleep(1.0)  # the move made, and the window drawn

boxes = [box(main), box(calls)]
x0 = min(b[0] for b in boxes)
y0 = min(b[1] for b in boxes)
x1 = max(b[0] + b[2] for b in boxes)
y1 = max(b[1] + b[3] for b in boxes)
w, h = x1 - x0, y1 - y0
raw = root.get_image(x0, y0, w, h, X.ZPixmap, 0xFFFFFFFF).data  # BGRX rows

rows = bytearray()
for y in range(h):
    rows.append(0)  # no filter
    line = raw[y * w * 4:(y + 1) * w * 4]
    for x in range(w):
        b, g, r = line[4 * x], line[4 * x + 1], line[4 * x + 2]
        rows += bytes((r, g, b))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


with open(out, "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n")
    f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
    f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
    f.write(chunk(b"IEND", b""))
