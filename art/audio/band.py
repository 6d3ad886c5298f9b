"""Written music: a small notation, and General MIDI instruments to play it.

A line is a run of `NOTE:LENGTH`, with lengths in sixteenths, `r` for a rest and `+` between the notes of a chord.
Bar lines (`|`) are optional, but where a line has them every bar must be full.
"""
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

import dsp

SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
BAR = 16
TICKS = 120  # in a sixteenth

ELECTRIC_PIANO, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, ORGAN = 4, 9, 11, 12, 17
NYLON_GUITAR, MUTED_GUITAR, OVERDRIVEN_GUITAR, FINGER_BASS, SYNTH_BASS = 24, 28, 29, 33, 38
HARP, TIMPANI, STRINGS, ORCHESTRA_HIT, TRUMPET, TROMBONE, BRASS = 46, 47, 48, 55, 56, 57, 61
FLUTE, SQUARE_LEAD, SAW_LEAD, STEEL_DRUM, APPLAUSE = 73, 80, 81, 114, 126
DRUMS = None

_DRUM_KEYS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "floor": 43, "open": 46, "tom": 47,
              "crash": 49, "tambourine": 54, "conga": 63, "tumba": 64, "shaker": 70}
_CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def line(text, bar=0, transpose=0):
    notes, at = [], bar * BAR
    for measure in text.split("|"):
        for word in measure.split():
            names, length = word.split(":")
            accent = 104 if at % 4 == 0 else 94
            notes += [Note(at, 0.92 * int(length), dsp.key(name) + transpose, accent)
                      for name in names.split("+") if name != "r"]
            at += int(length)
        if "|" in text and at % BAR:
            raise ValueError(f"not a full bar: {measure}")
    return notes


def beat(bar=0, **rows):
    """Drum rows such as kick="X...x...": a character to a sixteenth, X loud, x normal, o soft."""
    velocities = {"X": 116, "x": 92, "o": 62}
    return [Note(bar * BAR + step, 1, _DRUM_KEYS[drum], velocities[mark])
            for drum, row in rows.items() for step, mark in enumerate(row) if mark != "."]


def _chord_tones(symbol, lowest):
    """The chord's keys from the root up, with the root in the octave that starts at `lowest`."""
    split = 2 if symbol[1:2] in ("#", "b") else 1
    root = lowest + (dsp.key(symbol[:split] + "4") - lowest) % 12
    return [root + interval for interval in _CHORDS[symbol[split:]]]


def accompany(chords, pattern, lowest, bar=0):
    """Plays a one-bar pattern over chords such as "F | Gm7 C7".

    In the pattern 1, 3, 5 and 8 are the root, third, fifth and octave, p is a power chord, c is the whole chord
    voiced within the octave above `lowest`, and - holds the note before.
    """
    notes, floor = [], dsp.key(lowest)
    for number, measure in enumerate(chords.split("|")):
        symbols = measure.split()
        for step, mark in enumerate(pattern):
            if mark in ".-":
                continue
            tones = _chord_tones(symbols[step * len(symbols) // BAR], floor)
            root = tones[0]
            keys = {"1": [root], "3": [tones[1]], "5": [tones[2]], "8": [root + 12], "p": [root, root + 7, root + 12],
                    "c": [floor + (tone - floor) % 12 for tone in tones]}[mark]
            length = BAR - step - len(pattern[step + 1:].lstrip("-"))
            notes += [Note((bar + number) * BAR + step, 0.9 * length, key, 86 if step % 4 else 100) for key in keys]
    return notes


def _delta(ticks):
    groups = [ticks & 127]
    while ticks := ticks >> 7:
        groups.append(ticks & 127 | 128)
    return bytes(reversed(groups))


def _midi_file(instrument, notes, tempo):
    channel = 9 if instrument is DRUMS else 0
    events = [(0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")),
              (0, bytes([0xC0 | channel, instrument or 0])), (0, bytes([0xB0 | channel, 91, 48]))]
    for note in notes:
        events.append((round(note.start * TICKS), bytes([0x90 | channel, note.key, note.velocity])))
        events.append((round((note.start + note.length) * TICKS), bytes([0x80 | channel, note.key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + 2 * BAR * TICKS, b"\xff\x2f\x00"))
    times = [0] + [time for time, _ in events]
    track = b"".join(_delta(time - before) + data for before, (time, data) in zip(times, events))
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 4 * TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track


def perform(instrument, notes, tempo):
    """The notes played on one instrument, in stereo."""
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        score.write_bytes(_midi_file(instrument, notes, tempo))
        subprocess.run(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", str(dsp.RATE), "-T", "raw",
                        "-O", "float", "-F", take, SOUNDFONT, score], check=True, capture_output=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)


def play(instrument, text, tempo):
    """One line on one instrument, in mono at full scale, as a layer of a sound."""
    return dsp.unit(perform(instrument, line(text), tempo).mean(axis=1))
