"""The sound effects. `ONE_SHOTS` and `LOOPS` map a file name to its peak level and its recipe."""

import math

from .instruments import *


def gunshot(crack, body, seconds):
    shot = mix(
        (0, 0.8, burst(crack, seconds / 6, 0.6)),
        (0, 0.9, decay(lowpass(noise(4 * seconds), glide(crack, 400, seconds / 2)), seconds * 0.7)),
        (0, 0.8, thump(3 * body, body, seconds * 0.6)),
    )
    return reverb(drive(shot, 2), 2.5 * seconds, 0.15)


def explosion(seconds, body, debris):
    roar = decay(lowpass(noise(seconds), glide(3200, 170, seconds / 6)), seconds / 3.5, attack=0.003)
    layers = [(0, 1, roar), (0, 0.8, thump(3 * body, body, seconds / 7)), (0, 0.4, burst(1800, 0.02))]
    for _ in range(debris):
        when = rng.uniform(0.1, 0.65)
        layers.append((when * seconds, 0.13 * (0.8 - when), burst(rng.uniform(700, 2800), 0.012, 3)))
    return drive(mix(*layers), 2.2)


def whoosh(seconds, start, end):
    return decay(bandpass(noise(seconds), glide(start, end, seconds / 3), 2), seconds / 2.5, attack=seconds / 8)


def clack(frequency):
    return mix((0, 1, burst(frequency, 0.008, 2)), (0, 0.5, metal(frequency * 0.6, 0.018)))


def chimes(notes, step, seconds=0.16):
    return mix(*((i * step, 1, bell(note, seconds)) for i, note in enumerate(notes.split())))


def flame():
    roar = shape(lowpass(noise(0.4), 750), lambda t: 1 + 0.4 * math.sin(TAU * 31 * t))
    return fade(mix((0, 1, roar), (0, 0.2, highpass(noise(0.4), 3000))), 0.04, 0.25)


def siren():
    def wail(t):
        return 420 + 380 * math.sin(math.pi * (t / 1.25 % 1) ** 0.7)

    horns = mix((0, 1, tone(3.75, wail, SQUARE)), (0, 0.6, tone(3.75, lambda t: 1.2 * wail(t), SQUARE)))
    return reverb(fade(lowpass(horns, 2200), 0.15, 0.5), 0.4)


def nuke():
    rumble = shape(lowpass(noise(5.5), glide(500, 110, 1.5)), lambda t: 1 + 0.3 * math.sin(TAU * 6 * t))
    return mix((0, 1, explosion(3, 34, 25)), (0.25, 0.6, explosion(2.5, 28, 0)), (0, 0.9, decay(rumble, 2.2, 0.4)))


def charge():
    roll = [(i * 0.055, 0.1 + 0.02 * i, snare()) for i in range(12)]
    call = phrase(brass, 0.115, "G4 C5 E5 G5:2 E5 G5:6")
    return reverb(mix(*call, *roll, (0.69, 0.25, cymbal(0.2)), (0.69, 0.5, thump(140, 60, 0.1))), 0.5)


def fanfare(step, voices, crash):
    layers = [layer for i, voice in enumerate(voices) for layer in phrase(brass, step, voice, 1 if i == 0 else 0.55)]
    sparkle = chimes("C6 E6 G6 C7", 0.06)
    return reverb(mix(*layers, (crash * step, 0.4, cymbal(0.25)), (crash * step, 0.5, sparkle)), 0.6)


def upgrade():
    knocks = [(0.08 * i, 0.7, mix((0, 1, thump(420, 200, 0.025)), (0, 0.5, burst(1500, 0.01)))) for i in range(2)]
    return reverb(mix(*knocks, (0.16, 1, chimes("C5 E5 G5 C6 E6", 0.06)), (0.05, 0.2, whoosh(0.5, 500, 4000))), 0.35)


def pulley():
    ticks = [(i / 13, 0.6 + 0.3 * (i % 2), clack(1100 + 35 * i)) for i in range(26)]
    cloth = shape(bandpass(noise(2), 700, 0.8), lambda t: 0.6 + 0.4 * math.sin(TAU * 7 * t))
    return fade(mix(*ticks, (0, 0.35, cloth), (0, 0.2, tone(2, lambda t: 262 * 2 ** (t / 2), (1, 0.3)))), 0.05, 0.2)


def wreck():
    clangs = [(0.15 + 0.17 * i, 0.4 - 0.06 * i, metal(rng.uniform(240, 620), 0.08)) for i in range(5)]
    return mix((0, 1, explosion(1.4, 46, 8)), *clangs)


