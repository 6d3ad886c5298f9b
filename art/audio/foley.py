"""The things that sounds are built from: bells, blasts, wind, motors and a robot's voice."""
import io
import subprocess
import wave

import numpy as np
from scipy import signal

from dsp import (RATE, drive, echo, fade, glide, hertz, highpass, lowpass, mix, noise, pluck, reverb, saw, series, sine,
                 square, struck, sweep, swell, tremolo, uniform, unit, vibrato)

BELL = (1, 2, 3.01, 4.2)
WOOD = (1, 3.9, 9.2)
METAL = (1, 1.47, 2.09, 2.56, 3.39, 4.73, 6.1)


def chime(notes, gap, ring=0.4, body=BELL):
    return series(gap, (struck(hertz(note), ring, body) for note in notes.split()))


def beep(pitch, seconds):
    return fade(lowpass(square(pitch, seconds), 3500), 0.004, seconds / 3)


def thump(pitch, seconds):
    """A falling drum tone, driven so that small speakers can play it."""
    return pluck(drive(sine([2.5 * pitch, pitch, 0.7 * pitch, 0.55 * pitch], seconds), 2), 4)


def snap(pitch, seconds=0.04):
    return pluck(sweep(noise(seconds), pitch, 1.5, band=True), 6)


def whoosh(curve, seconds, peak=0.3):
    return swell(sweep(noise(seconds), curve, 2, band=True), peak)


def scatter(count, seconds, make):
    """Many small events at random times, thinning out and fading."""
    times = [uniform(0, 1) ** 1.5 for _ in range(count)]
    return unit(mix(*((time * seconds, make() * (1 - 0.8 * time)) for time in times)))


def sparkle(seconds, count=14):
    pitches = [hertz(note) for note in "C7 D7 E7 G7 A7 C8".split()]
    return scatter(count, seconds, lambda: pluck(sine(pitches[int(uniform(0, len(pitches)))], 0.16)))


def clatter(count, seconds, low, high):
    return scatter(count, seconds, lambda: struck(uniform(low, high), uniform(0.08, 0.22), METAL))


def crackle(count, seconds):
    return scatter(count, seconds, lambda: snap(uniform(900, 5000), 0.02))


def blast(pitch, seconds):
    roar = pluck(drive(sweep(noise(seconds), [7000, 1400, 600, 300, 140]), 3), 4.5)
    return mix(roar, 0.8 * thump(pitch, seconds / 2), (0.08, 0.2 * crackle(24, 0.7 * seconds)))


def motor(curve, seconds):
    """An engine firing at the curve's rate."""
    pitch = glide(curve, seconds) * (1 + 0.02 * unit(lowpass(noise(seconds), 25)))
    body = saw(pitch, seconds) + 0.6 * saw(pitch / 2, seconds) + 0.4 * tremolo(lowpass(noise(seconds), 2500), pitch)
    return fade(sweep(drive(body, 2.5), 10 * pitch, 1.5), 0.03, 0.15)


def servo(curve, seconds):
    return fade(sweep(tremolo(saw(curve, seconds), 55, 0.5), 1600, 1.2, band=True), 0.01, 0.03)


def clank(pitch):
    return unit(mix(struck(pitch, 0.25, METAL), snap(2500), 0.7 * thump(pitch / 3, 0.12)))


def squeal(curve, seconds):
    """Rubber on tarmac: a few wavering, narrow tones over hiss."""
    def tone(ratio):
        return sine(ratio * vibrato(curve, seconds, 13, 0.012) * (1 + 0.05 * unit(lowpass(noise(seconds), 90))), seconds)
    return unit(tone(1) + 0.5 * tone(1.34) + 0.3 * tone(2) + 1.4 * sweep(noise(seconds), 1100, 0.8, band=True))


def speak(text, voice, pitch, speed, buzz):
    """A line from the speech synthesiser, given a robot's ring at `buzz` hertz. Most stays dry, to keep it clear."""
    take = subprocess.run(["espeak-ng", "--stdout", "-z", "-v", voice, "-p", str(pitch), "-s", str(speed), text],
                          check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(take)) as speech:
        rate, data = speech.getframerate(), np.frombuffer(speech.readframes(len(take)), "<i2")
    dry = unit(highpass(signal.resample_poly(np.trim_zeros(data).astype(float), RATE, rate), 130))
    ringing = dry * (0.75 + 0.35 * sine(buzz, len(dry) / RATE))
    return unit(reverb(drive(echo(ringing + 0.7 * highpass(ringing, 2200), 0.006, 0.35), 1.8), 0.35, 0.14))
