"""The lucky wheel, the smash egg and the red envelopes."""

from draw import *
from motifs.controls import button, round_button
from motifs.objects import mallet
from motifs.treasure import coin, golden_egg, heap, red_envelope

sprites = SpriteSet("activities")


def wheel_frame():
    return (
        fill(circle(0, 0, 199.5), INK)
        + solid(circle(0, 0, 196), GOLD, 4, 0)
        + stroke(circle(0, 0, 182), GOLD.line, 19)
        + stroke(circle(0, 0, 182), RED.shade, 16)
        + stroke(circle(0, 0, 181), RED.base, 9)
        + fill(circle(0, 0, 171), GOLD.line)
    )


def wheel_disc(tones):
    def wedge(index, tone):
        face = fill(
            circle(0, 0, 168),
            radial(
                (0.2, tone.shade),
                (0.62, tone.base),
                (0.93, mix(tone.base, tone.light, 0.55)),
                (1, tone.shade),
            ),
        )
        middle = 45 * index
        return within(
            sector(168, middle - 22.5, middle + 22.5), face + glow(*polar(118, middle), 46, 46, WHITE, 0.45)
        )

    spoke = (
        stroke("M0 0V-166", GOLD.line, 6, cap="butt")
        + stroke("M0 0V-166", GOLD.light, 3.4, cap="butt")
        + ball(0, -160, 5.5, GOLD, 1.2)
    )
    return (
        "".join(wedge(i, tones[i % len(tones)]) for i in range(8))
        + stroke(circle(0, 0, 168), GOLD.base, 3.5)
        + around(8, spoke, 22.5)
    )


def bulb(tone):
    return (
        glow(0, 0, 14, 14, tone.light)
        + stroke(circle(0, 0, 6.5), tone.line, 1.6)
        + fill(circle(0, 0, 6.5), radial(WHITE, tone.light, tone.base))
    )


def on_cushion(egg):
    tassel = solid(poly([(72, 66), (82, 88), (66, 90)], 3), GOLD, 2) + ball(72, 67, 6, GOLD)
    cushion = solid(
        "M-74 62Q-60 40 0 40T74 62Q70 92 0 92T-74 62Z",
        PURPLE,
        8,
        marks=fill(oval(0, 62, 50, 15), PURPLE.line, 0.5),
    )
    return outlined(solid(box(0, 90, 104, 16, 7), GOLD) + cushion + both_sides(tassel) + egg)


def smashed_egg():
    rim = [(-36, -2), (-26, -10), (-19, 2), (-9, -7), (0, 4), (10, -8), (18, 1), (27, -11), (36, -3)]
    far_side = solid(
        poly(
            [
                (-33, 6),
                (-31, -14),
                (-21, -13),
                (-13, -23),
                (-3, -15),
                (8, -24),
                (17, -14),
                (30, -17),
                (33, 6),
            ],
            1,
        ),
        Tone(CREAM.base, GOLD.shade, GOLD.line, GOLD.line),
        2,
        1,
        glow(0, -2, 32, 22, WHITE),
    )
    near_side = within(poly(rim + [(50, 60), (-50, 60)]), golden_egg()) + stroke(
        polyline(rim[1:-1]), CREAM.light, 1.6
    )
    return far_side + heap(coin(), [(-13, -6, 0.24, -20), (13, -7, 0.24, 15), (0, -10, 0.27, 0)]) + near_side


def open_envelope():
    flap = solid(poly([(-60, -52), (0, -94), (60, -52)], 10), RED._replace(base=RED.shade), 2)
    pocket = solid(
        "M-60 -54Q0 -22 60 -54V80Q60 90 50 90H-50Q-60 90 -60 80Z",
        RED,
        5,
        marks=stroke("M-60 -51Q0 -19 60 -51", GOLD.base, 4)
        + stroke(box(0, -20, 104, 202, 6), GOLD.base, 1.6, 0.8),
    )
    return (
        flap
        + fill(box(0, -40, 118, 28), RED.line)
        + heap(coin(), [(-25, -48, 0.4, -20), (25, -48, 0.4, 20), (0, -54, 0.46, 0)])
        + pocket
    )


sprites.add("turnplate_frame", (400, 400), wheel_frame(), density=1.6, encoding="indexed")
sprites.add(
    "turnplate_cycle", (340, 340), wheel_disc((ORANGE, BLUE, PINK, TEAL)), density=1.6, encoding="indexed"
)
sprites.add("turnplate_cycle_rovori", (340, 340), wheel_disc((PURPLE, BLUE)), density=1.6, encoding="indexed")
sprites.add(
    "turnplate_hub",
    (104, 104),
    fill(circle(0, 0, 51.5), INK) + solid(circle(0, 0, 49), GOLD, 3, 0) + round_button(84, RED),
)
sprites.add(
    "turnplate_pointer",
    (48, 60),
    outlined(solid("M0 23L-15 0A17 17 0 1 1 15 0Z", GOLD) + ball(0, -8, 9, RED), 2),
)
sprites.add("turnplate_light_yellow", (28, 28), bulb(YELLOW))
sprites.add("turnplate_light_pink", (28, 28), bulb(PINK))

sprites.add("egg_full", (180, 210), on_cushion(at(0, -12, golden_egg(), 1.9)), encoding="indexed")
sprites.add("egg_half", (180, 210), on_cushion(at(0, -12, smashed_egg(), 1.9)), encoding="indexed")
sprites.add("egg_hammer", (140, 140), outlined(at(6, 6, mallet(), 1.32, -45)), encoding="indexed")
sprites.add(
    "egg_shard", (24, 24), solid(poly([(-9, -4), (2, -10), (3, -2), (10, 1), (-3, 10)], 1), GOLD, 2, 1)
)

sprites.add("envelope", (130, 190), outlined(at(0, -1, red_envelope(74, 110), 1.62), 2), encoding="indexed")
sprites.add("envelope_open", (130, 190), outlined(open_envelope(), 2, drop=1), encoding="indexed")
sprites.add(
    "after_get",
    (110, 44),
    outlined(
        at(
            0,
            0,
            solid(box(0, 0, 100, 30, 7), GREEN, 2, 0, stroke(box(0, 0, 94, 24, 5), WHITE, 1.2, 0.8))
            + label("CLAIMED", 18, GREEN.line),
            turn=-4,
        ),
        1.8,
        drop=1,
    ),
)
sprites.add("un_finish_gray", (110, 44), button(110, 44, GRAY) + at(0, -3, label("NOT YET", 19, GRAY.line)))
