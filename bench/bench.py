#!/usr/bin/env python3
"""Measures the program side by side with a bare Qt WebEngine window (and Chromium's app mode,
when installed) on a 30-film portal page served on loopback.

The whole run happens in a network namespace of its own with only loopback up, so nothing can
leave the machine. Every run of every program starts from a fresh profile. Per program: the time
from process start to the start page's load event (the page tells the server), the PSS of all
its processes 3 s later, and the main process's CPU use over the 10 idle seconds after that.
For our program and the bare one, in alternating rounds: the main process's PSS after 200
navigations against after 10, and the main process's CPU use 30 s after a load; for ours alone,
the time from its renderer being killed to the page being shown again. First of all, on a heavier
portal behind a slow link (slow_portal.py): ours from an empty profile and again on the profile
that start left, against the bare program, which keeps nothing. At the end (or alone, with
--playback-only), film playback, ours against Chromium (playback.py).

    python3 bench/bench.py [--rounds 5] [--program build/tavelin] [--slow-only] [--playback-only]
"""

import argparse
import ctypes
import http.server
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from pathlib import Path

from load_notes import LOAD_TIMEOUT, LoadNotes
from quiet_handler import QuietHandler
from slow_portal import SlowPortal

ROOT = Path(__file__).resolve().parent.parent
BENCH = ROOT / "bench"
SITE = ROOT / "demo" / "site"
BARE = ROOT / "build-bench" / "bare"
# The size of the program's window at a first start on a screen of 1280 by 1024 pixels (at most
# 1024 by 720): the bare window opens at it too (Qt's -geometry option), for the same area drawn.
OURS_FIRST_SIZE = "1024x720"
IN_NETNS = "TAVELIN_BENCH_IN_NETNS"
STORE_KEY = "Software\\应用程序向导生成的本地应用程序\\Tavelin\\Settings"
STORE_PATH = "应用程序向导生成的本地应用程序/Tavelin.reg"

# The portal's films: title, year and genres; the posters are the demo portal's, in turn.
FILMS = [
    ("雾港来信", 2021, "剧情 · 悬疑"), ("星河修理铺", 2023, "科幻 · 喜剧"), ("竹林夜行", 2019, "武侠 · 冒险"),
    ("纸飞机的夏天", 2022, "动画 · 家庭"), ("北岸灯火", 2020, "剧情"), ("第七站台", 2018, "悬疑 · 犯罪"),
    ("山海小馆", 2022, "喜剧 · 美食"), ("沙漏城", 2024, "科幻"), ("白鹭归来", 2017, "纪录"),
    ("长夜将尽", 2021, "犯罪 · 剧情"), ("风筝少年", 2016, "家庭"), ("铁轨上的月亮", 2023, "爱情"),
    ("云端邮差", 2020, "动画 · 奇幻"), ("无声的河", 2019, "剧情 · 悬疑"), ("石榴花开", 2015, "爱情 · 剧情"),
    ("雪线以上", 2022, "冒险 · 纪录"), ("老街钟表匠", 2018, "剧情"), ("夏至未至", 2021, "青春"),
    ("深海回声", 2024, "科幻 · 冒险"), ("一碗面的距离", 2017, "喜剧 · 家庭"), ("晚风与书店", 2023, "爱情"),
    ("最后一班渡轮", 2020, "剧情 · 悬疑"), ("火山下的村庄", 2016, "纪录"), ("镜中人", 2022, "悬疑 · 惊悚"),
    ("草原来的孩子", 2019, "家庭 · 剧情"), ("旧梦剧场", 2018, "歌舞"), ("星期八", 2024, "奇幻 · 喜剧"),
    ("候鸟", 2015, "剧情"), ("隔壁的宇航员", 2021, "科幻 · 喜剧"), ("灯塔守望者", 2023, "冒险 · 剧情"),
]
POSTERS = ["wugang", "xinghe", "zhulin", "zhifeiji"]


def fail(message):
    print(f"bench: {message}", file=sys.stderr)
    sys.exit(1)


# --- Building what is measured ----------------------------------------------------------------

def build_program(program):
    if program.exists():
        return
    if program != ROOT / "build" / "tavelin":
        fail(f"no program at {program}")
    print("bench: building the program (scripts/build)", flush=True)
    if subprocess.run([str(ROOT / "scripts" / "build")]).returncode != 0 or not program.exists():
        fail("scripts/build did not make build/tavelin (scripts/setup installs what it needs)")


def build_bare():
    source = BENCH / "bare.cpp"
    if BARE.exists() and BARE.stat().st_mtime >= source.stat().st_mtime:
        return
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6WebEngineWidgets"], capture_output=True, text=True)
    if flags.returncode != 0:
        fail("pkg-config knows no Qt6WebEngineWidgets (apt-get install qt6-webengine-dev)")
    BARE.parent.mkdir(exist_ok=True)
    print(f"bench: building {BARE.relative_to(ROOT)}", flush=True)
    # The program's own flags (RelWithDebInfo), so that both are built alike.
    command = ["c++", "-std=c++17", "-O2", "-g", "-DNDEBUG", "-fPIC", str(source), *flags.stdout.split(), "-o", str(BARE)]
    if subprocess.run(command).returncode != 0:
        fail("the bare program did not build")


# --- The network namespace and the display ----------------------------------------------------

