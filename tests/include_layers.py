#!/usr/bin/env python3
"""The folders as layers: every file includes only its own folder and the folders below it.

    tests/include_layers.py ROOT

reads every C and C++ file under ROOT (the tests and benchmarks aside: they may use anything),
and prints one line for each include that goes to a folder its folder may not use, and for each
library header (SDL, libpng, emscripten) included where that library is not part of the layer.
Exit status 0 when there is none, 1 otherwise, 2 for a folder missing from the table below.
"""
import re
import sys
from pathlib import Path

# Each folder and the folders it may include, from the bottom up. The rules (world/ and actors/
# with the plain types, rules/ with the Game aggregate and every rule) know nothing of the
# program's flow (game/) or of any platform backend; game/ runs the rules as a program; main/
# starts a program on a platform; the tools sit on top.
PLATFORM = ["platform"]
RULES = PLATFORM + ["world", "actors", "rules"]
FLOW = RULES + ["game"]
BACKENDS = ["platform/sdl", "platform/mixer", "platform/web", "platform/windows"]
LAYERS = {
    "platform": [],
    "platform/windows": PLATFORM,
    "platform/sdl": PLATFORM + ["platform/windows"],
    "platform/mixer": PLATFORM,
    "platform/web": PLATFORM,
    "world": PLATFORM,
    "actors": PLATFORM + ["world"],
    "rules": RULES,
    "game": FLOW,
    "main": FLOW + BACKENDS,
    "tools/trace_format": FLOW,
    "tools/sim": FLOW + BACKENDS + ["tools/trace_format"],
    "tools/web": FLOW + BACKENDS + ["main", "tools/trace_format", "tools/sim"],
    # The resource generators paint the sheets the rules draw from, by their layout.
    "tools/art": ["rules"],
    # Measures how the sheets read in the game's own pictures; it runs the simulator, links nothing.
    "tools/art/measure": [],
    "tools/sfx": ["rules", "game"],
    "tools": FLOW + ["tools/art", "tools/sfx"],
    "tools/windows": PLATFORM,
}
# Where a library's headers may be included.
LIBRARIES = {
    "SDL": BACKENDS + ["main", "tools/sim", "tools/windows"],
    "png": ["platform", "tools", "tools/art", "tools/art/measure"],
    "emscripten": ["platform/web", "main", "tools/web"],
}
LEFT_OUT = ("tests", "bench", "build")
SOURCE_SUFFIXES = {".c", ".cpp", ".h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    return path.parent.as_posix() if path.parent.as_posix() != "." else ""


def library_of(header):
    name = header.split("/")[0]
    for library in LIBRARIES:
        if name.startswith(library):
            return library
    return None


def check(root):
    problems = []
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if path.suffix not in SOURCE_SUFFIXES or relative.parts[0].startswith(LEFT_OUT):
            continue
        if any(part.startswith(".") for part in relative.parts):
            continue
        folder = folder_of(relative)
        if folder not in LAYERS:
            print(f"{relative}: the folder {folder or '.'} has no place in the layers", file=sys.stderr)
            return 2
        allowed = set(LAYERS[folder]) | {folder}
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, header = match.group(1) == '"', match.group(2)
            if quoted and "/" in header:
                # A quoted include is looked for beside the file first, then from the root.
                beside = relative.parent / header
                target = folder_of(beside if (root / beside).exists() else Path(header))
                if target not in allowed:
                    problems.append(f"{relative}:{number}: includes {header}, but {folder} may "
                                    f"use only {', '.join(sorted(allowed))}")
            elif not quoted and (library := library_of(header)):
                if folder not in LIBRARIES[library]:
                    problems.append(f"{relative}:{number}: includes <{header}>, but {library} "
                                    f"belongs to {', '.join(LIBRARIES[library])}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: include_layers.py ROOT", file=sys.stderr)
        sys.exit(2)
    sys.exit(check(Path(sys.argv[1])))
