"""The two pieces of music. Each is a chain of eight-bar sections whose last chord leads back to the first."""
from collections import defaultdict

import numpy as np

import band
import dsp
from band import accompany, beat, line
from bank import music

SECTION = 8


def drum_section(bar, groove, fill, crash=True):
    """Seven bars of the groove and a fill."""
    notes = [note for n in range(SECTION - 1) for note in beat(bar + n, **groove)]
    return notes + beat(bar + SECTION - 1, **fill) + (beat(bar, crash="x") if crash else [])


def mix_down(parts, desk, tempo, bars, swing=0.0):
    """Plays each part and sets it to its place on the desk: its level in dB while it sounds, and its pan."""
    length = dsp.samples(bars * 4 * 60 / tempo)
    out = np.zeros((length, 2))
    for instrument, notes in parts.items():
        level, pan = desk[instrument]
        swung = [note._replace(start=note.start + swing * (note.start % 2)) for note in notes]
        stem = dsp.wrap(dsp.highpass(band.perform(instrument, swung, tempo), 35), length)
        share_of_bars = len({note.start // band.BAR for note in notes}) / bars
        stem *= dsp.gain(level - dsp.loudness(stem)) * np.sqrt(share_of_bars)
        out += stem * np.sqrt([1 - pan, 1 + pan])
    return out


@music
def UIBackground():
    """Paddock Sunshine: a lazy calypso in F."""
    verse_chords = "F | Am7 | Bb | C | F | Dm7 | Gm7 C7 | F"
    verse = """A4:2 C5:2 F5:3 A5:3 G5:2 F5:4 | E5:3 C5:3 A4:2 C5:6 r:2 | D5:2 F5:2 Bb5:3 A5:3 G5:2 F5:4 |
               G5:3 E5:3 C5:2 G5:6 r:2 | A4:2 C5:2 F5:3 A5:3 G5:2 A5:2 C6:2 | A5:3 F5:3 D5:2 F5:6 r:2 |
               G5:3 Bb5:3 A5:2 G5:3 E5:3 C5:2 | F5:8 r:8"""
    answer = """C5:8 A4:8 | G4:8 r:2 E5:2 D5:2 C5:2 | Bb4:8 D5:8 | E5:8 r:2 C5:2 D5:2 E5:2 | F5:8 C5:8 |
                D5:8 r:2 A4:2 C5:2 D5:2 | Bb4:8 G4:8 | A4:6 C5:2 D5:2 F5:2 G5:2 A5:2"""
    bridge_chords = "Bbmaj7 | C | Am7 | Dm7 | Gm7 | A7 | Dm7 G7 | Gm7 C7"
    bridge = """D6:6 C6:2 A5:4 F5:4 | G5:6 A5:2 G5:4 E5:4 | C6:6 A5:2 G5:4 E5:4 | F5:6 G5:2 A5:6 r:2 |
                Bb5:6 A5:2 G5:4 D5:4 | C#5:4 E5:4 A5:4 G5:4 | F5:3 A5:3 D6:2 B5:4 G5:4 | Bb5:4 G5:4 E5:4 r:4"""
    stroll_chords = "Dm7 | Am7 | Bbmaj7 | F | Gm7 | Am7 | Bb | C7"
    stroll = """r:2 D5:2 F5:2 A5:4 G5:1 F5:1 D5:4 | r:2 C5:2 E5:2 G5:4 E5:1 D5:1 C5:4 |
                r:2 Bb4:2 D5:2 F5:2 A5:3 G5:3 F5:2 | C5:3 D5:3 A4:6 r:4 | r:2 G4:2 Bb4:2 D5:4 F5:2 D5:4 |
                r:2 A4:2 C5:2 E5:4 G5:2 E5:4 | F5:3 D5:3 F5:2 Bb5:3 F5:3 D5:2 | E5:3 G5:3 E5:2 C5:4 Bb4:4"""
    soft = dict(kick="x.....o.x.......", rim="...x..x....x..x.", shaker="xooxxooxxooxxoox")
    full = dict(kick="X.....x.X.....o.", snare="....x.......x...", hat="x.x.x.xox.x.x.xo",
                conga="..xo......xo....", tumba="......xx......x.")
    fill = dict(kick="X.....x.X.......", snare="....x.....oo.x..", hat="x.x.x.x.", conga="........xx..x...",
                tumba="..............xx")

    parts = defaultdict(list)
    sections = [(verse_chords, verse, band.STEEL_DRUM, soft), (verse_chords, verse, band.STEEL_DRUM, full),
                (bridge_chords, bridge, band.FLUTE, full), (verse_chords, verse, band.MARIMBA, full),
                (stroll_chords, stroll, band.VIBRAPHONE, soft)]
    for number, (chords, tune, soloist, groove) in enumerate(sections):
        bar = number * SECTION
        parts[soloist] += line(tune, bar)
        parts[band.FINGER_BASS] += accompany(chords, "1--.5-1.1--.5-8.", "E1", bar)
        parts[band.NYLON_GUITAR] += accompany(chords, "..c-..cc..c-..c.", "G3", bar)
        parts[band.ELECTRIC_PIANO] += accompany(chords, "c-----..c-----..", "E3", bar)
        parts[band.DRUMS] += drum_section(bar, groove, fill, crash=groove is full)
    parts[band.FLUTE] += line(answer, 1 * SECTION)
    parts[band.STRINGS] += accompany(bridge_chords + "|" + verse_chords, "c-------c-------", "C4", 2 * SECTION)
    parts[band.GLOCKENSPIEL] += line(verse, 3 * SECTION, transpose=12)

    desk = {band.STEEL_DRUM: (0, 0.1), band.MARIMBA: (-1, 0.1), band.VIBRAPHONE: (-1, 0), band.FLUTE: (-3, -0.2),
            band.GLOCKENSPIEL: (-10, -0.3), band.FINGER_BASS: (-3, 0), band.NYLON_GUITAR: (-7, 0.5),
            band.ELECTRIC_PIANO: (-8, -0.5), band.STRINGS: (-11, 0), band.DRUMS: (-4, 0)}
    return mix_down(parts, desk, tempo=112, bars=len(sections) * SECTION, swing=0.18)


@music
def GameBackground():
    """Flat Out: brass over a rock beat, with a verse in B minor and a chorus in D."""
    riff_chords = "Bm | Bm | G | A | Bm | Bm | G | F#"
    riff = """B4:2 B4:1 B4:2 D5:3 F#5:2 r:2 E5:2 D5:2 | B4:3 A4:3 B4:4 r:6 | B4:2 B4:1 B4:2 D5:3 G5:2 r:2 F#5:2 D5:2 |
              E5:3 C#5:3 A4:4 r:6 | B4:2 B4:1 B4:2 D5:3 F#5:2 r:2 E5:2 D5:2 | F#5:3 A5:3 B5:4 r:6 |
              G5:3 F#5:3 E5:2 D5:3 E5:3 G5:2 | F#5:3 F#5:3 F#5:4 r:6"""
    verse_chords = "Bm | G | D | A | Bm | G | Em | F#"
    verse = """F#5:3 F#5:3 E5:2 D5:2 B4:4 D5:2 | E5:3 D5:3 B4:6 r:2 D5:1 E5:1 | F#5:3 F#5:3 A5:2 F#5:2 D5:4 F#5:2 |
               E5:10 r:2 C#5:2 E5:2 | F#5:3 F#5:3 E5:2 D5:2 F#5:4 A5:2 | B5:3 A5:3 G5:6 r:2 F#5:2 |
               G5:3 F#5:3 E5:2 B4:2 E5:4 G5:2 | F#5:8 C#5:4 A#4:4"""
    climb_chords = "Em | F#m | G | A | Em | F#m | G | A"
    climb = """E5:6 G5:6 B5:4 | A5:6 F#5:6 C#5:4 | D5:6 G5:6 B5:4 | A5:12 r:4 |
               E5:2 F#5:2 G5:4 E5:2 F#5:2 G5:4 | F#5:2 G5:2 A5:4 F#5:2 G5:2 A5:4 | G5:2 A5:2 B5:4 G5:2 A5:2 B5:4 |
               A5:2 r:1 A5:2 r:1 A5:4 r:2 D5:2 E5:2"""
    chorus_chords = "D | A | Bm | G | D | A | G A | D"
    chorus = """F#5:4 A5:6 F#5:2 E5:2 D5:2 | E5:4 A5:6 r:2 E5:2 F#5:1 G5:1 | F#5:4 B5:6 A5:2 F#5:2 D5:2 |
                G5:3 F#5:3 D5:6 D5:2 E5:2 | F#5:4 A5:6 F#5:2 A5:2 B5:2 | A5:3 E5:3 C#5:2 E5:6 r:2 |
                G5:3 B5:3 G5:2 A5:3 E5:3 C#5:2 | D5:10 r:6"""
    rock = dict(kick="X.....x.X.x.....", snare="....X..o....X...", hat="x.x.x.x.x.x.x.xo")
    half = dict(kick="X..x..x...x.....", snare="........X.......", hat="xoxoxoxoxoxoxoxo")
    disco = dict(kick="X...X...X...X...", snare="....X.......X...", clap="....x.......x...",
                 hat="xo..xo..xo..xo..", open="..x...x...x...x.", tambourine="o.o.x.o.o.o.x.o.")
    fill = dict(kick="X...X...X...X...", snare="....X.xoxxxx....", tom="............XX..", floor="..............XX")
    chug, octaves = "1-1-1-111-1-8-1-", "1-8-1-8-1-8-1-88"

    parts = defaultdict(list)
    sections = [(riff_chords, riff, band.BRASS, rock), (verse_chords, verse, band.SAW_LEAD, rock),
                (verse_chords, verse, band.SAW_LEAD, rock), (climb_chords, climb, band.SQUARE_LEAD, half),
                (chorus_chords, chorus, band.BRASS, disco), (chorus_chords, chorus, band.BRASS, disco)]
    for number, (chords, tune, soloist, groove) in enumerate(sections):
        bar = number * SECTION
        parts[soloist] += line(tune, bar)
        parts[band.SYNTH_BASS] += accompany(chords, octaves if groove is disco else chug, "E1", bar)
        parts[band.DRUMS] += drum_section(bar, groove, fill)
        if soloist == band.SAW_LEAD:
            parts[band.MUTED_GUITAR] += accompany(chords, "p.ppp.p.p.ppp.p.", "E2", bar)
        else:
            parts[band.OVERDRIVEN_GUITAR] += accompany(chords, "p--p--p-p--p--p-", "E2", bar)
            parts[band.BRASS] += line(tune, bar, transpose=-12) if soloist == band.BRASS else []
    parts[band.ORGAN] += accompany(f"{verse_chords}|{verse_chords}", "c--..c-...c-..c.", "A3", 1 * SECTION)
    parts[band.MARIMBA] += accompany(f"{verse_chords}|{climb_chords}", "1358135813581585", "G4", 2 * SECTION)
    parts[band.STRINGS] += accompany(f"{climb_chords}|{chorus_chords}|{chorus_chords}", "c-------c-------", "D4",
                                     3 * SECTION)
    parts[band.GLOCKENSPIEL] += line(chorus, 5 * SECTION, transpose=12)

    desk = {band.BRASS: (0.5, 0), band.SAW_LEAD: (-1, 0), band.SQUARE_LEAD: (-2, 0), band.SYNTH_BASS: (-2.5, 0),
            band.DRUMS: (-1, 0), band.MUTED_GUITAR: (-7, -0.5), band.OVERDRIVEN_GUITAR: (-6.5, -0.5),
            band.ORGAN: (-8, 0.5), band.MARIMBA: (-9, 0.4), band.STRINGS: (-9, 0.4), band.GLOCKENSPIEL: (-8, 0.3)}
    return mix_down(parts, desk, tempo=160, bars=len(sections) * SECTION)
