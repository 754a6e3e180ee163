"""Film playback: our program against Chromium's app mode on the same film page, one after the
other, on an idle computer and on a busy one.

Two films are made at the start with ffmpeg's test source (40 s of H.264 and AAC in a progressive
MP4, 720p at 3 Mbit/s and 1080p at 6 Mbit/s, 30 frames a second) in a temporary folder, and
served on 127.0.0.1 by a server of its own that answers Range requests. The film page waits for a
click or a key, sent through the X server, and its handler starts the film (and, in the
full-screen cells, asks for full screen); the page reports to the server when it can play, when it
plays, its viewport once in full screen and when that first fills the screen, and, 20 s after
playing began, the frames shown and dropped meanwhile (getVideoPlaybackQuality). Over the same
20 s the CPU time of all the program's processes is summed, thread by thread.

Each load has a display of its own: a 1920x1080 Xvfb with jwm and a session bus. On the busy
computer the whole session (Xvfb, jwm, the bus, the program and all its children) is pinned to
two cores with taskset, and two busy loops pinned to the same cores run while the film plays.
Run as root, the session runs as an ordinary user (setpriv), as a desktop's would: as root
Chromium raises its own threads' priority, which an ordinary user cannot, and neither program can
use its sandbox.
"""

import http.server
import os
import pwd
import shutil
import statistics
import subprocess
import tempfile
import threading
import time
import urllib.parse
from pathlib import Path

from bench import BENCH, Display, Run, XClient, fail, in_turn, processes_of, thread_cpu_seconds
from quiet_handler import QuietHandler

SCREEN = (1920, 1080)
FILM_SECONDS = 40
FILMS = {"720p": ((1280, 720), "3M"), "1080p": ((1920, 1080), "6M")}
# (label, film, full screen)
CELLS = [("720p full screen", "720p", True), ("1080p full screen", "1080p", True),
         ("720p in the window", "720p", False)]
NOTE_TIMEOUT = 60
BUSY_LOOP = "while :; do :; done"


# --- Films and the server that serves them ----------------------------------------------------

def make_films(folder):
    if not shutil.which("ffmpeg"):
        fail("the playback part needs ffmpeg (apt-get install ffmpeg)")
    print(f"bench: making the films ({FILM_SECONDS} s, H.264 and AAC, {', '.join(FILMS)})", flush=True)
    makers = []
    for name, ((width, height), rate) in FILMS.items():
        bufsize = f"{2 * int(rate[:-1])}M"
        command = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-y",
                   "-f", "lavfi", "-i", f"testsrc2=size={width}x{height}:rate=30",
                   "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000",
                   "-t", str(FILM_SECONDS), "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p",
                   "-b:v", rate, "-maxrate", rate, "-bufsize", bufsize, "-g", "60",
                   "-c:a", "aac", "-b:a", "128k", "-movflags", "+faststart", str(folder / f"{name}.mp4")]
        makers.append((name, subprocess.Popen(command)))
    for name, maker in makers:
        if maker.wait() != 0:
            fail(f"ffmpeg did not make the {name} film")
        (folder / f"{name}.mp4").chmod(0o644)


class FilmPortal(http.server.ThreadingHTTPServer):
    """Serves the film page at / (where the program's start page is), the films with Range
    requests, and notes what the page reports."""

    daemon_threads = True

    def __init__(self, films, seconds):
        super().__init__(("127.0.0.1", 0), FilmHandler)
        self.films, self.seconds = films, seconds
        self.template = (BENCH / "playback.html").read_text(encoding="utf-8")
        self.changed = threading.Condition()
        self.notes = []          # (run, what, values, monotonic time of arrival)
        self.cell = ("", "720p", False)  # the run, film and full screen that the page is made for
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def start_url(self):
        return f"http://127.0.0.1:{self.server_address[1]}/?re=app&ver=1.0"

    def page(self):
        run, film, full = self.cell
        values = {"RUN": run, "FILM": film, "FULL": "true" if full else "false", "SECONDS": str(self.seconds),
                  "WIDTH": str(SCREEN[0]), "HEIGHT": str(SCREEN[1])}
        text = self.template
        for key, value in values.items():
            text = text.replace("{{" + key + "}}", value)
        return text.encode()

    def note(self, run, what, values):
        with self.changed:
            self.notes.append((run, what, values, time.monotonic()))
            self.changed.notify_all()

    def wait(self, run, what, timeout):
        """The first note of its kind from run: (arrival, values), or None after timeout."""
        deadline = time.monotonic() + timeout
        with self.changed:
            while True:
                for r, w, values, arrived in self.notes:
                    if r == run and w == what:
                        return arrived, values
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)

    def first(self, run, what):
        with self.changed:
            return next(((arrived, values) for r, w, values, arrived in self.notes if r == run and w == what), None)

    def all(self, run, what):
        with self.changed:
            return [values for r, w, values, _ in self.notes if r == run and w == what]


