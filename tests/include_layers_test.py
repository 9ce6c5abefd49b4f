#!/usr/bin/env python3
"""The layer check finds what it is there for: each upward include below, added to a copy of the
source tree's folders, is reported, and the copy without it passes.

    tests/include_layers_test.py ROOT
"""
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(__file__).with_name("include_layers.py")

# A file that would break the layers, the line that breaks them, and what the report must name.
UPWARD = [
    ("rules/person.cpp", '#include "game/app.h"', "includes game/app.h"),
    ("rules/hud.cpp", '#include "main/desktop_session.h"', "includes main/desktop_session.h"),
    ("actors/actor.h", '#include "rules/game.h"', "includes rules/game.h"),
    ("world/tile_grid.h", '#include "actors/actor.h"', "includes actors/actor.h"),
    ("tools/trace_format/key_script.cpp", '#include "tools/sim/options.h"',
     "includes tools/sim/options.h"),
    ("platform/canvas.cpp", '#include "rules/game.h"', "includes rules/game.h"),
    ("platform/sdl/window.cpp", '#include "game/app.h"', "includes game/app.h"),
    ("main/zwackel.cpp", '#include "tools/sim/simulation.h"', "includes tools/sim/simulation.h"),
    ("game/app.cpp", "#include <SDL.h>", "includes <SDL.h>"),
    ("rules/tick.cpp", "#include <emscripten.h>", "includes <emscripten.h>"),
]


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def copy_sources(source, target):
    for folder in ["platform", "world", "actors", "rules", "game", "main", "tools"]:
        shutil.copytree(source / folder, target / folder,
                        ignore=shutil.ignore_patterns("node_modules", "*.png", "*.wav"))


def main():
    source = Path(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        tree = Path(scratch)
        copy_sources(source, tree)
        clean = run_check(tree)
        if clean.returncode != 0:
            failures.append(f"the tree as it is fails the check:\n{clean.stdout}{clean.stderr}")
        for file, line, expected in UPWARD:
            path = tree / file
            original = path.read_text()
            path.write_text(line + "\n" + original)
            result = run_check(tree)
            path.write_text(original)
            if result.returncode != 1 or expected not in result.stdout or file not in result.stdout:
                failures.append(f"{file} with {line}: status {result.returncode}, "
                                f"report:\n{result.stdout}{result.stderr}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
