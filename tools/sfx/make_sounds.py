"""Synthesises every Quartet sound effect and writes them as 16-bit mono 44100 Hz WAV files.

Usage: python3 tools/sfx/make_sounds.py resources/sounds
Runs with the standard library only and is deterministic: each sound seeds its own random
source from its name, so the same files come out on every machine.  After writing, every
file is read back and checked: format, peak below -1 dBFS, silent edges, size limits.
"""

import array
import math
import os
import random
import sys
import wave
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth import (SR, SINE, SOFT_SQUARE, TRIANGLE, WARM_SAW, adsr, bandpass, brass,
                   brown_noise, celesta, chord, clap, fade_edges, glide, glock, hat, highpass,
                   kick, lowpass, marimba, mix, mix_into, multiply, noise, normalized, note_hz,
                   pad_to, fit, perc, piano, reverb, samples, scale, soft_clip, struck, swell,
                   tone)

MAX_FILE_BYTES = 200 * 1024
MAX_TOTAL_BYTES = 3 * 1024 * 1024
PEAK_LIMIT_DBFS = -1.0

# Levels as (loudest 100 ms RMS, peak ceiling) in dBFS: quiet taps for frequent interface
# feedback, fuller jingles and effects; matching loudness keeps any two sounds comparable.
UI_LEVEL = (-19.0, -5.0)
FX_LEVEL = (-12.0, -3.0)

RECIPES = {}


def sound(name, level=FX_LEVEL):
    def register(fn):
        RECIPES[name] = (fn, level)
        return fn
    return register


# ---------------------------------------------------------------- interface

@sound("ui_click", UI_LEVEL)
def ui_click(rng):
    # A round "tock": a quick downward blip with a touch of wood.
    body = multiply(tone(glide(1250.0, 780.0, 0.07), 0.07, TRIANGLE), perc(0.07, 0.002, 0.022))
    knock = marimba(note_hz("A5"), 0.08, 0.02)
    return mix((body, 0, 0.8), (knock, 0, 0.35))


@sound("ui_back", UI_LEVEL)
def ui_back(rng):
    a = marimba(note_hz("E6"), 0.12, 0.05)
    b = marimba(note_hz("A5"), 0.2, 0.07)
    return reverb(mix((a, 0, 0.8), (b, 0.07, 1.0)), wet=0.1, tail=0.15)


@sound("marker_select")
def marker_select(rng):
    # Bright ding with a fifth above for sparkle.
    a = celesta(note_hz("E6"), 0.45, 0.22)
    b = celesta(note_hz("B6"), 0.4, 0.15)
    return reverb(mix((a, 0, 1.0), (b, 0.035, 0.45)), wet=0.15, tail=0.25)


@sound("fade_whoosh")
def fade_whoosh(rng):
    d = 0.5
    air = bandpass(noise(d, rng), glide(380.0, 2600.0, d), 1.3)
    air = multiply(air, swell(d, 0.55, 1.6))
    low = multiply(lowpass(noise(d, rng), 500.0), swell(d, 0.5, 2.0))
    return mix((air, 0, 1.0), (low, 0, 0.6))


@sound("splash_jingle")
def splash_jingle(rng):
    # Rising major arpeggio on mallets, a glockenspiel chord and a warm pad underneath.
    out = []
    steps = ("C5", "E5", "G5", "C6", "E6")
    for j, nm in enumerate(steps):
        mix_into(out, marimba(note_hz(nm), 0.45, 0.14), j * 0.11, 0.9)
        mix_into(out, glock(note_hz(nm) * 2, 0.4, 0.12), j * 0.11 + 0.005, 0.18)
    mix_into(out, chord(glock, ("C6", "E6", "G6"), 0.95, spread=0.02, decay=0.4), 0.6, 0.55)
    mix_into(out, chord(celesta, ("G5", "C6"), 0.9, decay=0.45), 0.6, 0.35)
    pad = chord(lambda f, s: multiply(tone(f, s, TRIANGLE, vibrato=0.003),
                                      adsr(s, 0.25, 0.2, 0.7, 0.5)),
                ("C4", "G4", "E5"), 1.4)
    mix_into(out, lowpass(pad, 1800.0), 0.05, 0.22)
    sparkle = []
    for j in range(6):
        mix_into(sparkle, celesta(note_hz("C7") * (1.0 + 0.125 * (j % 3)), 0.2, 0.06),
                 0.62 + j * 0.07, 0.12)
    mix_into(out, sparkle, 0.0, 1.0)
    return fit(reverb(out, wet=0.2, tail=0.2), 1.55, 0.25)


