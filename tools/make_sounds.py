#!/usr/bin/env python3
"""Synthesises the sound effects and the music into assets/Sounds. The recipes are in tools/sounds."""

import argparse
import pathlib

from sounds import effects, music, synth


def main():
    loops = {**effects.LOOPS, "bgm": (0.36, music.march)}
    recipes = {**effects.ONE_SHOTS, **loops}
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="the sounds to make (default: all)")
    parser.add_argument("--out", type=pathlib.Path, default=pathlib.Path(__file__).parent.parent / "assets/Sounds")
    options = parser.parse_args()
    if unknown := sorted(set(options.names) - set(recipes)):
        parser.error(f"no recipe for {', '.join(unknown)}")

    options.out.mkdir(parents=True, exist_ok=True)
    for name in options.names or recipes:
        peak, recipe = recipes[name]
        synth.rng.seed(name)
        signal = recipe()
        if name in loops:
            offset = sum(signal) / len(signal)
            signal = [x - offset for x in signal]
        else:
            signal = synth.fade(synth.highpass(signal, 25), 0.0005, 0.005)
        synth.write(options.out / f"{name}.wav", synth.normalise(signal, peak))
        print(f"{name}: {len(signal) / synth.RATE:.2f} s")


if __name__ == "__main__":
    main()
