#!/usr/bin/env python3
"""Measures what a player feels of the game side by side for two commits, in one run.

    bench/compare.py [BASE [NEW]]        (default: NEW is HEAD, BASE the commit before it)

Builds both commits (Release, Google Benchmark on) from `git archive` in a scratch folder, then
takes every figure in turns, BASE then NEW, RUNS times (default 11), and prints the median of
each side and NEW/BASE. On a machine shared with other builds the wall times move with the load;
the ratio of two medians taken in turns moves far less, and the instruction counts (valgrind's
callgrind, COMPARE_CALLGRIND=1) not at all. Nothing here passes or fails.

The figures:
  - the process floor: `loolines --version` from exec to exit, and the shared libraries it maps;
  - the stripped binary's size;
  - `loolines sim` peak memory, on the one-character level and on the busy level over 600 s;
  - `loolines play` under Xvfb at 1080x1920 with the default renderer: the time from exec to the
    first presented frame (bench/first-frame), its peak memory while the busy level is played
    (bench/session/busy-in-game.json, 420 frames), and how often it opens an animator
    controller file while it starts;
  - the busy level's logic frame (BM_BusyLevelFrame) and the same frame drawn at 1080x1920 by
    the software renderer (BM_BusyLevelFrameDrawn), CPU time;
  - the level tools on every shipped level, pinned to one core (`taskset`, the first this process
    may use): `loolines check` and `loolines solve`, start to exit.

Environment: RUNS, BENCH_JOBS (build jobs, default 4), COMPARE_SCRATCH (keep the builds there
and build again only what changed), COMPARE_CALLGRIND=1 (also count instructions).
"""

import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
RUNS = int(os.environ.get("RUNS", "11"))
JOBS = os.environ.get("BENCH_JOBS", "4")


def sh(command, **kwargs):
    return subprocess.run(command, check=True, text=True, capture_output=True, **kwargs)


def commit_of(name):
    return sh(["git", "-C", str(REPO), "rev-parse", "--short", name]).stdout.strip()


class Build:
    """One commit's source and Release build in the scratch folder."""

    def __init__(self, scratch, commit):
        self.commit = commit
        self.source = scratch / f"src-{commit}"
        self.build = scratch / f"build-{commit}"
        self.data = scratch / f"data-{commit}"

    def make(self):
        if not self.source.exists():
            self.source.mkdir(parents=True)
            archive = subprocess.Popen(["git", "-C", str(REPO), "archive", self.commit], stdout=subprocess.PIPE)
            subprocess.run(["tar", "-x", "-C", str(self.source)], stdin=archive.stdout, check=True)
            if archive.wait() != 0:
                raise SystemExit(f"git archive {self.commit} failed")
        print(f"building {self.commit} in {self.build} ...", file=sys.stderr)
        sh(["cmake", "-S", str(self.source), "-B", str(self.build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DLOOLINES_BENCH=ON", "-DLOOLINES_TESTS=OFF"])
        sh(["cmake", "--build", str(self.build), "-j", JOBS])
        clock = self.build / "first-frame"
        clock.mkdir(exist_ok=True)
        first_frame = self.source / "bench" / "first-frame"
        sh(["cc", "-O2", "-shared", "-fPIC", "-o", str(clock / "present_clock.so"),
            str(first_frame / "present_clock.c"), "-ldl"])
        sh(["cc", "-O2", "-o", str(clock / "launch"), str(first_frame / "launch.c")])
        self.data.mkdir(exist_ok=True)

    @property
    def loolines(self):
        return str(self.build / "app" / "loolines")

    @property
    def bench(self):
        return str(self.build / "bench" / "loolines_bench")

    def env(self, display=None):
        env = dict(os.environ, LOOLINES_DATA_DIR=str(self.data))
        env.pop("SDL_RENDER_DRIVER", None)
        if display:
            env["DISPLAY"] = display
        return env


def timed(command, env):
    """Wall seconds and peak resident kilobytes of one run."""
    with tempfile.NamedTemporaryFile("r") as report:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name] + command, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        seconds = time.perf_counter() - start
        return seconds, int(report.read().split()[-1])


def first_frame_ms(build, display):
    clock = build.build / "first-frame"
    env = dict(build.env(display), LD_PRELOAD=str(clock / "present_clock.so"))
    done = subprocess.run([str(clock / "launch"), build.loolines, "play", "--frames", "1"], env=env,
                          capture_output=True, text=True)
    found = re.search(r"first frame presented after ([0-9.]+) ms", done.stderr)
    if not found:
        raise SystemExit(f"{build.commit}: no first frame reported:\n{done.stderr[-2000:]}")
    return float(found.group(1))


def controller_reads(build, display):
    with tempfile.NamedTemporaryFile("r") as trace:
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=openat", "-o", trace.name, build.loolines, "play",
                        "--frames", "1"], env=build.env(display), capture_output=True, check=True)
        return sum(1 for line in trace if re.search(r'/anim/[^"]*\.json"', line))


