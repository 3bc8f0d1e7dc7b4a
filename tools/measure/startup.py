#!/usr/bin/env python3
"""Start-up time and memory of the game against an empty window.

The baseline is build/<preset>/empty-window: an SDL window of the same size with the same OpenGL ES 3.0 context,
cleared and shown; with "triangle" the same window also draws one triangle with the smallest program, the driver's
price of drawing anything. Beside them stands build/<preset>/engine-window: the game's window, frame loop and
renderer drawing the least that uses each of its ways of drawing and none of the game, the engine's own share. The
game is timed from the moment it is started to the lines it logs: "First frame shown" (the engine, after its first
picture), then, with --dev, each state of the main loop, and "Home: ready for input" once the home takes input.
Resident memory is read from /proc a second after each is ready. All draw with the software rasteriser
(LIBGL_ALWAYS_SOFTWARE=1) in a window on a virtual display, which is started when none is given.

    python3 tools/measure/startup.py [--build build/release] [--runs 5]
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from display import virtual_display

SETTLE_SECONDS = 1.0
EMPTY_MARKS = {"first frame": "first frame"}
GAME_MARKS = {
    "first frame": "First frame shown",
    "game scene": "GameController: state LoadHome",
    "home built": "GameController: state Home",
    "home playable": "Home: ready for input",
}


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_seconds(pid):
    """User and system time the process has used so far; a busy machine stretches the clock, not this."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def timed_lines(command, env, stream, marks, last_mark):
    """Runs the command, returning {mark: seconds since start} and its resident memory once the last is seen."""
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, text=True, stdout=subprocess.PIPE if stream == "stdout" else
                               subprocess.DEVNULL, stderr=subprocess.PIPE if stream == "stderr" else subprocess.DEVNULL)
    pipe = process.stdout if stream == "stdout" else process.stderr
    seen, memory = {}, float("nan")
    try:
        for line in pipe:
            now = time.monotonic() - started
            for name, mark in marks.items():
                if mark in line and name not in seen:
                    seen[name] = now
                    if name == "first frame":
                        seen["cpu to first frame"] = cpu_seconds(process.pid)
            if last_mark in seen:
                time.sleep(SETTLE_SECONDS)
                memory = resident_mb(process.pid)
                break
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    if last_mark not in seen:
        sys.exit(f"startup: {command[0]} ended before it was ready")
    return seen, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/release", type=Path)
    parser.add_argument("--runs", default=5, type=int)
    args = parser.parse_args()
    env = dict(os.environ, LIBGL_ALWAYS_SOFTWARE="1", SDL_AUDIODRIVER="dummy")
    with virtual_display(env):
        empty, triangle, engine, fresh, returning = [], [], [], [], []
        for _ in range(args.runs):
            empty.append(timed_lines([str(args.build / "empty-window"), "30"], env, "stdout", EMPTY_MARKS,
                                     "first frame"))
            triangle.append(timed_lines([str(args.build / "empty-window"), "30", "triangle"], env, "stdout",
                                        EMPTY_MARKS, "first frame"))
            engine.append(timed_lines([str(args.build / "engine-window"), "30"], env, "stdout", EMPTY_MARKS,
                                      "first frame"))
            with tempfile.TemporaryDirectory() as data:
                game = [str(args.build / "plimvoke"), "--data-dir", data, "--size", "540x960", "--dev"]
                fresh.append(timed_lines(game, env, "stderr", GAME_MARKS, "home playable"))
                returning.append(timed_lines(game, env, "stderr", GAME_MARKS, "home playable"))
    print(f"load average {os.getloadavg()[0]:.1f}; {args.runs} runs each: the median, and the best in brackets; "
          "seconds from the start")
    window = Spread([t["first frame"] for t, _ in empty])
    window_mb = statistics.median(m for _, m in empty)
    window_cpu = statistics.median(t["cpu to first frame"] for t, _ in empty)
    print(f"  empty window        first frame {window}   resident {window_mb:6.1f} MB   CPU to the first frame "
          f"{window_cpu:.2f} s")
    triangle_mb = statistics.median(m for _, m in triangle)
    print(f"  one triangle        first frame {Spread([t['first frame'] for t, _ in triangle])}   resident "
          f"{triangle_mb:6.1f} MB   ({triangle_mb - window_mb:+.1f} MB above the empty window)")
    engine_mb = statistics.median(m for _, m in engine)
    print(f"  engine window       first frame {Spread([t['first frame'] for t, _ in engine])}   resident "
          f"{engine_mb:6.1f} MB   ({engine_mb - window_mb:+.1f} MB above the empty window)")
    for name, runs in (("new save", fresh), ("returning player", returning)):
        at = {mark: [t[mark] for t, _ in runs] for mark in GAME_MARKS}
        between = lambda later, earlier: Spread([b - a for a, b in zip(at[earlier], at[later])])
        first = Spread(at["first frame"])
        memory = statistics.median(m for _, m in runs)
        cpu = statistics.median(t["cpu to first frame"] for t, _ in runs)
        print(f"  game, {name}:   CPU to the first frame {cpu:.2f} s")
        print(f"    first frame        {first}   ({first.median / window.median:.2f} times the empty window's, "
              f"best {first.best / window.best:.2f})")
        print(f"    boot flow          {between('game scene', 'first frame')}   (services, then the game scene)")
        print(f"    home load          {between('home built', 'game scene')}   (houses built behind the loading "
              "screen)")
        print(f"    home shown         {between('home playable', 'home built')}")
        print(f"    home playable      {Spread(at['home playable'])}   (the flows from the first frame: "
              f"{between('home playable', 'first frame')})")
        print(f"    resident           {memory:6.1f} MB   ({memory - window_mb:+.1f} MB above the empty window)")


class Spread:
    """The median of some timings, with the best beside it: a busy machine slows the median, rarely the best."""

    def __init__(self, seconds):
        self.median, self.best = statistics.median(seconds), min(seconds)

    def __str__(self):
        return f"{self.median:6.3f} s ({self.best:.3f})"


if __name__ == "__main__":
    main()
