"""The race: the start, pickups, engines, props and hits."""
from functools import partial

import band
from band import play
from bank import LOUD, QUIET, add_sound, sound
from dsp import (drive, echo, fade, hertz, highpass, lowpass, mix, noise, pluck, reverb, samples, saw, series, sine,
                 square, struck, sweep, swell, tremolo, uniform, vibrato, wrap)
from foley import (BELL, METAL, WOOD, beep, blast, chime, clank, clatter, crackle, motor, scatter, servo, snap, sparkle,
                   squeal, thump, whoosh)

# In the key of the race music, so that a row of coins plays along with it.
COIN_SCALE = (0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24)
POWER_SCALE = (0, 2, 4, 7, 9, 12)
GO_SECONDS = 2.55  # when the countdown shows "go"


def coin(step):
    pitch = hertz("D5", step)
    return mix(struck(pitch, 0.24, BELL), 0.25 * struck(4 * pitch, 0.06, METAL), (0.03, 0.4 * struck(2 * pitch, 0.2, (1,))))


def power(step):
    pitch = hertz("A4", step)
    return echo(pluck(lowpass(square([0.75 * pitch] + 5 * [pitch], 0.16), 5 * pitch), 3), 0.07, 0.3, 2)


for number, step in enumerate(COIN_SCALE):
    add_sound(f"Get{number}", partial(coin, step), QUIET)
for number, step in enumerate(POWER_SCALE):
    add_sound(f"GetPower{number}", partial(power, step), QUIET)


# Pickups


@sound(QUIET)
def Get():
    return chime("A5 F#6", 0.04, 0.2)


@sound(QUIET)
def GetPower():
    return echo(pluck(square([330, 660, 880], 0.15), 3), 0.06, 0.3)


@sound()
def GetCoin():
    return reverb(mix(chime("D6 F#6 A6 D7", 0.04, 0.4), 0.4 * clatter(5, 0.15, 3000, 4500)), 0.4)


@sound()
def GetScore():
    return reverb(mix(0.8 * snap(1800, 0.07), 0.6 * thump(220, 0.08), (0.03, chime("A4 D5 E5 A5 E6", 0.04, 0.25, WOOD)),
                      (0.1, 0.25 * sparkle(0.25, 8))), 0.4)


@sound(QUIET)
def GetExp():
    return series(0.05, (pluck(sine([pitch, 1.5 * pitch], 0.09), 3) for pitch in (700, 900, 1200)))


@sound()
def ZeltorXueping():
    """A health bottle: three gulps and a glow."""
    gulps = series(0.12, (pluck(sine([pitch, 2.2 * pitch], 0.1), 2) for pitch in (190, 230, 280)))
    return reverb(mix(gulps, (0.38, 0.6 * chime("E5 G#5 B5 E6", 0.05, 0.6))))


# The start, the clock and the end


@sound()
def CountDown():
    return reverb(mix(beep(hertz("A4"), 0.22), 0.4 * struck(hertz("A5"), 0.3, BELL)), 0.4, 0.12)


@sound(LOUD)
def StartGo():
    """Begins with the countdown: the grid revs under the three beeps, then comes the high tone of "go"."""
    revs = motor([55, 120, 75, 58, 60, 150, 90, 62, 65, 170, 130, 150, 120, 170, 215, 250], 3.6)
    tone = mix(beep(hertz("A5"), 0.7), 0.5 * beep(hertz("E6"), 0.7))
    return mix(0.6 * fade(revs, 0.1, 0.8), (GO_SECONDS, reverb(0.6 * tone)))


@sound()
def Fuelout():
    return series(0.09, [beep(1245, 0.06), mix(beep(1245, 0.12), 0.5 * struck(620, 0.1, WOOD))])


@sound()
def Warming():
    """An alarm."""
    return series(0.26, 3 * [fade(lowpass(saw([520, 900, 980], 0.22), 3000), 0.01, 0.04)])


