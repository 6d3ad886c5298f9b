"""The HUD, the countdown and the results of a race."""

import random

from draw import *
from motifs.controls import CHEVRON, PAUSE, hollow, round_button, symbol
from motifs.objects import flag, helmet, medal

sprites = SpriteSet("race")


def steering_button():
    """Points right. Its face lets the road show through."""
    face = fill(circle(0, 0, 50), fade((0, BLUE.base, 0.7), (1, NAVY.base, 0.7)))
    gloss = fill(oval(0, -25, 34, 20), fade((0, WHITE, 0.45), (1, WHITE, 0.03)))
    rim = (
        stroke(circle(0, 0, 51), INK, 9)
        + stroke(circle(0, 0, 51), BLUE.light, 5)
        + stroke(arc(51, -70, 70), WHITE, 2.5)
    )
    return face + gloss + rim + at(2, -1, symbol(CHEVRON, NAVY))


def socket(rim, field):
    """A round button with a hollow for an icon, 100 across."""
    hollow_face = inset(circle(0, -1.5, 37), field, 4) + glow(0, 2, 35, 35, field.light, 0.9)
    return (
        fill(circle(0, 0, 49.5), INK)
        + solid(circle(0, 0, 46), rim, 4, 0)
        + stroke(circle(0, -1.5, 37), rim.line, 3)
        + hollow_face
        + stroke(arc(42, -65, -20, 0, -1), WHITE, 2.6, 0.9)
    )


def dial():
    colours = (CYAN, CYAN, CYAN, GREEN, GREEN, LIME, YELLOW, YELLOW, ORANGE, RED, RED)
    scale = "".join(
        stroke(arc(50, -104 + 19 * i, -88 + 19 * i), tone.base, 9, cap="butt")
        for i, tone in enumerate(colours)
    )
    face = arc(62, -106, 106) + "Z"
    return at(0, 22.5, fill(face, INK, 0.75) + stroke(face, INK, 3.6) + stroke(face, BLUE.light, 2) + scale)


def behind_pin():
    pin = circle(0, -6, 28) + poly([(-13, 16), (13, 16), (0, 35)], 2)
    return outlined(solid(pin, RED, 2.5, 0) + inset(circle(0, -6, 23), NAVY), 2, drop=0)


def wings():
    def feather(turn, length, tone):
        shape = f"M0 -11Q{length * 0.6} -20 {length} -12Q{length * 0.86} 13 0 12Z"
        return at(28, 26, solid(shape, tone, 4), turn=turn)

    long_row = "".join(
        feather(turn, length, GOLD) for turn, length in ((13, 98), (1, 120), (-12, 140), (-25, 156))
    )
    short_row = "".join(feather(turn, length, CREAM) for turn, length in ((10, 58), (-7, 72), (-24, 88)))
    hub = solid(circle(0, 8, 48), GOLD, 4) + inset(circle(0, 8, 39), RED, 4)
    return outlined(both_sides(long_row + short_row) + hub)


def splash(dice, x, y, radius):
    """One blot of ink with its droplets and runs."""
    arms = dice.randint(8, 10)
    points, drops = [], ""
    for arm in range(arms):
        angle, reach = (arm + dice.uniform(-0.15, 0.15)) * 360 / arms, radius * dice.uniform(1, 1.55)
        points += [
            polar(radius * 0.8, angle - 8, x, y),
            polar(reach, angle - 9, x, y),
            polar(reach, angle + 9, x, y),
            polar(radius * 0.8, angle + 8, x, y),
            polar(radius * 0.72, angle + 180 / arms, x, y),
        ]
        if dice.random() < 0.6:
            drops += circle(*polar(reach + radius * 0.22, angle, x, y), radius * dice.uniform(0.04, 0.1))
    for offset in (-0.35, 0.3):
        length = radius * dice.uniform(1.2, 1.7)
        drops += box(x + offset * radius, y + length / 2, radius * 0.12, length, 9) + oval(
            x + offset * radius, y + length, radius * 0.1, radius * 0.13
        )
    return solid(blob(points) + drops, Tone("#7c4fd8", "#2c1668", "#190b42", INK), 5, 0) + stroke(
        arc(radius * 0.52, -75, -30, x, y), "#b99cff", radius * 0.08, 0.7
    )


