#!/usr/bin/env python3
"""Points the real game at hostile servers of its own on loopback, damages its data folder and
kills it, then checks that nothing crashed, no frame froze and no file was lost or left damaged.

    tests/hostile/hostile.py --binary build-release/app/loolines --preload DIR [--kills N]

DIR holds present_clock.so (bench/first-frame) and slow_fsync.so (tests/hostile/run.sh builds everything). Every copy of
the game runs offscreen on a data folder of its own under a scratch folder; the servers listen
on 127.0.0.1 only and stop with the script. Prints one line per check, then "N passed, N failed".
"""

import argparse
import gzip
import http.server
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

FRAMES = 300  # 5 s of game time: the launch, its app-open advert at 3.5 s, the menu
LONGEST_FRAME_MS = 1000.0  # a frozen frame is seconds; a busy machine's slow one is not


def nested(depth, inside='"1"'):
    return "[" * depth + inside + "]" * depth


def svg(body, size="1080 1920"):
    return ("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 %s'>%s</svg>" % (size, body)).encode()


def rectangles(count):
    return svg("<rect width='1080' height='1920' fill='#ff0000' fill-opacity='0.5'/>" * count)


def gzip_bomb(megabytes):
    return gzip.compress(b"\0" * (megabytes << 20), compresslevel=9)


def slug(name):
    return re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")


def feed(picture, target="https://example.com/app"):
    creative = {"id": "x", "picture": picture, "headline": "Hostile", "target": target}
    return json.dumps({"format": 1, "creatives": [dict(creative, kind=kind)
                                                  for kind in ("appOpen", "interstitial", "rewarded", "banner")]}).encode()


class Route:
    """What the server answers at one path: a body, a status, headers, or a way of not answering."""

    def __init__(self, body=b"", status=200, headers=None, hang=0.0, trickle=0.0, redirect=None):
        self.body, self.status, self.headers = body, status, headers or {}
        self.hang, self.trickle, self.redirect = hang, trickle, redirect


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self):
        super().__init__(("127.0.0.1", 0), Handler)
        self.routes = {}
        self.stopping = threading.Event()

    def url(self, path):
        return "http://127.0.0.1:%d%s" % (self.server_address[1], path)


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        route = self.server.routes.get(self.path.split("?")[0])
        if route is None:
            self.send_error(404)
            return
        try:
            self.answer(route)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def answer(self, route):
        if route.hang:
            self.server.stopping.wait(route.hang)  # holds the connection, says nothing
            return
        if route.redirect:
            self.send_response(302)
            self.send_header("Location", route.redirect)
            self.end_headers()
            return
        self.send_response(route.status)
        for name, value in route.headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(route.body)))
        self.end_headers()
        if not route.trickle:
            self.wfile.write(route.body)
            return
        for byte in route.body:  # one byte at a time, until the game gives up
            if self.server.stopping.wait(route.trickle):
                return
            self.wfile.write(bytes([byte]))
            self.wfile.flush()


class Game:
    """Runs the real binary offscreen on a data folder of its own."""

    def __init__(self, binary, preload, scratch):
        self.binary, self.preload, self.scratch = binary, preload, scratch
        self.runs = 0

    def folder(self, name):
        path = os.path.join(self.scratch, name)
        shutil.rmtree(path, ignore_errors=True)
        os.makedirs(os.path.join(path, "data"))
        return path

    def config(self, folder, **urls):
        settings = {"remoteConfigUrl": "file:///nonexistent/remote.json",
                    "adServerUrl": "file:///nonexistent/feed.json",
                    "storePageUrl": "http://127.0.0.1:9/store", "updateCheck": "both"}
        settings.update(urls)
        path = os.path.join(folder, "config.json")
        with open(path, "w") as out:
            json.dump(settings, out)
        return path

    def environment(self, folder, slow_fsync=False):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   LOOLINES_DATA_DIR=os.path.join(folder, "data"))
        env["PRESENT_CLOCK_LONGEST"] = "1"
        libraries = [os.path.join(self.preload, "present_clock.so")]
        if slow_fsync:
            libraries.append(os.path.join(self.preload, "slow_fsync.so"))
        env["LD_PRELOAD"] = ":".join(libraries)
        return env

    def start(self, folder, config, frames=FRAMES, slow_fsync=False):
        self.runs += 1
        return subprocess.Popen([self.binary, "play", "--config", config, "--frames", str(frames)],
                                env=self.environment(folder, slow_fsync), stdout=subprocess.DEVNULL,
                                stderr=subprocess.PIPE, text=True, errors="replace")

    def play(self, folder, config, frames=FRAMES, slow_fsync=False, timeout=120):
        process = self.start(folder, config, frames, slow_fsync)
        try:
            _, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            _, err = process.communicate()
            return None, err, None
        match = re.search(r"longest frame ([0-9.]+) ms", err)
        return process.returncode, err, float(match.group(1)) if match else None


