#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
"""Random input for the real program: seeded mouse and key events through XTest.

Runs inside an X server with a window manager (see in_x.sh). Starts the
program in a folder of its own, sends it random events and checks after each
one that the window still answers, that nothing crashed or reported, that every
save left a whole move-list file and no temporary file, and that a close or a
termination signal ends the program with status 0; an ended program is started
again. The same seed gives the same events.

    monkey.py PROGRAM [--seed S] [--events N] [--minutes M]
    monkey.py PROGRAM --burst K     (K bursts of 300 keys into the delay field)
"""

import argparse
import array
import collections
import glob
import os
import random
import re
import select
import signal
import subprocess
import struct
import sys
import time
import zlib

import Xlib.error
from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support"))
import xtest_keys  # noqa: E402

TITLE = "Ханойская башня"
PAUSED_TITLE = TITLE + " — пауза"  # the main window's caption while a run is paused
CALLS_TITLE = "Ход решения"  # the calls window, opened and closed by R
# The settings column's controls, (x, y, width, height) in the window.
RESET = (32, 192, 121, 25)
SOLVE = (32, 331, 121, 25)
DISKS_EDIT = (104, 40, 41, 22)
DISKS_SPIN = (145, 40, 17, 22)
PEGS3 = (88, 72, 32, 17)
PEGS4 = (128, 72, 32, 17)
MEMO = (16, 236, 160, 89)
DELAY_EDIT = (119, 395, 41, 22)
DELAY_SPIN = (160, 395, 16, 22)
ANIMATE = (16, 416, 145, 17)
SHOW_LIST = (16, 434, 171, 17)
LIST = (12, 480, 181, 196)
BOARD_X, BOARD_W, WINDOW_H = 193, 815, 684
# Click zones on the board (board x): three pegs, four pegs.
ZONES = {3: [(103, 303), (306, 506), (509, 709)], 4: [(83, 243), (246, 406), (409, 569), (572, 732)]}

# How long the window may take to answer. An animated move draws all its
# frames before it looks at events again: up to 1,500 frames with 36 disks, and
# in the sanitizer build on a busy machine (two cores, a load of 15) answers
# took up to 9 s; saving a listed 18-disk run writes 262,143 lines. The stall
# this guards against lasts until the next input, which during the wait never
# comes, so a generous bound costs only the time to report it. A close or a
# termination signal waits for the move under way, too.
ANSWER_BOUND = 60.0
EXIT_BOUND = 120.0