def ink():
    dice = random.Random(7)
    blots = (
        (-255, 60, 62),
        (270, 70, 58),
        (-130, -75, 98),
        (165, -85, 88),
        (25, 30, 105),
        (-300, -140, 34),
        (320, -150, 28),
    )
    return faint(0.95, "".join(splash(dice, *blot) for blot in blots))


sprites.add("hud_right", (112, 112), steering_button())
sprites.add("hud_left", (112, 112), flipped(steering_button()))
sprites.add("hud_prop_slot", (104, 104), socket(GOLD, NAVY), view=(100, 100))
sprites.add(
    "hud_prop_glow",
    (148, 148),
    rays(74, 12, YELLOW.light) + blurred(6, stroke(circle(0, 0, 52), YELLOW.light, 14)),
    density=1,
)
sprites.add(
    "hud_stock", (72, 72), socket(STEEL, BLUE._replace(base=BLUE.shade, shade=NAVY.base)), view=(100, 100)
)
sprites.add("hud_cooldown", (72, 72), fill(circle(0, 0, 34), INK, 0.72))
sprites.add("hud_pause", (52, 52), round_button(52, BLUE, symbol(PAUSE, BLUE)))
sprites.add(
    "hud_track",
    (212, 20),
    fill(box(0, 0, 212, 20, 10), INK) + fill(box(0, 0, 209, 17, 8.5), BLUE.light) + hollow(205, 14, 7),
)
sprites.add(
    "hud_track_fill",
    (202, 12),
    fill(box(0, 0, 202, 12, 6), fade(GREEN.base, LIME.base, YELLOW.base, towards=(1, 0)))
    + fill(box(0, -2.8, 195, 3.2, 1.6), WHITE, 0.55),
)
sprites.icon("hud_flag", flag(), 32)
sprites.icon("hud_marker_player", helmet(YELLOW), 30)
sprites.add("hud_marker_rival", (18, 18), ball(0, 0, 7, RED._replace(line=INK), 1.8))
sprites.add("hud_dial", (132, 84), dial())
sprites.add("hud_behind", (64, 76), behind_pin())
for name, tone in {"hit": YELLOW, "behit": RED}.items():
    sprites.icon(
        f"hud_tip_{name}", solid(star(0, 0, 48, 34, 12, 2), tone, 2, marks=glow(0, 0, 40, 40, WHITE)), 96, 2
    )
for place, tone in {1: GOLD, 2: STEEL, 3: BRONZE, "plain": BLUE}.items():
    sprites.icon(f"medal_{place}", medal(tone), 56)

for digit, tone in {3: RED, 2: ORANGE, 1: YELLOW}.items():
    sprites.add(f"Countdown_{digit}", (140, 160), headline(digit, 160, tone), density=2.5, encoding="indexed")
sprites.add("Countdown_go", (300, 160), headline("GO!", 138, GREEN), density=2.5, encoding="indexed")
sprites.add("text_win", (440, 120), headline("YOU WIN!", 84, YELLOW), encoding="indexed")
sprites.add("text_fail", (440, 120), headline("YOU LOSE", 80, BLUE), encoding="indexed")
sprites.add("text_lap", (112, 56), headline("LAP", 46, CYAN), encoding="indexed")
sprites.add("text_crosslevel", (340, 64), headline("LEVEL CLEAR!", 46, YELLOW), encoding="indexed")
sprites.add("again_word", (340, 64), headline("TRY AGAIN", 46, CYAN), encoding="indexed")
sprites.add("result_wings", (360, 130), wings(), encoding="indexed")
sprites.add("result_wings_gray", (360, 130), greyed(wings()), encoding="indexed")
sprites.add("ink", (800, 480), ink(), density=1, encoding="indexed")
