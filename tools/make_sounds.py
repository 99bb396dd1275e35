#!/usr/bin/env python3
"""Synthesizes the game's sound effects into data/sounds/.

Every sound is 16-bit mono PCM at 22050 Hz, built from sines, a few harmonics
and filtered noise. Each one starts and ends on silence with a smooth envelope,
so playing one sound over another never clicks. Sounds that the game plays
synchronously (the tile drop, the bonus count) are the shortest, because the
game waits for them.

Usage: tools/make_sounds.py [output folder]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


class Noise:
    """Deterministic white noise (LCG), so the files are reproducible."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def __call__(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def samples(duration):
    return int(round(duration * RATE))


def envelope(i, n, attack, release, curve=1.0):
    """Raised-cosine attack, exponential body, raised-cosine release to 0."""
    t = i / RATE
    total = n / RATE
    a = 1.0
    if t < attack:
        a = 0.5 - 0.5 * math.cos(math.pi * t / attack)
    remaining = total - t
    if remaining < release:
        a *= 0.5 - 0.5 * math.cos(math.pi * max(remaining, 0.0) / release)
    if curve != 1.0:
        a *= math.exp(-curve * t)
    return a


def tone(duration, freq, attack=0.004, release=0.02, decay=0.0, partials=((1.0, 1.0),),
         glide_to=None, vibrato=0.0):
    """A sine (or a sum of partials) with an optional exponential pitch glide."""
    n = samples(duration)
    out = [0.0] * n
    phase = [0.0] * len(partials)
    for i in range(n):
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (i / max(n - 1, 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 5.5 * i / RATE)
        v = 0.0
        for k, (ratio, amp) in enumerate(partials):
            phase[k] += TAU * f * ratio / RATE
            v += amp * math.sin(phase[k])
        out[i] = v * envelope(i, n, attack, release, decay)
    return out


def filtered_noise(duration, seed, centre, q=2.0, attack=0.004, release=0.02, decay=0.0,
                   centre_to=None):
    """Band-pass noise (state-variable filter); the centre may sweep."""
    noise = Noise(seed)
    n = samples(duration)
    out = [0.0] * n
    low = band = 0.0
    damp = 1.0 / q
    for i in range(n):
        c = centre
        if centre_to is not None:
            x = i / max(n - 1, 1)
            # up and back down: a breath in and out rather than a plain sweep
            c = centre + (centre_to - centre) * math.sin(math.pi * x)
        f = 2.0 * math.sin(math.pi * min(c, RATE / 6.0) / RATE)
        high = noise() - low - damp * band
        band += f * high
        low += f * band
        out[i] = band * envelope(i, n, attack, release, decay)
    return out


def mix(*parts):
    """Sums (offset seconds, gain, samples) triples into one buffer."""
    length = max(samples(off) + len(s) for off, _, s in parts)
    out = [0.0] * length
    for off, gain, s in parts:
        start = samples(off)
        for i, v in enumerate(s):
            out[start + i] += gain * v
    return out


def normalise(s, peak):
    top = max(abs(v) for v in s) or 1.0
    return [v * peak / top for v in s]


def fade_edges(s, ms=3.0):
    """Forces the first and last samples to silence."""
    k = max(1, int(RATE * ms / 1000.0))
    out = list(s)
    for i in range(min(k, len(out))):
        g = i / k
        out[i] *= g
        out[-1 - i] *= g
    return out


def write(path, s):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(
            struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in s))


# --- the ten sounds ---------------------------------------------------------

def tile_drop():
    """A tile set down on a cell or a slot: a short wooden knock."""
    body = tone(0.07, 620, attack=0.001, release=0.02, decay=55,
                partials=((1.0, 1.0), (2.76, 0.35), (5.4, 0.12)))
    knock = filtered_noise(0.03, 11, 2600, q=1.5, attack=0.0008, release=0.015, decay=120)
    return normalise(mix((0, 1.0, body), (0, 0.5, knock)), 0.55)


def letter_to_heap():
    """A tile goes back into the bag: a soft falling plop."""
    plop = tone(0.13, 520, attack=0.003, release=0.04, decay=18, glide_to=230,
                partials=((1.0, 1.0), (2.0, 0.2)))
    rustle = filtered_noise(0.08, 23, 900, q=1.2, attack=0.004, release=0.04, decay=30)
    return normalise(mix((0, 1.0, plop), (0.01, 0.25, rustle)), 0.5)


