#!/usr/bin/env python3
"""Checks that every source file is formatted, and includes only what its folder may. See docs/architecture.md."""
import pathlib
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parent.parent

# A file may include from its own row and the rows above. The longest matching folder decides a file's row.
ROWS = [
    ["engine"],
    ["framework"],
    ["game/core"],
    ["services/hooks"],
    ["game/entities"],
    ["game", "game/core/flow"],
    ["services"],
    ["game/core/contexts"],
    ["app"],
    ["tools", "tests"],
]

# Each library stays behind the engine, or behind a program's command line.
LIBRARY = re.compile(r'#include [<"](bt|Bullet|LinearMath|SDL|GLES|AL/|ft2build|fontconfig|curl|nlohmann|spdlog|stb)')


def row_of(path):
    matches = [(len(folder), row) for row, folders in enumerate(ROWS) for folder in folders if path.startswith(folder + "/")]
    return max(matches)[1]


def problems_of(file):
    path = file.relative_to(ROOT).as_posix()
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        included = re.match(r'#include "(.+/.+)"', line)
        if LIBRARY.match(line):
            if not path.startswith(("engine/", "tests/")):
                yield f"{path}:{number}: only the engine includes this library"
        elif included and row_of(included[1]) > row_of(path):
            yield f"{path}:{number}: {included[1]} lies above this folder"
    if subprocess.run(["clang-format", "--dry-run", "--Werror", file], capture_output=True).returncode != 0:
        yield f"{path}: run clang-format -i on it"


def main():
    tops = {folder.split("/")[0] for folders in ROWS for folder in folders}
    files = sorted(file for top in tops for file in (ROOT / top).rglob("*") if file.suffix in (".h", ".cpp"))
    with ThreadPoolExecutor() as pool:
        problems = [problem for found in pool.map(lambda file: list(problems_of(file)), files) for problem in found]
    print("\n".join(problems + [f"{len(problems)} problems in {len(files)} files"]))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
