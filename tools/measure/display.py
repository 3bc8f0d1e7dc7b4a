"""A virtual X display for the measuring scripts: the one in DISPLAY, or a fresh Xvfb for as long as it is needed."""
import contextlib
import os
import subprocess
import time
from pathlib import Path


def free_display():
    for number in range(90, 200):
        if not Path(f"/tmp/.X{number}-lock").exists() and not Path(f"/tmp/.X11-unix/X{number}").exists():
            return number
    raise RuntimeError("no free X display number")


@contextlib.contextmanager
def virtual_display(env):
    if env.get("DISPLAY"):
        yield
        return
    number = free_display()
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{number}").exists():
                break
            time.sleep(0.05)
        env["DISPLAY"] = f":{number}"
        yield
    finally:
        server.terminate()
        server.wait()
        env.pop("DISPLAY", None)
