"""What the heroes say, and how each one's skill and transformation sound."""
from functools import partial
from typing import NamedTuple

import band
from band import play
from bank import LOUD, add_sound, sound
from dsp import echo, fade, mix, pluck, reverb, saw, series, sine, square, sweep, swell, tremolo, vibrato
from foley import blast, chime, clank, motor, servo, snap, sparkle, speak, thump, whoosh


class Hero(NamedTuple):
    name: str
    voice_id: str
    voice: dict
    greeting: str
    boast: str
    battle_cry: str
    metal: float  # the pitch of the robot's plates
    chord: str


HEROES = (
    Hero("Merrin", "ZeltorChudai", dict(voice="en-us+m2", pitch=72, speed=170, buzz=70),
         "Merrin, ready to race!", "First place, here I come!", "Gear up!", 460, "D4"),
    Hero("Sweval", "ZeltorDorvel", dict(voice="en-gb-x-rp+m3", pitch=52, speed=152, buzz=95),
         "Try to keep up, darling.", "All eyes on me!", "Show time!", 560, "F#4"),
    Hero("Brusko", "ZeltorKeshan", dict(voice="en-us+m1", pitch=8, speed=132, buzz=32),
         "Brusko, coming through!", "Big wheels. Big trouble.", "Smash!", 230, "G3"),
    Hero("Flovan", "ZeltorMorrak", dict(voice="en-gb+m4", pitch=45, speed=168, buzz=140),
         "All systems optimal.", "Victory, as calculated.", "Engage!", 680, "B3"),
    Hero("Pettin", "ZeltorMother", dict(voice="en-us+f3", pitch=62, speed=158, buzz=55),
         "Ride with the champion!", "Catch me if you can!", "Full power!", 820, "A4"),
)
MALE, FEMALE = HEROES[0].voice, HEROES[4].voice


def transformation(hero):
    """Plates unfold and lock, the robot lands on a chord, and gives its cry."""
    plates = series(0.11, (mix(0.5 * servo([hero.metal * step / 2, hero.metal * step], 0.09),
                               (0.07, 0.6 * clank(hero.metal * step))) for step in (1, 0.8, 1.25, 0.9, 1.5)))
    return mix(0.7 * plates, 0.3 * whoosh([300, 5000], 0.7, 0.9), (0.65, 0.7 * thump(hero.metal / 6, 0.4)),
               (0.65, 0.6 * play(band.ORCHESTRA_HIT, hero.chord + ":4", 120)), (0.9, speak(hero.battle_cry, **hero.voice)))


for hero in HEROES:
    add_sound(hero.voice_id, partial(speak, hero.greeting, **hero.voice))
    add_sound(hero.voice_id + "Show", partial(speak, hero.boast, **hero.voice))
    add_sound("Change" + hero.name, partial(transformation, hero), LOUD)

for action, cry in (("Fly", "Woo hoo!"), ("SecondJump", "Hup!"), ("Exert", "Hah!")):
    add_sound(action + "Male", partial(speak, cry, **MALE))
    add_sound(action + "Female", partial(speak, cry, **FEMALE))


# The same three moves without a voice


@sound()
def Fly():
    return tremolo(whoosh([400, 1500, 2000], 0.8, 0.5), 9, 0.5)


@sound()
def SecondJump():
    return mix(pluck(sine(vibrato([340, 900, 1200], 0.25, 30, 0.07), 0.25), 3), 0.4 * whoosh([1500, 4000], 0.25))


@sound()
def Exert():
    return mix(whoosh([500, 2400], 0.2, 0.8), (0.16, thump(150, 0.15)))


# Skills


@sound()
def SkillMerrin():
    return mix(series(0.22, (motor([pitch, 1.7 * pitch], 0.32) for pitch in (130, 160, 200))),
               (0.4, whoosh([1200, 5000], 0.6)))


@sound()
def SkillSweval():
    return mix(play(band.OVERDRIVEN_GUITAR, "F#4:1 A4:1 B4:1 F#5:6", 170), (0.25, 0.35 * sparkle(0.6)))


@sound(LOUD)
def SkillBrusko():
    return mix(series(0.2, [thump(70, 0.2), thump(62, 0.2), blast(50, 0.8)]), (0.4, 0.5 * clank(170)))


@sound()
def SkillFlovan():
    charge = fade(tremolo(sine([300, 2400], 0.45), [12, 50], 0.7), 0.3, 0.02)
    shot = mix(snap(3000), pluck(square([2600, 500, 160], 0.3), 3))
    return mix(0.5 * charge, (0.47, echo(shot, 0.11, 0.35)))


@sound()
def SkillPettin():
    return reverb(mix(swell(sweep(saw(vibrato([440, 880, 880], 0.9, 6, 0.01), 0.9), [800, 6000], 4), 0.4),
                      (0.2, 0.6 * chime("A5 C#6 E6 G#6 B6", 0.06, 0.5))))