# ---------------------------------------------------------------- hangman round

@sound("key_press", UI_LEVEL)
def key_press(rng):
    tap = marimba(note_hz("D5"), 0.09, 0.025)
    tick = multiply(bandpass(noise(0.02, rng), 2500.0, 1.5), perc(0.02, 0.0008, 0.004))
    return mix((tap, 0, 1.0), (tick, 0, 0.25))


@sound("letter_right")
def letter_right(rng):
    a = celesta(note_hz("A5"), 0.25, 0.14)
    b = celesta(note_hz("E6"), 0.4, 0.2)
    return reverb(mix((a, 0, 0.8), (b, 0.085, 1.0)), wet=0.14, tail=0.2)


@sound("letter_wrong")
def letter_wrong(rng):
    # A soft, low "bonk" that drops: clearly wrong without being harsh.
    d = 0.26
    body = multiply(tone(glide(330.0, 190.0, d), d, TRIANGLE), perc(d, 0.004, 0.09))
    thud = multiply(tone(glide(150.0, 90.0, d), d), perc(d, 0.003, 0.06))
    return lowpass(mix((body, 0, 1.0), (thud, 0, 0.6)), 2400.0)


@sound("clue")
def clue(rng):
    # Magic sparkle: quick rising pentatonic run with a shimmering tail.
    out = []
    run = ("C6", "D6", "E6", "G6", "A6", "C7", "D7")
    for j, nm in enumerate(run):
        mix_into(out, celesta(note_hz(nm), 0.3, 0.1), j * 0.045, 0.55 + 0.06 * j)
    shimmer = multiply(highpass(noise(0.5, rng), 6000.0), swell(0.5, 0.3, 2.0))
    mix_into(out, shimmer, 0.05, 0.05)
    return reverb(out, wet=0.2, tail=0.3)


@sound("no_clue")
def no_clue(rng):
    out = []
    for at, nm in ((0.0, "D4"), (0.12, "C#4")):
        n = multiply(tone(note_hz(nm), 0.14, SOFT_SQUARE), adsr(0.14, 0.005, 0.03, 0.6, 0.05))
        mix_into(out, lowpass(n, 900.0), at, 1.0)
    return out


@sound("round_win")
def round_win(rng):
    out = []
    for j, nm in enumerate(("G5", "C6", "E6", "G6")):
        mix_into(out, marimba(note_hz(nm), 0.3, 0.1), j * 0.09, 0.8)
        mix_into(out, celesta(note_hz(nm), 0.3, 0.1), j * 0.09, 0.3)
    mix_into(out, chord(celesta, ("C6", "E6", "G6", "C7"), 0.8, spread=0.015, decay=0.4),
             0.4, 0.7)
    mix_into(out, chord(marimba, ("C4", "C5"), 0.5, decay=0.18), 0.4, 0.5)
    return reverb(out, wet=0.18, tail=0.3)


@sound("round_fail")
def round_fail(rng):
    # Three sinking "wah" notes, the last one sagging: sympathetic, not harsh.
    out = []
    for j, (nm, d) in enumerate((("G4", 0.24), ("F#4", 0.24), ("F4", 0.62))):
        f = note_hz(nm)
        path = [f] * samples(d) if j < 2 else glide(f, f * 0.9, d)
        n = multiply(tone(path, d, WARM_SAW, vibrato=0.006 if j == 2 else 0.0, vib_rate=6.0),
                     adsr(d, 0.03, 0.05, 0.8, 0.12))
        wah = lowpass(n, glide(500.0, 1500.0, d) if j < 2 else glide(1500.0, 420.0, d))
        mix_into(out, wah, j * 0.27, 1.0)
    return reverb(out, wet=0.12, tail=0.2)


@sound("new_record")
def new_record(rng):
    out = []
    for j, nm in enumerate(("C5", "E5", "G5", "C6", "E6", "G6")):
        mix_into(out, brass(note_hz(nm), 0.13, 0.01, 0.04), j * 0.08, 0.45)
    mix_into(out, chord(brass, ("C5", "E5", "G5", "C6"), 0.75, attack=0.03, release=0.3),
             0.5, 0.55)
    mix_into(out, chord(glock, ("C7", "E7", "G7"), 0.9, spread=0.05, decay=0.3), 0.5, 0.35)
    sparkle = multiply(highpass(noise(0.8, rng), 7000.0), perc(0.8, 0.01, 0.25))
    mix_into(out, sparkle, 0.5, 0.07)
    return fit(reverb(out, wet=0.18, tail=0.3), 1.6, 0.2)


# ---------------------------------------------------------------- hangman closing animations

