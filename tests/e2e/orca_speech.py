#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""What a blind user hears: the real program beside the real Orca screen reader.

Run inside scripts/with_xvfb.sh: orca_speech.py PROGRAM. Starts a session bus,
openbox, speech-dispatcher (its sound going nowhere) and Orca with a debug
file, then the program with its accessibility on. Real keys (XTest) pause a
slow solve run (the largest delay, 400 ms after each move), advance it by N,
resume it, stop it, ask for a hint twice and take the hinted move back, then
build a tower of three disks by hints with «Ход решения» open; after each key
the lines Orca spoke (`SPEECH OUTPUT` in its debug file) must hold the
program's announcement exactly once. «Продолжение» must come within
RESUMED_WITHIN seconds of the P that resumes the run; the time is printed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xtest_keys  # noqa: E402

# Seconds for a line that should come.
WAIT = 20.0
# Seconds at most from the P that resumes a run at the largest delay to
# «Продолжение»: Orca asks the program many questions before it speaks, and a
# program that answers them at once is heard within about 1.5 s with Orca 43;
# one that answers only between moves keeps it waiting for seconds, or at this
# delay makes it give the program up as hung and never say the word.
RESUMED_WITHIN = 2.5
SETTLE = 1.0  # seconds after it for a repeat that should not come

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:[\s{].*)?$")  # then the voice, in some form
ENTRY = re.compile(r"^\d+\s+[A-D] до [A-D]$")  # a move list entry: "12<Tab>A до C"
# A move made by N: its entry, then the call under way after it ("12<Tab>A до C. 3 диска: ..." or "12<Tab>A до C. диск 1: ...").
ADVANCED = re.compile(r"^\d+\s+[A-D] до [A-D](\. .+)?$")
BOARD = re.compile(r"^A: [^;]*; B: [^;]*; C: [^;]*$")  # the board's description, three pegs
# Three disks built in seven moves by hand, said after the hint's last move
# (with it, where the reader reads the notification's words).
BUILT = "Башня собрана на C: 7 шагов, минимум 7"