def stored_files_problems(data):
    """Every JSON file the game keeps must read whole; nothing may have been set aside."""
    problems = []
    for name in sorted(os.listdir(data)):
        path = os.path.join(data, name)
        if ".damaged-" in name:
            problems.append("%s was set aside" % name)
        elif name.endswith(".json") and os.path.isfile(path):
            try:
                with open(path, encoding="utf-8") as text:
                    json.load(text)
            except (ValueError, UnicodeDecodeError) as error:
                problems.append("%s does not read: %s" % (name, error))
    return problems


def log_of(folder):
    try:
        with open(os.path.join(folder, "data", "loolines.log"), errors="replace") as text:
            return text.read()
    except FileNotFoundError:
        return ""


class Report:
    def __init__(self):
        self.passed = 0
        self.failed = 0
        self.frames = []

    def check(self, group, name, problems, longest=None):
        if longest is not None:
            self.frames.append(longest)
        verdict = "ok  " if not problems else "FAIL"
        detail = "" if longest is None else " (longest frame %.0f ms)" % longest
        print("%s %s: %s%s%s" % (verdict, group, name, detail, "" if not problems else ": " + "; ".join(problems)))
        sys.stdout.flush()
        if problems:
            self.failed += 1
        else:
            self.passed += 1


def ran_cleanly(status, err, longest):
    problems = []
    if status is None:
        problems.append("still running after its frames: frozen")
    elif status != 0:
        problems.append("exit status %s: %s" % (status, err.strip()[-300:]))
    if longest is not None and longest > LONGEST_FRAME_MS:
        problems.append("a frame took %.0f ms" % longest)
    return problems