def radio_ring():
    trill = fade(tone(0.38, lambda t: (1047, 1319)[int(t * 26) % 2], (1, 0, 0.2)), 0.005, 0.03)
    return mix((0, 0.4, burst(2200, 0.03)), (0.06, 1, trill), (0.56, 1, trill))


def shotgun():
    return mix((0, 1, gunshot(1900, 85, 0.09)), (0.3, 0.2, clack(1500)), (0.4, 0.25, clack(2000)))


def mortar():
    return mix(
        (0, 1, drive(thump(330, 110, 0.07), 2)),
        (0, 0.6, burst(420, 0.07, 5)),
        (0.04, 0.15, whoosh(0.5, 900, 2200)),
    )


def falling_bomb():
    return mix((0, 1, clack(900)), (0.03, 0.7, fade(tone(0.9, glide(2100, 700, 0.8)), 0.1, 0.45)))


def tag_collected():
    return mix((0, 0.5, metal(2100, 0.015)), (0, 0.7, bell("G6", 0.02)), (0.035, 1, bell("C7", 0.04)))


def tag_spent():
    return mix((0, 1, bell("E6", 0.025)), (0, 0.6, thump(800, 420, 0.015)), (0, 0.3, metal(2600, 0.012)))


def recruit():
    return mix((0, 1, decay(tone(0.14, glide(220, 760, 0.04), (1, 0.25)), 0.05, 0.005)), (0.07, 0.3, snare()))


def attention():
    return mix((0, 0.5, snare()), (0.06, 0.4, snare()), (0.12, 0.8, snare()), *phrase(brass, 0.12, "G4 C5:1.5"))


def lament():
    return reverb(mix((0, 1.2, thump(180, 60, 0.08)), *phrase(brass, 0.2, "G4 F#4 F4 E4:3", 0.8, 0.1)), 0.4)


def revival():
    return reverb(mix((0, 0.4, whoosh(0.6, 300, 3500)), (0.08, 1, chimes("G4 C5 D5 G5 C6 D6 G6", 0.055))), 0.5)


def crate_lands():
    return mix(
        (0, 1, drive(thump(150, 55, 0.09), 2)),
        (0, 0.6, burst(480, 0.04, 3)),
        (0.15, 0.25, burst(620, 0.02, 3)),
        (0.02, 0.15, burst(1400, 0.1)),
    )


def crate_opens():
    return mix(
        (0, 1, burst(800, 0.02, 3)),
        (0.06, 0.8, clack(1200)),
        (0.06, 0.6, thump(260, 130, 0.04)),
        (0.14, 0.8, chimes("G5 C6 E6 G6", 0.055, 0.12)),
    )


def bolt():
    return mix((0, 0.8, clack(1700)), (0.01, 0.25, whoosh(0.09, 1500, 3500)), (0.11, 1, clack(2500)))


def victory():
    voices = (
        "E4 G4 C5:2 A4 C5 F5:2 D5 E5 F5 D5 G5:7",
        "C4 E4 G4:2 F4 A4 C5:2 B4:2 D5 B4 E5:7",
        "C3:4 F3:4 G3:4 C4:7",
    )
    return fanfare(0.12, voices, 12)


def big_button():
    return mix(
        (0, 1, clack(900)),
        (0, 0.9, thump(240, 90, 0.04)),
        (0.1, 0.4, fade(tone(0.2, 880, SQUARE), 0.005, 0.03)),
    )


def winch():
    return mix(
        *((0.06 * i, 0.4, clack(1300 + 150 * i)) for i in range(4)),
        (0.27, 1, metal(330, 0.09)),
        (0.27, 0.8, thump(200, 90, 0.05)),
    )


def press():
    return mix((0, 1, thump(190, 75, 0.05)), (0, 0.6, metal(380, 0.05)), (0.1, 0.3, whoosh(0.28, 5000, 3000)))


def engine(beats, body, hiss, tracks=0):
    """One second of a motor that fires `beats` times; `tracks` links clank along with it."""
    layers = []
    for i in range(beats):
        bang = mix((0, 1, thump(1.4 * body, body, 0.9 / beats)), (0, 0.6, burst(5 * body, 0.5 / beats)))
        layers.append((i / beats, (1, 0.7, 0.85, 0.65)[i % 4], bang))
    layers += [((i + rng.uniform(0, 0.3)) / tracks, 0.25, metal(rng.uniform(600, 850), 0.02)) for i in range(tracks)]
    layers.append((0, hiss, noise_loop(1, lambda signal: bandpass(signal, 8 * body, 0.7))))
    return wrap(mix(*layers), 1)


