#!/usr/bin/env python3
"""Fails when a source folder includes a folder above it.

Folders are listed from the bottom up; a file may include its own folder and those before it.
"""
import pathlib
import re
import sys

LAYERS = ["engine", "platform", "kit", "data", "services", "board", "home", "control", "ui", "flow", "editor",
          "debug", "app"]
ENGINE_LAYERS = ["core", "async", "assets", "scene", "audio", "render", "canvas", "host", "devui"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def rank(parts):
    """Position of a path (relative to src/) in the layering, as a tuple comparable across folders."""
    top = LAYERS.index(parts[0]) if parts[0] in LAYERS else None
    if top is None:
        return None
    if parts[0] == "engine" and len(parts) > 2 and parts[1] in ENGINE_LAYERS:
        return (top, ENGINE_LAYERS.index(parts[1]))
    return (top, len(ENGINE_LAYERS))


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        own = rank(path.relative_to(src).parts)
        if own is None:
            faults.append(f"{path.relative_to(src)}: folder is not in the layering")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = rank(pathlib.PurePosixPath(match.group(1)).parts)
            if target is not None and target > own:
                faults.append(f"{path.relative_to(src)}:{number}: includes {match.group(1)}, which lies above it")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
