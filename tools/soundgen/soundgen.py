#!/usr/bin/env python3
"""Synthesises the game's sounds into 16-bit mono 44.1 kHz WAV files (assets/sound).

    python3 tools/soundgen/soundgen.py [--out DIR] [--only NAME ...]

Every clip is made from oscillators, noise, envelopes and filters with a fixed seed, so a run
always writes the same files; the files are committed. Each clip peaks at -3 dBFS."""

import argparse
import math
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the committed sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from dsp import (RATE, adsr, apply, bandpass, decay, fade_edges, fold_loop, highpass, lowpass,  # noqa: E402
                 mix_into, noise, normalise, oscillator, pulse_wave, saw_wave, seeded, silence,
                 sine_wave, soft_clip, triangle_wave, write_wav)


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


# --- short effects ------------------------------------------------------------------------

def footstep(rng, gain, pitch):
    tap = apply(bandpass(noise(0.07, rng), 900 * pitch, 1.3), decay(70))
    thump = apply(oscillator(sine_wave, lambda t: 150 * pitch * (1 - 2.5 * t), 0.07), decay(55))
    return fade_edges([gain * (0.9 * a + 0.6 * b) for a, b in zip(tap, thump)], fade_out=0.02)


def walk():
    """Four light steps in half a second, left and right feet a little different; loops."""
    rng = seeded(101)
    clip = silence(0.5)
    for i, start in enumerate((0.0, 0.125, 0.25, 0.375)):
        mix_into(clip, footstep(rng, 1.0 if i % 2 == 0 else 0.75, 1.0 if i % 2 == 0 else 1.12), start)
    return fold_loop(clip, int(0.5 * RATE))


def bell(frequency, seconds, brightness=1.0):
    partials = ((1.0, 1.0, 1.0), (2.0, 0.45 * brightness, 1.6), (3.0, 0.2 * brightness, 2.4),
                (4.17, 0.12 * brightness, 3.5))
    out = silence(seconds)
    for ratio, amplitude, speed in partials:
        tone = apply(oscillator(sine_wave, frequency * ratio, seconds), decay(4.5 * speed, attack=0.003))
        mix_into(out, tone, 0.0, amplitude)
    return out


def arrival():
    """A rising major arpeggio of bells with a sparkle on top."""
    rng = seeded(202)
    clip = silence(0.8)
    for i, note in enumerate((84, 88, 91, 96)):
        mix_into(clip, bell(midi(note), 0.8 - i * 0.07), i * 0.07, 0.8 if i < 3 else 1.0)
    for i in range(6):
        start = 0.22 + i * 0.06 + rng.uniform(0, 0.02)
        ping = apply(oscillator(sine_wave, rng.uniform(3800, 5200), 0.15), decay(30))
        mix_into(clip, ping, start, 0.12)
    return fade_edges(clip[:int(0.8 * RATE)], fade_out=0.08)


def pow_hit(rng):
    length = 0.12
    start_pitch = rng.uniform(220, 320)
    body = apply(oscillator(sine_wave, lambda t: start_pitch * math.exp(-14 * t) + 60, length), decay(28))
    crack = apply(lowpass(noise(length, rng), 2500), decay(70))
    return [0.9 * a + 0.7 * b for a, b in zip(body, crack)]


def whoosh(rng):
    length = 0.14
    swish = bandpass(noise(length, rng), rng.uniform(1200, 2200), 1.5)
    return apply(swish, lambda t: math.sin(math.pi * t / length) ** 2)


def slap(rng):
    return apply(highpass(noise(0.05, rng), 1800), decay(110))