def libraries_mapped(build):
    done = sh(["ldd", build.loolines])
    return sum(1 for line in done.stdout.splitlines() if line.strip())


def stripped_bytes(build, scratch):
    target = scratch / f"stripped-{build.commit}"
    sh(["strip", "-o", str(target), build.loolines])
    return target.stat().st_size


def benchmark_us(build, name):
    done = sh([build.bench, f"--benchmark_filter=^{name}$", "--benchmark_format=json", "--benchmark_min_time=1"],
              env=build.env())
    result = json.loads(done.stdout)["benchmarks"][0]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[result["time_unit"]]
    return result["cpu_time"] * scale


def one_core_seconds(build, arguments):
    """Wall seconds of a command pinned to one core, so that its threads take turns."""
    core = str(min(os.sched_getaffinity(0)))
    start = time.perf_counter()
    subprocess.run(["taskset", "-c", core, build.loolines] + arguments, env=build.env(), stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True)
    return time.perf_counter() - start


def instructions(command, env):
    """valgrind's count of the instructions a command runs: the same whatever the load."""
    with tempfile.TemporaryDirectory() as folder:
        out = Path(folder) / "callgrind.out"
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + command, env=env,
                       capture_output=True, check=True)
        return int(re.search(r"^summary: (\d+)", out.read_text(), re.M).group(1))


class Table:
    def __init__(self, base, new):
        self.rows = []
        self.base, self.new = base, new

    def add(self, what, unit, base, new):
        self.rows.append((what, unit, base, new))
        ratio = new / base if base else float("nan")
        print(f"  {what}: {base:.4g} {unit} -> {new:.4g} {unit} ({ratio:.2f}x)", file=sys.stderr)

    def print(self):
        print(f"| figure | {self.base} | {self.new} | {self.new} / {self.base} |")
        print("| --- | --- | --- | --- |")
        for what, unit, base, new in self.rows:
            ratio = f"{new / base:.2f}" if base else "-"
            print(f"| {what} | {base:.4g} {unit} | {new:.4g} {unit} | {ratio} |")


def in_turns(builds, measure, runs=RUNS):
    """measure(build) for each build in turns, `runs` times; the medians, in the builds' order."""
    values = [[] for _ in builds]
    for _ in range(runs):
        for i, build in enumerate(builds):
            values[i].append(measure(build))
    return [statistics.median(v) for v in values]


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1080x1920x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        raise SystemExit("Xvfb did not start")
    return server, f":{number}"