@sound("hm_hamaca")
def hm_hamaca(rng):
    # A snore in a swaying hammock: a creak of rope, a rattling inhale, a whistling exhale.
    out = []
    creak = []
    for k in range(22):
        t = 0.012 * k + 0.0015 * math.sin(k)
        grain = multiply(bandpass(noise(0.01, rng), 900.0 + 25.0 * k, 6.0),
                         perc(0.01, 0.0008, 0.0025))
        mix_into(creak, grain, t, 1.0 - 0.03 * k)
    mix_into(out, lowpass(creak, 3000.0), 0.02, 0.6)
    d = 0.85
    rattle = [0.5 + 0.5 * math.sin(math.tau * 28.0 * i / SR) for i in range(samples(d))]
    inhale = bandpass(noise(d, rng), 420.0, 2.5)
    inhale = lowpass(multiply(multiply(inhale, rattle), swell(d, 0.7, 1.5)), 1500.0)
    growl = multiply(multiply(tone(88.0, d, SOFT_SQUARE), rattle), swell(d, 0.7, 1.5))
    mix_into(out, inhale, 0.3, 1.0)
    mix_into(out, lowpass(growl, 600.0), 0.3, 0.35)
    ex = 0.7
    whistle = multiply(tone(glide(760.0, 1080.0, ex), ex, SINE, vibrato=0.01, vib_rate=7.0),
                       swell(ex, 0.45, 1.8))
    breath = lowpass(multiply(bandpass(noise(ex, rng), 1500.0, 1.2), swell(ex, 0.4, 1.5)), 4000.0)
    mix_into(out, whistle, 1.25, 0.22)
    mix_into(out, breath, 1.25, 0.35)
    return pad_to(out, 2.0)


@sound("hm_baile")
def hm_baile(rng):
    # One bar of a bouncy dance groove at 128 beats a minute.
    beat = 60.0 / 128.0
    out = []
    for b in range(4):
        mix_into(out, kick(rng), b * beat, 0.9)
        mix_into(out, hat(rng), b * beat + beat / 2, 0.35)
        mix_into(out, hat(rng, 0.04, 0.01), b * beat + beat * 0.75, 0.18)
        if b % 2:
            mix_into(out, clap(rng), b * beat, 0.45)
    bass_line = (("C3", 0.0), ("C3", 0.75), ("Eb3", 1.5), ("F3", 2.0), ("G3", 2.5), ("Bb2", 3.25))
    for nm, at in bass_line:
        d = beat * 0.45
        n = multiply(tone(note_hz(nm), d, WARM_SAW), adsr(d, 0.005, 0.05, 0.6, 0.05))
        mix_into(out, lowpass(n, 700.0), at * beat, 0.5)
    for at in (0.5, 1.5, 2.5, 3.5):
        stab = chord(lambda f, s: multiply(tone(f, s, SOFT_SQUARE), perc(s, 0.004, 0.06)),
                     ("G4", "Bb4", "C5", "Eb5"), 0.16)
        mix_into(out, lowpass(stab, 2600.0), at * beat, 0.22)
    return fit(out, 4 * beat + 0.05, 0.05)


@sound("hm_selfie")
def hm_selfie(rng):
    out = []
    for at in (0.0, 0.09):
        beep = multiply(tone(2093.0, 0.05), adsr(0.05, 0.003, 0.01, 0.8, 0.015))
        mix_into(out, beep, at, 0.25)

    def click(d, center, q, tau):
        return multiply(bandpass(noise(d, rng), center, q), perc(d, 0.0005, tau))
    mix_into(out, click(0.04, 3200.0, 1.2, 0.006), 0.24, 1.0)
    mix_into(out, click(0.05, 700.0, 1.0, 0.012), 0.242, 0.6)
    whirr = multiply(bandpass(noise(0.07, rng), 1800.0, 3.0), adsr(0.07, 0.005, 0.01, 0.5, 0.02))
    mix_into(out, whirr, 0.255, 0.25)
    mix_into(out, click(0.04, 2600.0, 1.2, 0.007), 0.33, 0.8)
    mix_into(out, click(0.05, 600.0, 1.0, 0.01), 0.332, 0.5)
    return reverb(out, wet=0.08, tail=0.15)