ORCA = """
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["orca", "--replace", "--debug-file", log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Failure(Exception):
    pass


class Session:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.procs = []
        self.log = os.path.join(work, "orca.log")
        self.seen = 0  # lines of the debug file already read
        self.spoken = []  # every utterance, in order
        self.heard_at = None  # when hear() last found its utterance (time.monotonic())
        self.env = dict(os.environ)
        home = os.path.join(work, "home")
        os.makedirs(os.path.join(home, ".config", "speech-dispatcher"))
        # No sound card: speech-dispatcher's output goes to libao's null
        # driver; without one Orca blocks at its first words.
        with open(os.path.join(home, ".config", "speech-dispatcher", "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n')
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        self.env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"), NO_AT_BRIDGE="0")
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.d = display.Display()

    def start(self, args, out, **kw):
        p = subprocess.Popen(args, env=self.env, stdout=open(os.path.join(self.work, out), "w"),
                             stderr=subprocess.STDOUT, **kw)
        self.procs.append(p)
        return p

    def close(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()

    def start_all(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                               stdout=subprocess.PIPE, stderr=open(os.path.join(self.work, "bus.txt"), "w"),
                               text=True)
        self.procs.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start(["openbox", "--sm-disable"], "openbox.txt")
        self.wait_for(self.window_manager_ready, "openbox to take the screen")
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0"], "speechd.txt")
        # Orca writes its debug file through a buffer: opened here with a
        # line buffer instead, each line is there as soon as it is written.
        self.start(["/usr/bin/python3", "-c", ORCA, self.log], "orca.txt")
        self.hear(lambda u: True, "Orca's first words")
        env = dict(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.env.update(env)
        self.start([self.program], "program.txt", cwd=self.work)
        # The focused button at start, as Orca presents it.
        self.hear(lambda u: u.startswith("Решение"), "the focused «Решение» button")

    def window_manager_ready(self):
        root = self.d.screen().root
        prop = root.get_full_property(self.d.intern_atom("_NET_SUPPORTING_WM_CHECK"), X.AnyPropertyType)
        return prop is not None

    def wait_for(self, ready, what, timeout=WAIT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if ready():
                return
            time.sleep(0.05)
        raise Failure("no %s within %g s" % (what, timeout))

    def read_spoken(self):
        """Appends the utterances Orca has logged since the last look."""
        if not os.path.exists(self.log):
            return
        with open(self.log, encoding="utf-8", errors="replace") as f:
            lines = f.read().split("\n")
        # The last piece may be a line being written.
        for line in lines[self.seen:len(lines) - 1]:
            m = SPOKEN.search(line)
            if m:
                # Orca ends what it presents of an object with a full stop.
                self.spoken.append(m.group(1).strip().removesuffix("."))
        self.seen = max(self.seen, len(lines) - 1)

    def hear(self, match, what, timeout=WAIT):
        """Waits for an utterance that matches; returns those from the call on
        (including the match), after SETTLE more seconds, or None."""
        start = len(self.spoken)
        end = time.monotonic() + timeout
        found = None
        while time.monotonic() < end:
            self.read_spoken()
            if found is None and any(match(u) for u in self.spoken[start:]):
                found = time.monotonic()
                end = found + SETTLE
            time.sleep(0.05)
        self.heard_at = found
        return self.spoken[start:] if found is not None else None

    def key(self, name, mods=()):
        xtest_keys.key(self.d, name, mods)


def main():
    program = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="orca-speech-")
    s = Session(program, work)
    failures = []
    try:
        s.start_all()
        # Ten disks: a run of 1023 moves, long enough to pause, advance and resume.
        for _ in range(5):
            s.key("Tab")
        s.hear(lambda u: "5" in u, "the disk field")
        s.key("1")
        s.key("0")
        # The largest delay, 400 ms after each move: a slow run.
        s.key("Tab")
        s.hear(lambda u: "2" in u, "the delay field")
        s.key("2")
        s.key("0")
        for _ in range(6):
            s.key("Tab", ("Shift_L",))
        s.hear(lambda u: u.startswith("Решение"), "«Решение» again")

        def check(keys, what, match):
            """Presses the keys; the seconds from the last to the match, or None."""
            for i, k in enumerate(keys):
                if i:
                    # Qt takes a press at the release's very time for the
                    # key's repeat, which the window ignores.
                    time.sleep(0.2)
                s.key(*k)
            pressed = time.monotonic()
            heard = s.hear(match, what)
            shown = " | ".join(heard if heard is not None else s.spoken[-8:])
            count = sum(1 for u in (heard or []) if match(u))
            print("%-28s %s" % (what + ":", shown))
            if count != 1:
                failures.append("%s: heard %d times" % (what, count))
            return s.heard_at - pressed if s.heard_at is not None else None

        s.key("Return")  # «Решение»: the run starts
        # A few seconds of moves, as a listener lets a run go before pausing it.
        s.hear(lambda u: False, "", timeout=4)
        check([("p",)], "P, «Пауза»", lambda u: u == "Пауза")
        check([("n",)], "N, the move N made", lambda u: ADVANCED.match(u) is not None)
        after = check([("p",)], "P, «Продолжение»", lambda u: u == "Продолжение")
        print("%-28s %s" % ("P to «Продолжение», s:", "%.1f" % after if after is not None else "over %g" % WAIT))
        if after is not None and after > RESUMED_WITHIN:
            failures.append("«Продолжение» %.1f s after P, more than %g s" % (after, RESUMED_WITHIN))
        s.key("Return")  # «Стоп»; the run has unwound a moment after Orca's echo
        s.hear(lambda u: u == "return", "the echo of Enter")
        check([("h",), ("h",)], "H H, the hinted move", lambda u: ENTRY.match(u) is not None)
        check([("z", ("Control_L",))], "Ctrl+Z, the board", lambda u: BOARD.match(u) is not None)
        # Three disks («Сброс» is just before the disk field), «Ход решения»
        # open, and the tower built by hints: the window's head line is said.
        for _ in range(5):
            s.key("Tab")
        s.hear(lambda u: "10" in u, "the disk field again")
        s.key("3")
        s.key("Tab", ("Shift_L",))
        s.hear(lambda u: u.startswith("Сброс"), "«Сброс»")
        s.key("Return")
        s.key("r")
        s.hear(lambda u: False, "", timeout=2)
        check([("h",)] * 14, "H x 14, the tower built", lambda u: u.endswith(BUILT))
        # «Проверь себя»: Q begins a run of the three disks, paused before its
        # first move (A to C); from the board, a wrong answer, then the right one.
        for _ in range(5):
            s.key("Tab")
        s.hear(lambda u: BOARD.match(u) is not None, "the board")
        s.key("q")
        s.hear(lambda u: False, "", timeout=2)
        check([("1",), ("2",)], "1 2, a wrong answer", lambda u: u.startswith("Неверно. "))
        check([("1",), ("3",)], "1 3, the right answer", lambda u: u == "Верно")
    except Failure as e:
        failures.append(str(e))
    finally:
        s.close()
    if failures:
        print("FAILED:", "; ".join(failures))
        print("Orca's debug file and the others are kept in", work)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    print("every announcement heard once")
    return 0


if __name__ == "__main__":
    sys.exit(main())
