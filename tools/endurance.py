#!/usr/bin/env python3
"""Mistreats the built game, and reports what it does not survive. Slower than the tests: run it before a release.

  kill    kills the playing process at random moments; each next start must restore without an error
  damage  damages real saves, the preferences and the settings; the game must never crash or hang, and must keep a copy
          of what it could not read. First it sweeps a save made part way through a level, after a battle: every value
          replaced or deleted in turn, also with a key deleted that a model writes as it is made; each number past its
          bounds; the purse and the units emptied or shortened. Each next start, and the one after a minute of play or
          the bot's win, must stand at least where the previous copy does. A save of an earlier format must start
          where it stands with no error, and so must one without a field, unless it reports damage; with both copies
          unusable the game must go on at the level of the preferences, with the rank that level starts with, and the
          bot must win it; with a folder in the way of a copy or of a new file, the bot's win must be kept. Both
          keys of the level are deleted or damaged together, in the save alone and in both copies, also in a save of
          the first format and in the one committed to the tests: each start is played on to a moment that it saves,
          and the bot must then win the level
  rebalance  starts real saves of the first six levels, at their start and killed part way through, under the assets
          with one number that a save copies or that bounds it halved or doubled, or one list by level of a building
          or of the ranks shortened by one: each must start without damage at its level, section and tags, with its
          rank and building levels as they were or at the new tops
"""
import argparse
import collections
import json
import os
import pathlib
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
HANG_SECONDS = 120
KILLS_FOR_A_MID_LEVEL_SAVE = 20
WRONG_VALUES = [None, True, "text", "", [], {}, [None], 0, -1, -7, 99, 0.5, 2**31 - 1, -(2**31), 1e30, 1e300]
# What each value of the sweep becomes in turn; None stands for deleting it.
SWEEP_VALUES = [("null", lambda: None), ("a number", lambda: 7), ("a text", lambda: "x"), ("{}", dict), ("[]", list)]
COPIES = ("save.json", "save.json.previous")
PROGRESS_NAMES = ("level and section", "rank", "building levels")
# Models that write their key as soon as they are made, where the save lacks it.
WRITTEN_AT_CREATION = ["unlock_history_model", "runtime_upgrade_model"]
# What a number with no greatest in the configuration is set to past its bounds.
LARGE = 2**31 - 1
# Three or four numbers are a position, a rotation or a scale where the name of their field or map has one of these.
VECTOR_WORDS = {"position": "position", "point": "position", "offset": "position", "rotation": "rotation",
                "scale": "scale"}
# The fields of the assets that say how many tags a building keeps at each of its levels.
TAG_CAPACITIES = ("maxCapacity", "maxTagCapacity")
SHORTENINGS = [("emptied", lambda items: []), ("without its first entry", lambda items: items[1:]),
               ("without its last entry", lambda items: items[:-1])]
# What a field left out of a save of an earlier format reads as.
DEFAULT_VALUES = (None, False, 0, "", [], {})
# The lowest version that a save writes; one of the format before it writes none.
FIRST_NUMBERED_FORMAT = 1
# The two keys that each say which level a save is playing: a save that has lost both has lost its level.
LEVEL_KEYS = ("currentLevelIndex", "loadLevelIndex")
# What both keys of the level become together; None stands for deleting them.
LEVEL_PAIR_VALUES = [("deleted", None), ("texts", lambda: "x"), ("null", lambda: None), ("far too large", lambda: 1e308)]
# A save of the first format as players hold it, which has no previous copy.
FIRST_FORMAT_SAVE = ROOT / "tests" / "game" / "core" / "flow" / "saves" / "without_format"
# How long a damaged start is played on, in game time, before the game is left and so saves.
MINUTES_TO_A_SAVED_MOMENT = 0.5
# The reports of the previous copy alone, of the save alone and of the start of its level, and the preferences' level.
Marks = collections.namedtuple("Marks", "previous current start level")
# A damaged save: what was done, a function that damages a copy of the folder, and one that answers what it lost.
Case = collections.namedtuple("Case", "what damage expected")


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
    holder, key = holder_of(root, path := dice.choice(dice.choice(list(by_field.values()))))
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


def progress(report):
    """What a start stands at, in the order in which it counts: a later section of an earlier level is less."""
    tags = report["grey"] + report["yellow"]
    return (report["level"], report["section"]), report["rank"], sum(report["buildings"].values()), tags


