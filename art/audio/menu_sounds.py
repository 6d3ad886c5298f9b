"""Buttons, rewards, upgrades and the jingles of the results."""
import band
from band import play
from bank import LOUD, QUIET, sound
from dsp import fade, mix, pluck, reverb, series, sine, struck, swell, uniform, vibrato
from foley import METAL, WOOD, chime, clank, clatter, scatter, servo, snap, sparkle, thump, whoosh


def fanfare(tune, harmony, tempo):
    return mix(play(band.TRUMPET, tune, tempo), 0.8 * play(band.BRASS, harmony, tempo))


def cymbal():
    return play(band.DRUMS, "C#3:4", 120)


@sound(QUIET)
def ButtonClick():
    return mix(pluck(sine([520, 980, 1050], 0.09), 4), 0.4 * struck(1570, 0.07, WOOD), 0.2 * snap(3500, 0.015))


@sound(QUIET)
def CloseBtClick():
    return series(0.06, [struck(784, 0.1, WOOD), pluck(sine([560, 340, 300], 0.12), 4)])


@sound()
def CashMachine():
    drawer = series(0.045, [snap(1200), snap(2000), snap(900, 0.06)])
    bell = mix(struck(2093, 0.9, (1, 1.26, 2.4)), 0.5 * struck(2637, 0.8, (1, 2.7)))
    return mix(drawer, 0.5 * thump(140, 0.1), (0.13, 0.7 * bell), (0.2, 0.35 * clatter(9, 0.35, 2600, 4200)))


@sound()
def CoinCollision():
    return reverb(clatter(38, 0.9, 2200, 4400), 0.4)


@sound()
def Star():
    return reverb(mix(0.7 * thump(150, 0.15), chime("G5 D6 G6", 0.035, 0.6), (0.08, 0.3 * sparkle(0.3))))


@sound(QUIET)
def CommonGift():
    return mix(pluck(sine(vibrato([260, 620, 700], 0.2, 28, 0.08), 0.2), 3), 0.3 * struck(1760, 0.15, WOOD))


@sound()
def UpgredeUi():
    return reverb(mix(0.4 * whoosh([600, 5000], 0.35, 0.7), chime("C5 E5 G5 C6 E6", 0.055, 0.45)))


@sound()
def UpgradeJijia():
    ratchet = series(0.05, (snap(1400 + 200 * n, 0.03) for n in range(6)))
    return mix(ratchet, (0.3, 0.5 * servo([200, 520], 0.25)), (0.55, clank(420)), (0.6, 0.6 * chime("A5 E6", 0.09, 0.6)))


@sound()
def UpgredeMidLevel():
    return mix(fanfare("G4:1 C5:1 E5:1 G5:5", "r:3 C4+E4+G4:5", 150), (0.3, 0.4 * sparkle(0.6)))


@sound(LOUD)
def UpgredeMaxLevel():
    return mix(0.6 * play(band.HARP, "D4:1 F#4:1 A4:1 D5:1 F#5:1 A5:1 D6:1 F#6:1", 380),
               (0.3, fanfare("A4:1 A4:1 A4:1 D5:3 E5:2 F#5:8", "r:3 Bb3+D4+F4:3 C4+E4+G4:2 D4+F#4+A4:8", 160)),
               (1.05, 0.4 * cymbal()), (1.05, 0.35 * sparkle(0.9, 22)))


@sound(LOUD)
def CompleteLevel():
    return mix(fanfare("D5:1 F#5:1 A5:2 F#5:1 A5:1 B5:2 A5:8", "D4+F#4+A4:3 r:3 D4+G4+B4:2 D4+F#4+A4+D5:8", 140),
               0.6 * play(band.TIMPANI, "D3:4 A2:2 A2:2 D3:4", 140), (0.86, 0.45 * cymbal()))


@sound(LOUD)
def Win():
    tune = "C5:2 F5:1 G5:1 A5:2 F5:2 Bb5:3 A5:1 G5:2 E5:2 F5:10"
    return mix(fanfare(tune, "F3+A3+C4:7 r:1 Bb3+D4+F4:4 C4+E4+G4:4 F3+C4+F4+A4:10", 150),
               0.4 * play(band.GLOCKENSPIEL, tune, 150), 0.6 * play(band.TIMPANI, "F2:8 Bb2:4 C3:2 C3:2 F2:4", 150),
               (1.6, 0.45 * cymbal()))


@sound()
def Lose():
    return mix(play(band.TROMBONE, "F4:3 D4:1 Eb4:3 C4:1 Db4:2 C4:2 Bb3:8", 120),
               0.5 * play(band.ELECTRIC_PIANO, "Bb2+F3:4 Ab2+Eb3:4 Gb2+Db3:4 Bb2+Db3+F3:8", 120))


@sound()
def WinCheer():
    whistles = scatter(5, 1.6, lambda: swell(sine([1500, uniform(2300, 3000), 2600, 1900], 0.45)))
    return mix(fade(play(band.APPLAUSE, "C4+G4:18", 120), 0.05, 0.5), 0.45 * whoosh([600, 1000, 900, 650], 2.6, 0.15),
               (0.1, 0.18 * whistles))


@sound()
def ZeltorKuizeng():
    """A gift is presented."""
    return mix(play(band.HARP, "F4:1 A4:1 C5:1 E5:1 G5:1 A5:1 C6:4", 260),
               (0.36, 0.6 * play(band.GLOCKENSPIEL, "C6:1 A6:1 F6+C7:6", 130)), (0.4, 0.25 * sparkle(0.8)))


@sound()
def ZeltorXiongdi():
    """The theme of the five heroes together."""
    tune = "D5:3 D5:1 A4:2 D5:2 F5:3 E5:1 C5:4 D5:2 F5:2 G5:2 E5:2 A5:10"
    harmony = "D3+A3+F4:8 F3+C4+A4:4 C3+G3+E4:4 Bb2+F3+D4:4 C3+G3+E4:4 D3+A3+F#4:10"
    return mix(fanfare(tune, harmony, 132), 0.7 * play(band.TIMPANI, "D3:8 F2:4 C3:4 Bb2:4 C3:2 C3:2 D3:4", 132),
               (2.73, 0.4 * cymbal()))


@sound()
def IndoorDoctor():
    """A visit to the workshop."""
    taps = series(0.13, (struck(pitch, 0.2, METAL) for pitch in (900, 940, 1200)))
    return mix(0.6 * taps, (0.45, 0.5 * servo([500, 900, 880], 0.3)), (0.8, 0.7 * chime("E6 C6", 0.16, 0.6)))
