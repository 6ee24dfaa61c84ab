"""Small sound-synthesis toolkit for Quartet's effects: oscillators, envelopes, filters,
a few instruments and a light reverb, in plain Python so the sounds rebuild anywhere.

Signals are lists of floats at SR samples per second, nominally within -1..1.
Everything random takes an explicit random.Random so each sound is reproducible.
"""

import math

SR = 44100
TAU = 2.0 * math.pi


def samples(seconds):
    return max(1, int(round(seconds * SR)))


def silence(seconds):
    return [0.0] * samples(seconds)


# ---------------------------------------------------------------- mixing helpers

def mix_into(dst, src, at=0.0, gain=1.0):
    """Adds src into dst starting at `at` seconds, growing dst when src runs past its end."""
    start = samples(at) if at > 0 else 0
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += v * gain
    return dst


def mix(*parts):
    """Mixes (signal, at, gain) tuples into a new signal."""
    out = []
    for sig, at, gain in parts:
        mix_into(out, sig, at, gain)
    return out


def scale(sig, gain):
    return [v * gain for v in sig]


def multiply(sig, env):
    n = min(len(sig), len(env))
    return [sig[i] * env[i] for i in range(n)]


def normalized(sig, peak=1.0):
    """Scales a component to a known peak so mixes are balanced by their gains alone."""
    top = max((abs(v) for v in sig), default=0.0) or 1.0
    return [v * peak / top for v in sig]


def fit(sig, seconds, fade=0.15):
    """Cuts or pads to `seconds`, easing the last `fade` seconds out so a cut tail never clicks."""
    n = samples(seconds)
    out = (sig + [0.0] * (n - len(sig)))[:n]
    nf = min(n, samples(fade))
    for i in range(nf):
        out[n - 1 - i] *= _smooth(i / nf)
    return out


def pad_to(sig, seconds):
    n = samples(seconds)
    return sig + [0.0] * (n - len(sig)) if len(sig) < n else sig


# ---------------------------------------------------------------- envelopes

def _smooth(x):
    # Raised-cosine ramp: starts and ends with zero slope, so edges never click.
    return 0.5 - 0.5 * math.cos(math.pi * x)


def perc(seconds, attack=0.004, decay=0.2, release=0.01):
    """Struck envelope: short smooth attack, exponential decay with time constant `decay`,
    and a final release to exact zero."""
    n = samples(seconds)
    na, nr = samples(attack), samples(release)
    env = [0.0] * n
    for i in range(n):
        t = i / SR
        if i < na:
            v = _smooth(i / na)
        else:
            v = math.exp(-(t - attack) / decay)
        if i >= n - nr:
            v *= _smooth((n - 1 - i) / nr)
        env[i] = v
    return env


def adsr(seconds, attack=0.01, decay=0.05, sustain=0.7, release=0.08):
    """Held envelope over `seconds`, release included at the end."""
    n = samples(seconds)
    na, nd, nr = samples(attack), samples(decay), samples(release)
    env = [0.0] * n
    for i in range(n):
        if i < na:
            v = _smooth(i / na)
        elif i < na + nd:
            v = 1.0 - (1.0 - sustain) * _smooth((i - na) / nd)
        else:
            v = sustain
        if i >= n - nr:
            v *= _smooth((n - 1 - i) / nr)
        env[i] = v
    return env


def swell(seconds, peak_at=0.6, power=2.0):
    """Rises to 1 at `peak_at` (fraction of the length) and falls back to 0: whooshes, breaths."""
    n = samples(seconds)
    env = [0.0] * n
    for i in range(n):
        x = i / (n - 1) if n > 1 else 0.0
        if x < peak_at:
            v = _smooth(x / peak_at) ** power
        else:
            v = _smooth((1.0 - x) / (1.0 - peak_at)) ** power
        env[i] = v
    return env


def fade_edges(sig, fade_in=0.003, fade_out=0.012):
    """Guarantees a sound starts and ends at silence."""
    n = len(sig)
    ni, no = min(n, samples(fade_in)), min(n, samples(fade_out))
    out = list(sig)
    for i in range(ni):
        out[i] *= _smooth(i / ni)
    for i in range(no):
        out[n - 1 - i] *= _smooth(i / no)
    out[0] = 0.0
    out[-1] = 0.0
    return out


# ---------------------------------------------------------------- oscillators