def lost_progress(report, previous, current, counting_tags=True):
    """What the start has less of than the previous copy, if anything. It carries at least the tags of the copy whose
    level, rank and base it stands at, or, where it stands at neither, those of the copy with fewer."""
    now, *copies = map(progress, (report, previous, current))
    lost = [name for name, value, then in zip(PROGRESS_NAMES, now, copies[0]) if value < then]
    matching = [copy for copy in copies if copy[:3] == now[:3]] or copies
    if counting_tags and now[3] < min(copy[3] for copy in matching):
        lost.append("carried tags")
    return lost


def in_progress(save, level):
    """Whether a save is part way through the level after its first battle: the purse then always holds its entries,
    and the level in progress its marker, which a save between a won level and the next one lacks."""
    return (save.get("currentLevelIndex") == level and save.get("currentLevelHasSavedProgress") is True and
            bool(save.get("player_currency", {}).get("currencies")))


def report_of(playtest, save, folder):
    """The report of a save alone, without its previous copy or the preferences."""
    folder.mkdir()
    shutil.copy(save, folder / "save.json")
    return Game(playtest, folder).run("state")[0]


def preferred_level(folder):
    """The level that the preferences hold, or None where they hold none."""
    try:
        return json.loads((folder / "preferences.json").read_text()).get("ky_LevelIndex")
    except (OSError, ValueError, AttributeError):
        return None


def mid_level_save(playtest, scratch):
    """A save killed part way through a level, whose previous copy is also past a battle of that level, and the marks
    that the starts are measured against."""
    game = Game(playtest, scratch / "mid-level")
    game.folder.mkdir()
    game.run("campaign", "--levels", 1)
    start = game.run("state")[0]
    if preferred_level(game.folder) != start["level"]:
        raise Fault(f"the preferences hold level {preferred_level(game.folder)}, the save level {start['level']}")
    dice = random.Random(0)
    for _ in range(KILLS_FOR_A_MID_LEVEL_SAVE):
        game.kill_while_playing(dice.randrange(1000), dice.uniform(0.3, 1.5))
        # A kill can fall between the removal of the old previous copy and the link to the new one.
        if not all((game.folder / name).exists() for name in COPIES):
            continue
        save, previous = ((game.folder / name).read_text() for name in COPIES)
        if save != previous and all(in_progress(json.loads(copy), start["level"]) for copy in (save, previous)):
            break
    else:
        raise Fault(f"{KILLS_FOR_A_MID_LEVEL_SAVE} kills made no save past a battle whose previous copy is past one")
    previous = report_of(playtest, game.folder / "save.json.previous", scratch / "previous-alone")
    current = report_of(playtest, game.folder / "save.json", scratch / "save-alone")
    return game.folder, Marks(previous, current, start, start["level"])


def dotted(path):
    """A place in the save as the report names it."""
    return ".".join(map(str, path))


def edit(folder, name, change):
    """Applies a change to the JSON of one file of the folder."""
    file = folder / name
    value = json.loads(file.read_text())
    change(value)
    file.write_text(json.dumps(value))


def holder_of(save, path):
    """What holds the last key of the path, and that key."""
    *parents, key = path
    for parent in parents:
        save = save[parent]
    return save, key


def replaced(path, make):
    """A change that gives the place a new value, or deletes it where make is None."""

    def change(save):
        holder, key = holder_of(save, path)
        if make:
            holder[key] = make()
        else:
            del holder[key]

    return change


def shortened(path, shorten):
    """A change that leaves out some elements of the list at the path."""

    def change(save):
        holder, key = holder_of(save, path)
        holder[key] = shorten(holder[key])

    return change


def in_save(*changes):
    """Damage that applies the changes to the save in turn."""
    return lambda folder: [edit(folder, "save.json", change) for change in changes]


def in_both_copies(*changes):
    """Damage that applies the same changes to the save and to its previous copy."""
    return lambda folder: [edit(folder, name, change) for name in COPIES for change in changes]