@sound("hm_trofeo")
def hm_trofeo(rng):
    # Fanfare: three pick-ups, a leap, a call back and a held major chord with a cymbal.
    out = []
    phrase = (("G4", 0.0, 0.13), ("G4", 0.15, 0.13), ("G4", 0.3, 0.13), ("C5", 0.45, 0.3),
              ("G4", 0.78, 0.13), ("C5", 0.93, 0.7))
    for nm, at, d in phrase:
        mix_into(out, brass(note_hz(nm), d, 0.02, 0.06), at, 0.55)
    mix_into(out, chord(brass, ("E4", "G4", "E5", "G5"), 0.7, attack=0.04, release=0.35),
             0.93, 0.5)
    for at in (0.45, 0.93):
        mix_into(out, kick(rng, 0.4), at, 0.35)
    cym = multiply(highpass(noise(0.95, rng), 5000.0), perc(0.95, 0.003, 0.22, 0.4))
    mix_into(out, cym, 0.93, 0.18)
    return fit(reverb(out, wet=0.16, tail=0.25), 1.9, 0.25)


@sound("hm_fuegos")
def hm_fuegos(rng):
    out = []

    def rocket(at, f0, f1, rise, size):
        whistle = multiply(tone(glide(f0, f1, rise), rise, SINE, vibrato=0.012, vib_rate=11.0),
                           swell(rise, 0.8, 1.2))
        hiss = multiply(highpass(noise(rise, rng), 3500.0), swell(rise, 0.7, 1.5))
        mix_into(out, whistle, at, 0.22 * size)
        mix_into(out, hiss, at, 0.08 * size)
        boom_at = at + rise
        boom = multiply(lowpass(noise(0.5, rng), 900.0), perc(0.5, 0.001, 0.09))
        thump = multiply(tone(glide(110.0, 45.0, 0.4), 0.4), perc(0.4, 0.001, 0.12))
        mix_into(out, boom, boom_at, 1.0 * size)
        mix_into(out, thump, boom_at, 0.8 * size)
        for k in range(28):
            t = boom_at + 0.08 + rng.random() ** 1.4 * 0.7
            grain = multiply(bandpass(noise(0.006, rng), rng.uniform(2500.0, 6000.0), 2.0),
                             perc(0.006, 0.0004, 0.0012))
            mix_into(out, grain, t, size * rng.uniform(0.25, 0.6))

    rocket(0.0, 520.0, 2300.0, 0.55, 1.0)
    rocket(0.7, 600.0, 2700.0, 0.42, 0.7)
    return fit(reverb(out, wet=0.2, tail=0.3), 2.0, 0.2)


@sound("hm_piano")
def hm_piano(rng):
    # The piano lands: a heavy thud and every string it hits at once, ringing out.
    out = []
    cluster = ("C2", "G2", "C3", "D#3", "F#3", "A3", "C4", "E4", "F4", "A#4", "C#5", "G5")
    for nm in cluster:
        at = rng.uniform(0.0, 0.025)
        mix_into(out, piano(note_hz(nm) * rng.uniform(0.995, 1.005), 1.9,
                            rng.uniform(0.7, 1.0), rng), at, 0.28)
    thud = multiply(tone(glide(95.0, 38.0, 0.5), 0.5), perc(0.5, 0.001, 0.14))
    crash = multiply(lowpass(noise(0.35, rng), 1400.0), perc(0.35, 0.0008, 0.06))
    wood = []
    for k in range(6):
        w = multiply(bandpass(noise(0.05, rng), rng.uniform(300.0, 1200.0), 3.0),
                     perc(0.05, 0.0005, 0.012))
        mix_into(wood, w, 0.02 + 0.035 * k + rng.uniform(0.0, 0.02), 0.8 - 0.1 * k)
    boing = multiply(tone(glide(180.0, 150.0, 1.0), 1.0, TRIANGLE, vibrato=0.02, vib_rate=9.0),
                     perc(1.0, 0.005, 0.35))
    mix_into(out, thud, 0.0, 1.1)
    mix_into(out, crash, 0.0, 0.7)
    mix_into(out, wood, 0.0, 0.9)
    mix_into(out, boing, 0.05, 0.25)
    return fit(reverb(soft_clip(out, 1.2), wet=0.12, tail=0.2), 2.1, 0.3)