class FilmHandler(QuietHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
        if url.path == "/note":
            self.server.note(query.pop("run", ""), query.pop("what", ""), query)
            self.reply(204, b"", "text/plain")
        elif url.path == "/":
            self.reply(200, self.server.page(), "text/html; charset=utf-8")
        elif url.path.startswith("/film/") and url.path[6:-4] in FILMS and url.path.endswith(".mp4"):
            self.send_film(self.server.films / url.path[6:])
        else:
            self.reply(404, b"not here", "text/plain")

    def send_film(self, path):
        size = path.stat().st_size
        first, last = 0, size - 1
        wanted = self.headers.get("Range", "")
        if wanted.startswith("bytes=") and "," not in wanted:
            start, _, end = wanted[6:].strip().partition("-")
            try:
                if start:
                    first, last = int(start), (min(int(end), size - 1) if end else size - 1)
                elif end:
                    first = max(0, size - int(end))
            except ValueError:
                first, last = 0, size - 1
            if first >= size or first > last:
                self.send_response(416)
                self.send_header("Content-Range", f"bytes */{size}")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_response(206)
            self.send_header("Content-Range", f"bytes {first}-{last}/{size}")
        else:
            self.send_response(200)
        self.send_header("Content-Type", "video/mp4")
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(last - first + 1))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        try:
            with open(path, "rb") as film:
                film.seek(first)
                left = last - first + 1
                while left > 0:
                    chunk = film.read(min(left, 256 * 1024))
                    if not chunk:
                        break
                    self.wfile.write(chunk)
                    left -= len(chunk)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the player has what it wants for now and closed the connection



# --- Who runs the session, and where ----------------------------------------------------------

def really_root():
    """Root of the machine, not the root of a user namespace that an ordinary user made."""
    if os.geteuid() != 0:
        return False
    try:
        return Path("/proc/self/uid_map").read_text().split()[:3] == ["0", "0", "4294967295"]
    except OSError:
        return False


class Session:
    """The user that the session runs as, and the cores it is pinned to (none when idle)."""

    def __init__(self, user, cores):
        self.cores = cores
        self.user = None
        if really_root():
            try:
                entry = pwd.getpwnam(user)
            except KeyError:
                print(f"bench: making the system user {user} for the playback part", flush=True)
                if subprocess.run(["useradd", "--system", "--no-create-home", "--home-dir", "/nonexistent",
                                   "--shell", "/usr/sbin/nologin", user]).returncode != 0:
                    fail(f"useradd could not make the system user {user}")
                entry = pwd.getpwnam(user)
            if entry.pw_uid == 0:
                fail(f"--playback-user {user} is root")
            self.user = entry

    @property
    def root(self):
        """Whether the programs run as root (they do only where the bench is not really root and
        runs in a user namespace's root)."""
        return self.user is None and os.geteuid() == 0

    def wrap(self, command):
        prefix = []
        if self.cores:
            prefix += ["taskset", "-c", ",".join(map(str, self.cores))]
        if self.user:
            prefix += ["setpriv", f"--reuid={self.user.pw_uid}", f"--regid={self.user.pw_gid}", "--clear-groups",
                       "--"]
        return [*prefix, *command]

    def own(self, path):
        """Gives the folder and all that is in it to the session's user."""
        if not self.user:
            return
        for folder, subfolders, files in os.walk(path):
            for name in [folder, *(os.path.join(folder, f) for f in subfolders + files)]:
                os.chown(name, self.user.pw_uid, self.user.pw_gid, follow_symlinks=False)

    @property
    def who(self):
        return f"user {self.user.pw_name} (uid {self.user.pw_uid})" if self.user else f"uid {os.geteuid()}"