@sound(LOUD)
def LastLap():
    bell = series(0.13, 4 * [struck(hertz("B5"), 0.5, (1, 2, 2.4, 3, 4.5))])
    return mix(0.45 * bell, (0.5, play(band.BRASS, "B3+F#4+B4:1 r:1 C#4+A4+C#5:1 r:1 D4+A4+D5:1 F#4+D5+F#5:5", 160)))


@sound()
def ZeltorDeath():
    """The kart powers down."""
    whine = pluck(sweep(saw(vibrato([620, 330, 140, 50], 1.3, 9, 0.05), 1.3), [4000, 300], 3), 2)
    return reverb(mix(whine, 0.5 * tremolo(motor([110, 60, 32], 1.0), [14, 5]), (1.1, 0.6 * clank(190))))


# Driving


@sound(QUIET)
def Engine_Middle():
    return motor([85, 110, 118, 120], 1.2)


@sound(QUIET)
def Engine_High():
    return motor([140, 190, 215, 225], 1.2)


@sound(QUIET)
def Engine_Limiter():
    return tremolo(motor(vibrato(250, 0.9, 12, 0.04), 0.9), 12, 0.7)


@sound(QUIET - 2, loop=True)
def Drifting():
    loop, overlap = 2.0, 0.25
    return wrap(fade(highpass(squeal([880, 940, 860, 920, 880], loop + overlap), 200), overlap, overlap), samples(loop))


@sound()
def SpeedUp():
    return mix(0.6 * thump(90, 0.2), whoosh([500, 2600, 4200, 3000], 1.1, 0.15),
               0.5 * swell(motor([120, 260, 330, 360], 1.0), 0.2))


@sound()
def FlyBoost():
    return mix(whoosh([250, 900, 2400], 1.4, 0.4), 0.2 * swell(sine([900, 3200], 1.4)),
               0.7 * swell(sweep(noise(1.4), 300), 0.2))


@sound()
def Jump():
    return pluck(sine(vibrato([170, 420, 560], 0.32, 24, 0.1), 0.32), 3)


@sound()
def Transmit():
    return reverb(mix(swell(tremolo(sine([300, 900, 3600], 0.6), [18, 45]), 0.7), (0.5, 0.5 * sparkle(0.25))))


@sound(QUIET)
def LeftFoot():
    return mix(thump(75, 0.2), 0.4 * clank(260))


@sound(QUIET)
def RightFoot():
    return mix(thump(88, 0.18), 0.4 * clank(315))


# Props


@sound()
def Magnet():
    hum = sweep(saw([98, 147, 147], 0.9), vibrato([500, 1500], 0.9, 8, 0.5), 5)
    return mix(0.5 * clank(700), swell(hum, 0.25))


@sound()
def Shield():
    chord = sum(saw([hertz(note, -12)] + 3 * [hertz(note)], 0.8) for note in ("D4", "A4", "E5"))
    return reverb(mix(swell(sweep(chord, [300, 4000, 1500], 3), 0.35), (0.25, 0.3 * chime("A6", 0, 0.6))))


@sound()
def ShieldBroken():
    return reverb(mix(snap(4500, 0.12), clatter(22, 0.35, 1800, 5200), 0.5 * pluck(sine([1300, 260], 0.4), 3)), 0.5)


@sound()
def Shooting():
    return mix(thump(130, 0.15), snap(1500, 0.08), 0.9 * whoosh([3200, 1500, 700], 0.7, 0.08),
               0.2 * pluck(saw([1400, 420], 0.5), 3))


@sound()
def ShellShoot():
    return mix(pluck(sine([240, 760, 500], 0.1), 2), (0.04, 0.9 * tremolo(whoosh([2200, 900], 0.45, 0.15), 26)))


@sound()
def FireBall():
    return mix(drive(whoosh([180, 1100, 500, 260], 1.0, 0.18), 2), (0.1, 0.4 * crackle(34, 0.8)))


