#!/usr/bin/env python3
"""Mistreats the built game, and reports what it does not survive. Slower than the tests: run it before a release.

  kill    kills the playing process at random moments; each next start must restore without an error
  damage  damages real saves, the preferences and the settings; the game must never crash or hang, and must keep a copy
          of what it could not read. First it damages every value of a save made part way through a level in turn:
          each next start, and the one after a minute of play, must stand at least where the previous copy does
"""
import argparse
import json
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parent.parent
HANG_SECONDS = 120
KILLS_FOR_A_MID_LEVEL_SAVE = 20
WRONG_VALUES = [None, True, "text", "", [], {}, [None], 0, -1, -7, 99, 0.5, 2**31 - 1, -(2**31), 1e30, 1e300]
# What each value of the sweep becomes in turn; None stands for deleting it.
SWEEP_VALUES = [("null", lambda: None), ("a number", lambda: 7), ("a text", lambda: "x"), ("{}", dict), ("[]", list)]


class Fault(Exception):
    pass


class Game:
    def __init__(self, playtest, folder):
        self.playtest, self.folder = playtest, folder

    def command(self, *arguments):
        return [self.playtest, *map(str, arguments), "--save-dir", self.folder]

    def run(self, *arguments):
        """The verb's report and its log. A verb may fail; it may not crash or hang."""
        try:
            done = subprocess.run(self.command(*arguments), capture_output=True, timeout=HANG_SECONDS)
        except subprocess.TimeoutExpired:
            raise Fault(f"{arguments[0]} hangs") from None
        log = done.stderr.decode(errors="replace")
        if done.returncode not in (0, 1):
            raise Fault(f"{arguments[0]} ends with status {done.returncode}: {log[-300:]}")
        return json.loads(done.stdout.splitlines()[-1]), log

    def kill_while_playing(self, seed, seconds):
        with subprocess.Popen(self.command("campaign", "--seed", seed), stdout=subprocess.DEVNULL) as process:
            time.sleep(seconds)
            process.kill()

    def copies(self):
        return [file for file in self.folder.iterdir() if ".kept-" in file.name or ".unreadable-" in file.name]


def kill_rounds(game, dice, rounds):
    """One long game, so that the kills fall on every level, and each start plays on from the last."""
    for _ in range(rounds):
        game.kill_while_playing(dice.randrange(1000), dice.uniform(0.05, 1.5))
        report, log = game.run("state")
        if report["errors"] or game.copies():
            raise Fault(f"the start after a kill is not clean: {log[:300]}")
    report, log = game.run("campaign", "--levels", 1)
    if report["errors"]:
        raise Fault(f"the game cannot be played on: {log[:300]}")


def places(value, path=()):
    """The path of everything inside a JSON value."""
    children = value.items() if isinstance(value, dict) else enumerate(value) if isinstance(value, list) else ()
    for key, child in children:
        yield path + (key,)
        yield from places(child, path + (key,))


def damaged(text, dice):
    """Returns the damaged bytes and what was done."""
    kind = dice.choices(["cut", "flip", "replace", "remove"], weights=[1, 2, 10, 3])[0]
    at = dice.randrange(len(text))
    if kind == "cut":
        return text[:at], f"cut at {at}"
    if kind == "flip":
        return text[:at] + bytes([text[at] ^ 1 << dice.randrange(8)]) + text[at + 1 :], f"flipped near {text[max(at - 30, 0):at + 5]}"

    root = json.loads(b"\n".join(line for line in text.splitlines() if not line.lstrip().startswith(b"//")))
    # Picks a kind of field first, or the long lists of units and tags would get nearly all the damage.
    by_field = {}
    for path in places(root):
        by_field.setdefault(tuple(key for key in path if isinstance(key, str)), []).append(path)
    *parents, key = path = dice.choice(dice.choice(list(by_field.values())))
    holder = root
    for parent in parents:
        holder = holder[parent]
    if kind == "remove":
        del holder[key]
        return json.dumps(root).encode(), f"removed {path}"
    holder[key] = dice.choice(WRONG_VALUES)
    return json.dumps(root).encode(), f"{path} = {holder[key]!r}"


def damage_round(game, dice, saves):
    shutil.copytree(dice.choice(saves), game.folder, dirs_exist_ok=True)
    shutil.copy(dice.choice(sorted((ROOT / "settings").glob("*.json"))), game.folder / "settings.json")
    name = dice.choices(["save.json", "preferences.json", "settings.json"], weights=[16, 2, 2])[0]
    text, what = damaged((game.folder / name).read_bytes(), dice)
    (game.folder / name).write_bytes(text)
    settings = ["--settings", game.folder / "settings.json"] if name == "settings.json" else []
    try:
        report, log = game.run("monkey", "--minutes", 0.5, *settings)
        if name == "settings.json":
            if "frames" not in report and name not in log:
                raise Fault(f"it does not start, and does not say why: {log[:300]}")
            return
        if "frames" not in report:
            raise Fault(f"it does not start: {log[:300]}")
        if report["errors"] and not game.copies():
            raise Fault(f"it keeps no copy: {log[:300]}")
        report, log = game.run("monkey", "--minutes", 0.2)
        if report["errors"]:
            raise Fault(f"the next start is still not clean: {log[:300]}")
    except Fault as fault:
        raise Fault(f"{name}, {what}: {fault}") from None


def progress(report, counting_tags=True):
    """What a start stands at, in the order in which it counts: a later section of an earlier level is less."""
    tags = report["grey"] + report["yellow"] if counting_tags else 0
    return (report["level"], report["section"]), report["rank"], sum(report["buildings"].values()), tags


