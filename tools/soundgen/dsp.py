"""Building blocks for the clips: oscillators, envelopes, filters and mixing on plain lists of
float samples (-1..1) at one sample rate. Standard library only; deterministic given a seed."""

import math
import random
import struct
import wave

RATE = 44100
TWO_PI = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(target, source, start_seconds=0.0, gain=1.0):
    """Adds source into target from the given time, growing target when source runs past it."""
    start = int(round(start_seconds * RATE))
    end = start + len(source)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, value in enumerate(source):
        target[start + i] += value * gain
    return target


def fold_loop(samples, loop_length):
    """Wraps everything past the loop's end back onto its start, so the clip loops seamlessly."""
    out = samples[:loop_length] + [0.0] * max(0, loop_length - len(samples))
    for i in range(loop_length, len(samples)):
        out[i % loop_length] += samples[i]
    return out


# --- oscillators: a frequency per sample (a float or a function of time) ------------------

def _frequency_at(frequency, t):
    return frequency(t) if callable(frequency) else frequency


def oscillator(shape, frequency, seconds, phase=0.0):
    n = int(round(seconds * RATE))
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        phase += _frequency_at(frequency, t) / RATE
        phase -= math.floor(phase)
        out[i] = shape(phase)
    return out


def sine_wave(p):
    return math.sin(TWO_PI * p)


def triangle_wave(p):
    return 4.0 * abs(p - 0.5) - 1.0


def saw_wave(p):
    return 2.0 * p - 1.0


def pulse_wave(width):
    """Shifted to average zero, so that a narrow pulse brings no DC offset."""
    centre = 2.0 * width - 1.0
    return lambda p: (1.0 if p < width else -1.0) - centre


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


# --- envelopes ----------------------------------------------------------------------------

def apply(samples, envelope):
    return [value * envelope(i / RATE) for i, value in enumerate(samples)]


def decay(rate, attack=0.002):
    """A fast attack, then exponential decay at `rate` per second."""
    def envelope(t):
        if t < attack:
            return t / attack
        return math.exp(-rate * (t - attack))
    return envelope


def adsr(attack, decay_time, sustain, release, length):
    def envelope(t):
        if t < attack:
            return t / attack
        if t < attack + decay_time:
            return 1.0 - (1.0 - sustain) * (t - attack) / decay_time
        if t < length:
            return sustain
        return max(0.0, sustain * (1.0 - (t - length) / release))
    return envelope


def fade_edges(samples, fade_in=0.002, fade_out=0.01):
    out = list(samples)
    a = max(1, int(fade_in * RATE))
    b = max(1, int(fade_out * RATE))
    for i in range(min(a, len(out))):
        out[i] *= i / a
    for i in range(min(b, len(out))):
        out[-1 - i] *= i / b
    return out


# --- filters ------------------------------------------------------------------------------

def lowpass(samples, cutoff):
    """One pole; cutoff may be a function of time, for sweeps."""
    out = [0.0] * len(samples)
    y = 0.0
    for i, x in enumerate(samples):
        c = _frequency_at(cutoff, i / RATE)
        a = 1.0 - math.exp(-TWO_PI * c / RATE)
        y += a * (x - y)
        out[i] = y
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - y for x, y in zip(samples, low)]


def bandpass(samples, centre, q):
    """A constant-peak biquad band-pass (the audio cookbook's)."""
    w = TWO_PI * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def soft_clip(samples, drive):
    norm = math.tanh(drive)
    return [math.tanh(drive * x) / norm for x in samples]


# --- output -------------------------------------------------------------------------------

def normalise(samples, peak_db=-3.0):
    peak = max((abs(x) for x in samples), default=0.0)
    if peak == 0.0:
        return list(samples)
    gain = 10.0 ** (peak_db / 20.0) / peak
    return [x * gain for x in samples]


def write_wav(path, samples):
    frames = bytearray()
    for x in samples:
        frames += struct.pack("<h", max(-32767, min(32767, int(round(x * 32767.0)))))
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


def seeded(seed):
    return random.Random(seed)