@sound()
def Mushroom():
    """Growing: three swells, each larger than the last."""
    def stretch(pitch, seconds):
        return swell(sweep(saw(vibrato([pitch, 2 * pitch], seconds, 16, 0.03), seconds), [400, 2600], 3), 0.7)
    return reverb(mix(series(0.18, [stretch(110, 0.2), stretch(147, 0.2), stretch(185, 0.4)]), (0.7, thump(70, 0.3))))


@sound()
def CuttleFish():
    """Ink hits the screen."""
    drips = scatter(9, 0.5, lambda: pluck(sine([uniform(250, 500), uniform(700, 1300)], 0.06), 3))
    return mix(pluck(sweep(noise(0.3), [3500, 700, 250], 5), 3), 0.6 * thump(110, 0.14), (0.12, 0.45 * drips))


@sound(LOUD)
def Lighting():
    arc = pluck(drive(saw([uniform(70, 420) for _ in range(30)], 0.45) + highpass(noise(0.45), 2500), 4), 3)
    return mix(0.7 * arc, crackle(20, 0.2), (0.1, tremolo(blast(48, 1.6), [13, 5], 0.5)))


@sound(LOUD)
def ShapeShift():
    return reverb(mix(0.8 * whoosh([300, 6000], 0.25, 0.9), (0.2, thump(60, 0.6)),
                      (0.2, 0.6 * pluck(sweep(saw(73.4, 0.9) + saw(110.5, 0.9), [5000, 250], 4), 3))))


@sound()
def ChangeRobot():
    return mix(0.6 * servo([180, 420], 0.3), (0.3, clank(330)), (0.4, 0.6 * servo([520, 260], 0.25)), (0.66, clank(220)))


# Hits


@sound(LOUD)
def Bang():
    """A glove lands."""
    return mix(drive(mix(thump(120, 0.22), snap(1100, 0.1)), 3),
               (0.05, 0.3 * pluck(sine(vibrato([300, 380], 0.35, 20, 0.15), 0.35), 3)))


@sound(LOUD)
def Bomb():
    return mix(blast(62, 1.0), (0.15, 0.25 * clatter(8, 0.6, 500, 1500)))


@sound(LOUD)
def Explosion():
    return reverb(mix(blast(45, 1.7), (0.14, 0.6 * blast(70, 0.9))), 0.9)


@sound(LOUD)
def MissileExplode():
    return reverb(mix(snap(3000, 0.07), blast(85, 0.75)), 0.6)


@sound()
def HitBomb():
    return mix(clank(520), (0.07, blast(105, 0.45)))


@sound()
def ShellHit():
    return mix(series(0.07, [struck(430, 0.16, WOOD), 0.6 * struck(610, 0.14, WOOD)]), snap(2000, 0.06),
               0.7 * thump(140, 0.16), (0.1, 0.25 * clatter(5, 0.2, 900, 1800)))


@sound()
def BananaSlip():
    return mix(0.7 * pluck(sweep(noise(0.1), [600, 2600], 6), 2),
               (0.04, 0.6 * swell(sine(vibrato([600, 1900, 1300, 500], 0.65, 11, 0.04), 0.65), 0.3)),
               (0.2, 0.4 * swell(tremolo(squeal([1200, 800], 0.6), 7))))


@sound()
def CarCrash():
    return mix(thump(100, 0.18), 0.8 * pluck(drive(sweep(noise(0.2), [2600, 500]), 3)), 0.5 * struck(310, 0.28, METAL))


@sound(LOUD)
def CarCrashFly():
    horn = pluck(lowpass(square([440, 430, 330], 0.5) + square([554, 540, 415], 0.5), 2200), 3)
    return mix(thump(80, 0.25), pluck(drive(sweep(noise(0.3), [5000, 700]), 3)), 0.6 * clatter(10, 0.35, 400, 1600),
               (0.12, 0.25 * horn))


@sound()
def Stun():
    tweets = series(0.15, (swell(sine([pitch, 1.35 * pitch, pitch], 0.1)) for pitch in (2300, 2000, 2400, 1900, 2200)))
    return mix(pluck(sine(vibrato([520, 330], 1.0, 7, 0.14), 1.0), 2.5), (0.15, 0.25 * tweets))