def lost_progress(report, previous, counting_tags=True):
    """What the start has less of than the previous copy, if anything."""
    (place, rank, buildings, tags), (old_place, old_rank, old_buildings, old_tags) = (
        progress(report, counting_tags),
        progress(previous, counting_tags),
    )
    lost = [name for name, now, then in (("level and section", place, old_place), ("rank", rank, old_rank),
                                         ("building levels", buildings, old_buildings)) if now < then]
    if not lost and (place, rank, buildings) == (old_place, old_rank, old_buildings) and tags < old_tags:
        lost.append("carried tags")
    return lost


def mid_level_save(playtest, scratch):
    """A save killed part way through a level, which differs from its previous copy, and the report of that copy alone."""
    game = Game(playtest, scratch / "mid-level")
    game.folder.mkdir()
    game.run("campaign", "--levels", 1)
    dice = random.Random(0)
    for _ in range(KILLS_FOR_A_MID_LEVEL_SAVE):
        game.kill_while_playing(dice.randrange(1000), dice.uniform(0.3, 1.5))
        if (game.folder / "save.json").read_bytes() != (game.folder / "save.json.previous").read_bytes():
            break
    else:
        raise Fault(f"{KILLS_FOR_A_MID_LEVEL_SAVE} kills made no save that differs from its previous copy")
    previous = Game(playtest, scratch / "previous-alone")
    previous.folder.mkdir()
    shutil.copy(game.folder / "save.json.previous", previous.folder / "save.json")
    return game.folder, previous.run("state")[0]


def sweep_damages(save):
    """Every value and every field of one element of each list or record, so replaced or deleted."""
    places = [(key,) for key in save]
    for key, value in save.items():
        element = value[len(value) // 2] if isinstance(value, list) and value else value
        if isinstance(element, dict):
            at = (key, len(value) // 2) if isinstance(value, list) else (key,)
            places += [at + (field,) for field in element]
    for path in places:
        yield path, "deleted", None
        for name, make in SWEEP_VALUES:
            yield path, name, make


def sweep_case(game, save_folder, previous, path, name, make):
    shutil.copytree(save_folder, game.folder, dirs_exist_ok=True)
    save = json.loads((game.folder / "save.json").read_text())
    *parents, key = path
    holder = save
    for parent in parents:
        holder = holder[parent]
    if make:
        holder[key] = make()
    else:
        del holder[key]
    (game.folder / "save.json").write_text(json.dumps(save))

    what = f"{'.'.join(map(str, path))} {name}"
    report = game.run("state")[0]
    if "level" not in report:
        return f"{what}: it does not start"
    if lost := lost_progress(report, previous):
        return f"{what}: the start has lost {', '.join(lost)}"
    game.run("monkey", "--minutes", 1)
    report = game.run("state")[0]
    # Play spends tags and drops them at a fall, so after it only what cannot go back counts.
    if lost := lost_progress(report, previous, counting_tags=False):
        return f"{what}: after a minute of play the start has lost {', '.join(lost)}"
    return None


def sweep(playtest, scratch, jobs):
    """Answers how many damaged saves there were and what each one that lost progress lost."""
    save_folder, previous = mid_level_save(playtest, scratch)
    cases = list(sweep_damages(json.loads((save_folder / "save.json").read_text())))

    def one(numbered):
        number, (path, name, make) = numbered
        game = Game(playtest, scratch / f"sweep{number}")
        game.folder.mkdir()
        try:
            return sweep_case(game, save_folder, previous, path, name, make)
        except Fault as fault:
            return f"{'.'.join(map(str, path))} {name}: {fault}"
        finally:
            shutil.rmtree(game.folder, ignore_errors=True)

    with ThreadPoolExecutor(jobs) as pool:
        losses = [loss for loss in pool.map(one, enumerate(cases)) if loss]
    return len(cases), losses


def real_saves(playtest, scratch):
    """Saves from the middle of an early and of a late level."""
    saves = []
    for levels in (1, 3):
        game = Game(playtest, scratch / f"level{levels}")
        game.run("campaign", "--levels", levels)
        game.run("monkey", "--minutes", 4)
        saves.append(game.folder)
    return saves


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("trial", choices=["kill", "damage"])
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--playtest", default=ROOT / "build" / "playtest")
    options = parser.parse_args()

    losses = []
    with tempfile.TemporaryDirectory() as folder:
        scratch = pathlib.Path(folder)
        if options.trial == "kill":
            count, trial = options.jobs, lambda game, dice: kill_rounds(game, dice, options.rounds // options.jobs)
        else:
            try:
                cases, losses = sweep(options.playtest, scratch, options.jobs)
            except Fault as fault:
                print(f"The sweep cannot begin: {fault}")
                return 1
            for loss in losses:
                print(" ".join(loss.split()), flush=True)
            print(f"Progress lost beyond the last save point, in {cases} damaged saves: {len(losses) or 'none'}")
            saves = real_saves(options.playtest, scratch)
            count, trial = options.rounds, lambda game, dice: damage_round(game, dice, saves)

        def survives(number):
            game = Game(options.playtest, scratch / str(number))
            game.folder.mkdir()
            try:
                trial(game, random.Random(f"{options.seed}/{number}"))
                return True
            except Fault as fault:
                print(f"{number}: {' '.join(str(fault).split())}", flush=True)
                return False

        with ThreadPoolExecutor(options.jobs) as pool:
            results = list(pool.map(survives, range(count)))
    print(f"{sum(results)} of {count} games survived")
    return 0 if all(results) and not losses else 1


if __name__ == "__main__":
    sys.exit(main())