def hostile_answers(server, game, report):
    """Each hostile answer in turn, where the game fetches its remote values, advert feed,
    advert pictures and store page; the expected line of the log, where there is one."""
    deep = nested(70000).encode()
    many = "{" + ", ".join('"key-%d": "v-%d"' % (i, i) for i in range(36000)) + "}"
    # Kept as text, "1e14" is "100000000000000.0": a valid answer under the cap that grows sevenfold.
    swollen = '{"numbers": [' + ",".join(["1e14"] * 200000) + "]}"
    remote = {
        "nested 70,000 deep": (Route('{"PHIEN_BAN": '.encode() + deep + b"}"), "nested deeper than 256 levels"),
        "36,000 keys in 900 KB": (Route(many.encode()), "Remote data loaded"),
        "values that would not fit stored": (Route(swollen.encode()), "more than the"),
        "not JSON": (Route(b'{"PHIEN_BAN": '), "not valid JSON"),
        "a list": (Route(b"[1, 2, 3]"), "not a JSON object"),
        "a number beyond a double": (Route(b'{"Hien_xen_ke": 1e400}'), "a number is too large"),
        "bytes that are not UTF-8": (Route(b'{"PHIEN_BAN": "\xff\xfe"}'), "not valid JSON"),
        "5 MB": (Route(b" " * (5 << 20) + b"{}"), "larger than"),
        "a compression bomb": (Route(gzip_bomb(200), headers={"Content-Encoding": "gzip"}), "larger than"),
        "never answers": (Route(hang=60), None),
        "a byte every half second": (Route(b'{"PHIEN_BAN": "1"}', trickle=0.5), None),
        "redirect to a file": (Route(redirect="file:///etc/passwd"), "could not be fetched"),
        "redirect loop": (Route(redirect="/remote/redirect-loop"), "could not be fetched"),
        "HTTP 500": (Route(b"{}", status=500), "HTTP 500"),
        "shell characters in values": (Route(b'{"PHIEN_BAN": "$(touch /tmp/loolines-pwned); `id`"}'), "Remote data loaded"),
    }
    pictures = {
        "1,500 translucent full-screen rectangles": (rectangles(1500), "is refused"),
        "15,000 rectangles": (rectangles(15000), "is refused"),
        "nested 100,000 groups deep": (svg("<g>" * 100000 + "<rect width='9' height='9'/>" + "</g>" * 100000), "is refused"),
        "not a picture": (os.urandom(4096), "is refused"),
        "a compression bomb": (gzip_bomb(200), "did not download"),
    }
    feeds = {
        "nested 70,000 deep": (b'{"format": 1, "creatives": ' + deep + b"}", "nested deeper than 256 levels"),
        "a picture in the player's files": (feed("file:///etc/passwd"), "not an address the feed can point to"),
        "shell characters in the target": (feed(server.url("/ads/ok.svg"), "https://x.example/?$(touch /tmp/loolines-pwned)`id`"), None),
        "a script as the target": (feed(server.url("/ads/ok.svg"), "javascript:alert(1)"), "must be an http or https address"),
        "5 MB": (b" " * (5 << 20), "larger than"),
        "never answers": (None, None),
    }
    pages = {
        "no version marker": (Route(b"<html>" + b"x" * 100000 + b"</html>"), "Co ban update moi"),
        "a marker and no end": (Route(b'<div itemprop="softwareVersion"> 1.0' + b"9" * 100000), "The store page holds no version"),
        "5 MB": (Route(b"<" * (5 << 20)), "Ket noi toi app khong thanh cong"),
        "never answers": (Route(hang=60), None),
    }
    server.routes["/ads/ok.svg"] = Route(svg("<rect width='1080' height='1920' fill='#3366ff'/>"))
    cases = []
    for name, (route, expected) in remote.items():
        server.routes["/remote/" + slug(name)] = route
        cases.append(("remote configuration", name, {"remoteConfigUrl": server.url("/remote/" + slug(name))}, expected))
    for name, (body, expected) in pictures.items():
        headers = {"Content-Encoding": "gzip"} if name == "a compression bomb" else {}
        server.routes["/pictures/" + slug(name)] = Route(body, headers=headers)
        server.routes["/feeds/picture-" + slug(name)] = Route(feed(server.url("/pictures/" + slug(name))))
        cases.append(("advert picture", name, {"adServerUrl": server.url("/feeds/picture-" + slug(name))}, expected))
    for name, (body, expected) in feeds.items():
        server.routes["/feeds/" + slug(name)] = Route(body) if body is not None else Route(hang=60)
        cases.append(("advert feed", name, {"adServerUrl": server.url("/feeds/" + slug(name))}, expected))
    for name, (route, expected) in pages.items():
        server.routes["/store/" + slug(name)] = route
        cases.append(("store page", name, {"storePageUrl": server.url("/store/" + slug(name))}, expected))

    for group, name, urls, expected in cases:
        folder = game.folder("answer")
        config = game.config(folder, **urls)
        status, err, longest = game.play(folder, config)
        problems = ran_cleanly(status, err, longest)
        problems += stored_files_problems(os.path.join(folder, "data"))
        if expected and expected not in log_of(folder):
            problems.append('the log does not say "%s"' % expected)
        if status == 0:  # what the first run kept, the next start reads whole
            again, err, _ = game.play(folder, game.config(folder), frames=5)
            problems += ["the next start: " + p for p in ran_cleanly(again, err, None)]
            problems += ["the next start: " + p for p in stored_files_problems(os.path.join(folder, "data"))]
        if os.path.exists("/tmp/loolines-pwned"):
            problems.append("a command in the answer was run")
        report.check(group, name, problems, longest)
    return len(cases)


def damaged_folders(game, report):
    """A data folder damaged in each way before the game starts: it plays, sets the damage
    aside with a logged reason, and writes nothing it cannot read back."""
    old_remote = json.dumps({"active": {"key-%d" % i: "v" for i in range(60000)},
                             "fetched": {"key-%d" % i: "v" for i in range(60000)}}, indent=2)
    cases = {
        "a save nested 70,000 deep": ("save.json", '{"Level": ' + nested(70000, "1") + "}", True),
        "a save cut short": ("save.json", '{"Level": 4, "Ma', True),
        "a save of numbers beyond 32 bits": ("save.json", '{"Level": 99999999999}', True),
        "a save that is a FIFO": ("save.json", None, True),
        "preferences that are a folder": ("prefs.json", "", True),
        "remote values of 3 MB of garbage": ("remote-config.json", "\x01" * (3 << 20), True),
        "remote values of 2 MB an older game wrote": ("remote-config.json", old_remote, False),
        "a lock file that is a folder": ("instance.lock", "", False),
    }
    for name, (file, text, damaged) in cases.items():
        folder = game.folder("damaged")
        path = os.path.join(folder, "data", file)
        if text is None:
            os.mkfifo(path)
        elif text == "":
            os.makedirs(path)
        else:
            with open(path, "w") as out:
                out.write(text)
        status, err, longest = game.play(folder, game.config(folder))
        problems = ran_cleanly(status, err, longest)
        aside = [n for n in os.listdir(os.path.join(folder, "data")) if ".damaged-" in n]
        if damaged and not aside:
            problems.append("the damage was not set aside")
        if not damaged and aside:
            problems.append("a good file was set aside: " + ", ".join(aside))
        report.check("damaged data folder", name, problems, longest)
    return len(cases)