def fight():
    """A comic scuffle: thumps, swishes and slaps tumbling over each other."""
    rng = seeded(303)
    clip = silence(0.8)
    makers = (pow_hit, whoosh, pow_hit, slap, whoosh, pow_hit, slap, pow_hit, whoosh, pow_hit)
    times = sorted(rng.uniform(0.0, 0.62) for _ in makers)
    for maker, start in zip(makers, times):
        mix_into(clip, maker(rng), start, rng.uniform(0.6, 1.0))
    boing = apply(oscillator(triangle_wave, lambda t: 180 + 120 * math.sin(2 * math.pi * 9 * t) * math.exp(-4 * t), 0.3),
                  decay(9))
    mix_into(clip, boing, 0.48, 0.35)
    return fade_edges(soft_clip(clip[:int(0.8 * RATE)], 1.6), fade_out=0.06)


def roar():
    """A low growl: a wobbling sawtooth with a rough flutter and breath, falling at the end."""
    rng = seeded(404)
    length = 1.0
    wobble = [rng.uniform(-1, 1) for _ in range(64)]

    def pitch(t):
        jitter = wobble[int(t * 60) % 64] * 4
        return (78 + 10 * math.sin(2 * math.pi * 5.5 * t) + jitter) * (1 - 0.28 * t)

    growl = oscillator(saw_wave, pitch, length)
    growl = apply(growl, lambda t: 0.55 + 0.45 * math.sin(2 * math.pi * 31 * t))
    growl = lowpass(lowpass(growl, 1100), 1400)
    breath = bandpass(noise(length, rng), 420, 0.9)
    body = [g + 0.45 * b for g, b in zip(growl, breath)]
    body = apply(body, adsr(0.12, 0.2, 0.8, 0.3, 0.7))
    return fade_edges(lowpass(soft_clip(body, 2.2), 3000), fade_out=0.05)


def explosion():
    """A noise burst whose brightness falls away, over a thump sliding down."""
    rng = seeded(505)
    length = 1.0
    burst = apply(noise(length, rng), decay(4.2, attack=0.004))
    burst = lowpass(lowpass(burst, lambda t: 180 + 7000 * math.exp(-7 * t)), lambda t: 220 + 9000 * math.exp(-6 * t))
    thump = apply(oscillator(sine_wave, lambda t: 32 + 110 * math.exp(-9 * t), length), decay(4.5, attack=0.003))
    clip = [1.4 * b + 0.9 * t for b, t in zip(burst, thump)]
    for _ in range(25):
        crackle = apply(highpass(noise(0.012, rng), 2000), decay(300))
        mix_into(clip, crackle, rng.uniform(0.02, 0.45), rng.uniform(0.1, 0.35))
    return fade_edges(soft_clip(clip[:int(length * RATE)], 1.4), fade_out=0.1)


def lever():
    """Click, then clack: two short resonant knocks."""
    rng = seeded(606)
    clip = silence(0.2)
    click = [0.9 * a + 0.35 * b for a, b in zip(apply(bandpass(noise(0.03, rng), 2600, 4), decay(260)),
                                               apply(oscillator(sine_wave, 1900, 0.03), decay(220)))]
    clack = [0.9 * a + 0.6 * b for a, b in zip(apply(bandpass(noise(0.1, rng), 1400, 3), decay(160)),
                                               apply(oscillator(sine_wave, 320, 0.1), decay(70)))]
    mix_into(clip, fade_edges(click, fade_out=0.01), 0.0)
    mix_into(clip, fade_edges(clack, fade_out=0.03), 0.085)
    return fade_edges(clip[:int(0.2 * RATE)], fade_out=0.02)


# --- the music loop -----------------------------------------------------------------------

BEAT = 60.0 / 150.0
EIGHTH = BEAT / 2
BAR = 4 * BEAT
CHORDS = [(60, 64, 67), (55, 59, 62), (57, 60, 64), (53, 57, 60),
          (60, 64, 67), (55, 59, 62), (53, 57, 60), (55, 59, 62)]   # C G Am F C G F G
