"""A small synthesiser. A signal is a list of samples; times are seconds and frequencies hertz."""

import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi

# The caller seeds this for each sound, so that changing one sound leaves the others' files as they are.
rng = random.Random()


def samples(seconds):
    return round(seconds * RATE)


def curve(value):
    """Turns a number into a constant function of time; leaves a function as it is."""
    return value if callable(value) else lambda _: value


def glide(start, end, seconds):
    """A value that leaves `start` quickly and settles on `end`, with `seconds` as its time constant."""
    return lambda t: end + (start - end) * math.exp(-t / seconds)


def pitch(name):
    """The frequency of a note such as "A4", "F#3" or "Bb2"."""
    semitone = "C D EF G A B".index(name[0]) + {"#": 1, "b": -1}.get(name[1], 0)
    return 440 * 2 ** ((semitone - 9) / 12 + int(name[-1]) - 4)


# Sources


def tone(seconds, frequency, harmonics=(1,)):
    """A pitched sound with the given strengths of harmonics. Those that would alias are left out."""
    frequency, phase, out = curve(frequency), 0, []
    partials = [(n, strength) for n, strength in enumerate(harmonics, 1) if strength]
    for i in range(samples(seconds)):
        now = frequency(i / RATE)
        out.append(sum(strength * math.sin(n * phase) for n, strength in partials if n * now < RATE / 2))
        phase += TAU * now / RATE
    return out


SAW = tuple(1 / n for n in range(1, 13))
SQUARE = tuple(n % 2 / n for n in range(1, 10))


def noise(seconds):
    return [rng.uniform(-1, 1) for _ in range(samples(seconds))]


def silence(seconds):
    return [0.0] * samples(seconds)


# Shaping


def _filter(signal, frequency, resonance, band):
    frequency, damping = curve(frequency), 1 / resonance
    first = second = 0
    out = []
    for i, x in enumerate(signal):
        g = math.tan(math.pi * min(frequency(i / RATE), 0.45 * RATE) / RATE)
        middle = (first + g * (x - second)) / (1 + g * (g + damping))
        low = second + g * middle
        first, second = 2 * middle - first, 2 * low - second
        out.append((low, middle * damping, x - damping * middle - low)[band])
    return out


def lowpass(signal, frequency, resonance=0.7):
    return _filter(signal, frequency, resonance, 0)


def bandpass(signal, frequency, resonance=1.5):
    return _filter(signal, frequency, resonance, 1)


def highpass(signal, frequency, resonance=0.7):
    return _filter(signal, frequency, resonance, 2)


def shape(signal, gain):
    gain = curve(gain)
    return [x * gain(i / RATE) for i, x in enumerate(signal)]


def fade(signal, attack, release):
    length = len(signal) / RATE
    return shape(signal, lambda t: min(1, t / attack, (length - t) / release))


def decay(signal, seconds, attack=0.001):
    """A struck envelope, which dies away with `seconds` as its time constant and ends on zero."""
    return fade(shape(signal, lambda t: math.exp(-t / seconds)), attack, len(signal) / RATE / 4)


def normalise(signal, peak=1.0):
    return shape(signal, peak / max(map(abs, signal)))


def drive(signal, amount):
    """Saturates, which gives low sounds the overtones that a small speaker can play."""
    return [math.tanh(amount * x) for x in normalise(signal)]


# Arranging


def mix(*layers):
    """Adds layers, each (start, peak, signal)."""
    out = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, peak, signal in layers:
        gain = peak / max(map(abs, signal))
        for i, x in enumerate(signal, samples(start)):
            out[i] += gain * x
    return out


def reverb(signal, seconds, wet=0.25):
    """Adds a dark tail that is gone after `seconds`."""
    dry = signal + silence(seconds)
    tail = [0.0] * len(dry)
    for delay in (653, 811, 947, 1171):
        feedback, line, damped = 0.01 ** (delay / RATE / seconds), [0.0] * delay, 0
        for i, x in enumerate(dry):
            echo = line[i % delay]
            damped += 0.55 * (echo - damped)
            line[i % delay] = x + feedback * damped
            tail[i] += echo / 2
    return fade([x + wet * y for x, y in zip(dry, tail)], 1 / RATE, seconds / 3)


def wrap(signal, seconds):
    """Makes a seamless loop of `seconds` by laying whatever rings past the end over the start."""
    out = silence(seconds)
    for i, x in enumerate(signal):
        out[i % len(out)] += x
    return out


def noise_loop(seconds, colour):
    """Noise that repeats without a seam; `colour` filters it."""
    return colour(noise(seconds) * 2)[samples(seconds) :]


def write(path, signal):
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(x * 32767) for x in signal)))
