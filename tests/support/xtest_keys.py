# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""A key typed through XTest, as the Python drivers of the real program type
it (the monkey, the screen reader's check, the captions' check). Each of them
puts this folder on its import path from its own place in the source tree, so
ctest, ./test and the scripts find it wherever the build folder is."""

from Xlib import X, XK
from Xlib.ext import xtest


def key(d, name, mods=(), apart=True):
    """Presses the modifiers (keysym names, such as "Control_L"), then the key
    `name`; releases the key, then the modifiers, and flushes. `apart`: the
    presses reach the server before the releases are sent, as a hand's would
    (Qt then sees the key down before it goes up); otherwise all go in one
    request batch."""
    codes = [d.keysym_to_keycode(XK.string_to_keysym(m)) for m in mods]
    code = d.keysym_to_keycode(XK.string_to_keysym(name))
    for c in codes:
        xtest.fake_input(d, X.KeyPress, c)
    xtest.fake_input(d, X.KeyPress, code)
    if apart:
        d.flush()
    xtest.fake_input(d, X.KeyRelease, code)
    for c in reversed(codes):
        xtest.fake_input(d, X.KeyRelease, c)
    d.flush()