def kills(game, server, report, count):
    """Kills the game at random moments of its start, while it writes its remote values (2 MB),
    downloads and keeps an advert picture, half of them on a disk whose fsyncs take 100 ms:
    every file the next start finds is old or new, whole."""
    many = "{" + ", ".join('"key-%d": "round-%%d"' % i for i in range(20000)) + "}"
    folder = game.folder("kills")
    survived = 0
    for round_ in range(count):
        server.routes["/kills/remote"] = Route((many % tuple([round_] * 20000)).encode())
        server.routes["/kills/feed"] = Route(feed(server.url("/kills/picture-%d.svg" % round_)))
        server.routes["/kills/picture-%d.svg" % round_] = Route(svg("<rect width='9' height='9'/>"))
        config = game.config(folder, remoteConfigUrl=server.url("/kills/remote"), adServerUrl=server.url("/kills/feed"))
        process = game.start(folder, config, frames=100000, slow_fsync=round_ % 2 == 1)
        time.sleep(random.uniform(0.05, 1.5))
        process.send_signal(signal.SIGKILL)
        process.communicate()
        problems = stored_files_problems(os.path.join(folder, "data"))
        if problems:
            report.check("kills", "round %d" % round_, problems)
        else:
            survived += 1
    report.check("kills", "%d of %d killed starts left every file whole" % (survived, count),
                 [] if survived == count else ["%d left a damaged file" % (count - survived)])
    status, err, _ = game.play(folder, game.config(folder), frames=5)
    leftovers = [n for n in os.listdir(os.path.join(folder, "data")) if ".tmp-" in n]
    report.check("kills", "the next start reads them and clears the killed writes",
                 ran_cleanly(status, err, None) + stored_files_problems(os.path.join(folder, "data")) +
                 (["left over: " + ", ".join(leftovers)] if leftovers else []))


def slow_disk(game, server, report):
    """Every fsync takes 100 ms: the frames do not wait for the writes of the remote values."""
    folder = game.folder("slow")
    server.routes["/slow/remote"] = Route(b'{"PHIEN_BAN": "9.9", "Hien_xen_ke": 2}')
    config = game.config(folder, remoteConfigUrl=server.url("/slow/remote"))
    status, err, longest = game.play(folder, config, slow_fsync=True)
    problems = ran_cleanly(status, err, longest) + stored_files_problems(os.path.join(folder, "data"))
    if longest is not None and longest >= 100:
        problems.append("a frame waited for the disk")
    try:
        with open(os.path.join(folder, "data", "remote-config.json")) as text:
            if json.load(text).get("active", {}).get("PHIEN_BAN") != "9.9":
                problems.append("the values were not on disk when the game ended")
    except (OSError, ValueError) as error:
        problems.append("remote-config.json: %s" % error)
    report.check("slow disk", "fsyncs of 100 ms", problems, longest)


def two_copies(game, report):
    """A second copy on the same data folder is refused; the first plays on and loses nothing."""
    folder = game.folder("two")
    config = game.config(folder)
    first = game.start(folder, config, frames=100000)
    time.sleep(1.0)
    status, err, _ = game.play(folder, config, frames=30)
    problems = []
    if status != 1 or "already running" not in err:
        problems.append("the second copy was not refused (status %s): %s" % (status, err.strip()[-200:]))
    if first.poll() is not None:
        problems.append("the first copy stopped")
    first.send_signal(signal.SIGTERM)  # as a desktop's log-out ends it
    try:
        first.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        first.kill()
        problems.append("the first copy did not end on SIGTERM")
    problems += stored_files_problems(os.path.join(folder, "data"))
    report.check("two copies", "a second copy on one data folder", problems)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", required=True)
    parser.add_argument("--preload", required=True, help="the folder of present_clock.so and slow_fsync.so")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=None)
    arguments = parser.parse_args()
    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
    random.seed(seed)
    print("hostile: seed %d" % seed)

    server = Server()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    scratch = tempfile.mkdtemp(prefix="loolines-hostile-")
    game = Game(os.path.abspath(arguments.binary), os.path.abspath(arguments.preload), scratch)
    report = Report()
    try:
        answers = hostile_answers(server, game, report)
        folders = damaged_folders(game, report)
        slow_disk(game, server, report)
        two_copies(game, report)
        kills(game, server, report, arguments.kills)
    finally:
        server.stopping.set()
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)
    print("hostile: %d hostile answers, %d damaged data folders, %d kills, %d runs of the game; longest frame %.0f ms"
          % (answers, folders, arguments.kills, game.runs, max(report.frames or [0])))
    print("%d passed, %d failed" % (report.passed, report.failed))
    return 0 if report.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