class SessionBus:
    """A session bus of the session's user, as a desktop has."""

    def __init__(self, session, folder):
        self.process = subprocess.Popen(
            session.wrap(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
                          f"--address=unix:path={folder / 'bus'}"]),
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address:
            fail("the playback session's dbus-daemon did not start")

    def close(self):
        self.process.terminate()
        self.process.wait()


class PlaybackRun(Run):
    """One program on a fresh profile, started in the session (as its user, on its cores)."""

    def __init__(self, program, portal, display, session, bus, work, run_id):
        self.program, self.portal = program, portal
        self.id = run_id
        self.dir = Path(tempfile.mkdtemp(prefix=f"{run_id}-", dir=work))
        home = self.dir / "home"
        for folder in ("runtime", "home/.config", "home/.local/share", "home/.cache"):
            (self.dir / folder).mkdir(parents=True, mode=0o700, exist_ok=True)
        env = dict(os.environ, DISPLAY=display.name, HOME=str(home), XDG_CONFIG_HOME=str(home / ".config"),
                   XDG_DATA_HOME=str(home / ".local/share"), XDG_CACHE_HOME=str(home / ".cache"),
                   XDG_RUNTIME_DIR=str(self.dir / "runtime"), DBUS_SESSION_BUS_ADDRESS=bus.address)
        for name in ("SESSION_MANAGER", "XAUTHORITY", "QTWEBENGINE_DISABLE_SANDBOX"):
            env.pop(name, None)
        if session.user:
            env.update(USER=session.user.pw_name, LOGNAME=session.user.pw_name)
        if session.root:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        command = program.command(portal, self.dir, home, root=session.root)
        session.own(self.dir)
        self.log = open(self.dir / "output.log", "ab")
        self.started = time.monotonic()
        self.process = subprocess.Popen(session.wrap(command), env=env, cwd=self.dir, stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)

    def note(self, what, timeout=NOTE_TIMEOUT):
        """The page's note, waited for while the program runs; without it the bench ends with
        what the program said."""
        deadline = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < deadline:
            found = self.portal.wait(self.id, what, timeout=min(1, max(0, deadline - time.monotonic())))
            if found:
                return found
            self.check_errors()
        self.give_up(f"no '{what}' note from the film page")

    def check_errors(self):
        errors = self.portal.all(self.id, "error")
        if errors:
            self.give_up("the film page reports " + "; ".join(e.get("message", "") for e in errors))

    def give_up(self, why):
        ended = self.process.poll()
        self.stop()
        tail = (self.dir / "output.log").read_text(errors="replace")[-3000:]
        state = f"it ended with status {ended}" if ended is not None else "it still ran"
        fail(f"{self.program.name}: {why} ({state}); its output:\n{tail}")


class CpuTime:
    """CPU time of all of a process's processes, thread by thread, from a first reading on: read
    again and again, so that a thread or a process that ends meanwhile keeps what it used up to
    the last reading, and one that starts meanwhile counts from nothing."""

    def __init__(self, pid, whole_session=True):
        self.pid, self.whole_session = pid, whole_session
        self.base, self.last = {}, {}
        self.base = self.read()
        self.last = dict(self.base)

    def read(self):
        times = {}
        for pid in (processes_of(self.pid) if self.whole_session else [self.pid]):
            try:
                times.update({(pid, thread): spent for thread, spent in thread_cpu_seconds(pid).items()})
            except OSError:
                pass  # ended meanwhile
        return times

    def update(self):
        self.last.update(self.read())

    @property
    def seconds(self):
        return sum(spent - self.base.get(key, 0) for key, spent in self.last.items())

    @property
    def processes(self):
        return len({pid for pid, _ in self.last})


# --- Measuring --------------------------------------------------------------------------------

def busy_loops(session, count=2):
    return [subprocess.Popen(session.wrap(["sh", "-c", BUSY_LOOP]), stdin=subprocess.DEVNULL,
                             start_new_session=True) for _ in range(count)]


def window_of(client, run, timeout=NOTE_TIMEOUT):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline and run.process.poll() is None:
        window = client.window_of(run.process.pid)
        if window is not None:
            return window
        time.sleep(0.05)
    run.give_up(f"no window of process {run.process.pid} in the window manager's list")


