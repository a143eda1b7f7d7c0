#!/usr/bin/env python3
"""Times how the built game's start grows with the size of what it reads, and reports the ratio. A benchmark, not a test.

A real save is made by the bot. Then the save and the preferences get extra keys, and a settings file extra places, in
sizes of 10,000 and 100,000 (or those of --sizes), and `playtest state` is timed on each. Where reading takes time
linear in the size, ten times the keys cost at most ten times the time that they add to a plain start.
"""
import argparse
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
TIMEOUT_SECONDS = 600


def read_json(path):
    """The file's value, without its comment lines."""
    lines = path.read_text().splitlines()
    return json.loads("\n".join(line for line in lines if not line.lstrip().startswith("//")))


def real_save(playtest, folder):
    """A save from the middle of the second level, with its preferences."""
    for verb in (["campaign", "--levels", 1], ["monkey", "--minutes", 0.5]):
        subprocess.run([playtest, *map(str, verb), "--save-dir", folder], capture_output=True, check=True)


def with_keys(value, count):
    """The map with `count` more keys, each of a small value of its own."""
    grown = dict(value)
    grown.update((f"bench{number}", number) for number in range(count))
    return grown


def with_places(settings, count):
    """The settings with `count` more ad places, each of its own readiness."""
    grown = dict(settings)
    grown["places"] = dict(settings.get("places", {}))
    grown["places"].update((f"bench{number}", {"ready": number % 2 == 0}) for number in range(count))
    return grown


def prepare(kind, count, source, settings, folder):
    """A save folder with the files of the given kind and size, and the arguments that make `state` read them."""
    folder.mkdir()
    for file in ("save.json", "preferences.json"):
        shutil.copy(source / file, folder / file)
    if kind == "settings":
        (folder / "settings.json").write_text(json.dumps(with_places(settings, count)))
        return ["--settings", folder / "settings.json"]
    name = f"{kind}.json"
    (folder / name).write_text(json.dumps(with_keys(json.loads((source / name).read_text()), count)))
    return []


def timed_state(playtest, folder, arguments, repeats):
    """The shortest of `repeats` runs of `state`, in seconds."""
    best = None
    for _ in range(repeats):
        started = time.perf_counter()
        done = subprocess.run([playtest, "state", "--save-dir", folder, *arguments], capture_output=True,
                              timeout=TIMEOUT_SECONDS)
        seconds = time.perf_counter() - started
        report = json.loads(done.stdout.splitlines()[-1])
        if done.returncode != 0 or report.get("errors"):
            raise SystemExit(f"state fails on {folder}: {done.stderr.decode(errors='replace')[-300:]}")
        best = seconds if best is None else min(best, seconds)
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=ROOT / "build" / "playtest")
    parser.add_argument("--settings", default=ROOT / "settings" / "ads.json", type=pathlib.Path,
                        help="the settings file that gets the extra places")
    parser.add_argument("--repeats", type=int, default=3, help="runs of each case; the shortest counts")
    parser.add_argument("--sizes", type=int, nargs=2, default=[10_000, 100_000], metavar=("SMALL", "LARGE"),
                        help="the numbers of keys to compare")
    options = parser.parse_args()

    settings = read_json(options.settings)
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        real_save(options.playtest, scratch / "real")
        plain = timed_state(options.playtest, scratch / "real", [], options.repeats)
        print(f"a plain start: {plain:.2f} s")
        print(f"{'file':12} {'keys':>8} {'seconds':>8}")
        ratios = []
        for kind in ("save", "preferences", "settings"):
            seconds = []
            for count in options.sizes:
                folder = scratch / f"{kind}{count}"
                arguments = prepare(kind, count, scratch / "real", settings, folder)
                seconds.append(timed_state(options.playtest, folder, arguments, options.repeats))
                print(f"{kind:12} {count:8} {seconds[-1]:8.2f}", flush=True)
            ratios.append(seconds[-1] / seconds[0])
            print(f"{kind:12} {'ratio':>8} {ratios[-1]:8.1f}", flush=True)
    print(f"the largest ratio of {options.sizes[1]:,} keys to {options.sizes[0]:,}: {max(ratios):.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