def glide(f0, f1, seconds, curve="exp"):
    """Frequency path from f0 to f1 over the length (exponential sounds like a musical glide)."""
    n = samples(seconds)
    if n == 1:
        return [f0]
    if curve == "exp":
        k = math.log(f1 / f0)
        return [f0 * math.exp(k * i / (n - 1)) for i in range(n)]
    return [f0 + (f1 - f0) * i / (n - 1) for i in range(n)]


def tone(freq, seconds, partials=((1, 1.0),), vibrato=0.0, vib_rate=5.5, phase=0.0):
    """Additive oscillator. `freq` is a number or a per-sample list; partials are
    (multiple, amplitude) pairs; vibrato is a depth as a fraction of the frequency."""
    n = samples(seconds)
    path = freq if isinstance(freq, list) else None
    out = [0.0] * n
    ph = phase
    for i in range(n):
        f = path[min(i, len(path) - 1)] if path else freq
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * i / SR)
        ph += f / SR
        v = 0.0
        for m, a in partials:
            v += a * math.sin(TAU * m * ph)
        out[i] = v
    return out


SINE = ((1, 1.0),)
SOFT_SQUARE = ((1, 1.0), (3, 0.28), (5, 0.12), (7, 0.05))
TRIANGLE = ((1, 1.0), (3, -0.111), (5, 0.04), (7, -0.02))
WARM_SAW = ((1, 1.0), (2, 0.45), (3, 0.28), (4, 0.18), (5, 0.11), (6, 0.07))


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def brown_noise(seconds, rng, leak=0.996):
    out, y = [], 0.0
    for _ in range(samples(seconds)):
        y = y * leak + rng.uniform(-1.0, 1.0) * 0.06
        out.append(y)
    return out


# ---------------------------------------------------------------- filters