def measure_cell(program, portal, display, session, bus, work, run_id, film, full, busy):
    portal.cell = (run_id, film, full)
    run = PlaybackRun(program, portal, display, session, bus, work, run_id)
    client = XClient(display.name)
    loops = []
    try:
        _, ready = run.note("ready")
        window = window_of(client, run)
        left, top, width, height = client.geometry(window)
        if busy:
            loops = busy_loops(session)
        # A click in the middle of the page: the window takes the keyboard and the page's handler
        # starts the film (and asks for full screen) with the click's user activation.
        clicked = time.monotonic()
        client.click(left + width // 2, top + height // 2)
        gesture = "click"
        if portal.wait(run.id, "asked", timeout=5) is None:
            gesture = "key"  # the click did not reach the page: a key, which reaches the focused window
            client.press(XClient.SPACE)
        run.note("asked")
        playing_at, playing = run.note("playing")
        cpu, xserver = CpuTime(run.process.pid), CpuTime(display.server_pid, whole_session=False)
        while portal.wait(run.id, "done", timeout=0.5) is None:
            run.check_errors()
            if run.process.poll() is not None:
                run.give_up("it ended while the film played")
            cpu.update()
            xserver.update()
        cpu.update()
        xserver.update()
        done_at, done = portal.first(run.id, "done")
        run.check_errors()
        result = {"dropped": int(done["dropped"]), "total": int(done["total"]), "cpu": cpu.seconds,
                  "processes": cpu.processes, "xserver": xserver.seconds, "window": done_at - playing_at,
                  "played": float(done["played"]), "start": playing_at - clicked,
                  "inner": f"{ready['width']}x{ready['height']}", "end": f"{done['width']}x{done['height']}",
                  "end_element": done["element"], "screen": done["screen"], "outer": f"{width}x{height}",
                  "fullscreen": None, "filled": None, "gesture": gesture}
        change = portal.first(run.id, "fullscreen")
        if change:
            values = change[1]
            result["fullscreen"] = {"size": f"{values['width']}x{values['height']}", "element": values["element"],
                                    "after": float(values["after"]) / 1000 if values["after"] else None}
        filled = portal.first(run.id, "filled")
        if filled:
            result["filled"] = float(filled[1]["after"]) / 1000
        return result
    finally:
        for loop in loops:
            loop.kill()
            loop.wait()
        client.close()
        run.stop()


def describe(result, full):
    dropped = 100 * result["dropped"] / result["total"] if result["total"] else float("nan")
    text = (f"playing {result['start']:.2f} s after the click; "
            f"dropped {result['dropped']}/{result['total']} ({dropped:.1f} %) in {result['played']:.1f} s, "
            f"CPU {result['cpu']:.2f} s ({result['processes']} processes), X server {result['xserver']:.2f} s; "
            f"window {result['outer']}, page {result['inner']}" + (", started by a key" if result["gesture"] == "key" else ""))
    if full:
        change = result["fullscreen"]
        if change:
            after = f" {change['after']:.2f} s after the request" if change["after"] is not None else ""
            text += f"; fullscreenchange{after}: {change['size']} <{change['element'] or 'none'}>"
        else:
            text += "; no fullscreenchange"
        filled = f"{result['filled']:.2f} s" if result["filled"] is not None else "never"
        text += f", {SCREEN[0]}x{SCREEN[1]} after {filled}, at the end {result['end']} <{result['end_element'] or 'none'}>"
    return text


def dropped_percent(results):
    return statistics.median(100 * r["dropped"] / r["total"] if r["total"] else float("nan") for r in results)


def report_load(load, results, programs, rounds, seconds):
    """The table of one load, and its target."""
    ours, other = programs[0].key, (programs[1].key if len(programs) > 1 else None)
    print()
    title = "idle computer" if load == "idle" else "busy computer (session and two busy loops on two cores)"
    print(f"Playback, {title}: {rounds} round{'s' if rounds > 1 else ''}, medians; the {seconds} s after playing "
          f"starts; A ours, C Chromium; {time.strftime('%Y-%m-%d %H:%M %Z')}, load average {os.getloadavg()[0]:.1f}")
    print(f"{'':22}{'dropped % A / C':>18}{'CPU-s A / C':>16}{'A/C':>8}{'X server CPU-s':>17}   "
          f"viewport in full screen A / C (first filled the screen after the request)")
    verdicts = []
    for label, film, full in CELLS:
        mine = results[label][ours]
        theirs = results[label].get(other, []) if other else []
        d_a, c_a = dropped_percent(mine), statistics.median(r["cpu"] for r in mine)
        x_a = statistics.median(r["xserver"] for r in mine)
        if theirs:
            d_c, c_c = dropped_percent(theirs), statistics.median(r["cpu"] for r in theirs)
            x_c = statistics.median(r["xserver"] for r in theirs)
            dropped, cpu, ratio = f"{d_a:.1f} / {d_c:.1f}", f"{c_a:.1f} / {c_c:.1f}", f"{c_a / c_c:.2f}"
            xcpu = f"{x_a:.1f} / {x_c:.1f}"
        else:
            d_c = c_c = None
            dropped, cpu, ratio, xcpu = f"{d_a:.1f} / –", f"{c_a:.1f} / –", "–", f"{x_a:.1f} / –"

        def viewport(rs):
            if not rs:
                return "–"
            if not full:
                return f"window {rs[-1]['inner']}"
            filled = [r["filled"] for r in rs if r["filled"] is not None]
            if len(filled) < len(rs):
                return f"{rs[-1]['end']}, not the screen"
            text = f"{rs[-1]['end']} ({statistics.median(filled):.2f} s)"
            early = [r["fullscreen"]["size"] for r in rs if r["fullscreen"] and r["fullscreen"]["size"] != r["end"]]
            return text + (f" [{early[-1]} at fullscreenchange]" if early else "")
        shown = viewport(mine) + " / " + viewport(theirs)
        print(f"{label:22}{dropped:>18}{cpu:>16}{ratio:>8}{xcpu:>17}   {shown}")
        if other and theirs:
            if load == "busy":
                verdicts.append((label, d_a <= d_c + 2))
            else:
                verdicts.append((label, c_a <= c_c))
    target = ("busy: ours dropped ≤ Chromium's + 2 points" if load == "busy"
              else "idle: ours CPU ≤ 1.0 × Chromium's")
    if verdicts:
        print(f"Target, {target}: " + "; ".join(f"{label} {'met' if met else 'NOT met'}" for label, met in verdicts))
    else:
        print(f"Target, {target}: not compared (no Chromium)")


def measure_playback(programs, args):
    """programs: ours first, then Chromium when it is measured."""
    if not shutil.which("taskset") or not shutil.which("setpriv"):
        fail("the playback part needs taskset and setpriv (util-linux)")
    work = Path(tempfile.mkdtemp(prefix="tavelin-playback-"))
    os.chmod(work, 0o755)
    films = work / "films"
    films.mkdir(mode=0o755)
    portal = None
    try:
        make_films(films)
        portal = FilmPortal(films, args.playback_seconds)
        cores = args.playback_cores or sorted(os.sched_getaffinity(0))[-2:]
        if len(cores) != 2:
            fail("the busy load needs two cores")
        loads = [("idle", []), ("busy", cores)]
        names = " and ".join(f"{p.key} {p.name}" for p in programs)
        print(f"bench: playback of {names}: film page {portal.start_url}, screen {SCREEN[0]}x{SCREEN[1]}, "
              f"busy load on cores {cores[0]},{cores[1]}", flush=True)
        for load, pinned in loads:
            session = Session(args.playback_user, pinned)
            folder = Path(tempfile.mkdtemp(prefix=f"{load}-", dir=work))
            os.chmod(folder, 0o755)
            session.own(folder)
            display = Display(folder, size=f"{SCREEN[0]}x{SCREEN[1]}", own=True, wrap=session.wrap,
                              env={"HOME": str(folder)})
            bus = SessionBus(session, folder)
            print(f"  {load}: display {display.name}, as {session.who}"
                  + (f", pinned to cores {pinned[0]},{pinned[1]}" if pinned else ""), flush=True)
            results = {label: {p.key: [] for p in programs} for label, _, _ in CELLS}
            try:
                turn = 0
                for number in range(args.playback_rounds):
                    for label, film, full in CELLS:
                        for program in in_turn(programs, turn):
                            measured = measure_cell(program, portal, display, session, bus, folder,
                                                    f"{program.key}-{load}-{film}-{'full' if full else 'window'}-{number}",
                                                    film, full, load == "busy")
                            results[label][program.key].append(measured)
                            print(f"  {load:4} {label:19} {program.key} round {number + 1}: {describe(measured, full)}",
                                  flush=True)
                        turn += 1
            finally:
                bus.close()
                display.close()
            report_load(load, results, programs, args.playback_rounds, args.playback_seconds)
    finally:
        if portal:
            portal.shutdown()
        shutil.rmtree(work, ignore_errors=True)
