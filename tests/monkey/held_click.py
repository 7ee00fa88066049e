#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""The monkey's wait after a settling event covers a click that the window
manager holds: openbox keeps each press on a window for its own bindings and
lets it through only then, while the monkey's pings reach the program at once.
Here openbox is stopped for two seconds around a click on the list; when the
monkey's wait is over, the save that click starts must be done.

    held_click.py PROGRAM   (inside in_x.sh's manager; prints "held click waited for")
"""

import os
import signal
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import monkey  # noqa: E402


def main():
    wm = int(os.environ["HANOI_MONKEY_WM_PID"])
    workdir = tempfile.mkdtemp(prefix="hanoi-held-click.")
    m = monkey.Monkey(os.path.realpath(sys.argv[1]), 1, workdir)
    m.start()
    # A hand move from A to C: the list's first entry.
    m.click(monkey.BOARD_X + 200, 300)
    m.click(monkey.BOARD_X + 610, 300)
    m.answer("board", True)
    saved = os.path.join(workdir, "xxx.xxx")
    ok = not os.path.exists(saved)
    if ok:
        os.kill(wm, signal.SIGSTOP)
        resume = threading.Timer(2.0, os.kill, (wm, signal.SIGCONT))
        resume.start()
        x, y, w, h = monkey.LIST
        m.click(x + w // 2, y + 6)
        m.answer("list click", True)
        ok = os.path.exists(saved)
        resume.join()
    m.app.send_signal(signal.SIGTERM)
    m.app.wait(monkey.EXIT_BOUND)
    if not ok:
        print("FAILED: the monkey's wait ended before the held click's save")
        return 1
    print("held click waited for")
    return 0


if __name__ == "__main__":
    sys.exit(main())