def cut_in_half(folder):
    """Damage that leaves the first half of both copies, as a disk that lost their ends would."""
    for name in COPIES:
        text = (folder / name).read_bytes()
        (folder / name).write_bytes(text[: len(text) // 2])


def folder_at(name):
    """Damage that puts a folder holding a file where the game keeps a copy or writes its new file."""

    def damage(folder):
        (folder / name).unlink(missing_ok=True)
        (folder / name).mkdir()
        (folder / name / "file").write_text("x")

    return damage


def configuration(name):
    """A data file of the assets, without its comment lines."""
    text = (ASSETS / name).read_text()
    return json.loads("\n".join(line for line in text.splitlines() if not line.lstrip().startswith("//")))


def tag_capacities():
    """How many tags each level of each building of the assets keeps."""
    for data in map(configuration, ["Data/Config/CD_EntityData.json", *ASSETS.glob("Pooled/*.json")]):
        for path in places(data):
            if path[-1] in TAG_CAPACITIES:
                holder, key = holder_of(data, path)
                yield from holder[key]


def greatest_values(save):
    """The greatest that each bounded field can hold: a building's level, a rank, a section, a pile of tags."""
    prices = configuration("Data/Config/CD_HqBuildingPrices.json")["hqBuildingPrices"]
    raised = collections.Counter()
    for upgrade in configuration("Data/Config/CD_UpgradeConfig.json")["upgradeVo"]["upgradeData"]:
        raised[upgrade["buildingUpgradeConfig"]["buildingType"]] += upgrade["buildingUpgradeConfig"]["incrementAmount"]
    building = max(len(max(price.values(), key=len)) + raised[name] for name, price in prices.items())
    rank = len(configuration("Data/Config/CD_Ranks.json")["rankTextures"]) - 1
    section = max(len(configuration(level)["sections"]) for level in ASSETS.glob("Data/Levels/*.json")) - 1
    pile = max(save["player_currency"]["totalCapacity"], *tag_capacities())
    return {"buildingLevel": building, "buildingMaxLevel": building + 1, "unitLevel": rank, "overrideUnitLevel": rank,
            "playerRankIndex": rank, "currentSectionIndex": section, "totalCapacity": pile, "amount": pile}


def vector_kind(value, path):
    """Whether the value is a position, a rotation or a scale, or None where it is none of them."""
    numbers = isinstance(value, list) and len(value) in (3, 4) and all(type(item) in (int, float) for item in value)
    kinds = [kind for key in path[-2:] for word, kind in VECTOR_WORDS.items() if word in str(key).lower()]
    return kinds[0] if numbers and kinds else None


def elements(value, path):
    """The fields of a record; of a list, or of a map of positions by name, the middle element alone."""
    items = list(enumerate(value) if isinstance(value, list) else value.items())
    if isinstance(value, list) or items and all(vector_kind(child, path + (key,)) for key, child in items):
        return items[len(items) // 2 :][:1]
    return items


def numbers_in(value, path):
    """The path of each number, position, rotation and scale inside a value, and which of them it is."""
    if kind := vector_kind(value, path):
        yield path, kind
    elif isinstance(value, (dict, list)):
        for key, child in elements(value, path):
            yield from numbers_in(child, path + (key,))
    elif type(value) in (int, float):
        yield path, "number"


def bound_places(save):
    """Each number and position of the save; of a list of records, those of the first and of the middle one."""
    for key, value in save.items():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            for index in sorted({0, len(value) // 2}):
                yield from numbers_in(value[index], (key, index))
        else:
            yield from numbers_in(value, (key,))


def crossings(path, kind, greatest):
    """What lies just outside the bounds of a number, or a number where a position, rotation or scale is written, each
    with its name."""
    field = next(key for key in reversed(path) if isinstance(key, str))
    if kind != "number":
        return [(f"a number for a {kind}", 7)]
    if field == "team":
        return [("a side of -1", -1), ("a side of 7", 7)]
    if field in greatest:
        return [("-1", -1), (f"one past the greatest, {greatest[field] + 1}", greatest[field] + 1)]
    return [("-1", -1), (f"a large number, {LARGE}", LARGE)]


def sampled(save):
    """Each record of the save, or the middle element of each list, and where it is."""
    for key, value in save.items():
        if isinstance(value, list) and value:
            yield (key, len(value) // 2), value[len(value) // 2]
        else:
            yield (key,), value


def sweep_places(save):
    """Every key, and every field of one element of each list or record."""
    fields = [at + (field,) for at, element in sampled(save) if isinstance(element, dict) for field in element]
    return [(key,) for key in save] + fields


def value_cases(save, greatest):
    """Each of those places so replaced or deleted."""
    for path in sweep_places(save):
        yield Case(f"{dotted(path)} deleted", in_save(replaced(path, None)), stands_past_previous)
        for name, make in SWEEP_VALUES:
            yield Case(f"{dotted(path)} {name}", in_save(replaced(path, make)), stands_past_previous)


def created_key_cases(save, greatest):
    """Each other key a text, with a key that a model writes as it is made deleted as well."""
    for created in WRITTEN_AT_CREATION:
        for key in (key for key in save if key not in WRITTEN_AT_CREATION):
            damage = in_save(replaced((key,), lambda: "x"), replaced((created,), None))
            yield Case(f"{key} a text and {created} deleted", damage, stands_past_previous)


def bound_cases(save, greatest):
    """Each number of each record just past its bounds, and each position, rotation and scale a number."""
    for path, kind in bound_places(save):
        for name, value in crossings(path, kind, greatest):
            yield Case(f"{dotted(path)} {name}", in_save(replaced(path, lambda value=value: value)), wins_past_previous)


def level_in_progress_cases(save, greatest):
    """The purse and the units emptied or shortened in a level in progress, which always holds both entries of the
    purse and the player's record."""
    for path in (("player_currency", "currencies"), ("runtime_unit_model",)):
        for name, shorten in SHORTENINGS:
            yield Case(f"{dotted(path)} {name}", in_save(shortened(path, shorten)), stands_past_previous)


def format_version_key(save):
    """The key under which this build writes the version of the save's format, or None where it writes none."""
    versions = (key for key, value in save.items() if type(value) is int and re.search("version|format", key, re.I))
    return next((key for key in versions if "app" not in key.lower()), None)


def earlier_version(save, key):
    """The version of the format before this build's, or None for the first, which writes none."""
    return save[key] - 1 if key and save[key] > FIRST_NUMBERED_FORMAT else None


def lowered_version(key):
    """A change that makes the save one of the format before this build's."""

    def change(save):
        if version := earlier_version(save, key):
            save[key] = version
        else:
            save.pop(key, None)

    return change


def default_fields(save):
    """The last field of each record that holds what a field left out would read as."""
    for at, record in ((at, element) for at, element in sampled(save) if isinstance(element, dict)):
        if defaults := [field for field, held in record.items() if held in DEFAULT_VALUES]:
            yield at + (defaults[-1],)


def format_cases(save, greatest):
    """The save of the format before this build's, whole or without a field of a record, and of the one after it."""
    key = format_version_key(save)
    earlier = f"a save of format {version}" if (version := earlier_version(save, key)) else "a save without a version"
    if key:
        yield Case(f"{earlier}, whole", in_save(lowered_version(key)), holds_whole_save)
        yield Case(f"a save of format {save[key] + 1}", in_save(replaced((key,), lambda: save[key] + 1)),
                   stands_past_previous)
    for path in default_fields(save):
        yield Case(f"{earlier} without {dotted(path)}", in_save(replaced(path, None), lowered_version(key)),
                   whole_or_past_previous)


def both_copies_cases(save, greatest):
    """Both copies cut, or holding the same damaged value."""
    yield Case("both copies cut in half", cut_in_half, starts_level_anew)
    for path in (("loadLevelIndex",), ("runtime_unit_model", 0, "weaponType")):
        damage = in_both_copies(replaced(path, lambda: "x"))
        yield Case(f"both copies' {dotted(path)} a text", damage, starts_level_anew)
    # What every save holds, lost from both copies, costs no more than itself.
    yield Case("both copies without defaultHqBuildingsOffsetFromOrigin",
               in_both_copies(replaced(("defaultHqBuildingsOffsetFromOrigin",), None)), wins_past_previous)


def level_pair_changes(make):
    """The change that gives both keys of the level the same new value, or deletes them where make is None. A save of
    the first format may hold the level being played alone."""

    def change(save):
        for key in LEVEL_KEYS:
            if make:
                save[key] = make()
            else:
                save.pop(key, None)

    return [change]


def first_format_save(folder):
    """Damage that puts the save of the first format committed to the tests, alone, in place of the pair."""
    for name in COPIES:
        (folder / name).unlink(missing_ok=True)
    shutil.copytree(FIRST_FORMAT_SAVE, folder, dirs_exist_ok=True)


def then(*damages):
    """Damage that applies the damages in turn."""
    return lambda folder: [damage(folder) for damage in damages]


def level_pair_cases(save, greatest):
    """Both keys of the level deleted or damaged together: in the save alone the game goes back to the previous copy,
    and in both copies it goes on at the level of the preferences. So too in the pair lowered to the first format,
    and in the save of the first format that players hold."""
    lowered = lowered_version(format_version_key(save))
    for name, make in LEVEL_PAIR_VALUES:
        pair = level_pair_changes(make)
        yield Case(f"both keys of the level {name} in the save", in_save(*pair), plays_on_past_previous)
        yield Case(f"both keys of the level {name} in both copies", in_both_copies(*pair), plays_level_anew)
        yield Case(f"both keys of the level {name} in the save, of the first format",
                   then(in_both_copies(lowered), in_save(*pair)), plays_on_past_previous)
        yield Case(f"both keys of the level {name} in both copies, of the first format",
                   in_both_copies(lowered, *pair), plays_level_anew)
        yield Case(f"both keys of the level {name} in the save of the first format that players hold",
                   then(first_format_save, in_save(*pair)), plays_level_anew)


def folder_cases(save, greatest):
    """A folder where the game keeps the previous copy or writes the new file, of the save and of the preferences."""
    for name in ("save.json.previous", "save.json.new", "preferences.json.previous", "preferences.json.new"):
        yield Case(f"a folder at {name}", folder_at(name), keeps_saving)


def stands_past_previous(game, marks):
    """The start, and the one after a minute of play, stand at least where the previous copy does."""
    return lost_after_play(game, marks.previous, marks.current)


def wins_past_previous(game, marks):
    """The start stands at least where the previous copy does, and the bot wins the level from there."""
    return lost_at_start(game, marks.previous, marks.current) or cannot_win(game)


def holds_whole_save(game, marks):
    """The start reports no damage, and it and the one after a minute of play stand where the save does."""
    report, log = game.run("state")
    if report.get("errors"):
        return f"the start reports damage: {next((line for line in log.splitlines() if 'error' in line), log[:300])}"
    return lost_after_play(game, marks.current, marks.current)


def whole_or_past_previous(game, marks):
    """A start that reports no damage stands where the save does, and one that reports it at least where the previous
    copy does: a field of a record that the earlier format already had is damage. So does the one after a minute of
    play."""
    if game.run("state")[0].get("errors"):
        return lost_after_play(game, marks.previous, marks.current)
    return lost_after_play(game, marks.current, marks.current)


def lost_at_start(game, previous, current):
    """What the start has less of than the copies, or that there is no start."""
    report = game.run("state")[0]
    if "level" not in report:
        return "it does not start"
    if lost := lost_progress(report, previous, current):
        return f"the start has lost {', '.join(lost)}"
    return None


def cannot_win(game):
    """That the bot does not win the level it stands in, if it does not."""
    return None if game.run("campaign", "--levels", 1)[0].get("levels_won") == 1 else "the bot cannot win the level"


def lost_after_play(game, previous, current):
    """What the start, and the one after a minute of play, have less of than the copies."""
    if loss := lost_at_start(game, previous, current):
        return loss
    game.run("monkey", "--minutes", 1)
    report = game.run("state")[0]
    # Play spends tags and drops them at a fall, so after it only what cannot go back counts.
    if lost := lost_progress(report, previous, current, counting_tags=False):
        return f"after a minute of play the start has lost {', '.join(lost)}"
    return None


def starts_level_anew(game, marks):
    """The start goes on at the level that the preferences hold, at least where that level starts, with the rank that
    it starts with or more, and the bot wins it."""
    report = game.run("state")[0]
    if "level" not in report:
        return "it does not start"
    now, then = (report["level"], report["section"], report["rank"]), (marks.level, 0, marks.start["rank"])
    if now[0] != then[0] or now[2] < then[2]:
        return f"the start stands at level, section and rank {now}, where the level starts at {then}"
    return cannot_win(game)


def played_to_a_saved_moment(game, previous, current):
    """What the start, once played on until it saves, and the start after that have less of than the copies."""
    game.run("monkey", "--minutes", MINUTES_TO_A_SAVED_MOMENT)
    report, log = game.run("state")
    if report.get("errors"):
        return f"the start after a saved moment is not clean: {log[:300]}"
    # Play spends tags and drops them at a fall, so after it only what cannot go back counts.
    if lost := lost_progress(report, previous, current, counting_tags=False):
        return f"after a saved moment the start has lost {', '.join(lost)}"
    return None


def plays_on_past_previous(game, marks):
    """The start stands at least where the previous copy does, tags included, and so does the start after a saved
    moment; the bot then wins the level."""
    return (lost_at_start(game, marks.previous, marks.current) or
            played_to_a_saved_moment(game, marks.previous, marks.current) or cannot_win(game))


def plays_level_anew(game, marks):
    """The start goes on at the level that the preferences hold, and the preferences still hold it after a saved
    moment; the bot then wins the level, and the save and the preferences go on at the next one."""
    report = game.run("state")[0]
    level, preferred = report.get("level"), preferred_level(game.folder)
    if level is None:
        return "it does not start"
    if level != preferred:
        return f"the start stands at level {level}, where the preferences hold {preferred}"
    game.run("monkey", "--minutes", MINUTES_TO_A_SAVED_MOMENT)
    report, log = game.run("state")
    if report.get("errors") or (report["level"], preferred_level(game.folder)) != (level, level):
        return f"after a saved moment the start stands at level {report.get('level')}, the preferences at " \
               f"{preferred_level(game.folder)}: {log[:300]}"
    if loss := cannot_win(game):
        return loss
    after, preferred = game.run("state")[0].get("level"), preferred_level(game.folder)
    if (after, preferred) != (level + 1, level + 1):
        return f"the bot wins level {level}, and the next start stands at level {after}, the preferences at {preferred}"
    return None


def keeps_saving(game, marks):
    """The bot wins the level, and the next start stands at the level after it, as do the preferences."""
    if loss := cannot_win(game):
        return loss
    level, preferred, left = game.run("state")[0].get("level"), preferred_level(game.folder), marks.current["level"] + 1
    if (level, preferred) != (left, left):
        return f"the bot wins the level, and the next start stands at level {level}, the preferences at {preferred}"
    return None


CASE_KINDS = [value_cases, created_key_cases, bound_cases, level_in_progress_cases, format_cases, both_copies_cases,
              level_pair_cases, folder_cases]


def sweep(playtest, scratch, jobs):
    """Answers how many damaged saves there were and what each one that lost progress lost."""
    save_folder, marks = mid_level_save(playtest, scratch)
    save = json.loads((save_folder / "save.json").read_text())
    greatest = greatest_values(save)
    cases = [case for kind in CASE_KINDS for case in kind(save, greatest)]

    def one(numbered):
        number, case = numbered
        game = Game(playtest, scratch / f"sweep{number}")
        shutil.copytree(save_folder, game.folder)
        try:
            case.damage(game.folder)
            loss = case.expected(game, marks)
        except Fault as fault:
            loss = str(fault)
        finally:
            shutil.rmtree(game.folder, ignore_errors=True)
        return loss and f"{case.what}: {loss}"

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



# The rebalance trial: real saves started under a configuration with one number or one list changed.
REBALANCED_FILES = ["Data/Config/CD_EntityData.json", "Data/Config/CD_HqBuildingPrices.json",
                    "Data/Config/CD_PlayerHqConfig.json"]
# The numbers of a level that its saves copy, or that bound what they hold.
REBALANCED_LEVEL_FIELDS = {"greyTagCount", "radius", "level", "startingGreyTags", "startingYellowTags",
                           "requiredRankToFinishLevel", "columns", "rows", "start"}
# Lists by level whose length bounds a saved level: of each building's template, its unlock rule and its prices.
LEVEL_LISTS = {"entitiesToSpawn", "maxUnitCountLevels", "maxCapacity", "fireTimersInSeconds", "maxBombsPerLevel",
               "mountListPerLevel", "mountPricesPerLevel", "buildingLevelsUnlockRank", "buildingLevelsEnabledLevel"}
RANK_LISTS = ("rankTextures", "rankSprites")
# Numbers that say what a thing is, not how much of it: another side is another game, not another balance.
IDENTITIES = {"team"}
# The buildings whose level is the player's rank.
RANK_BUILDINGS = ("RankArea", "SoldierStack")
LAST_LEVEL = 5
# Rebalance: a change of the assets, the level whose file it changes or None for all, and the building levels and
# rank that it lowers: a map from a building's name, or "rank", to its new top.
Rebalance = collections.namedtuple("Rebalance", "what files level tops")


def numbers_of(value):
    """The path of every number inside a JSON value."""
    for path in places(value):
        holder, key = holder_of(value, path)
        if type(holder[key]) in (int, float):
            yield path


def scaled(number, factor):
    """Half or twice a number, an integer staying one."""
    return int(number * factor) if isinstance(number, int) else number * factor


def placement_names():
    """The buildings of the base by their template, and by their type."""
    placements = configuration("Data/Config/CD_PlayerHqConfig.json")["headquartersConfigVo"]["buildingPlacements"]
    templates = configuration("Data/Config/CD_EntityData.json")["entityDataMap"]
    by_template = collections.defaultdict(list)
    by_type = collections.defaultdict(list)
    for placement in placements:
        key = placement["buildingPoolKey"]
        by_template[key].append(placement["placementName"])
        by_type[templates.get(key, {}).get("buildingType")].append(placement["placementName"])
    return by_template, by_type


def number_changes():
    """Each number that a save copies or that bounds it, halved and doubled in turn."""
    files = [(name, None) for name in REBALANCED_FILES]
    files += [(f"Data/Levels/Level{level}.json", level) for level in range(LAST_LEVEL + 1)]
    for name, level in files:
        data = configuration(name)
        for path in numbers_of(data):
            keys = {key for key in path if isinstance(key, str)}
            if level is not None and not REBALANCED_LEVEL_FIELDS & keys or IDENTITIES & keys:
                continue
            number = holder_of(data, path)[0][path[-1]]
            if number == 0:
                continue
            for word, factor in (("halved", 0.5), ("doubled", 2)):
                yield Rebalance(f"{name} {dotted(path)} {word}", {name: replaced(path, lambda n=number, f=factor:
                                                                              scaled(n, f))}, level, {})


def list_changes():
    """Each building's lists by level and the ranks' lists, each shortened by one, with the tops they leave."""
    by_template, by_type = placement_names()
    shorten = lambda items: items[:-1]
    entities = configuration("Data/Config/CD_EntityData.json")["entityDataMap"]
    for key, template in entities.items():
        for field in LEVEL_LISTS & template.keys():
            if len(template[field]) > 1:
                top = len(template[field]) - 2
                yield Rebalance(f"{key}.{field} shortened", {"Data/Config/CD_EntityData.json": shortened(
                    ("entityDataMap", key, field), shorten)}, None, {name: top for name in by_template[key]})
    for index, rule in enumerate(configuration("Data/Config/CD_HqUnlockConfig.json")["unlockConfig"]):
        for field in LEVEL_LISTS & rule.keys():
            if len(rule[field]) > 1:
                yield Rebalance(f"the unlock rule of {rule['referencedBuildingPlacementName']}.{field} shortened",
                                {"Data/Config/CD_HqUnlockConfig.json": shortened(("unlockConfig", index, field),
                                                                                shorten)},
                                None, {rule["referencedBuildingPlacementName"]: len(rule[field]) - 2})
    for kind, rows in configuration("Data/Config/CD_HqBuildingPrices.json")["hqBuildingPrices"].items():
        # Row entry L buys level L + 1.
        changes = {currency: shortened(("hqBuildingPrices", kind, currency), shorten) for currency in rows}
        top = max(map(len, rows.values())) - 1
        yield Rebalance(f"the prices of {kind} shortened", {"Data/Config/CD_HqBuildingPrices.json": lambda data, c=changes: [
            change(data) for change in c.values()]}, None, {name: top for name in by_type[kind]})
    top = len(configuration("Data/Config/CD_Ranks.json")["rankTextures"]) - 2
    yield Rebalance("the ranks shortened", {"Data/Config/CD_Ranks.json": lambda data: [
        shortened((name,), shorten)(data) for name in RANK_LISTS]}, None, {"rank": top, **{
            name: top for name in RANK_BUILDINGS}})


def rebalanced_assets(rebalance, folder):
    """A copy of the assets with the change applied; the files that it leaves alone are links."""
    shutil.copytree(ASSETS, folder, copy_function=os.link)
    for name, change in rebalance.files.items():
        data = configuration(name)
        change(data)
        (folder / name).unlink()
        (folder / name).write_text(json.dumps(data))


def rebalance_saves(playtest, scratch, moments):
    """Saves of each level, at its start and killed at moments of its play, each with its report."""
    saves = []
    for level in range(LAST_LEVEL + 1):
        game = Game(playtest, scratch / f"start{level}")
        game.folder.mkdir()
        report, log = game.run("campaign", "--levels", level)
        if report.get("errors") or report.get("levels_won") != level:
            raise Fault(f"the bot cannot win {level} levels: {log[-300:]}")
        saves.append(game.folder)
        dice = random.Random(level)
        for moment in range(moments):
            killed = Game(playtest, scratch / f"level{level}-{moment}")
            shutil.copytree(game.folder, killed.folder)
            killed.kill_while_playing(dice.randrange(1000), dice.uniform(0.3, 2.5))
            if json.loads((killed.folder / "save.json").read_text()).get("currentLevelIndex", 0) <= LAST_LEVEL:
                saves.append(killed.folder)
    return [(save, state_of(playtest, save, None)) for save in saves]


def state_of(playtest, save, assets):
    """The report of a copy of a save folder, under the assets given or the game's own, and its log."""
    with tempfile.TemporaryDirectory() as folder:
        copy = pathlib.Path(folder) / "save"
        shutil.copytree(save, copy)
        arguments = ["--assets", assets] if assets else []
        return Game(playtest, copy).run("state", *arguments)


def rebalance_losses(rebalance, report, log, then):
    """What a start under the change lost of the start before it, if anything."""
    if report.get("errors"):
        return [f"damage: {' '.join(log.split())[-300:]}"]
    lost = [name for name in ("level", "section", "grey", "yellow") if report.get(name) != then.get(name)]
    tops = rebalance.tops
    if report.get("rank") not in (then["rank"], min(then["rank"], tops.get("rank", then["rank"]))):
        lost.append(f"rank {then['rank']} became {report.get('rank')}")
    for name, level in then["buildings"].items():
        if (now := report.get("buildings", {}).get(name)) not in (level, min(level, tops.get(name, level))):
            lost.append(f"{name} at {level} became {now}")
    return lost


def rebalance_trial(playtest, scratch, jobs, moments):
    """Answers how many changes there were, how many starts were tried, and each start that lost anything."""
    saves = rebalance_saves(playtest, scratch, moments)
    for save, (report, log) in saves:
        if report["errors"]:
            raise Fault(f"the save {save.name} does not start cleanly: {log[:300]}")
    changes = [*number_changes(), *list_changes()]

    def one(numbered):
        number, rebalance = numbered
        assets = scratch / f"assets{number}"
        rebalanced_assets(rebalance, assets)
        losses, tried = [], 0
        try:
            check, _ = state_of_new(playtest, assets)
            if check.get("errors"):
                return 0, []
            for save, (then, _) in saves:
                if rebalance.level is not None and then["level"] != rebalance.level:
                    continue
                tried += 1
                try:
                    report, log = state_of(playtest, save, assets)
                    lost = rebalance_losses(rebalance, report, log, then)
                except Fault as fault:
                    lost = [str(fault)]
                if lost:
                    losses.append(f"{rebalance.what}, {save.name}: {'; '.join(lost)}")
        finally:
            shutil.rmtree(assets, ignore_errors=True)
        return tried, losses

    with ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(one, enumerate(changes)))
    return len(changes), sum(tried for tried, _ in results), [loss for _, losses in results for loss in losses]


def state_of_new(playtest, assets):
    """The report of a new game under the assets: a change that the game itself refuses is no balance."""
    with tempfile.TemporaryDirectory() as folder:
        return Game(playtest, pathlib.Path(folder)).run("state", "--assets", assets)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("trial", choices=["kill", "damage", "rebalance"])
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--playtest", default=ROOT / "build" / "playtest")
    parser.add_argument("--moments", type=int, default=1, help="rebalance: the moments of each level killed at")
    options = parser.parse_args()
    if options.trial == "rebalance":
        return rebalance_main(options)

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


def rebalance_main(options):
    with tempfile.TemporaryDirectory() as folder:
        try:
            changes, starts, losses = rebalance_trial(options.playtest, pathlib.Path(folder), options.jobs,
                                                      options.moments)
        except Fault as fault:
            print(f"The trial cannot begin: {fault}")
            return 1
    for loss in losses:
        print(loss, flush=True)
    print(f"{changes} changes of the balance, {starts} saves started under them, {len(losses) or 'none'} lost anything")
    return 1 if losses else 0


if __name__ == "__main__":
    sys.exit(main())