def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff in Hz, a number or a per-sample list."""
    path = cutoff if isinstance(cutoff, list) else None
    a = 1.0 - math.exp(-TAU * (cutoff if not path else path[0]) / SR)
    out, y = [0.0] * len(sig), 0.0
    for i, x in enumerate(sig):
        if path:
            a = 1.0 - math.exp(-TAU * path[min(i, len(path) - 1)] / SR)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - l for x, l in zip(sig, low)]


def bandpass(sig, center, q=2.0):
    """Resonant band-pass (RBJ biquad, constant peak gain); center may be a per-sample list,
    its coefficients refreshed every 32 samples."""
    path = center if isinstance(center, list) else None
    out = [0.0] * len(sig)
    x1 = x2 = y1 = y2 = 0.0
    b0 = b2 = a1 = a2 = 0.0
    for i, x in enumerate(sig):
        if i % 32 == 0 or i == 0:
            f = path[min(i, len(path) - 1)] if path else center
            f = min(max(f, 20.0), SR * 0.45)
            w = TAU * f / SR
            alpha = math.sin(w) / (2.0 * q)
            a0 = 1.0 + alpha
            b0, b2 = alpha / a0, -alpha / a0
            a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def soft_clip(sig, drive=1.5):
    k = math.tanh(drive)
    return [math.tanh(drive * v) / k for v in sig]


def reverb(sig, wet=0.18, room=0.78, damp=0.35, tail=0.6):
    """Light Schroeder reverb (four damped combs, two all-passes): gives dry synth voices a
    little room so they sound soft rather than clinical."""
    n = len(sig) + samples(tail)
    dry = sig + [0.0] * (n - len(sig))
    acc = [0.0] * n
    for d in (1116, 1188, 1277, 1356):
        buf, idx, store = [0.0] * d, 0, 0.0
        for i in range(n):
            out = buf[idx]
            store = out * (1.0 - damp) + store * damp
            buf[idx] = dry[i] * 0.015 + store * room
            idx = idx + 1 if idx + 1 < d else 0
            acc[i] += out
    for d in (556, 441):
        buf, idx = [0.0] * d, 0
        for i in range(n):
            b = buf[idx]
            y = b - acc[i]
            buf[idx] = acc[i] + b * 0.5
            idx = idx + 1 if idx + 1 < d else 0
            acc[i] = y
    return [dry[i] + acc[i] * wet * 4.0 for i in range(n)]


# ---------------------------------------------------------------- instruments

def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semis + 12 * (octave - 4)) / 12.0)


def struck(freq, seconds, partials, attack=0.002):
    """Sum of sine partials, each (ratio, amplitude, decay time constant): bells, mallets."""
    out = [0.0] * samples(seconds)
    for ratio, amp, decay in partials:
        f = freq * ratio
        if f >= SR * 0.45:
            continue
        mix_into(out, multiply(tone(f, seconds), perc(seconds, attack, decay)), 0.0, amp)
    return out


def celesta(freq, seconds=0.6, decay=0.35):
    return struck(freq, seconds, ((1, 1.0, decay), (2, 0.32, decay * 0.45),
                                  (3, 0.12, decay * 0.25), (4.2, 0.05, decay * 0.15)))


def marimba(freq, seconds=0.35, decay=0.12):
    return struck(freq, seconds, ((1, 1.0, decay), (3.9, 0.22, decay * 0.25),
                                  (9.2, 0.05, decay * 0.1)), attack=0.0015)


def glock(freq, seconds=0.9, decay=0.45):
    return struck(freq, seconds, ((1, 1.0, decay), (2.76, 0.3, decay * 0.4),
                                  (5.4, 0.12, decay * 0.2), (8.93, 0.05, decay * 0.12)))


def piano(freq, seconds, velocity=1.0, rng=None):
    """Hammered string: slightly stretched harmonics, two decay stages, a soft hammer thump."""
    out = [0.0] * samples(seconds)
    bright = 0.4 + 0.6 * velocity
    for k in range(1, 11):
        f = freq * k * math.sqrt(1.0 + 0.0004 * k * k)
        if f >= SR * 0.45:
            break
        amp = (bright ** (k - 1)) / k ** 0.9
        fast = perc(seconds, 0.002, 0.08 / (0.6 + 0.4 * k), 0.3)
        slow = perc(seconds, 0.002, 1.4 / (0.5 + 0.5 * k), 0.3)
        env = [0.55 * a + 0.45 * b for a, b in zip(fast, slow)]
        detune = 1.0 + 0.0007 * (k % 3 - 1)
        mix_into(out, multiply(tone(f * detune, seconds), env), 0.0, amp)
    if rng is not None:
        thump = multiply(lowpass(noise(0.03, rng), 1200.0), perc(0.03, 0.001, 0.008))
        mix_into(out, thump, 0.0, 0.25 * velocity)
    return scale(out, velocity)


def brass(freq, seconds, attack=0.04, release=0.08, vibrato=0.004):
    """Brassy note whose brightness follows its loudness, as a real horn's does."""
    n = samples(seconds)
    env = adsr(seconds, attack, 0.08, 0.8, release)
    out = [0.0] * n
    ph = 0.0
    for i in range(n):
        e = env[i]
        f = freq * (1.0 + vibrato * math.sin(TAU * 5.2 * i / SR) * min(1.0, i / (0.25 * SR)))
        ph += f / SR
        v = 0.0
        for k in range(1, 9):
            v += (e ** (0.6 + 0.35 * k)) / k * math.sin(TAU * k * ph)
        out[i] = v * 0.8
    return out


def kick(rng, seconds=0.35):
    body = multiply(tone(glide(160.0, 48.0, 0.12) + [48.0] * samples(seconds), seconds),
                    perc(seconds, 0.002, 0.12))
    knock = multiply(tone(glide(320.0, 160.0, 0.05), 0.05, TRIANGLE), perc(0.05, 0.001, 0.015))
    click = multiply(lowpass(noise(0.01, rng), 3000.0), perc(0.01, 0.0005, 0.003))
    return mix((body, 0, 1.0), (knock, 0, 0.3), (click, 0, 0.3))


def clap(rng, seconds=0.25):
    out = []
    for j, at in enumerate((0.0, 0.011, 0.022)):
        burst = multiply(bandpass(noise(0.02 if j < 2 else seconds - at, rng), 1400.0, 1.4),
                         perc(0.02 if j < 2 else seconds - at, 0.001, 0.006 if j < 2 else 0.07))
        mix_into(out, burst, at, 1.0)
    return scale(out, 2.2)


def hat(rng, seconds=0.06, decay=0.018):
    return scale(multiply(highpass(noise(seconds, rng), 7000.0), perc(seconds, 0.0008, decay)), 0.8)


def chord(voice, names, seconds, spread=0.0, gain=None, **kw):
    """Plays `voice(freq, seconds, **kw)` for every note name, optionally strummed."""
    out = []
    g = gain if gain is not None else 1.0 / max(1, len(names)) ** 0.5
    for j, nm in enumerate(names):
        mix_into(out, voice(note_hz(nm), seconds, **kw), j * spread, g)
    return out