def main():
    new = commit_of(sys.argv[2] if len(sys.argv) > 2 else "HEAD")
    base = commit_of(sys.argv[1] if len(sys.argv) > 1 else f"{new}~1")
    keep = os.environ.get("COMPARE_SCRATCH")
    scratch = Path(keep) if keep else Path(tempfile.mkdtemp(prefix="loolines-compare-"))
    scratch.mkdir(parents=True, exist_ok=True)
    builds = [Build(scratch, base), Build(scratch, new)]
    for build in builds:
        build.make()
    table = Table(base, new)
    server, display = start_xvfb()
    try:
        print(f"measuring, {RUNS} runs in turns ...", file=sys.stderr)
        bench = REPO / "bench"
        solo = ["sim", str(bench / "levels" / "solo.json"), "--input", str(bench / "input" / "solo.json")]
        busy = ["sim", str(bench / "levels" / "busy.json"), "--input", str(bench / "input" / "busy.json"),
                "--seconds", "600"]
        in_game = ["play", "--levels", str(bench / "session" / "busy-index.json"), "--input",
                   str(bench / "session" / "busy-in-game.json"), "--frames", "420"]

        table.add("`--version`, exec to exit", "ms",
                  *in_turns(builds, lambda b: timed([b.loolines, "--version"], b.env())[0] * 1e3, RUNS * 3))
        table.add("shared libraries mapped at exec", "", *[libraries_mapped(b) for b in builds])
        table.add("stripped binary", "MB", *[stripped_bytes(b, scratch) / 1e6 for b in builds])
        table.add("`sim` peak memory, one-character level", "MB",
                  *in_turns(builds, lambda b: timed([b.loolines] + solo, b.env())[1] / 1024))
        table.add("`sim` peak memory, busy level over 600 s", "MB",
                  *in_turns(builds, lambda b: timed([b.loolines] + busy, b.env())[1] / 1024, 3))
        table.add("`play` first frame after exec, Xvfb, default renderer", "ms",
                  *in_turns(builds, lambda b: first_frame_ms(b, display)))
        table.add("`play` peak memory, busy level, Xvfb, default renderer", "MB",
                  *in_turns(builds, lambda b: timed([b.loolines] + in_game, b.env(display))[1] / 1024, 3))
        table.add("animator controller files opened by `play` at start", "", *[controller_reads(b, display) for b in builds])
        table.add("busy level logic frame (BM_BusyLevelFrame, CPU)", "us",
                  *in_turns(builds, lambda b: benchmark_us(b, "BM_BusyLevelFrame"), max(3, RUNS // 3)))
        table.add("busy level drawn at 1080x1920, software renderer (BM_BusyLevelFrameDrawn, CPU)", "us",
                  *in_turns(builds, lambda b: benchmark_us(b, "BM_BusyLevelFrameDrawn"), max(3, RUNS // 3)))
        shipped = str(REPO / "assets" / "levels" / "index.json")
        for tool in ("check", "solve"):
            table.add(f"`loolines {tool}` of every shipped level, one core", "s",
                      *in_turns(builds, lambda b: one_core_seconds(b, [tool, shipped]), max(3, RUNS // 3)))
        if os.environ.get("COMPARE_CALLGRIND") == "1":
            table.add("instructions: `--version`", "M",
                      *[instructions([b.loolines, "--version"], b.env()) / 1e6 for b in builds])
            table.add("instructions: `play --frames 1`, Xvfb, default renderer", "M",
                      *[instructions([b.loolines, "play", "--frames", "1"], b.env(display)) / 1e6 for b in builds])
    finally:
        server.terminate()
        server.wait()
        if not keep:
            shutil.rmtree(scratch, ignore_errors=True)
    machine = sh(["sh", "-c", "lscpu | sed -n 's/^Model name: *//p'; nproc; cut -d' ' -f1-3 /proc/loadavg"]).stdout.split("\n")
    print(f"\n{time.strftime('%Y-%m-%d')}, {machine[0].strip()}, {machine[1].strip()} cores, load average {machine[2].strip()}"
          f", {RUNS} runs in turns, medians\n")
    table.print()


if __name__ == "__main__":
    main()
