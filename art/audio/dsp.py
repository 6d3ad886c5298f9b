"""The synthesiser: oscillators, filters, envelopes and mastering.

A signal is a numpy array at RATE; time runs along its first axis. A *curve* (a pitch or a cutoff) is one number, or
a list of numbers spread evenly over the sound, or an array with one value for each sample.
"""
import numpy as np
from scipy import ndimage, signal

RATE = 44100
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_random = np.random.default_rng(0)


def reseed(seed):
    global _random
    _random = np.random.default_rng(seed)


def uniform(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def key(name):
    """The MIDI key of a note such as "C4" or "Bb5"."""
    return _SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def hertz(name, semitones=0):
    return 440 * 2 ** ((key(name) + semitones - 69) / 12)


def glide(curve, seconds):
    """A frequency for each sample, moving through the curve's values in equal musical steps."""
    values = np.log(np.atleast_1d(curve).astype(float))
    return np.exp(np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values))


def vibrato(curve, seconds, rate, depth):
    return glide(curve, seconds) * (1 + depth * sine(rate, seconds))


# Sources


def _phase(curve, seconds):
    return 2 * np.pi * np.cumsum(glide(curve, seconds)) / RATE


def sine(curve, seconds):
    return np.sin(_phase(curve, seconds))


def _harmonics(curve, seconds, numbers):
    """Sums harmonics at 1/n, dropping those that would alias."""
    phase, pitch = _phase(curve, seconds), glide(curve, seconds)
    return sum(np.sin(n * phase) / n * np.clip((14000 - n * pitch) / 4000, 0, 1) for n in numbers)


def saw(curve, seconds):
    return 0.6 * _harmonics(curve, seconds, range(1, 48))


def square(curve, seconds):
    return _harmonics(curve, seconds, range(1, 24, 2))


def noise(seconds):
    return 0.4 * _random.standard_normal(samples(seconds))


def struck(pitch, seconds, ratios):
    """A struck body whose partials stand at these ratios; the higher ones are weaker and die sooner."""
    partials = (pluck(sine(pitch * ratio, seconds), 5 + 3 * n) / (1 + n)
                for n, ratio in enumerate(ratios) if pitch * ratio < 15000)
    return sum(partials)


# Envelopes


def fade(x, rise=0.002, fall=0.01):
    out = x.copy()
    out[:samples(rise)] *= np.sin(np.linspace(0, np.pi / 2, samples(rise))) ** 2
    out[len(out) - samples(fall):] *= np.cos(np.linspace(0, np.pi / 2, samples(fall))) ** 2
    return out


def pluck(x, decay=5):
    """Starts at once and dies away, by `decay` time constants over the sound."""
    return fade(x * np.exp(-decay * np.linspace(0, 1, len(x))))


def swell(x, peak=0.5):
    """Rises to its loudest at the fraction `peak` of the sound and falls again."""
    return x * np.sin(np.interp(np.linspace(0, 1, len(x)), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 1.5


def tremolo(x, rate, depth=1.0):
    return x * (1 - depth * (0.5 + 0.5 * sine(rate, len(x) / RATE)))


# Filters and effects


def lowpass(x, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "low", fs=RATE, output="sos"), x, axis=0)


def highpass(x, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, "high", fs=RATE, output="sos"), x, axis=0)


def sweep(x, curve, resonance=1.0, band=False):
    """A state-variable filter with a moving cutoff: low-pass, or band-pass when `band`."""
    out, low, mid = [], 0.0, 0.0
    for value, g in zip(x.tolist(), np.tan(np.pi * glide(curve, len(x) / RATE) / RATE).tolist()):
        passed = (mid + g * (value - low)) / (1 + g * (g + 1 / resonance))
        smooth = low + g * passed
        mid, low = 2 * passed - mid, 2 * smooth - low
        out.append(passed if band else smooth)
    return unit(np.array(out))


def unit(x):
    return x / np.abs(x).max()


def drive(x, amount):
    return np.tanh(amount * unit(x))


def mix(*layers):
    """Adds layers, each a signal or a pair of a start time and a signal."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(start + len(x) for start, x in placed))
    for start, x in placed:
        out[start:start + len(x)] += x
    return out


def series(gap, signals):
    return mix(*((n * gap, x) for n, x in enumerate(signals)))


def echo(x, delay, feedback, repeats=3):
    return series(delay, (x * feedback ** n for n in range(repeats + 1)))


def reverb(x, seconds=0.6, wet=0.2):
    room = pluck(lowpass(highpass(noise(seconds), 300), 5000), 7)
    return mix(x, (0.012, wet * signal.fftconvolve(x, room / np.linalg.norm(room))))


def wrap(x, length):
    """Folds what rings on past `length` samples back over the start, so that the result loops."""
    out = np.zeros((length,) + x.shape[1:])
    for start in range(0, len(x), length):
        piece = x[start:start + length]
        out[:len(piece)] += piece
    return out


# Mastering


def _weighted_power(x):
    """Power as the ear hears it (close to the K-weighting of broadcast meters), averaged over the channels."""
    weighted = highpass(x, 60) + 0.58 * signal.lfilter(*signal.butter(1, 1500, "high", fs=RATE), x, axis=0)
    return (weighted ** 2).reshape(len(x), -1).mean(axis=1)


def loudness(x):
    """The mean level, in dB."""
    return 10 * np.log10(_weighted_power(x).mean())


def punch(x):
    """The level of the loudest tenth of a second, in dB: how loud a short sound seems."""
    return 10 * np.log10(ndimage.uniform_filter1d(_weighted_power(x), samples(0.1), mode="constant").max())


def _limit(x, ceiling):
    reach = samples(0.008)
    needed = np.minimum(1, ceiling / np.maximum(np.abs(x).reshape(len(x), -1).max(axis=1), 1e-9))
    held = ndimage.minimum_filter1d(needed, 2 * reach + 1, mode="wrap")
    return (x.T * ndimage.uniform_filter1d(held, reach, mode="wrap")).T


def master(x, level, meter):
    """Brings the meter's reading to `level`, with the peaks held 3 dB down to leave the encoder room."""
    for _ in range(4):
        x = _limit(x * gain(level - meter(x)), gain(-3))
    return x


def trim(x):
    """Cuts the silence from both ends and rounds them off."""
    audible = np.flatnonzero(np.abs(unit(x)) > gain(-48))
    return np.pad(fade(x[audible[0]:audible[-1]], 0.002, 0.02), (samples(0.004), samples(0.01)))