@sound("hm_rayo")
def hm_rayo(rng):
    # Thunder: a sharp split crack, then a rolling rumble that fades away.
    # Phone speakers carry little below 300 Hz, so the roll lives in the low mids.
    d = 2.0
    crack = multiply(bandpass(noise(0.3, rng), 1600.0, 0.6), perc(0.3, 0.0007, 0.05))
    snap = multiply(highpass(noise(0.12, rng), 2500.0), perc(0.12, 0.0005, 0.018))
    rumble = lowpass(lowpass(brown_noise(d, rng, 0.99), 700.0), 500.0)
    shape = [0.0] * samples(d)
    for at, size, tau in ((0.05, 1.0, 0.35), (0.35, 0.7, 0.4), (0.8, 0.5, 0.5), (1.2, 0.3, 0.5)):
        e = perc(d - at, 0.04, tau)
        mix_into(shape, e, at, size)
    rumble = normalized(multiply(rumble, multiply(shape, adsr(d, 0.01, 0.1, 1.0, 0.4))))
    boom = multiply(tone(glide(90.0, 45.0, 0.8), 0.8), perc(0.8, 0.01, 0.3))
    out = mix((normalized(crack), 0, 0.9), (normalized(snap), 0.0, 0.35), (rumble, 0.02, 0.8),
              (boom, 0.02, 0.4))
    return highpass(soft_clip(out, 0.8), 25.0)


@sound("hm_caida")
def hm_caida(rng):
    # A long falling whistle, then a soft thud and a little clatter.
    fall = 0.95
    path = glide(1900.0, 320.0, fall)
    whistle = multiply(tone(path, fall, SINE, vibrato=0.008, vib_rate=8.0),
                       adsr(fall, 0.06, 0.1, 0.85, 0.05))
    rise = [0.45 + 0.55 * (i / samples(fall)) for i in range(samples(fall))]
    whistle = multiply(whistle, rise)
    out = []
    mix_into(out, whistle, 0.0, 0.4)
    hit = fall + 0.02
    thud = multiply(tone(glide(120.0, 42.0, 0.45), 0.45), perc(0.45, 0.001, 0.13))
    bonk = multiply(tone(glide(260.0, 140.0, 0.25), 0.25, TRIANGLE), perc(0.25, 0.001, 0.06))
    dust = multiply(lowpass(lowpass(noise(0.4, rng), 900.0), 900.0), perc(0.4, 0.001, 0.08))
    mix_into(out, bonk, hit, 0.7)
    mix_into(out, thud, hit, 1.0)
    mix_into(out, dust, hit, 0.6)
    for k in range(4):
        w = multiply(bandpass(noise(0.04, rng), rng.uniform(500.0, 1100.0), 4.0),
                     perc(0.04, 0.0005, 0.01))
        mix_into(out, w, hit + 0.06 + 0.07 * k, 0.5 - 0.1 * k)
    return pad_to(out, 1.55)


# ---------------------------------------------------------------- tic-tac-toe

@sound("ttt_place_o", UI_LEVEL)
def ttt_place_o(rng):
    d = 0.14
    pop = multiply(tone(glide(520.0, 880.0, d), d, SINE), perc(d, 0.003, 0.05))
    return mix((pop, 0, 1.0), (marimba(note_hz("E5"), d, 0.04), 0, 0.4))


@sound("ttt_place_x", UI_LEVEL)
def ttt_place_x(rng):
    out = []
    for at, f in ((0.0, 700.0), (0.05, 560.0)):
        swish = multiply(bandpass(noise(0.05, rng), glide(f * 3, f * 1.5, 0.05), 1.5),
                         perc(0.05, 0.002, 0.015))
        mix_into(out, swish, at, 0.5)
        mix_into(out, marimba(f, 0.1, 0.03), at, 0.6)
    return out


@sound("ttt_win")
def ttt_win(rng):
    out = []
    for j, nm in enumerate(("E5", "G5", "C6")):
        mix_into(out, marimba(note_hz(nm), 0.3, 0.1), j * 0.1, 0.8)
    mix_into(out, chord(celesta, ("E6", "G6", "C7"), 0.6, spread=0.02, decay=0.3), 0.3, 0.6)
    return reverb(out, wet=0.16, tail=0.25)


@sound("ttt_lose")
def ttt_lose(rng):
    out = []
    for j, (nm, d) in enumerate((("E5", 0.18), ("C5", 0.18), ("A4", 0.45))):
        n = multiply(tone(note_hz(nm), d, TRIANGLE, vibrato=0.005 if j == 2 else 0.0),
                     adsr(d, 0.01, 0.05, 0.7, 0.12))
        mix_into(out, n, j * 0.18, 0.8)
        mix_into(out, marimba(note_hz(nm), 0.2, 0.06), j * 0.18, 0.4)
    return reverb(out, wet=0.14, tail=0.25)


@sound("ttt_draw")
def ttt_draw(rng):
    # Two mellow notes a fourth apart that stop unresolved: nobody won.
    out = []
    for at, nm in ((0.0, "G4"), (0.18, "C5")):
        mix_into(out, marimba(note_hz(nm), 0.35, 0.1), at, 0.8)
        n = multiply(tone(note_hz(nm), 0.3, TRIANGLE), adsr(0.3, 0.01, 0.06, 0.5, 0.15))
        mix_into(out, n, at, 0.35)
    return reverb(out, wet=0.14, tail=0.25)