MELODY = [
    [76, None, 79, 76, 72, None, 74, 76],
    [74, None, 71, 74, 79, None, 74, None],
    [72, None, 76, 72, 69, None, 72, 76],
    [77, None, 76, 74, 72, None, 69, None],
    [76, None, 79, 76, 84, None, 79, 76],
    [79, None, 77, 76, 74, None, 71, 74],
    [72, None, 74, 77, 81, None, 79, 77],
    [76, 74, 72, 74, 79, None, None, None],
]


def lead_note(note, held):
    tone = oscillator(pulse_wave(0.3), lambda t: midi(note) * (1 + 0.004 * math.sin(2 * math.pi * 5 * t)),
                      held + 0.08)
    tone = lowpass(lowpass(tone, 3600), 3600)
    return apply(tone, adsr(0.006, 0.07, 0.55, 0.08, held))


def bass_note(note):
    tone = lowpass(oscillator(triangle_wave, midi(note), EIGHTH * 0.95), 900)
    return apply(tone, adsr(0.004, 0.06, 0.7, 0.03, EIGHTH * 0.8))


def kick():
    return apply(oscillator(sine_wave, lambda t: 45 + 120 * math.exp(-30 * t), 0.18), decay(20, attack=0.002))


def snare(rng):
    rattle = apply(bandpass(noise(0.16, rng), 1900, 0.8), decay(26))
    tone = apply(oscillator(sine_wave, 190, 0.16), decay(35))
    return [0.9 * a + 0.4 * b for a, b in zip(rattle, tone)]


def hat(rng):
    return apply(highpass(noise(0.05, rng), 7000), decay(95))


def pad(chord, seconds):
    out = silence(seconds + 0.1)
    for note in chord:
        mix_into(out, oscillator(sine_wave, midi(note + 12), seconds + 0.1), 0.0, 1 / 3)
    return apply(out, adsr(0.05, 0.2, 0.7, 0.1, seconds))


def music():
    """Eight bars of a cheerful tune at 150 beats a minute: lead, bass, chords and drums; the
    tails of the last bar are folded onto the first, so the loop has no seam."""
    rng = seeded(707)
    clip = silence(8 * BAR)
    for bar, (chord, line) in enumerate(zip(CHORDS, MELODY)):
        start = bar * BAR
        mix_into(clip, pad(chord, BAR), start, 0.10)
        root = chord[0] - 24 if chord[0] >= 57 else chord[0] - 12
        for step, offset in enumerate((0, 0, 7, 12, 0, 0, 7, 12)):
            mix_into(clip, bass_note(root + offset), start + step * EIGHTH, 0.42)
        for step, note in enumerate(line):
            if note is None:
                continue
            rests = 0
            while step + 1 + rests < len(line) and line[step + 1 + rests] is None and rests < 2:
                rests += 1
            mix_into(clip, lead_note(note, EIGHTH * (1 + rests) * 0.9), start + step * EIGHTH, 0.28)
        for beat in range(4):
            at = start + beat * BEAT
            if beat % 2 == 0:
                mix_into(clip, kick(), at, 0.7)
            else:
                mix_into(clip, snare(rng), at, 0.32)
            mix_into(clip, hat(rng), at, 0.08)
            mix_into(clip, hat(rng), at + EIGHTH, 0.13)
    length = int(round(8 * BAR * RATE))
    looped = fold_loop(clip, length)
    # Filtered over two rounds and the second kept, so the filter has no start-up at the seam.
    settled = highpass(looped + looped, 25)[length:]
    return soft_clip(settled, 1.2)


CLIPS = {
    "walk": walk,
    "arrival": arrival,
    "fight": fight,
    "roar": roar,
    "explosion": explosion,
    "lever": lever,
    "music": music,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound")
    parser.add_argument("--only", nargs="*", choices=sorted(CLIPS), help="make only these clips")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for name in args.only or CLIPS:
        samples = normalise(CLIPS[name]())
        write_wav(args.out / f"{name}.wav", samples)
        print(f"{name}.wav: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