def enter_namespace():
    """Re-runs this script in a network namespace of its own with only loopback up, and with a
    session bus of its own there, as a desktop has: a program without one would have libdbus
    start a bus for it, whose process would count as the program's."""
    if not shutil.which("unshare") or not shutil.which("ip") or not shutil.which("dbus-run-session"):
        fail("needs unshare (util-linux), ip (iproute2) and dbus-run-session (dbus-daemon)")
    # As root a plain network namespace; otherwise one inside a user namespace of its own.
    unshare = ["unshare", "--net"] if os.geteuid() == 0 else ["unshare", "--map-root-user", "--net"]
    inner = 'ip link set lo up && exec dbus-run-session -- "$@"'
    env = dict(os.environ, **{IN_NETNS: "1"})
    os.execvpe(unshare[0], [*unshare, "sh", "-c", inner, "sh", sys.executable, *sys.argv], env)


def check_namespace():
    interfaces = [name for _, name in socket.if_nameindex()]
    if interfaces != ["lo"]:
        fail(f"the network namespace has interfaces {interfaces}, not loopback alone")


class Display:
    """$DISPLAY when set, else an Xvfb of its own with jwm on it when jwm is installed. With own,
    always an Xvfb of its own, of the size asked for; wrap turns each command of the display's
    session (Xvfb, jwm) into the one to run (to pin it to cores, to run it as another user)."""

    def __init__(self, work, size="1280x1024", own=False, wrap=None, env=None):
        self.processes = []
        self.server_pid = None
        wrap = wrap or (lambda command: command)
        if os.environ.get("DISPLAY") and not own:
            self.name = os.environ["DISPLAY"]
            return
        if not shutil.which("Xvfb"):
            fail("no DISPLAY and no Xvfb (apt-get install xvfb)")
        # A number of its own, well above those that -displayfd hands out to the test sessions.
        number = next((n for n in range(70, 100)
                       if not Path(f"/tmp/.X{n}-lock").exists() and not Path(f"/tmp/.X11-unix/X{n}").exists()), None)
        if number is None:
            fail("no free X display number from 70 to 99")
        log = open(work / "xvfb.log", "w")
        xvfb = subprocess.Popen(wrap(["Xvfb", f":{number}", "-screen", "0", f"{size}x24", "-nolisten", "tcp"]),
                                stdout=log, stderr=log, env=dict(os.environ, **(env or {})))
        self.processes.append(xvfb)
        self.server_pid = xvfb.pid
        for _ in range(200):
            if Path(f"/tmp/.X11-unix/X{number}").exists() or xvfb.poll() is not None:
                break
            time.sleep(0.05)
        if xvfb.poll() is not None or not Path(f"/tmp/.X11-unix/X{number}").exists():
            fail(f"Xvfb did not start:\n{(work / 'xvfb.log').read_text()}")
        self.name = f":{number}"
        if shutil.which("jwm"):
            jwm_env = dict(os.environ, **(env or {}), DISPLAY=self.name)
            self.processes.append(subprocess.Popen(wrap(["jwm", "-f", str(ROOT / "tests" / "jwmrc")]), env=jwm_env,
                                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            if own:
                self.wait_for_window_manager()
            else:
                time.sleep(1)  # jwm takes the screen before the first window maps

    def wait_for_window_manager(self, timeout=10):
        """Until the window manager names itself on the root window, as it does once it manages
        the screen."""
        client = XClient(self.name)
        try:
            deadline = time.monotonic() + timeout
            while time.monotonic() < deadline and not client.root_property("_NET_SUPPORTING_WM_CHECK"):
                time.sleep(0.05)
        finally:
            client.close()

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()


# --- The loopback portal ----------------------------------------------------------------------

class Portal(http.server.ThreadingHTTPServer, LoadNotes):
    """Serves the 30-film page and notes when a page reports its load event."""

    daemon_threads = True

    def __init__(self):
        http.server.ThreadingHTTPServer.__init__(self, ("127.0.0.1", 0), PortalHandler)
        LoadNotes.__init__(self)
        self.template = (BENCH / "portal.html").read_text(encoding="utf-8")
        self.stepping = set()  # runs whose pages ask where to go next
        self.busy = set()      # runs whose pages keep the program busy once loaded
        self.targets = {}      # run -> number of navigations it is to make
        self.handed = {}       # run -> number of navigations handed out so far
        self.current_run = ""  # the run that the start page names
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def start_url(self):
        return f"http://127.0.0.1:{self.server_address[1]}/?re=app&ver=1.0"

    def page(self, run, page):
        order = FILMS if page != "b" else FILMS[::-1]
        cards = "\n".join(
            f'      <li class="card"><a href="/nav/{"b" if page == "a" else "a"}">\n'
            f'        <img src="/media/posters/{POSTERS[i % len(POSTERS)]}.svg" alt="《{title}》海报" width="200" height="300">\n'
            f"        <h3>{title}</h3>\n        <p>{year} · {genres}</p>\n      </a></li>"
            for i, (title, year, genres) in enumerate(order))
        heading = "片库" if page == "b" else "热门推荐"
        values = {"HEADING": heading, "CARDS": cards, "RUN": run, "PAGE": page,
                  "STEPPING": "true" if run in self.stepping else "false",
                  "BUSY": "true" if run in self.busy else "false"}
        text = self.template
        for key, value in values.items():
            text = text.replace("{{" + key + "}}", value)
        return text.encode()

    def next_step(self, run):
        with self.changed:
            if self.handed.get(run, 0) >= self.targets.get(run, 0):
                return ""
            self.handed[run] = self.handed.get(run, 0) + 1
            return "/nav/a" if self.handed[run] % 2 else "/nav/b"

    def drive(self, run, navigations):
        with self.changed:
            self.targets[run] = navigations


class PortalHandler(QuietHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        run = query.get("run", "")
        if url.path == "/loaded":
            self.server.note_load(run, query.get("page", ""))
            self.reply(204, b"", "text/plain")
        elif url.path == "/step":
            self.reply(200, self.server.next_step(run).encode(), "text/plain")
        elif url.path in ("/", "/nav/a", "/nav/b"):
            page = "start" if url.path == "/" else url.path[-1]
            self.reply(200, self.server.page(self.server.current_run, page), "text/html; charset=utf-8")
        else:
            self.send_file(url.path)

    def send_file(self, path):
        target = (SITE / path.lstrip("/")).resolve()
        types = {".css": "text/css", ".svg": "image/svg+xml"}
        if SITE in target.parents and target.is_file() and target.suffix in types:
            self.reply(200, target.read_bytes(), types[target.suffix])
        else:
            self.reply(404, b"not here", "text/plain")



# --- Processes --------------------------------------------------------------------------------

def stat_fields(pid):
    """The fields of /proc/PID/stat after the command name (state is [0], ppid [1])."""
    text = Path(f"/proc/{pid}/stat").read_text()
    return text[text.rindex(")") + 2:].split()


def processes_of(main_pid):
    """The main process, its descendants, and whatever else runs in its session."""
    parents, sessions = {}, {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                fields = stat_fields(entry)
            except (OSError, ValueError):
                continue
            parents[int(entry)] = int(fields[1])
            sessions[int(entry)] = int(fields[3])
    found = {pid for pid, session in sessions.items() if session == main_pid} | {main_pid}
    grew = True
    while grew:
        more = {pid for pid, parent in parents.items() if parent in found} - found
        found |= more
        grew = bool(more)
    return sorted(pid for pid in found if pid in parents)


def memory_mib(pid):
    """PSS and USS (private pages alone) of one process. A process's PSS also shrinks when other
    processes on the machine map the same libraries; its USS does not."""
    fields = {}
    try:
        for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
            name, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                fields[name] = int(rest.split()[0])
    except OSError:
        pass
    uss = fields.get("Private_Clean", 0) + fields.get("Private_Dirty", 0)
    return {"pss": fields.get("Pss", 0) / 1024, "uss": uss / 1024}


def thread_cpu_seconds(pid):
    """CPU time of each of the process's threads, to the nanosecond (the first field of each
    thread's schedstat), where utime and stime count only whole clock ticks."""
    times = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            times[task.name] = int((task / "schedstat").read_text().split()[0]) / 1e9
        except (OSError, IndexError, ValueError):
            pass  # a thread that ended meanwhile
    return times


def running(pid):
    try:
        return stat_fields(pid)[0] != "Z"
    except OSError:
        return False


def cmdline(pid):
    """A process's arguments. The engine may give its processes a title in place of their command
    line (the arguments joined by blanks), as it does once a session bus is there."""
    try:
        raw = Path(f"/proc/{pid}/cmdline").read_bytes().rstrip(b"\0")
    except OSError:
        return []
    return raw.split(b"\0") if b"\0" in raw else raw.split(b" ")


class Run:
    """One program started on a fresh profile in a temporary folder, or again on the folder of an
    earlier run (after)."""

    def __init__(self, program, portal, display, work, run_id, after=None):
        self.program, self.portal = program, portal
        self.id = run_id
        self.dir = after.dir if after else Path(tempfile.mkdtemp(prefix=f"{run_id}-", dir=work))
        home = self.dir / "home"
        env = dict(os.environ, DISPLAY=display.name, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_DATA_HOME=str(home / ".local/share"), XDG_CACHE_HOME=str(home / ".cache"),
                   XDG_RUNTIME_DIR=str(self.dir / "runtime"))
        env.pop("SESSION_MANAGER", None)
        for folder in ("runtime", "home/.config", "home/.local/share", "home/.cache"):
            (self.dir / folder).mkdir(parents=True, mode=0o700, exist_ok=True)
        if os.geteuid() == 0:
            # The engine's sandbox cannot run as root; only this benchmark turns it off.
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        portal.current_run = run_id
        self.log = open(self.dir / "output.log", "ab")
        self.started = time.monotonic()
        self.process = subprocess.Popen(program.command(portal, self.dir, home), env=env, cwd=self.dir,
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)

    def wait_load(self, after=None, timeout=LOAD_TIMEOUT, **kwargs):
        """The arrival of the load report asked for; the end of the process or of the time
        allowed ends the benchmark with what the program said."""
        deadline = time.monotonic() + timeout
        arrived = None
        while arrived is None and self.process.poll() is None and time.monotonic() < deadline:
            arrived = self.portal.wait_load(self.id, self.started if after is None else after, timeout=1, **kwargs)
        if arrived is None:
            ended = self.process.poll()
            self.stop()
            tail = (self.dir / "output.log").read_text(errors="replace")[-3000:]
            state = f"it ended with status {ended}" if ended is not None else f"none within {timeout:.0f} s"
            fail(f"{self.program.name}: no load reported ({state}); its output:\n{tail}")
        return arrived

    def memory_total(self):
        each = [memory_mib(pid) for pid in processes_of(self.process.pid)]
        return {"processes": len(each), **{key: sum(m[key] for m in each) for key in ("pss", "uss")}}

    def cpu_percent(self, seconds):
        """The main process's CPU use over the seconds, thread by thread: a thread that ends
        meanwhile takes its whole time out of a plain sum."""
        before, begun = thread_cpu_seconds(self.process.pid), time.monotonic()
        time.sleep(seconds)
        after, ended = thread_cpu_seconds(self.process.pid), time.monotonic()
        used = sum(spent - before.get(thread, 0) for thread, spent in after.items())
        return 100.0 * used / (ended - begun)

    def renderers(self):
        """The page's renderer processes: those that say so, and those that the engine's
        sandboxed zygote forked, which keep the zygote's command line."""
        def is_renderer(pid):
            own = cmdline(pid)
            try:
                parent = cmdline(int(stat_fields(pid)[1]))
            except OSError:
                return False
            forked = b"--type=zygote" in parent and b"--no-zygote-sandbox" not in parent
            return b"--type=renderer" in own or forked
        return [pid for pid in processes_of(self.process.pid) if is_renderer(pid)]

    def stop(self, closing=False):
        """Ends the program and its processes; with closing, the program is first asked to close
        as the end of a desktop session asks it (SIGTERM to it alone), and given 15 s."""
        pids = processes_of(self.process.pid)
        if closing:
            self.process.terminate()
            try:
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                print(f"bench: {self.program.name} did not close within 15 s of SIGTERM", flush=True)
            pids = [pid for pid in pids if running(pid)]
        for sig in (signal.SIGTERM, signal.SIGKILL):
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            pids = [pid for pid in pids if running(pid)]
            if not pids:
                break
        self.process.wait()
        self.log.close()


class XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage, up to the pixel layout."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XClient:
    """Input through the X server's XTEST extension and pixels read back from a window, by way of
    the X libraries that Qt itself needs (ctypes keeps the benchmark within Python's library)."""

    CAPS_LOCK = 0xFFE5
    SPACE = 0x20
    ANY_PROPERTY_TYPE = 0
    Z_PIXMAP = 2

    def __init__(self, display_name):
        c = ctypes
        try:
            self.x11, self.xtst = c.CDLL("libX11.so.6"), c.CDLL("libXtst.so.6")
        except OSError as error:
            fail(f"the key measurement needs libX11 and libXtst ({error})")
        x = self.x11
        signatures = {
            "XOpenDisplay": (c.c_void_p, [c.c_char_p]),
            "XCloseDisplay": (c.c_int, [c.c_void_p]),
            "XDefaultRootWindow": (c.c_ulong, [c.c_void_p]),
            "XInternAtom": (c.c_ulong, [c.c_void_p, c.c_char_p, c.c_int]),
            "XGetWindowProperty": (c.c_int, [c.c_void_p, c.c_ulong, c.c_ulong, c.c_long, c.c_long, c.c_int,
                                             c.c_ulong, c.POINTER(c.c_ulong), c.POINTER(c.c_int),
                                             c.POINTER(c.c_ulong), c.POINTER(c.c_ulong), c.POINTER(c.c_void_p)]),
            "XFree": (c.c_int, [c.c_void_p]),
            "XGetGeometry": (c.c_int, [c.c_void_p, c.c_ulong, c.POINTER(c.c_ulong), c.POINTER(c.c_int),
                                       c.POINTER(c.c_int), c.POINTER(c.c_uint), c.POINTER(c.c_uint),
                                       c.POINTER(c.c_uint), c.POINTER(c.c_uint)]),
            "XTranslateCoordinates": (c.c_int, [c.c_void_p, c.c_ulong, c.c_ulong, c.c_int, c.c_int,
                                                c.POINTER(c.c_int), c.POINTER(c.c_int), c.POINTER(c.c_ulong)]),
            "XGetImage": (c.POINTER(XImage), [c.c_void_p, c.c_ulong, c.c_int, c.c_int, c.c_uint, c.c_uint,
                                              c.c_ulong, c.c_int]),
            "XDestroyImage": (c.c_int, [c.POINTER(XImage)]),
            "XKeysymToKeycode": (c.c_ubyte, [c.c_void_p, c.c_ulong]),
            "XSync": (c.c_int, [c.c_void_p, c.c_int]),
        }
        for name, (result, arguments) in signatures.items():
            function = getattr(x, name)
            function.restype, function.argtypes = result, arguments
        for name in ("XTestFakeKeyEvent", "XTestFakeButtonEvent"):
            getattr(self.xtst, name).argtypes = [c.c_void_p, c.c_uint, c.c_int, c.c_ulong]
        self.xtst.XTestFakeMotionEvent.argtypes = [c.c_void_p, c.c_int, c.c_int, c.c_int, c.c_ulong]
        self.display = x.XOpenDisplay(display_name.encode())
        if not self.display:
            fail(f"cannot open X display {display_name}")
        self.root = x.XDefaultRootWindow(self.display)

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def _property(self, window, name):
        c, x = ctypes, self.x11
        kind, size, count, after, data = c.c_ulong(), c.c_int(), c.c_ulong(), c.c_ulong(), c.c_void_p()
        atom = x.XInternAtom(self.display, name.encode(), 0)
        if x.XGetWindowProperty(self.display, window, atom, 0, 4096, 0, self.ANY_PROPERTY_TYPE, c.byref(kind),
                                c.byref(size), c.byref(count), c.byref(after), c.byref(data)) != 0 or not data:
            return []
        values = list(c.cast(data, c.POINTER(c.c_ulong))[:count.value]) if size.value == 32 else []
        x.XFree(data)
        return values

    def root_property(self, name):
        return self._property(self.root, name)

    def window_of(self, pid):
        """The managed top-level window of a process, by the window manager's client list."""
        return next((w for w in self._property(self.root, "_NET_CLIENT_LIST")
                     if self._property(w, "_NET_WM_PID") == [pid]), None)

    def geometry(self, window):
        """The window's position on the screen and its size."""
        c, x = ctypes, self.x11
        root, left, top, width, height, border, depth = (c.c_ulong(), c.c_int(), c.c_int(), c.c_uint(),
                                                          c.c_uint(), c.c_uint(), c.c_uint())
        x.XGetGeometry(self.display, window, c.byref(root), c.byref(left), c.byref(top), c.byref(width),
                       c.byref(height), c.byref(border), c.byref(depth))
        screen_x, screen_y, child = c.c_int(), c.c_int(), c.c_ulong()
        x.XTranslateCoordinates(self.display, window, self.root, 0, 0, c.byref(screen_x), c.byref(screen_y),
                                c.byref(child))
        return screen_x.value, screen_y.value, width.value, height.value

    def pixels(self, window, left, top, width, height):
        image = self.x11.XGetImage(self.display, window, left, top, width, height, 0xFFFFFFFF, self.Z_PIXMAP)
        if not image:
            return b""
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        self.x11.XDestroyImage(image)
        return data

    def click(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        for down in (1, 0):
            self.xtst.XTestFakeButtonEvent(self.display, 1, down, 0)
        self.x11.XSync(self.display, 0)

    def press(self, keysym):
        code = self.x11.XKeysymToKeycode(self.display, keysym)
        for down in (1, 0):
            self.xtst.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XSync(self.display, 0)


class Program:
    def __init__(self, key, name, argv):
        self.key, self.name, self.argv = key, name, argv

    def command(self, portal, folder, home, root=None):
        return [*self.argv, portal.start_url]


class Ours(Program):
    def command(self, portal, folder, home, root=None):
        # The store points the program at this portal; everything else is a first start.
        store = home / ".config" / STORE_PATH
        if store.exists():
            return list(self.argv)  # a second start keeps what the first one saved
        store.parent.mkdir(parents=True)
        host = f"127.0.0.1:{portal.server_address[1]}"
        store.write_text(f'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\{STORE_KEY}]\r\n'
                         f'"PortalHost"="{host}"\r\n', encoding="utf-8")
        return list(self.argv)


class OursBesideOthers(Ours):
    """Ours on a store that also holds many values of another program, as a store shared with
    other tools may."""

    def __init__(self, key, name, argv, values):
        super().__init__(key, name, argv)
        self.values = values

    def command(self, portal, folder, home, root=None):
        argv = super().command(portal, folder, home)
        store = home / ".config" / STORE_PATH
        others = "".join(f'"Value{n}"="其他程序的值 {n}"\r\n' for n in range(self.values))
        with open(store, "a", encoding="utf-8") as text:
            text.write(f"\r\n[HKEY_CURRENT_USER\\Software\\Other\\Program]\r\n{others}")
        return argv


class Chromium(Program):
    def command(self, portal, folder, home, root=None):
        # Its sandbox cannot run as root (root: whether it runs as root; by default as this process).
        sandbox = ["--no-sandbox"] if (os.geteuid() == 0 if root is None else root) else []
        return [*self.argv, f"--app={portal.start_url}", f"--user-data-dir={folder / 'chromium'}", "--no-first-run",
                "--no-default-browser-check", "--password-store=basic", *sandbox]


# --- Measuring --------------------------------------------------------------------------------

def in_turn(programs, number):
    """The programs in the order of round number: alternating, so that no program always follows
    the same other one."""
    return programs if number % 2 == 0 else programs[::-1]


def measure_round(program, portal, display, work, run_id, settle, idle):
    run = Run(program, portal, display, work, run_id)
    try:
        loaded = run.wait_load()
        time.sleep(settle)
        memory = run.memory_total()
        cpu = run.cpu_percent(idle)
        return {"load": loaded - run.started, **memory, "cpu": cpu}
    finally:
        run.stop()


def measure_settled_cpu(program, portal, display, work, idle):
    """The main process's CPU use once the work that a load leaves behind (the disk cache and
    cookies written out, the engine's own tidying up) is over: from 30 s after the load on."""
    return measure_round(program, portal, display, work, f"{program.key}-settled", 30, idle)["cpu"]


def lowest_memory(pid):
    """The main process's memory, the lowest of five readings a second apart: the engine frees
    some memory only seconds later, and a passing peak is not growth."""
    readings = []
    for _ in range(5):
        readings.append(memory_mib(pid))
        time.sleep(1)
    return {key: min(r[key] for r in readings) for key in ("pss", "uss")}


def measure_recovery(program, portal, display, work, settle):
    """The time from the page's renderer being killed to the page shown again."""
    run = Run(program, portal, display, work, "recovery")
    try:
        run.wait_load()
        time.sleep(settle)
        renderers = run.renderers()
        if not renderers:
            fail(f"{program.name}: no renderer process found")
        victim = max(renderers, key=lambda pid: memory_mib(pid)["pss"])
        killed = time.monotonic()
        os.kill(victim, signal.SIGKILL)
        return {"renderers": len(renderers), "recover": run.wait_load(after=killed) - killed}
    finally:
        run.stop()


def measure_navigations(program, portal, display, work, run_id, settle, navigations):
    """The main process's memory after 10 navigations between two pages and after all of them."""
    portal.stepping.add(run_id)
    run = Run(program, portal, display, work, run_id)
    try:
        loaded = run.wait_load()
        results = {}
        for count in (10, navigations):
            portal.drive(run_id, count)
            run.wait_load(after=loaded, count=count, pages=("a", "b"), timeout=LOAD_TIMEOUT + count)
            time.sleep(settle)
            results[count] = lowest_memory(run.process.pid)
        results["growth"] = {key: results[navigations][key] - results[10][key] for key in ("pss", "uss")}
        return results
    finally:
        run.stop()


def measure_keys(program, portal, display, work, run_id, settle, presses, busy):
    """The time from a Caps Lock press sent to the X server to the program's lock-key pane drawn
    anew, on a quiet page or on one that keeps the program busy (questions without end)."""
    if busy:
        portal.busy.add(run_id)
    run = Run(program, portal, display, work, run_id)
    client = XClient(display.name)
    try:
        run.wait_load()
        time.sleep(settle)
        window = client.window_of(run.process.pid)
        if window is None:
            fail(f"{program.name}: no window of process {run.process.pid} in the window manager's list")
        left, top, width, height = client.geometry(window)
        # A click on the status bar's message pane gives the window the keyboard, harmlessly.
        client.click(left + 40, top + height - 8)
        time.sleep(0.5)
        # The lock-key panes: the status bar's right end.
        area = (window, max(0, width - 240), height - 24, min(240, width), 24)
        times = []
        for _ in range(presses):
            before = client.pixels(*area)
            sent = time.monotonic()
            client.press(XClient.CAPS_LOCK)
            while time.monotonic() - sent < 5:
                if client.pixels(*area) != before:
                    times.append(1000 * (time.monotonic() - sent))
                    break
            else:
                fail(f"{program.name}: the lock-key pane did not change within 5 s of Caps Lock")
            time.sleep(0.3)
        return times
    finally:
        client.close()
        run.stop()


def slow_start(program, portal, display, work, run_id, after=None):
    """One start on the slow portal: the time to the load event, the bytes the server sent for it
    (what the page fetches in the second after its load event included), and the part of the
    time that the page took from its navigation on."""
    sent = portal.bytes_sent()
    run = Run(program, portal, display, work, run_id, after)
    try:
        loaded = run.wait_load()
        time.sleep(1)
        return {"load": loaded - run.started, "bytes": portal.bytes_sent() - sent,
                "page": portal.page_ms.get(run_id, 0) / 1000}, run
    finally:
        # The first start's profile is the second's: the program closes as a session's end
        # closes it, and writes out what it keeps.
        run.stop(closing=True)


def measure_store_starts(ours, beside, portal, display, work, rounds):
    """Start → load of ours on its own store and on one with many values of another program,
    alternating; each start from an empty profile."""
    loads = {ours.key: [], beside.key: []}
    for number in range(rounds):
        for program in in_turn([ours, beside], number):
            run = Run(program, portal, display, work, f"{program.key}-store{number}")
            try:
                loads[program.key].append(run.wait_load() - run.started)
            finally:
                run.stop()
    print(f"Start → load with {beside.values} values of another program in the store, {rounds} rounds: "
          f"median {statistics.median(loads[beside.key]):.2f} s ({min(loads[beside.key]):.2f}–{max(loads[beside.key]):.2f}), "
          f"against {statistics.median(loads[ours.key]):.2f} s on the program's own store", flush=True)


def measure_slow_starts(programs, portal, display, work, number):
    """Ours from an empty profile and again on the profile that start left, and the bare
    program (which keeps nothing), in alternating order."""
    measured = {}
    for program in in_turn(programs, number):
        if program.key == "A":
            measured["cold"], first = slow_start(program, portal, display, work, f"A-cold{number}")
            measured["warm"], _ = slow_start(program, portal, display, work, f"A-warm{number}", after=first)
        else:
            measured["bare"], _ = slow_start(program, portal, display, work, f"B-slow{number}")
    return measured


def report_slow(slow, portal, args):
    def spread(kind, key, scale=1.0, digits=2):
        values = [r[kind][key] * scale for r in slow]
        return statistics.median(values), f"{statistics.median(values):.{digits}f} ({min(values):.{digits}f}–{max(values):.{digits}f})"

    print()
    print(f"Slow portal: {portal.total_bytes / 1e6:.1f} MB of resources, {args.slow_delay_ms} ms per response, "
          f"{args.slow_mbit} Mbit/s; {len(slow)} rounds; median (min–max)")
    print(f"{'':26}{'start → load (s)':>24}{'of which page (s)':>24}{'bytes sent (kB)':>24}")
    medians = {}
    for kind, label in (("cold", "A ours, cold (empty)"), ("warm", "A ours, warm (2nd start)"),
                        ("bare", "B bare QWebEngineView")):
        medians[kind, "load"], load = spread(kind, "load")
        _, page = spread(kind, "page")
        medians[kind, "bytes"], sent = spread(kind, "bytes", 1 / 1000, 0)
        print(f"{label:26}{load:>24}{page:>24}{sent:>24}")
    cold, warm = medians["cold", "load"] / medians["bare", "load"], medians["warm", "load"] / medians["bare", "load"]
    fetched = medians["warm", "bytes"] / medians["cold", "bytes"]
    print(f"ratios of the medians: cold/bare {cold:.2f} ×, warm/bare {warm:.2f} ×, warm/cold bytes {100 * fetched:.1f} %")
    return [("(f) cold start ≤ 1.00 × bare", cold <= 1.0), ("(g) warm start ≤ 0.60 × bare", warm <= 0.6),
            ("(h) warm start's bytes ≤ 10 % of a cold start's", fetched <= 0.1)]


def report(programs, results, navigated, recovery, keys, settled, args, more_targets):
    columns = [("load", "start → load (s)", 2), ("pss", "PSS, all procs (MiB)", 1),
               ("uss", "USS, all procs (MiB)", 1), ("cpu", "main CPU idle (%)", 3)]
    median = {(key, column): statistics.median(r[column] for r in results[key])
              for key in results for column, _, _ in columns}

    def row(label, cells):
        print(f"{label:26}" + "".join(f"{cell:>24}" for cell in cells))

    print()
    print(f"{args.rounds} rounds after 1 warm-up, {time.strftime('%Y-%m-%d %H:%M %Z')}, {os.cpu_count()} CPUs, "
          f"load average {os.getloadavg()[0]:.1f}; median (min–max)")
    row("", [title for _, title, _ in columns])
    for program in programs:
        cells = []
        for column, _, digits in columns:
            values = [r[column] for r in results[program.key]]
            cells.append(f"{median[program.key, column]:.{digits}f} ({min(values):.{digits}f}–{max(values):.{digits}f})")
        row(f"{program.key} {program.name}", cells)
    row("A/B of the medians", [f"{median['A', c] / median['B', c]:.2f} ×" if median["B", c] else "–"
                               for c, _, _ in columns])
    row("A−B of the medians", ["", *(f"{median['A', c] - median['B', c]:+.1f} MiB" for c in ("pss", "uss")), ""])
    print()
    growth = {}
    for key, name in (("pss", "PSS"), ("uss", "USS")):
        for program in programs[:2]:
            values = [measured["growth"][key] for measured in navigated[program.key]]
            growth[program.key, key] = statistics.median(values)
            print(f"{program.key}: main-process {name} growth (lowest of 5 readings each) from 10 to {args.navigations} "
                  f"navigations, {len(values)} rounds: {growth[program.key, key]:+.1f} MiB "
                  f"({min(values):+.1f} to {max(values):+.1f})")
    print("main-process CPU 30 to 40 s after the load: " + ", ".join(f"{key} {cpu:.3f} %" for key, cpu in settled.items()))
    print(f"A: renderer killed (the largest of {recovery['renderers']} renderer processes) → page shown again in "
          f"{recovery['recover']:.2f} s")
    for page, times in keys.items():
        print(f"A: Caps Lock sent → lock-key pane drawn anew, {page} page, {len(times)} presses: median "
              f"{statistics.median(times):.0f} ms ({min(times):.0f}–{max(times):.0f})")
    print()
    targets = [("(a) load ≤ 1.00 × bare", median["A", "load"] <= median["B", "load"]),
               ("(b) PSS ≤ bare + 5 MiB", median["A", "pss"] <= median["B", "pss"] + 5),
               ("(c) idle CPU < 0.1 %", median["A", "cpu"] < 0.1),
               ("(d) PSS growth ≤ 5 MiB", growth["A", "pss"] <= 5),
               ("(e) every key on the busy page ≤ 200 ms", max(keys["busy"]) <= 200), *more_targets]
    print("Targets: " + "; ".join(f"{name}: {'met' if met else 'NOT met'}" for name, met in targets))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=5, help="measured rounds after one warm-up (default 5)")
    parser.add_argument("--program", type=Path, default=ROOT / "build" / "tavelin", help="our program (build/tavelin)")
    parser.add_argument("--navigations", type=int, default=200, help="navigations for the memory-growth run")
    parser.add_argument("--navigation-rounds", type=int, default=3,
                        help="rounds of the navigation run, for each of ours and the bare program (default 3)")
    parser.add_argument("--presses", type=int, default=10,
                        help="Caps Lock presses on each page for the key measurement (even; default 10)")
    parser.add_argument("--settle", type=float, default=3, help="seconds after a load before PSS is read")
    parser.add_argument("--idle", type=float, default=10, help="idle seconds over which CPU use is taken")
    parser.add_argument("--no-chromium", action="store_true", help="leave Chromium out even when installed")
    parser.add_argument("--slow-rounds", type=int, default=5, help="rounds of cold and warm starts on the slow portal")
    parser.add_argument("--slow-delay-ms", type=int, default=80, help="the slow portal's delay before each response")
    parser.add_argument("--slow-mbit", type=float, default=20, help="the slow portal's bandwidth in Mbit/s")
    parser.add_argument("--slow-only", action="store_true", help="measure the starts on the slow portal alone")
    parser.add_argument("--store-values", type=int, default=5000,
                        help="values of another program in the store for the big-store starts (default 5000)")
    parser.add_argument("--store-only", action="store_true", help="measure the big-store starts alone")
    parser.add_argument("--playback-only", action="store_true",
                        help="measure film playback alone (ours against Chromium, idle and busy)")
    parser.add_argument("--no-playback", action="store_true", help="leave the playback part out of a full run")
    parser.add_argument("--playback-rounds", type=int, default=1,
                        help="rounds of each playback cell on each load (default 1)")
    parser.add_argument("--playback-seconds", type=int, default=20,
                        help="seconds of playing over which frames and CPU time are taken (default 20)")
    parser.add_argument("--playback-cores", type=lambda text: [int(c) for c in text.split(",")],
                        help="the two cores of the busy load, as 2,3 (default the last two this process may use)")
    parser.add_argument("--playback-user", default="tavelin-bench",
                        help="the ordinary user that the playback session runs as when the bench runs as root "
                             "(made as a system user if missing; default tavelin-bench)")
    args = parser.parse_args()
    if args.rounds < 1 or args.navigation_rounds < 1 or args.navigations <= 10:
        parser.error("--rounds and --navigation-rounds must be at least 1 and --navigations more than 10")
    if args.presses < 2 or args.presses % 2:
        parser.error("--presses must be even, so that Caps Lock ends as it was")
    if args.playback_rounds < 1 or not 1 <= args.playback_seconds <= 35:
        parser.error("--playback-rounds must be at least 1 and --playback-seconds from 1 to 35 (the films last 40)")
    args.program = args.program.resolve()

    if os.environ.get(IN_NETNS) != "1":
        build_program(args.program)
        if not args.playback_only:
            build_bare()
        enter_namespace()
    check_namespace()

    programs = [Ours("A", "ours (tavelin)", [str(args.program)]),
                Program("B", "bare QWebEngineView", [str(BARE), "-geometry", OURS_FIRST_SIZE])]
    chromium = shutil.which("chromium")
    if chromium and not args.no_chromium:
        programs.append(Chromium("C", "chromium --app", [chromium]))
    else:
        print("bench: chromium is not installed (or left out): measuring ours and the bare program only")

    if args.playback_only:
        from playback import measure_playback
        measure_playback([programs[0], *programs[2:]], args)
        return

    work = Path(tempfile.mkdtemp(prefix="tavelin-bench-"))
    display = Display(work)
    portal = Portal()
    slow_portal = SlowPortal(args.slow_delay_ms, args.slow_mbit)
    try:
        print(f"bench: portal {portal.start_url}, slow portal {slow_portal.start_url}, display {display.name}, "
              f"work in {work}", flush=True)
        measure_store_starts(programs[0], OursBesideOthers("S", "ours, big store", programs[0].argv, args.store_values),
                             portal, display, work, args.rounds)
        if args.store_only:
            return
        print("  starts on the slow portal: ours cold and warm, the bare program", flush=True)
        slow = []
        for number in range(args.slow_rounds):
            measured = measure_slow_starts(programs[:2], slow_portal, display, work, number)
            print(f"  round {number + 1:<3} " + "  ".join(
                f"{kind} {m['load']:.2f} s (page {m['page']:.2f} s, {m['bytes'] / 1000:.0f} kB)"
                for kind, m in measured.items()), flush=True)
            slow.append(measured)
        slow_targets = report_slow(slow, slow_portal, args)
        if args.slow_only:
            return
        results = {program.key: [] for program in programs}
        for number in range(args.rounds + 1):
            for program in in_turn(programs, number):
                measured = measure_round(program, portal, display, work, f"{program.key}{number}", args.settle,
                                         args.idle)
                label = "warm-up" if number == 0 else f"round {number}"
                print(f"  {label:9} {program.key} {program.name:22} load {measured['load']:.2f} s  "
                      f"PSS {measured['pss']:.1f} MiB  USS {measured['uss']:.1f} MiB ({measured['processes']} processes)  "
                      f"CPU {measured['cpu']:.3f} %",
                      flush=True)
                if number:
                    results[program.key].append(measured)
        print("  navigations (ours and the bare program, alternating), and ours with its renderer killed", flush=True)
        navigated = {program.key: [] for program in programs[:2]}
        for number in range(args.navigation_rounds):
            for program in in_turn(programs[:2], number):
                measured = measure_navigations(program, portal, display, work, f"{program.key}-navigating{number}",
                                               args.settle, args.navigations)
                print(f"  round {number + 1:<3} {program.key} {program.name:22} main-process PSS after 10 navigations "
                      f"{measured[10]['pss']:.1f} MiB, after {args.navigations} {measured[args.navigations]['pss']:.1f} "
                      f"MiB: growth {measured['growth']['pss']:+.1f} MiB (USS {measured['growth']['uss']:+.1f})",
                      flush=True)
                navigated[program.key].append(measured)
        recovery = measure_recovery(programs[0], portal, display, work, args.settle)
        print("  keys, ours on a quiet page and on a busy one", flush=True)
        keys = {page: measure_keys(programs[0], portal, display, work, f"A-keys-{page}", args.settle, args.presses,
                                   page == "busy")
                for page in ("quiet", "busy")}
        settled = {program.key: measure_settled_cpu(program, portal, display, work, args.idle) for program in programs[:2]}
        report(programs, results, navigated, recovery, keys, settled, args, slow_targets)
        if not args.no_playback:
            from playback import measure_playback
            measure_playback([programs[0], *programs[2:]], args)
    finally:
        portal.shutdown()
        slow_portal.shutdown()
        display.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