# ---------------------------------------------------------------- sudoku

@sound("su_select", UI_LEVEL)
def su_select(rng):
    return mix((celesta(note_hz("C7"), 0.07, 0.02), 0, 0.7),
               (marimba(note_hz("C6"), 0.07, 0.02), 0, 0.6))


@sound("su_digit", UI_LEVEL)
def su_digit(rng):
    return mix((marimba(note_hz("A5"), 0.16, 0.05), 0, 1.0),
               (celesta(note_hz("A6"), 0.12, 0.04), 0, 0.2))


@sound("su_erase", UI_LEVEL)
def su_erase(rng):
    d = 0.2
    rub = bandpass(noise(d, rng), glide(2600.0, 900.0, d), 1.6)
    return multiply(rub, swell(d, 0.3, 1.4))


@sound("su_notes", UI_LEVEL)
def su_notes(rng):
    # The notes switch: a pencil's light double scratch over a soft high tick.
    out = []
    for at, f0, f1 in ((0.0, 5200.0, 3600.0), (0.06, 4400.0, 3000.0)):
        d = 0.045
        scratch = bandpass(noise(d, rng), glide(f0, f1, d), 3.0)
        mix_into(out, multiply(scratch, perc(d, 0.003, 0.018)), at, 0.8)
    mix_into(out, celesta(note_hz("E7"), 0.1, 0.03), 0.0, 0.35)
    return fit(out, 0.14, 0.03)


@sound("su_undo", UI_LEVEL)
def su_undo(rng):
    # A step back: a soft marimba pair falling a fourth, quick as a tap.
    a = marimba(note_hz("D6"), 0.08, 0.03)
    b = marimba(note_hz("A5"), 0.12, 0.045)
    return fit(mix((a, 0, 0.7), (b, 0.05, 1.0)), 0.18, 0.04)


@sound("su_wrong")
def su_wrong(rng):
    out = []
    for at in (0.0, 0.13):
        d = 0.11
        n = multiply(tone(196.0, d, SOFT_SQUARE, vibrato=0.01, vib_rate=30.0),
                     adsr(d, 0.004, 0.02, 0.7, 0.03))
        mix_into(out, lowpass(n, 1100.0), at, 1.0)
    return out


@sound("su_win")
def su_win(rng):
    out = []
    run = ("C5", "E5", "G5", "B5", "C6", "E6", "G6", "C7")
    for j, nm in enumerate(run):
        mix_into(out, celesta(note_hz(nm), 0.35, 0.12), j * 0.06, 0.55)
        mix_into(out, marimba(note_hz(nm) / 2, 0.2, 0.06), j * 0.06, 0.3)
    mix_into(out, chord(glock, ("C6", "E6", "G6", "B6"), 0.8, spread=0.02, decay=0.35), 0.55, 0.55)
    mix_into(out, chord(marimba, ("C4", "G4"), 0.4, decay=0.15), 0.55, 0.5)
    return fit(reverb(out, wet=0.2, tail=0.35), 1.5, 0.2)


@sound("su_burst")
def su_burst(rng):
    # Wrong digits shatter away: a soft glassy crumble, tinkles thinning out as they fall.
    out = []

    def glass(f, d):
        return struck(f, d, ((1, 1.0, 0.035), (2.32, 0.45, 0.02), (4.25, 0.2, 0.012)), 0.001)

    for k in range(14):
        t = 0.01 + (k / 14.0) ** 1.6 * 0.34 + rng.uniform(0.0, 0.015)
        f = rng.uniform(2300.0, 4200.0) * (1.0 - 0.25 * k / 14.0)
        mix_into(out, glass(f, 0.12), t, rng.uniform(0.35, 0.7) * (1.0 - 0.5 * k / 14.0))
    for k in range(40):
        t = rng.random() ** 1.8 * 0.38
        grain = multiply(bandpass(noise(0.006, rng), rng.uniform(3000.0, 7000.0), 2.5),
                         perc(0.006, 0.0005, 0.0015))
        mix_into(out, grain, t, rng.uniform(0.15, 0.35))
    puff = multiply(lowpass(noise(0.18, rng), 1200.0), swell(0.18, 0.15, 1.5))
    mix_into(out, puff, 0.0, 0.25)
    # Rounding off the sharpest clinks keeps it a crumble rather than a smash.
    return fit(reverb(soft_clip(normalized(out), 1.2), wet=0.16, tail=0.2), 0.5, 0.1)