def word_flash():
    """An accepted word flashes: a rising bell arpeggio with a shimmer."""
    bell = ((1.0, 1.0), (2.0, 0.28), (2.76, 0.12), (5.4, 0.05))
    notes = (1046.5, 1318.5, 1568.0, 2093.0)  # C6 E6 G6 C7
    parts = []
    for k, f in enumerate(notes):
        parts.append((0.07 * k, 1.0 - 0.12 * k,
                      tone(0.55 - 0.07 * k, f, attack=0.003, release=0.08, decay=7.0,
                           partials=bell)))
    shimmer = filtered_noise(0.5, 37, 3600, q=6.0, attack=0.08, release=0.2, decay=4.0)
    parts.append((0.05, 0.08, shimmer))
    return normalise(mix(*parts), 0.6)


def bonus_point():
    """One bonus point counted onto the score; played many times in a row."""
    ping = tone(0.05, 1760, attack=0.002, release=0.02, decay=45,
                partials=((1.0, 1.0), (1.5, 0.4), (3.0, 0.1)))
    return normalise(ping, 0.45)


def panel_swish():
    """The console opens or closes, or the letter chooser closes: a quick swish."""
    air = filtered_noise(0.2, 41, 1200, q=2.5, attack=0.03, release=0.08, centre_to=3800)
    glide = tone(0.2, 700, attack=0.03, release=0.08, glide_to=350)
    return normalise(mix((0, 1.0, air), (0, 0.15, glide)), 0.4)


def message_blip():
    """A new line in the message bar: a gentle two-note ding."""
    bell = ((1.0, 1.0), (2.0, 0.15), (3.0, 0.05))
    first = tone(0.1, 880, attack=0.003, release=0.04, decay=20, partials=bell)
    second = tone(0.12, 1318.5, attack=0.003, release=0.05, decay=18, partials=bell)
    return normalise(mix((0, 0.8, first), (0.05, 1.0, second)), 0.4)


def refusal_buzz():
    """A move or word is refused: a low, soft, slightly falling buzz."""
    # odd harmonics make it reedy without the harshness of a real square wave
    reed = tuple((h, 1.0 / h) for h in (1, 3, 5, 7, 9))
    a = tone(0.34, 130, attack=0.012, release=0.09, decay=2.0, partials=reed, glide_to=110)
    b = tone(0.34, 137, attack=0.012, release=0.09, decay=2.0, partials=reed, glide_to=116)
    return normalise(mix((0, 1.0, a), (0, 0.8, b)), 0.5)


def letter_back():
    """A laid letter flies back into the hand after a double click: a rising zip."""
    zip_ = tone(0.09, 500, attack=0.004, release=0.03, decay=10, glide_to=1300,
                partials=((1.0, 1.0), (2.0, 0.25)))
    return normalise(zip_, 0.45)


def lamp_tick():
    """The letter chooser's lamps blink once a second: a faint, tiny tick."""
    tick = tone(0.05, 2400, attack=0.001, release=0.02, decay=90,
                partials=((1.0, 1.0), (1.58, 0.3)))
    return normalise(tick, 0.22)


def panel_whoosh():
    """A side panel or the letter statistics slide in or out: a soft whoosh."""
    air = filtered_noise(0.32, 53, 500, q=1.8, attack=0.07, release=0.14, centre_to=2200)
    hum = tone(0.32, 220, attack=0.07, release=0.14, glide_to=330)
    return normalise(mix((0, 1.0, air), (0, 0.12, hum)), 0.4)


SOUNDS = {
    "sound1.wav": letter_to_heap,
    "sound2_1.wav": tile_drop,
    "flash1.wav": word_flash,
    "sound2_3.wav": bonus_point,
    "sound6_1.wav": panel_swish,
    "sound1_1.wav": message_blip,
    "sound3.wav": refusal_buzz,
    "sound7_1.wav": letter_back,
    "sound1_2.wav": lamp_tick,
    "sound6.wav": panel_whoosh,
}


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS.items():
        s = fade_edges(make())
        write(os.path.join(out_dir, name), s)
        print("%-13s %.3f s" % (name, len(s) / RATE))


if __name__ == "__main__":
    main()