def propeller(frequency, wind):
    """Two engines slightly apart, which beat. Whole numbers of hertz close the loop."""
    drone = mix((0, 1, tone(1, frequency, SAW)), (0, 0.5, tone(1, frequency + 2, SAW)))
    return mix((0, 1, drone), (0, wind, noise_loop(1, lambda signal: bandpass(signal, 900, 0.6))))


def rotor():
    chops = [(i / 12, 1, mix((0, 1, burst(330, 0.02)), (0, 0.7, thump(120, 70, 0.02)))) for i in range(12)]
    return wrap(mix(*chops, (0, 0.025, tone(1, 1450, (1, 0.4)))), 1)


ONE_SHOTS = {
    "MAUSER_FIRE": (0.7, lambda: gunshot(3000, 130, 0.06)),
    "AK_FIRE": (0.7, lambda: gunshot(2300, 160, 0.035)),
    "SHOTGUN_FIRE": (0.75, shotgun),
    "BAZOOKA_FIRE": (0.7, lambda: mix((0, 1, gunshot(1200, 90, 0.05)), (0.02, 0.8, whoosh(0.6, 500, 2600)))),
    "BAZOOKA_EXPLOSION": (0.5, lambda: explosion(0.7, 70, 4)),
    "FLAMETHROWER_FIRE": (0.8, flame),
    "TANK_FIRE": (0.5, lambda: mix((0, 1, gunshot(1500, 55, 0.15)), (0.45, 0.12, metal(420, 0.05)))),
    "TANK_EXPLOSION": (0.55, lambda: explosion(0.95, 55, 6)),
    "MORTAR_FIRE": (0.6, mortar),
    "MORTAR_EXPLOSION": (0.55, lambda: explosion(1.1, 50, 12)),
    "BOMB_FIRE": (0.3, falling_bomb),
    "BOMB_EXPLOSION": (0.6, lambda: explosion(1.4, 42, 12)),
    "CHARGE": (0.89, charge),
    "TAG_COLLECT": (0.45, tag_collected),
    "TAG_SPEND": (0.7, tag_spent),
    "BUILDING_UPGRADED": (0.7, upgrade),
    "NUKE_ALARM": (0.35, siren),
    "NUKE_EXPLODE": (0.89, nuke),
    "RANK_UP": (0.6, lambda: fanfare(0.1, ("G4 G4 G4 C5:2 E5 G5:6", "E4 E4 E4 G4:2 C5 E5:6", "-:6 C4:6"), 6)),
    "NEW_SOLDIER_SPAWNED": (0.35, recruit),
    "CHARGE_AREA_ENTER": (0.45, attention),
    "PLAYER_DEAD": (0.5, lament),
    "PLAYER_RESPAWN": (0.5, revival),
    "DROP_BOX_DOWN": (0.7, crate_lands),
    "DROP_BOX_OPEN": (0.6, crate_opens),
    "SOLDIER_EQUIP_WEAPON": (0.45, bolt),
    "MAX_CAPACITY": (0.3, lambda: mix((0, 1, marimba("E4", 0.05)), (0.11, 1, marimba("C4", 0.07)))),
    "BASE_CAPTURED": (0.7, victory),
    "FLAG_DROPPING": (0.4, pulley),
    "NUKE_BUTTON_CLICK": (0.6, big_button),
    "PLANE_BOMB_REARM": (0.5, winch),
    "TANK_DEAD": (0.75, wreck),
    "AMMO_FACTORY_PRESS": (0.4, press),
    "RADIO_RING": (0.25, radio_ring),
    "click_btn": (0.5, lambda: mix((0, 1, thump(1300, 720, 0.016)), (0, 0.3, burst(3200, 0.003)))),
}

LOOPS = {
    "JEEP_IDLE": (0.3, lambda: engine(24, 85, 0.1)),
    "JEEP_MOVING": (0.35, lambda: engine(48, 115, 0.2)),
    "MOTOR_IDLE": (0.3, lambda: engine(16, 120, 0.05)),
    "MOTOR_MOVING": (0.35, lambda: engine(60, 175, 0.12)),
    "TRUCK_IDLE": (0.3, lambda: engine(16, 62, 0.15)),
    "TRUCK_MOVING": (0.35, lambda: engine(32, 78, 0.3)),
    "TANK_IDLE": (0.3, lambda: engine(12, 52, 0.15)),
    "TANK_MOVING": (0.35, lambda: engine(28, 64, 0.25, tracks=10)),
    "PLANE_IDLE": (0.22, lambda: propeller(72, 0.25)),
    "PLANE_MOVING": (0.27, lambda: propeller(104, 0.45)),
    "HELICOPTER_ROTOR": (0.45, rotor),
}