@sound("su_lose")
def su_lose(rng):
    # "Not quite": two soft notes falling a minor third, the second sagging a little.
    out = []
    for at, nm, d in ((0.0, "A4", 0.2), (0.2, "F#4", 0.5)):
        f = note_hz(nm)
        path = glide(f, f * 0.97, d) if d > 0.3 else [f] * samples(d)
        n = multiply(tone(path, d, TRIANGLE, vibrato=0.004 if d > 0.3 else 0.0),
                     adsr(d, 0.012, 0.06, 0.6, 0.2))
        mix_into(out, lowpass(n, 1800.0), at, 0.8)
        mix_into(out, marimba(f, 0.3, 0.09), at, 0.45)
    return fit(reverb(out, wet=0.16, tail=0.25), 0.95, 0.2)


@sound("su_clue")
def su_clue(rng):
    # A sparkle filling a cell: a quick twinkling rise that settles on a bright bell.
    out = []
    for j, nm in enumerate(("G6", "C7", "E7", "G7", "C8")):
        mix_into(out, celesta(note_hz(nm), 0.18, 0.05), j * 0.03, 0.35 + 0.05 * j)
    mix_into(out, glock(note_hz("E6"), 0.5, 0.22), 0.16, 0.7)
    mix_into(out, celesta(note_hz("C7"), 0.45, 0.2), 0.165, 0.35)
    shimmer = multiply(highpass(noise(0.4, rng), 7000.0), swell(0.4, 0.3, 2.0))
    mix_into(out, shimmer, 0.02, 0.04)
    return fit(reverb(out, wet=0.18, tail=0.25), 0.75, 0.2)


# ---------------------------------------------------------------- word search

@sound("ws_select", UI_LEVEL)
def ws_select(rng):
    d = 0.08
    bubble = multiply(tone(glide(700.0, 1150.0, d), d, SINE), perc(d, 0.003, 0.025))
    return mix((bubble, 0, 1.0), (marimba(note_hz("G5"), d, 0.02), 0, 0.3))


@sound("ws_found")
def ws_found(rng):
    out = []
    mix_into(out, celesta(note_hz("G5"), 0.3, 0.15), 0.0, 0.8)
    mix_into(out, celesta(note_hz("D6"), 0.45, 0.22), 0.08, 1.0)
    mix_into(out, glock(note_hz("G6"), 0.4, 0.15), 0.16, 0.4)
    return reverb(out, wet=0.16, tail=0.25)


@sound("ws_line", (-21.0, -8.0))
def ws_line(rng):
    # A tiny soft tick as a selection line starts; it comes with every drag, so it sits a
    # little under the other taps.
    tick = marimba(note_hz("B5"), 0.05, 0.01)
    grit = multiply(bandpass(noise(0.015, rng), 3200.0, 2.0), perc(0.015, 0.0005, 0.003))
    return lowpass(mix((tick, 0, 1.0), (grit, 0, 0.15)), 4000.0)


@sound("ws_miss", (-24.0, -10.0))
def ws_miss(rng):
    # A drag let go on no word: a soft, muffled falling pair, quieter than the line's tick so
    # it never scolds.
    a = marimba(note_hz("E5"), 0.09, 0.03)
    b = marimba(note_hz("A4"), 0.16, 0.05)
    air = multiply(lowpass(noise(0.12, rng), 1200.0), perc(0.12, 0.004, 0.04))
    return lowpass(mix((a, 0, 0.7), (b, 0.06, 1.0), (air, 0, 0.08)), 2500.0)


@sound("ws_clue")
def ws_clue(rng):
    # A magic sweep along a word: rising air with bells running up after it, in the key of
    # the found-word chime so the two blend when a clue finds a word.
    d = 0.45
    air = multiply(bandpass(noise(d, rng), glide(700.0, 5200.0, d), 1.6), swell(d, 0.65, 1.6))
    out = []
    mix_into(out, air, 0.0, 0.5)
    for j, nm in enumerate(("G5", "B5", "D6", "G6", "B6", "D7")):
        mix_into(out, celesta(note_hz(nm), 0.3, 0.09), 0.05 + j * 0.055, 0.45 + 0.04 * j)
    shimmer = multiply(highpass(noise(0.5, rng), 6500.0), swell(0.5, 0.5, 2.0))
    mix_into(out, shimmer, 0.15, 0.05)
    return fit(reverb(out, wet=0.2, tail=0.3), 0.85, 0.25)


