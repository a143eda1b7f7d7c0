"""The background music: a light march for toy soldiers, which loops."""

import functools

from .instruments import *

EIGHTH = 0.26
BAR = 8 * EIGHTH

# Bass root, bass fifth, and the notes played off the beat.
CHORDS = {
    "C": ("C3", "G2", "E4 G4 C5"),
    "F": ("F2", "C3", "F4 A4 C5"),
    "G": ("G2", "D3", "D4 G4 B4"),
    "Am": ("A2", "E3", "E4 A4 C5"),
    "Dm": ("D3", "A2", "D4 F4 A4"),
    "Em": ("E3", "B2", "E4 G4 B4"),
}

MARCH = (
    ("C", "C5:1.5 C5:.5 E5 G5 E5:2 C5:2"),
    ("F", "F5:1.5 F5:.5 A5 F5 C5:3 -"),
    ("C", "E5:1.5 F5:.5 G5 E5 C5 D5 E5:2"),
    ("G", "D5:1.5 C5:.5 B4 D5 G4:3 -"),
    ("C", "C5:1.5 C5:.5 E5 G5 C6:2 G5:2"),
    ("F", "A5:1.5 G5:.5 F5 A5 G5:2 F5:2"),
    ("G", "G5:1.5 F5:.5 D5 B4 G4 B4 D5:2"),
    ("C", "C5:2 E5 D5 C5:2 -:2"),
)
TRIO = (
    ("Am", "A4:3 B4 C5:2 E5:2"),
    ("Em", "B4:3 A4 G4:3 -"),
    ("F", "A4:3 G4 F4:2 A4:2"),
    ("C", "G4:3 F4 E4:3 -"),
    ("Dm", "F4:2 A4:2 D5:3 C5"),
    ("Am", "C5:2 B4:2 A4:3 -"),
    ("F", "A4:2 C5:2 F5:2 E5:2"),
    ("G", "D5:3 B4 G4:2 -:2"),
)


def march():
    plucked = functools.cache(marimba)
    bass = functools.cache(tuba)
    drum, kick = snare(), thump(130, 58, 0.06)
    verses = ((MARCH, fife, 0.42), (TRIO, brass, 0.36), (MARCH, lambda note, _: bell(note, 0.2), 0.55))
    layers, start = [], 0
    for bars, voice, peak in verses:
        layers.append((start, 0.07, cymbal(0.3)))
        for number, (chord, tune) in enumerate(bars, 1):
            root, fifth, notes = CHORDS[chord]
            layers += phrase(voice, EIGHTH, tune, peak, start)
            layers += phrase(bass, EIGHTH, f"{root}:1.5 -:.5 {fifth}:1.5 -:.5 " * 2, 0.45, start)
            layers += [(start + at * EIGHTH, 0.12, plucked(note)) for at in (1, 3, 5, 7) for note in notes.split()]
            layers += [(start + at * EIGHTH, 0.3, kick) for at in (0, 4)]
            taps = (2, 4, 4.5, 5, 5.5, 6, 7) if number % 4 == 0 else (2, 3.5, 6, 7, 7.5)
            layers += [(start + at * EIGHTH, 0.2 if at in (2, 6) else 0.1, drum) for at in taps]
            start += BAR
    return wrap(reverb(mix(*layers), 0.8, 0.16), start)
