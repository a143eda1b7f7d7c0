"""The voices that the effects and the music share."""

import math

from .synth import *


def thump(start, end, seconds):
    """A falling sine: the body of a drum, a shot or a landing."""
    return decay(tone(4 * seconds, glide(start, end, seconds / 2)), seconds)


def burst(frequency, seconds, resonance=0.8):
    """A puff of noise around one frequency."""
    return decay(bandpass(noise(5 * seconds), frequency, resonance), seconds)


def ring(frequency, seconds, partials):
    """A struck object; `partials` are (frequency ratio, strength), and the higher ones die first."""
    return mix(
        *(
            (0, strength, decay(tone(4 * seconds, frequency * ratio), seconds / ratio**0.7))
            for ratio, strength in partials
            if frequency * ratio < RATE / 2
        )
    )


def metal(frequency, seconds):
    return ring(frequency, seconds, ((1, 1), (1.47, 0.6), (2.09, 0.45), (2.56, 0.3), (3.39, 0.2)))


def bell(note, seconds=0.16):
    return ring(pitch(note), seconds, ((1, 1), (2, 0.35), (3, 0.15), (5.4, 0.06)))


def marimba(note, seconds=0.11):
    return ring(pitch(note), seconds, ((1, 1), (4, 0.25), (9.2, 0.04)))


def _vibrato(note, depth, scoop):
    centre = pitch(note)
    return lambda t: centre * (1 - scoop * math.exp(-t / 0.02) + depth * min(1, t / 0.3) * math.sin(TAU * 5.5 * t))


def brass(note, seconds):
    """A horn: it scoops up to the note and brightens as the breath arrives."""
    centre = pitch(note)
    voice = tone(seconds + 0.04, _vibrato(note, 0.005, 0.03), SAW)
    return fade(lowpass(voice, glide(centre, 4.5 * centre, 0.03), 1.0), 0.015, 0.06)


def fife(note, seconds):
    voice = tone(seconds + 0.03, _vibrato(note, 0.006, 0.01), (1, 0.18, 0.12, 0.03))
    return fade(mix((0, 1, voice), (0, 0.05, bandpass(noise(seconds), 2 * pitch(note), 5))), 0.02, 0.07)


def tuba(note, seconds):
    return decay(tone(seconds, pitch(note), (1, 0.8, 0.5, 0.3, 0.15, 0.07)), 0.25, attack=0.015)


def snare():
    return mix((0, 1, burst(3200, 0.04, 0.5)), (0, 0.5, thump(260, 185, 0.03)))


def cymbal(seconds):
    return decay(highpass(noise(4 * seconds), 5000), seconds)


def phrase(voice, step, text, peak=1.0, start=0.0):
    """Layers for a tune such as "G4 C5 - E5:3": each word lasts one `step`, or as many as stated; "-" is a rest."""
    layers = []
    for word in text.split():
        note, _, steps = word.partition(":")
        seconds = step * float(steps or 1)
        if note != "-":
            layers.append((start, peak, voice(note, 0.88 * seconds)))
        start += seconds
    return layers