@sound("ws_win")
def ws_win(rng):
    # Grid complete: a bouncy marimba tune climbing to a ringing G major chord.
    out = []
    tune = (("D5", 0.0), ("G5", 0.1), ("B5", 0.2), ("A5", 0.32), ("B5", 0.42), ("D6", 0.52))
    for nm, at in tune:
        mix_into(out, marimba(note_hz(nm), 0.3, 0.1), at, 0.75)
        mix_into(out, celesta(note_hz(nm) * 2.0, 0.25, 0.08), at, 0.18)
    for nm, at in (("G3", 0.0), ("D4", 0.32)):
        mix_into(out, marimba(note_hz(nm), 0.3, 0.12), at, 0.35)
    mix_into(out, chord(glock, ("G6", "B6", "D7"), 0.8, spread=0.025, decay=0.32), 0.64, 0.55)
    mix_into(out, chord(marimba, ("G4", "B4", "D5", "G5"), 0.6, spread=0.012, decay=0.18),
             0.64, 0.6)
    mix_into(out, chord(marimba, ("G3", "D4"), 0.5, decay=0.16), 0.64, 0.45)
    sparkle = multiply(highpass(noise(0.6, rng), 7000.0), perc(0.6, 0.01, 0.2))
    mix_into(out, sparkle, 0.64, 0.05)
    return fit(reverb(out, wet=0.18, tail=0.3), 1.4, 0.25)


# ---------------------------------------------------------------- output and checks

def short_term_rms(sig, window=0.1, hop=0.025):
    n, h = samples(window), samples(hop)
    best = 0.0
    for start in range(0, max(1, len(sig) - n + 1), h):
        seg = sig[start:start + n]
        best = max(best, math.sqrt(sum(v * v for v in seg) / len(seg)))
    return best or 1.0


def set_level(sig, level):
    """Brings the loudest 100 ms to the target RMS unless that would push the peak past the
    ceiling."""
    target_rms_db, peak_db = level
    peak = max(abs(v) for v in sig) or 1.0
    gain = min(10.0 ** (target_rms_db / 20.0) / short_term_rms(sig),
               10.0 ** (peak_db / 20.0) / peak)
    return [v * gain for v in sig]


def to_pcm(sig):
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767.0)))) for v in sig))
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm.tobytes()


def write_wav(path, sig):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(to_pcm(sig))


def check_wav(path):
    """Reads a written file back; returns (problems, peak dBFS, loudness dBFS, seconds, bytes)."""
    problems = []
    with wave.open(path, "rb") as w:
        if (w.getnchannels(), w.getsampwidth(), w.getframerate()) != (1, 2, SR):
            problems.append("format is not 16-bit mono 44100 Hz")
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    if not data:
        return ["empty"], -math.inf, -math.inf, 0.0, os.path.getsize(path)
    peak = max(abs(v) for v in data) / 32768.0
    peak_db = 20.0 * math.log10(peak) if peak > 0 else -math.inf
    if peak_db >= PEAK_LIMIT_DBFS:
        problems.append("peak %.2f dBFS is not below %.1f dBFS" % (peak_db, PEAK_LIMIT_DBFS))
    if abs(data[0]) > 64 or abs(data[-1]) > 64:
        problems.append("does not start and end at silence")
    size = os.path.getsize(path)
    if size > MAX_FILE_BYTES:
        problems.append("%d bytes is over the %d byte limit" % (size, MAX_FILE_BYTES))
    loud_db = 20.0 * math.log10(short_term_rms([v / 32768.0 for v in data]))
    return problems, peak_db, loud_db, len(data) / SR, size


def main(argv):
    if len(argv) != 2:
        print("usage: python3 tools/sfx/make_sounds.py OUTPUT_DIR", file=sys.stderr)
        return 2
    out_dir = argv[1]
    os.makedirs(out_dir, exist_ok=True)
    total, failed = 0, False
    for name, (recipe, level) in RECIPES.items():
        rng = random.Random(zlib.crc32(name.encode("utf-8")))
        sig = fade_edges(set_level(recipe(rng), level))
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, sig)
        problems, peak, loud, seconds, size = check_wav(path)
        total += size
        print("%-14s %5.2f s  peak %6.2f dBFS  loudest 100 ms %6.1f dBFS  %4d KB%s" %
              (name, seconds, peak, loud, size // 1024,
               "  " + "; ".join(problems) if problems else ""))
        failed |= bool(problems)
    if total > MAX_TOTAL_BYTES:
        print("total %d bytes is over the %d byte limit" % (total, MAX_TOTAL_BYTES))
        failed = True
    print("%d sounds, %d KB in all" % (len(RECIPES), total // 1024))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