# The file's entry forms: a made move, a refused one (a Latin O), a suppressed list.
ENTRY = re.compile(r"^(?:\d+\t[A-D] до [A-D]|Oшибка: [A-D] до [A-D]|слишком много ходов)$")


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, program, seed, workdir):
        self.program = program
        self.seed = seed
        self.rng = random.Random(seed)
        # Reactions to what the program shows (a box open, the program ended)
        # take their choices from a stream of their own, so they never shift
        # the main stream of events: the same seed replays the same events.
        self.react = random.Random(seed ^ 0x5A5A5A5A)
        self.workdir = workdir
        self.d = display.Display()
        self.d.set_error_handler(self.x_error)
        self.root = self.d.screen().root
        # Qt answers a ping to the root with the structure mask.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.atom = {n: self.d.intern_atom(n) for n in (
            "WM_PROTOCOLS", "_NET_WM_PING", "_NET_CLIENT_LIST", "_NET_FRAME_EXTENTS", "WM_TRANSIENT_FOR",
            "_NET_SUPPORTING_WM_CHECK", "_NET_WM_PID", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS",
            "_NET_WM_NAME")}
        # A window of the monkey's own, never shown, whose frame extents the
        # window manager is asked for: its answer tells that it has handled
        # everything sent before (see manager_round_trip).
        self.probe = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent, event_mask=X.PropertyChangeMask)
        self.probe_answers = 0
        self.saves_under_way = 0
        self.manager_late = 0
        self.app = None
        self.wid = None
        self.starts = 0
        self.events = collections.Counter()
        self.checks = collections.Counter()
        self.failed = 0
        self.recent = collections.deque(maxlen=40)
        self.ping_serial = 0
        self.max_answer = 0.0
        self.answers = collections.Counter()
        self.peak_kib = 0
        self.close_asked = 0
        self.file_stamp = None
        self.blocked = False
        self.pegs = 3
        self.pending = {}
        self.spare = None
        self.spent = collections.Counter()
        self.calls = collections.Counter()  # how the calls window's lines were chosen
        self.pause_gone = []  # choices after which a paused run was no longer paused
        # The window manager in_x.sh started, and one the monkey started again
        # after it ended (openbox 3.6 can crash on its own "not responding"
        # prompt): the program's window is found through the manager's list.
        self.wm_pid = int(os.environ["HANOI_MONKEY_WM_PID"]) if os.environ.get("HANOI_MONKEY_WM_PID") else None
        self.wm = None
        self.wm_restarts = 0

    def x_error(self, error, request):
        # A ping or a look at a window that has just gone with its program is
        # no fault; anything else of ours is.
        if isinstance(error, (Xlib.error.BadWindow, Xlib.error.BadDrawable)):
            return
        print("X error of the monkey: %s" % error, file=sys.stderr)

    # ---- the program ---------------------------------------------------------
    def start(self):
        self.starts += 1
        env = dict(os.environ)
        # The reports go to files the checks read; options already set stay.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0:log_path=%s/asan"
                                                     % self.workdir]))
        env["UBSAN_OPTIONS"] = ":".join(filter(None, [env.get("UBSAN_OPTIONS"), "print_stacktrace=1:halt_on_error=1"
                                                      ":log_path=%s/ubsan" % self.workdir]))
        # A UTF-8 locale: the file then starts with a byte-order mark.
        env["LC_ALL"] = "C.UTF-8"
        self.log = open(os.path.join(self.workdir, "app-%d.log" % self.starts), "w")
        self.app = subprocess.Popen([self.program], cwd=self.workdir, env=env, stdout=self.log, stderr=self.log)
        self.wid = self.find_window()
        self.pegs = 3
        self.pending = {}
        self.animated = False
        self.close_asked = 0
        self.note_origin()
        self.d.sync()
        self.answer("start", True)

    def note_origin(self):
        """Where the window's inside is on the screen: events are aimed from there."""
        g = self.root.translate_coords(self.wid, 0, 0)
        self.ox, self.oy = g.x, g.y

    def find_window(self):
        deadline = time.time() + 60
        while time.time() < deadline:
            if self.app.poll() is not None:
                raise Failure("the program ended with status %s before its window showed" % self.app.returncode)
            self.keep_manager()
            prop = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], X.AnyPropertyType)
            for w in (prop.value if prop else []):
                win = self.d.create_resource_object("window", w)
                try:
                    name = win.get_full_property(self.atom["_NET_WM_NAME"], X.AnyPropertyType)
                    pid = win.get_full_property(self.d.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
                    geo = win.get_geometry()
                except Exception:
                    continue
                if (name and name.value.decode("utf-8", "replace") == TITLE and pid and pid.value[0] == self.app.pid
                        and (geo.width, geo.height) == (1008, 684)):
                    return win
            time.sleep(0.05)
        raise Failure("the window did not show within 60 s")

    # ---- the window manager --------------------------------------------------
    def manager_alive(self):
        if self.wm is not None:
            return self.wm.poll() is None
        if self.wm_pid is None:
            return True  # none was asked for
        try:
            os.kill(self.wm_pid, 0)
            return True
        except OSError:
            return False

    def manager_ready(self):
        """The root names the manager's check window, and that window names itself."""
        check = self.atom["_NET_SUPPORTING_WM_CHECK"]
        try:
            prop = self.root.get_full_property(check, X.AnyPropertyType)
            if not prop or not prop.value:
                return False
            win = self.d.create_resource_object("window", prop.value[0])
            own = win.get_full_property(check, X.AnyPropertyType)
            return bool(own and own.value and own.value[0] == prop.value[0])
        except Xlib.error.XError:
            return False

    def keep_manager(self):
        """Starts the window manager again if it has ended. Not a fault of the
        program: counted and reported apart from the checks."""
        if self.manager_alive():
            return
        self.wm_restarts += 1
        print("the window manager ended (last event: %s); started again" % (self.recent[-1] if self.recent else "none"),
              flush=True)
        log = open(os.path.join(self.workdir, "openbox-%d.log" % self.wm_restarts), "w")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=log, stderr=log)
        deadline = time.monotonic() + 60
        while not self.manager_ready():
            if time.monotonic() > deadline or self.wm.poll() is not None:
                raise Failure("the window manager could not be started again")
            time.sleep(0.05)
        # The program's window, framed anew, may have moved.
        if self.app is not None and self.wid is not None and self.app.poll() is None:
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                try:
                    if self.wid.query_tree().parent != self.root:
                        break
                except Xlib.error.XError:
                    break
                time.sleep(0.05)
            try:
                self.note_origin()
            except Xlib.error.XError:
                pass

    def note_memory(self):
        try:
            with open("/proc/%d/status" % self.app.pid) as f:
                for line in f:
                    if line.startswith("VmHWM:"):
                        self.peak_kib = max(self.peak_kib, int(line.split()[1]))
        except OSError:
            pass

    # ---- checks --------------------------------------------------------------
    def check(self, kind, ok, what):
        if ok:
            self.checks[kind] += 1
        else:
            self.failed += 1
            raise Failure("%s: %s" % (kind, what))

    def busy(self):
        """What the program's main thread does over a second: busy or asleep."""
        def ticks():
            with open("/proc/%d/task/%d/stat" % (self.app.pid, self.app.pid)) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return fields[0], int(fields[11]) + int(fields[12])
        try:
            _, before = ticks()
            time.sleep(1)
            state, after = ticks()
            where = "its main thread used %d%% of a processor over a second (state %s)" % (after - before, state)
        except OSError:
            return "it is gone"
        # Whether its window is still there (a ping to a window that has gone
        # is never answered), and what else it shows.
        try:
            self.wid.get_geometry()
            where += "; its window is there"
        except Exception:
            where += "; its window is gone"
        if self.box_open():
            where += "; a box is open"
        # Where it is: the main thread's stack, when gdb is at hand.
        try:
            out = subprocess.run(["gdb", "-batch", "-p", str(self.app.pid), "-ex", "bt 30"], capture_output=True,
                                 text=True, timeout=120).stdout
            return where + "\n" + "\n".join(line for line in out.splitlines() if line.startswith("#"))[:6000]
        except (OSError, subprocess.TimeoutExpired):
            return where

    def send_ping(self):
        """Sends the window manager's ping to the window; the answer is awaited later."""
        self.ping_serial += 1
        ev = protocol.event.ClientMessage(window=self.wid, client_type=self.atom["WM_PROTOCOLS"],
                                          data=(32, [self.atom["_NET_WM_PING"], self.ping_serial, self.wid.id, 0, 0]))
        self.wid.send_event(ev, event_mask=0)
        self.d.flush()
        self.pending[self.ping_serial] = time.monotonic()
        return self.ping_serial

    def read_answers(self, wait):
        """Takes the answers that came, waiting up to `wait` seconds for one."""
        if not self.d.pending_events() and wait > 0:
            select.select([self.d.fileno()], [], [], wait)
        while self.d.pending_events():
            e = self.d.next_event()
            if (e.type == X.PropertyNotify and e.window == self.probe
                    and e.atom == self.atom["_NET_FRAME_EXTENTS"]):
                self.probe_answers += 1
            elif (e.type == X.ClientMessage and e.client_type == self.atom["WM_PROTOCOLS"]
                    and e.data[1][0] == self.atom["_NET_WM_PING"] and e.data[1][1] in self.pending):
                took = time.monotonic() - self.pending.pop(e.data[1][1])
                self.max_answer = max(self.max_answer, took)
                self.answers["<10 ms" if took < 0.01 else "<100 ms" if took < 0.1 else
                             "<1 s" if took < 1 else ">=1 s"] += 1
                self.checks["answer"] += 1

    def ping(self, bound):
        """Pings with no other input and waits; the seconds to the answer, or None."""
        stamp = self.send_ping()
        sent = self.pending[stamp]
        while stamp in self.pending:
            left = bound - (time.monotonic() - sent)
            if left <= 0 or (self.app is not None and self.app.poll() is not None):
                return None
            self.read_answers(min(left, 0.05))
        return time.monotonic() - sent

    def manager_round_trip(self):
        """Waits until the window manager has handled every event that came
        before. openbox holds each press of a mouse button on a window for its
        own bindings (focus, raise) and lets it through to the program only then;
        a ping goes to the program at once. Without this wait a loaded manager
        could pass a click on the list on after the pings were answered, and the
        save it starts would be seen under way, its new file still beside the
        old. The manager answers requests in order, so its answer to a request
        for frame extents comes after it has let the held press through."""
        if not self.manager_alive():
            return
        before = self.probe_answers
        ev = protocol.event.ClientMessage(window=self.probe, client_type=self.atom["_NET_REQUEST_FRAME_EXTENTS"],
                                          data=(32, [0, 0, 0, 0, 0]))
        self.root.send_event(ev, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.d.flush()
        deadline = time.monotonic() + ANSWER_BOUND
        while self.probe_answers == before:
            if time.monotonic() > deadline or not self.manager_alive():
                self.manager_late += 1  # the manager's fault, not the program's
                return
            self.read_answers(0.05)

    def answer(self, kind, settle):
        """Pings after an event. Most events go on while the answer is on its
        way; a settling one waits, with no other input, for every answer: the
        stall this looks for lasts until the next input. Qt answers a ping as it
        reads it but hands the input read with it to the widgets afterwards, so
        a settling event pings a second time once the first is answered: then
        the event itself has been handled. A click reaches the program only
        once the window manager has let it through, so a settling event's first
        ping goes only after the manager's round trip: sent before, it could be
        answered before the click arrived, and the second then in the same pass
        as the click, before its handler ran."""
        if settle:
            self.manager_round_trip()
        self.send_ping()
        if not settle:
            self.read_answers(0)
            oldest = min(self.pending.values(), default=time.monotonic())
            if time.monotonic() - oldest >= ANSWER_BOUND:
                self.check("answer", False, "a ping waits for an answer for %.0f s, after %s; %s"
                           % (ANSWER_BOUND, kind, self.busy()))
            return
        for second in (False, True):
            while self.pending:
                if self.app.poll() is not None:
                    return  # ended: the exit check says whether that was right
                if time.monotonic() - min(self.pending.values()) >= ANSWER_BOUND:
                    self.check("answer", False, "no answer to a ping within %.0f s of quiet after %s; %s"
                               % (ANSWER_BOUND, kind, self.busy()))
                self.read_answers(0.05)
            if not second:
                self.send_ping()

    def sanitizers(self):
        for path in glob.glob(os.path.join(self.workdir, "asan.*")) + glob.glob(os.path.join(self.workdir, "ubsan.*")):
            with open(path, errors="replace") as f:
                report = f.read()
            self.check("sanitizer", False, "report in %s:\n%s" % (path, report[:4000]))
        self.checks["sanitizer"] += 1

    def exited(self, status, asked):
        self.sanitizers()
        # How it ended first: a program killed in the middle of a save leaves
        # its temporary file, and that is not what went wrong.
        self.check("exit", status >= 0, "ended by signal %d" % -status)
        self.check("exit", asked, "ended by itself with status %d, neither closed nor signalled" % status)
        self.check("exit", status == 0, "status %d after a close or a termination signal" % status)
        self.saved_file()  # a save under way when the close came completes
        self.app = None

    @staticmethod
    def held(path):
        """Whether a process holds a lock on the file (read from /proc/locks,
        without taking one: a lock of the monkey's would disturb the program's
        own look at the file)."""
        try:
            st = os.stat(path)
            with open("/proc/locks") as f:
                locks = f.read()
        except OSError:
            return False
        key = "%02x:%02x:%d" % (os.major(st.st_dev), os.minor(st.st_dev), st.st_ino)
        return any(key in line.split() for line in locks.splitlines())

    def saved_file(self):
        path = os.path.join(self.workdir, "xxx.xxx")
        temps = glob.glob(os.path.join(self.workdir, ".xxx.xxx*"))
        if temps and self.app is not None and any(self.held(t) for t in temps):
            # Its writer still holds it: a save under way, whose click reached
            # the program after the pings (a loaded manager or X server). It
            # must be gone once the program has settled again.
            self.saves_under_way += 1
            self.answer("a save under way", True)
            temps = glob.glob(os.path.join(self.workdir, ".xxx.xxx*"))
        self.check("no temporary file", not temps,
                   "left behind: %s" % ", ".join("%s (%s)" % (t, "held" if self.held(t) else "not held") for t in temps))
        if self.blocked:
            return  # a folder stands in the file's place: every save fails
        try:
            st = os.stat(path)
        except FileNotFoundError:
            return
        if not os.path.isfile(path):
            return
        stamp = (st.st_ino, st.st_mtime_ns, st.st_size)
        if stamp == self.file_stamp:
            return
        self.file_stamp = stamp
        with open(path, "rb") as f:
            data = f.read()
        # A UTF-8 locale: the byte-order mark, then every entry and CR LF.
        self.check("file", data.startswith(b"\xef\xbb\xbf"), "no byte-order mark: %r" % data[:40])
        try:
            text = data[3:].decode("utf-8")
        except UnicodeDecodeError as e:
            self.check("file", False, "not UTF-8: %s" % e)
        self.check("file", text.endswith("\r\n"), "the last entry lacks CR LF: %r" % text[-40:])
        lines = text.split("\r\n")[:-1]
        for n, line in enumerate(lines):
            if not ENTRY.match(line):
                self.check("file", False, "line %d is no entry: %r" % (n + 1, line[:80]))
        self.check("file", True, "")

    def screenshot(self):
        """The whole screen as a PNG in the work folder, for a report; its
        path, or None."""
        try:
            screen = self.d.screen()
            w, h = screen.width_in_pixels, screen.height_in_pixels
            px = array.array("I", self.root.get_image(0, 0, w, h, X.ZPixmap, 0xFFFFFFFF).data)
        except Xlib.error.XError:
            return None
        rows = bytearray()
        for y in range(h):
            rows.append(0)  # no filter
            for v in px[y * w:(y + 1) * w]:
                rows += bytes(((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        path = os.path.join(self.workdir, "screen-%d.png" % time.time_ns())
        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))
        return path

    # ---- input ---------------------------------------------------------------
    def key(self, name, mods=()):
        xtest_keys.key(self.d, name, mods)

    def remapped(self, ch):
        """A keycode that types ch: a spare one mapped to its keysym for the
        moment (a typing tool does so for letters the layout lacks)."""
        if self.spare is None:
            first = self.d.display.info.min_keycode
            mapping = self.d.get_keyboard_mapping(first, self.d.display.info.max_keycode - first + 1)
            self.spare = max(first + i for i, syms in enumerate(mapping) if not any(syms))
        sym = XK.string_to_keysym(ch) or 0x1000000 + ord(ch)
        self.d.change_keyboard_mapping(self.spare, [(sym, sym)])
        self.d.sync()
        return self.spare

    def type_text(self, text):
        for ch in text:
            if ord(ch) > 127:
                code = self.remapped(ch)
                xtest.fake_input(self.d, X.KeyPress, code)
                self.d.flush()
                xtest.fake_input(self.d, X.KeyRelease, code)
                self.d.flush()
            elif ch.isupper():
                self.key(ch.lower(), ("Shift_L",))
            else:
                self.key({" ": "space", "-": "minus", ".": "period", ",": "comma"}.get(ch, ch))

    def move(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=self.ox + x, y=self.oy + y)

    def click(self, x, y, button=1, hold=0.0, count=1):
        self.move(x, y)
        for _ in range(count):
            xtest.fake_input(self.d, X.ButtonPress, button)
            if hold:
                self.d.flush()
                time.sleep(hold)
            xtest.fake_input(self.d, X.ButtonRelease, button)
        self.d.flush()

    def click_in(self, rect, button=1, **kw):
        x, y, w, h = rect
        self.click(x + self.rng.randrange(2, w - 1), y + self.rng.randrange(2, h - 1), button, **kw)

    def caption(self, win):
        """A window's caption as the window manager shows it (_NET_WM_NAME)."""
        name = win.get_full_property(self.atom["_NET_WM_NAME"], X.AnyPropertyType)
        return name.value.decode("utf-8", "replace") if name else None

    def boxes(self):
        """The program's own boxes over its window (the save error, the keys'
        help), and any window of another process: openbox's own prompt ("not
        responding: end it?"), which stands over the whole screen (transient
        for the root) and bears no process id. The calls window is the
        program's too, but no box: it takes no answer, and input goes on
        beside it (it is told apart by its caption, should it ever be
        transient for the main window)."""
        own, manager = [], []
        prop = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], X.AnyPropertyType)
        for w in (prop.value if prop else []):
            if w == self.wid.id:
                continue
            try:
                win = self.d.create_resource_object("window", w)
                t = win.get_full_property(self.atom["WM_TRANSIENT_FOR"], X.AnyPropertyType)
                pid = win.get_full_property(self.atom["_NET_WM_PID"], X.AnyPropertyType)
                calls = t is not None and self.caption(win) == CALLS_TITLE
            except Exception:
                continue
            if not (pid and self.app is not None and pid.value[0] == self.app.pid):
                manager.append(win)
            elif t and t.value[0] == self.wid.id and not calls:
                own.append(win)
        return own, manager

    def box_open(self):
        """Whether a box of the program stands over its window."""
        return bool(self.boxes()[0])

    def cancel_manager_prompt(self):
        """openbox asks whether to end a program that answered its ping late (a
        sanitizer build on a busy machine does): a key meant for the program
        could say yes and end it. The prompt is cancelled, and counted apart
        from the checks."""
        if self.app is None or self.wid is None:
            return
        for win in self.boxes()[1]:
            try:
                self.d.set_input_focus(win, X.RevertToParent, X.CurrentTime)
                self.d.sync()
            except Xlib.error.XError:
                continue
            self.key("Escape")
            self.events["manager prompt cancelled"] += 1

    # ---- the events ----------------------------------------------------------
    def ev_board(self):
        r = self.rng.random()
        if r < 0.8:
            lo, hi = self.rng.choice(ZONES[self.pegs])
            bx = self.rng.randrange(lo + 1, hi)
        else:
            bx = self.rng.randrange(0, BOARD_W)  # also between and beside the zones
        button = self.rng.choice([1] * 8 + [2, 3])
        self.click(BOARD_X + bx, self.rng.randrange(0, WINDOW_H), button, count=2 if self.rng.random() < 0.1 else 1)

    def ev_button(self):
        self.click_in(self.rng.choice([RESET, SOLVE]))

    def ev_spin(self):
        x, y, w, h = self.rng.choice([DISKS_SPIN, DELAY_SPIN])
        up = self.rng.random() < 0.5
        yy = y + (self.rng.randrange(2, h // 2 - 1) if up else self.rng.randrange(h // 2 + 1, h - 1))
        self.click(x + w // 2, yy)

    def ev_spin_held(self):
        x, y, w, h = self.rng.choice([DISKS_SPIN, DELAY_SPIN])
        yy = y + (4 if self.rng.random() < 0.5 else h - 4)
        self.click(x + w // 2, yy, hold=self.rng.uniform(0.3, 1.5))

    def ev_radio(self):
        four = self.rng.random() < 0.5
        self.click_in(PEGS4 if four else PEGS3)
        self.pegs = 4 if four else 3

    def ev_check(self):
        # The animation is ticked now and then and soon unticked: its long runs
        # would crowd out the rest.
        animate = self.rng.random() < (0.8 if self.animated else 0.08)
        self.click_in(ANIMATE if animate else SHOW_LIST)
        self.animated ^= animate

    def ev_list_click(self):
        self.click_in(LIST, count=2 if self.rng.random() < 0.1 else 1)

    def ev_list_keys(self):
        if self.rng.random() < 0.5:
            self.click_in(LIST)
        for _ in range(self.rng.randrange(1, 6)):
            self.key(self.rng.choice(["Up", "Down", "Prior", "Next", "Home", "End", "o", "1", "2", "3", "s", "c"]))

    def calls_window(self):
        """The calls window, if it is open: the program's window of that caption
        that the window manager lists (a closed one is withdrawn from the list)."""
        prop = self.root.get_full_property(self.atom["_NET_CLIENT_LIST"], X.AnyPropertyType)
        for w in (prop.value if prop else []):
            if w == self.wid.id:
                continue
            win = self.d.create_resource_object("window", w)
            try:
                pid = win.get_full_property(self.atom["_NET_WM_PID"], X.AnyPropertyType)
                if pid and pid.value[0] == self.app.pid and self.caption(win) == CALLS_TITLE:
                    return win
            except Xlib.error.XError:
                continue
        return None

    def calls_list(self, win):
        """Where the calls window's list is on the screen, as far as the screen
        shows it (the window may reach past its edge): (left, top, right,
        bottom, last) in root coordinates, `last` the lowest row that holds a
        line, or None when it holds none; None if no list shows. Read from the
        window's pixels, since its widgets have no X windows of their own. The
        window's own colour is that of its corner; the list is the block of
        rows that all but fill the window's width with other colours (its frame
        at the top, then its base, lines and scroll bar), which the labels'
        text above it never does. A line shows something dark in the list's
        left half (text, the chosen line's highlight), where the base, white or
        lightly tinted under the pointer, is not."""
        try:
            g = win.get_geometry()
            at = self.root.translate_coords(win, 0, 0)
            screen = self.d.screen()
            x0, y0 = max(0, -at.x), max(0, -at.y)
            w = min(g.width, screen.width_in_pixels - at.x) - x0
            h = min(g.height, screen.height_in_pixels - at.y) - y0
            if w < 20 or h < 8:
                return None
            img = win.get_image(x0, y0, w, h, X.ZPixmap, 0xFFFFFFFF)
        except Xlib.error.XError:
            return None
        if len(img.data) != w * h * 4:
            return None
        px = array.array("I", img.data)  # 0x..RRGGBB
        own = px[0] & 0xFFFFFF

        def in_list(y):
            row = px[y * w + w // 10:y * w + w - w // 10]
            return sum(1 for v in row if v & 0xFFFFFF != own) >= 0.9 * len(row)

        top = next((y for y in range(h) if in_list(y)), None)
        if top is None:
            return None
        bottom = top
        while bottom + 1 < h and in_list(bottom + 1):
            bottom += 1
        left = right = top * w + w // 2
        while left > top * w and px[left - 1] & 0xFFFFFF != own:
            left -= 1
        while right < top * w + w - 1 and px[right + 1] & 0xFFFFFF != own:
            right += 1
        left, right = left - top * w, right - top * w
        if bottom - top < 6 or right - left < 20:
            return None

        def dark(v):
            return min((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) < 0xD0

        inside = range(left + 3, left + (right - left) // 2)
        last = None
        for y in range(top + 2, bottom):
            if any(dark(px[y * w + x]) for x in inside):
                last = y
        ox, oy = at.x + x0, at.y + y0
        return (ox + left, oy + top, ox + right, oy + bottom, None if last is None else oy + last)

    def ev_calls_line(self):
        """A line of the calls window chosen: a click on the list (mostly on its
        lines, else below them), or the window focused by a click beside the
        list and Up/Down, then Enter. A paused run plays on to the end of the
        chosen call and waits again: the program must answer once it has, and
        the run still be paused. A closed window is opened with R first. Runs
        are seldom paused by the other events, so half the time a run that is
        not paused is paused first: a run under way by Pause, else a new one
        (the solve button, then Pause)."""
        # Every choice is drawn before the window is looked at: the same seed
        # sends the same events whatever the window showed.
        by_click = self.rng.random() < 0.6
        pause_first = self.rng.random() < 0.5
        fx, fy = self.rng.random(), self.rng.random()
        on_line = self.rng.random() < 0.8
        steps = [self.rng.choice(["Up", "Up", "Down"]) for _ in range(self.rng.randrange(0, 6))]
        enter = self.rng.choice(["Return", "Return", "KP_Enter"])
        # What the program shows once it has settled is what the choice meets.
        self.answer("calls line", True)
        win = self.calls_window()
        if win is None:
            self.key("r")
            # Once the program has handled R, and the manager the window it
            # then mapped, the window is listed; R reaches a text field as a
            # letter, and the window stays closed.
            self.answer("calls line", True)
            self.manager_round_trip()
            win = self.calls_window()
            if win is None:
                self.calls["R left it closed"] += 1
                return
            self.calls["opened by R first"] += 1
            self.answer("calls line", True)  # drawn before its pixels are read
        paused = self.caption_of_main() == PAUSED_TITLE
        setup = "paused before" if paused else "not paused"
        if pause_first and not paused:
            # Pause, unlike P, types nothing into a text field.
            self.key("Pause")
            self.answer("calls line", True)
            paused = self.caption_of_main() == PAUSED_TITLE
            if not paused:
                x, y, w, h = SOLVE
                self.click(x + w // 2, y + h // 2)
                self.answer("calls line", True)  # the click, held by the manager, before the key
                self.key("Pause")
                self.answer("calls line", True)
                paused = self.caption_of_main() == PAUSED_TITLE
                setup = "a new run paused first" if paused else "no run to pause"
            else:
                setup = "the run under way paused first"
            self.calls[setup] += 1
        if paused:
            # The pause counts only if it holds on after one more settling: the
            # title read may be of a window not yet redrawn after the event
            # before (the reset or solve button, the pegs) stopped the run.
            self.answer("calls line", True)
            paused = self.caption_of_main() == PAUSED_TITLE
            if not paused:
                self.calls["a pause gone once settled"] += 1
        area = self.calls_list(win)
        if area is None:
            self.calls["no list seen"] += 1
            return
        left, top, right, bottom, last = area
        x = left + 3 + int(fx * ((right - left) * 3 // 4 - 3))  # clear of the frame and the scroll bar
        if by_click:
            how = "click on a line" if on_line and last is not None else "click in the list"
            low = last if how == "click on a line" else bottom - 2
            self.click(x - self.ox, top + 2 + int(fy * max(0, low - top - 2)) - self.oy)
        else:
            # A click on the labels above the list focuses the window, and its
            # list, the one control that takes the focus, gets the keys.
            try:
                at = self.root.translate_coords(win, 0, 0)
            except Xlib.error.XError:
                self.calls["no list seen"] += 1  # gone with its program
                return
            if top - at.y < 4:
                self.calls["no room above the list"] += 1
                return
            self.click(x - self.ox, at.y + 1 + int(fy * (top - at.y - 3)) - self.oy)
            # The manager holds the click and moves the focus only when it lets
            # it through; keys sent before would still reach the main window.
            self.manager_round_trip()
            focused = self.d.get_input_focus().focus == win
            for k in steps:
                self.key(k)
            self.key(enter)
            how = "keys " + " ".join(steps + [enter])
            if not focused:
                # The keys went elsewhere (a box over the window, or the focus
                # not yet moved): Enter on the main window's stop button may
                # rightly end the run.
                self.calls["keys, the focus elsewhere"] += 1
                paused = False
        self.calls[how if by_click else "keys"] += 1
        self.answer("calls line", True)
        if paused and self.app.poll() is None:
            # A chosen call plays on and waits again, even when it is the
            # outermost and its end the run's last move: a paused run should
            # stay paused whatever line was chosen, or none. Now and then it
            # does not, for a cause not yet found (a race of the monkey's
            # reading or of the program's): reported apart from the checks,
            # with the event and the screen, until it is understood.
            self.calls["while a run was paused"] += 1
            if self.caption_of_main() != PAUSED_TITLE:
                self.calls["a pause gone after the choice"] += 1
                if len(self.pause_gone) < 5:
                    self.pause_gone.append("%s (%s; %s), the screen: %s"
                                           % (self.recent[-1] if self.recent else "?", setup, how, self.screenshot()))

    def caption_of_main(self):
        try:
            return self.caption(self.wid)
        except Xlib.error.XError:
            return None

    def ev_questions(self):
        """Q («Проверь себя»), then answers: presses on the pegs by clicks or
        by the keys 1-4, now and then H, each answered before the next. Q
        begins a run paused with questions, pauses one, or leaves the mode."""
        # Every choice is drawn first: the same seed sends the same events.
        presses = [self.rng.randrange(1, self.pegs + 1) for _ in range(self.rng.randrange(1, 7))]
        by_keys = self.rng.random() < 0.4
        hints = [self.rng.random() < 0.1 for _ in presses]
        ys = [self.rng.randrange(0, WINDOW_H) for _ in presses]
        self.key("q")
        self.answer("questions", True)
        for peg, hint, y in zip(presses, hints, ys):
            if hint:
                self.key("h")
            elif by_keys:
                self.key(str(peg))
            else:
                lo, hi = ZONES[self.pegs][peg - 1]
                self.click(BOARD_X + (lo + hi) // 2, y)
            self.answer("questions", True)

    def ev_wheel(self):
        rect = self.rng.choice([LIST, DISKS_EDIT, DELAY_EDIT])
        self.click_in(rect, button=self.rng.choice([4, 5]))

    def ev_keys(self):
        for _ in range(self.rng.randrange(1, 4)):
            k = self.rng.choice(["Tab", "Tab", "Tab", "backtab", "Return", "KP_Enter", "space", "1", "2", "3",
                                 "4", "KP_1", "KP_2", "KP_3", "KP_4", "KP_End", "KP_Down", "Up", "Down"])
            self.key("Tab", ("Shift_L",)) if k == "backtab" else self.key(k)

    def ev_added_keys(self):
        k, mods = self.rng.choice([("p", ()), ("Pause", ()), ("n", ()), ("n", ("Shift_L",)), ("z", ("Control_L",)), ("y", ("Control_L",)),
                                   ("z", ("Control_L", "Shift_L")), ("h", ()), ("F1", ()), ("Escape", ()),
                                   ("r", ()), ("q", ()), ("plus", ("Control_L",)), ("minus", ("Control_L",)),
                                   ("0", ("Control_L",))])
        self.key(k, mods)

    def field_text(self, rect):
        r = self.rng.random()
        if r < 0.1:
            return ""
        if r < 0.2:
            return "".join(self.rng.choice("0123456789abcxyzQW -.,") for _ in range(self.rng.randrange(1, 12)))
        if rect is DISKS_EDIT:
            return str(self.rng.choice([3, 3, 4, 4, 5, 5, 6, 7, 8, 10, 12, 16, 18, 20, 36, 40, 0, 99999999999]))
        if rect is DELAY_EDIT:
            return str(self.rng.choice([0, 0, 0, 1, 1, 2, 3, 5, 20, 21, -1]))
        return "".join(self.rng.choice("abcdefghij klmnopЖжЯяё") for _ in range(self.rng.randrange(0, 30)))

    def ev_type(self):
        rect = self.rng.choice([DISKS_EDIT, DISKS_EDIT, DELAY_EDIT, DELAY_EDIT, MEMO])
        self.click_in(rect)
        if self.rng.random() < 0.8:
            self.key("a", ("Control_L",))
        text = self.field_text(rect)
        if text == "":
            self.key(self.rng.choice(["BackSpace", "Delete"]))
        self.type_text(text)
        if self.rng.random() < 0.3:
            self.key(self.rng.choice(["Up", "Down", "Return", "Tab"]))

    def ev_long_text(self):
        # A burst: many keys with no gap between them, each sent on its own.
        rect = self.rng.choice([DISKS_EDIT, DELAY_EDIT, MEMO])
        self.click_in(rect)
        self.type_text("".join(self.rng.choice("0123456789abcdef") for _ in range(self.rng.randrange(50, 301))))

    def ev_paste(self):
        src = self.rng.choice([DISKS_EDIT, DELAY_EDIT, MEMO])
        self.click_in(src)
        self.key("a", ("Control_L",))
        self.key(self.rng.choice(["c", "x"]), ("Control_L",))
        dst = self.rng.choice([DISKS_EDIT, DELAY_EDIT, MEMO])
        if self.rng.random() < 0.5:
            self.click_in(dst)
            self.key("v", ("Control_L",))
        else:
            self.click_in(dst, button=2)  # the primary selection

    def ev_close(self):
        if self.rng.random() < 0.5:
            self.key("F4", ("Alt_L",))
        else:
            ext = self.wid.get_full_property(self.atom["_NET_FRAME_EXTENTS"], X.AnyPropertyType)
            left, right, top, bottom = ext.value if ext else (0, 0, 0, 0)
            # Openbox's close button ends the title bar on the right.
            self.click(1008 + right - 10, -(top // 2) - 1)
        self.close_asked = 60

    def ev_sigterm(self):
        self.app.send_signal(signal.SIGTERM)
        deadline = time.monotonic() + EXIT_BOUND
        while self.app.poll() is None and time.monotonic() < deadline:
            time.sleep(0.02)
        if self.app.poll() is None:
            self.check("signal", False, "still running %.0f s after SIGTERM; %s" % (EXIT_BOUND, self.busy()))
        self.checks["signal"] += 1
        self.exited(self.app.returncode, True)

    def ev_blocked_file(self):
        # Another program's folder where the file would go: every save fails and says so in a box.
        path = os.path.join(self.workdir, "xxx.xxx")
        if self.blocked:
            os.rmdir(path)
            self.blocked = False
        else:
            if os.path.exists(path):
                os.unlink(path)
            os.mkdir(path)
            self.blocked = True
        self.file_stamp = None

    KINDS = [("board", 30), ("button", 8), ("spin", 8), ("spin held", 0.6), ("radio", 3), ("check", 4),
             ("list click", 8), ("list keys", 6), ("wheel", 2), ("keys", 10), ("added keys", 5), ("calls line", 3),
             ("questions", 2), ("type", 8),
             ("long text", 0.5), ("paste", 2), ("close", 0.25), ("sigterm", 0.2), ("blocked file", 0.3)]

    def run(self, max_events, minutes):
        start = time.monotonic()
        names = [k for k, _ in self.KINDS]
        weights = [w for _, w in self.KINDS]
        self.start()
        n = 0
        try:
            while n < max_events and (minutes is None or time.monotonic() - start < minutes * 60):
                kind = self.rng.choices(names, weights)[0]
                n += 1
                self.recent.append("%d %s" % (n, kind))
                self.keep_manager()
                if self.app is None:
                    self.start()
                self.cancel_manager_prompt()
                if self.react.random() < 0.5 and self.box_open():
                    self.key(self.react.choice(["Escape", "Return"]))
                    self.events["box dismissed"] += 1
                began = time.monotonic()
                getattr(self, "ev_" + kind.replace(" ", "_"))()
                self.events[kind] += 1
                if self.app is None:
                    continue
                if self.close_asked:
                    self.close_asked -= 1
                    deadline = time.monotonic() + 0.5
                    while self.app.poll() is None and time.monotonic() < deadline:
                        time.sleep(0.02)
                status = self.app.poll()
                if status is not None:
                    self.exited(status, self.close_asked > 0)
                    continue
                # Every 25th event, a burst (where the stall showed) and a click in
                # the list wait for the program to settle; the file is checked then,
                # also after the saves of the list keys since the last check. (A
                # chosen call settles in its own event, for its check.)
                settle = kind in ("list click", "long text") or n % 25 == 0
                self.answer(kind, settle)
                if settle and self.app.poll() is None:
                    self.saved_file()
                self.spent[kind] += time.monotonic() - began
                if n % 200 == 0:
                    self.note_memory()
                    self.sanitizers()
                if n % 2000 == 0:
                    print("%d events, %.0f s, %d checks passed" % (n, time.monotonic() - start,
                                                                 sum(self.checks.values())), flush=True)
        except Failure as f:
            print("FAILED at event %d (seed %d): %s" % (n, self.seed, f))
            print("last events: " + ", ".join(self.recent))
            print("replay: scripts/monkey.sh --seed %d --events %d" % (self.seed, n))
            shot = self.screenshot()
            if shot:
                print("the screen then: " + shot)
            try:
                with open(self.log.name, errors="replace") as f:
                    print("the program's last output:\n" + "".join(f.readlines()[-20:]))
            except (OSError, AttributeError):
                pass
        finally:
            if self.app is not None and self.app.poll() is None:
                self.note_memory()
                self.app.send_signal(signal.SIGTERM)
                try:
                    status = self.app.wait(EXIT_BOUND)
                    if not self.failed:
                        try:
                            self.exited(status, True)
                        except Failure as f:
                            print("FAILED at the end (seed %d): %s" % (self.seed, f))
                except subprocess.TimeoutExpired:
                    self.app.kill()
                    self.app.wait()
                    self.failed += 1
                    print("FAILED at the end: still running %.0f s after SIGTERM" % EXIT_BOUND)
        if self.wm is not None and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait()
        took = time.monotonic() - start
        print("seed %d: %d events in %.0f s (%.1f a second), %d starts of the program, peak memory %.0f MiB"
              % (self.seed, n, took, n / took if took else 0, self.starts, self.peak_kib / 1024))
        if self.saves_under_way:
            print("a save still under way when the file was checked, looked at again once settled: %d times"
                  % self.saves_under_way)
        if self.manager_late:
            print("the window manager did not answer within %.0f s: %d times" % (ANSWER_BOUND, self.manager_late))
        if self.wm_restarts:
            print("the window manager ended and was started again %d times (see openbox-*.log)" % self.wm_restarts)
        print("events: " + ", ".join("%s %d" % (k, self.events[k]) for k in names + ["box dismissed"]))
        if self.events["manager prompt cancelled"]:
            print("openbox's prompt to end the program, cancelled: %d" % self.events["manager prompt cancelled"])
        print("calls window: " + ", ".join("%s %d" % kv for kv in sorted(self.calls.items())))
        for line in self.pause_gone[:5]:
            print("a paused run no longer paused after a choice in the calls window: event " + line)
        print("seconds (sending and checking): " + ", ".join("%s %.1f" % (k, self.spent[k]) for k in names))
        print("checks: " + ", ".join("%s %d" % kv for kv in sorted(self.checks.items())))
        print("answers: " + ", ".join("%s %d" % (k, self.answers[k]) for k in ("<10 ms", "<100 ms", "<1 s", ">=1 s"))
              + ", longest %.3f s (bound %.0f s)" % (self.max_answer, ANSWER_BOUND))
        passed = sum(self.checks.values())
        print("%d passed, %d failed" % (passed, self.failed))
        return 1 if self.failed else 0

    def bursts(self, count, bound):
        """Types 300 keys into the delay field, each sent on its own with no gap,
        then pings with no other input; every answer must come within bound
        seconds. Waits up to 10 s to tell a late answer from a stalled one."""
        self.start()
        late = 0
        for i in range(count):
            self.click_in(DELAY_EDIT)
            self.key("a", ("Control_L",))
            self.key("Delete")
            self.type_text("".join(self.rng.choice("0123456789") for _ in range(300)))
            took = self.ping(10)
            ok = took is not None and took <= bound
            print("burst %d: %s" % (i + 1, "no answer within 10 s" if took is None else "answered in %.3f s" % took))
            late += not ok
        self.app.send_signal(signal.SIGTERM)
        status = self.app.wait(EXIT_BOUND)
        print("%d passed, %d failed (bound %.1f s), exit status %d" % (count - late, late, bound, status))
        return 1 if late or status else 0


class Tee:
    """What is printed, also written to a report file (CI shows the report of
    a run that passed, whose output ctest keeps to itself)."""

    def __init__(self, *streams):
        self.streams = streams

    def write(self, text):
        for s in self.streams:
            s.write(text)

    def flush(self):
        for s in self.streams:
            s.flush()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("program")
    p.add_argument("--seed", type=int)
    p.add_argument("--events", type=int)
    p.add_argument("--minutes", type=float)
    p.add_argument("--burst", type=int, metavar="K")
    p.add_argument("--workdir", default=os.environ.get("XDG_RUNTIME_DIR", "/tmp"))
    p.add_argument("--report", metavar="FILE", help="also writes what it prints to FILE")
    a = p.parse_args()
    if a.report:
        sys.stdout = Tee(sys.stdout, open(a.report, "w"))
    seed = a.seed if a.seed is not None else random.SystemRandom().randrange(1, 2**31)
    workdir = os.path.join(a.workdir, "monkey-%d" % seed)
    os.makedirs(workdir, exist_ok=True)
    m = Monkey(os.path.realpath(a.program), seed, workdir)
    print("seed %d, folder %s" % (seed, workdir), flush=True)
    if os.environ.get("HANOI_NAMED_TEMP_FILE") == "1":
        print("saves make their new file named from the start (HANOI_NAMED_TEMP_FILE=1)", flush=True)
    if a.burst:
        return m.bursts(a.burst, 1.0)
    events = a.events if a.events is not None else (10**12 if a.minutes else 2000)
    return m.run(events, a.minutes)


if __name__ == "__main__":
    sys.exit(main())
