"""Panels, buttons, bars and marks: what every screen is put together from."""

from draw import *
from motifs.controls import *

sprites = SpriteSet("kit")

COLOURS = {"yellow": YELLOW, "green": GREEN, "blue": BLUE, "red": RED, "purple": PURPLE, "gray": GRAY}
CARD_BLUE = Tone("#6db4ff", "#2f74e0", "#1c4cb4", "#0e2268")
CARD_GOLD = Tone("#ffe98c", "#f9a825", "#cf7410", "#6b3400")
CARD_GRAY = Tone("#8f9cc0", "#5a6894", "#3f4a74", "#1c2448")
CARD_GREEN = Tone("#9cf07c", "#35ad4a", "#1f7d3a", "#0d4022")
CARD_PURPLE = Tone("#c79bff", "#7d47dc", "#5629ab", "#28105e")


def panel(rim, body):
    face = box(0, -2, 140, 136, 20)
    studs = "".join(ball(x, y, 2.6, rim, 0.7) for x in (-57, 57) for y in (-57, 53))
    return (
        fill(box(0, 0, 160, 160, 29), INK)
        + fill(box(0, 0, 155, 155, 27), mix(rim.shade, rim.line, 0.25))
        + fill(box(0, -2, 155, 151, 27), fade(rim.light, rim.base))
        + stroke(box(0, -2, 152, 148, 25.5), WHITE, 1.2, 0.6)
        + stroke(face, body.line, 3)
        + fill(face, fade((0.2, mix(body.base, body.light, 0.55)), (0.8, mix(body.base, body.shade, 0.3))))
        + within(face, stroke(face, body.light, 5, 0.55))
        + studs
    )


def ribbon(tone):
    dark = Tone(tone.base, tone.shade, mix(tone.shade, tone.line, 0.4), tone.line)
    tail = solid(poly([(86, -13), (127, -13), (115, 7), (127, 27), (86, 27)], 3), dark, 2, 0)
    fold = fill(poly([(86, 16), (104, 16), (86, 27)]), tone.line)
    trim = "".join(stroke(f"M-104 {y}H104", GOLD.light, 1.6, 0.9) for y in (-23, 12))
    band = solid(box(0, -5, 208, 46, 6), tone, 3, 0, fill(box(0, -14, 208, 16), WHITE, 0.16) + trim)
    return outlined(both_sides(tail + fold) + stroke(box(0, -5, 208, 46, 6), INK, 3) + band, 2, drop=1.5)


def slot(tone):
    return tile(80, 80, tone) + within(
        box(0, -2, 73, 69, 11), rays(52, 10, WHITE, 0.3) + glow(0, -2, 38, 38, tone.light, 0.8)
    )


def bar(tone):
    shape = box(0, 0, 40, 18, 9)
    return (
        fill(shape, fade(tone.light, tone.base, tone.shade))
        + within(shape, stroke(shape, tone.line, 1.4, 0.5))
        + fill(box(0, -4, 31, 4.5, 2.2), WHITE, 0.55)
    )


def toggle(on):
    side, well = (1, ("#35ad2e", GREEN.light)) if on else (-1, ("#39456e", GRAY.base))
    return (
        fill(box(0, 0, 96, 40, 20), INK)
        + hollow(92, 36, 18, *well)
        + at(-side * 19, 0, label("ON" if on else "OFF", 18))
        + at(side * 26, 0, round_button(44, SNOW))
    )


def tab(tone):
    shape = box(0, 12, 92, 68, 14)
    return stroke(shape, INK, 4) + solid(shape, tone, 3, 0, fill(box(0, -12, 84, 14, 7), WHITE, 0.22))


def hand():
    """A racing glove whose finger points up and to the left, as the tutorial's poses expect."""
    glove = (
        box(-9, -26, 19, 54, 9.5)
        + box(7, -2, 17, 30, 8.5)
        + box(20, 2, 16, 28, 8)
        + box(31, 8, 14, 27, 7)
        + "M-18 -4H38V16Q38 34 24 39H-8Q-17 33 -24 22L-35 6C-40 -3 -29 -10 -22 -2L-18 3Z"
    )
    creases = stroke("M0 -9V4M14 -6V6M26 -1V9M-18 2L-15 10", SNOW.line, 2, 0.75) + stroke(
        "M2 18V27M11 18V27M20 18V27", SNOW.shade, 2.4
    )
    cuff = solid(box(8, 44, 48, 16, 6), RED, marks=fill(box(8, 43, 48, 3.5), WHITE))
    return outlined(at(-3, 0, solid(glove, SNOW, 5, marks=creases) + cuff, 0.75, -45), 2.2)


def focus_frame():
    frame = box(0, 0, 72, 72, 17)
    return (
        blurred(4, stroke(frame, "#ffb400", 13))
        + stroke(frame, INK, 9)
        + stroke(frame, YELLOW.base, 6)
        + stroke(frame, WHITE, 2.4)
    )


def stamp():
    rings = stroke(circle(0, 0, 33), WHITE, 2, 0.7)
    return solid(star(0, 0, 46, 39, 14, 4), GREEN, marks=rings) + at(0, 0, symbol(TICK, GREEN), 0.56)


for name, rim, body in (
    ("panel", Tone("#e6faff", "#7ccbff", "#3585e0", "#0b2f7e"), NAVY),
    ("panel_gold", GOLD, Tone("#7a45dc", "#47219e", "#2f1474", "#22093e")),
):
    sprites.add(name, (160, 160), panel(rim, body), border=(36, 36, 36, 36))
sprites.add(
    "plate",
    (64, 40),
    fill(box(0, 0, 64, 40, 14), INK, 0.68) + stroke(box(0, 0, 62, 38, 13), "#9fd4ff", 1.5, 0.45),
    border=(15, 15, 15, 15),
)
sprites.add(
    "pill",
    (72, 32),
    fill(box(0, 0, 72, 32, 16), INK)
    + fill(box(0, 0, 69, 29, 14.5), fade("#bfeaff", "#4c9cf0"))
    + inset(box(0, 0, 65, 25, 12.5), Tone(INK, "#14297a", INK, INK)),
    border=(16, 15, 16, 15),
)
sprites.add("well", (64, 64), hollow(64, 64, 14), border=(18, 18, 18, 18))
sprites.add(
    "field",
    (64, 44),
    fill(box(0, 0, 64, 44, 12), INK) + inset(box(0, 0, 60, 40, 10), SNOW),
    border=(14, 14, 14, 14),
)
sprites.add(
    "divider",
    (128, 4),
    fill(box(0, 0, 128, 2), fade((0, BLUE.light, 0), (0.5, BLUE.light), (1, BLUE.light, 0), towards=(1, 0))),
)
sprites.add(
    "banner",
    (256, 64),
    "".join(
        fill(
            box(0, y, 256, height),
            fade(
                (0, colour, 0),
                (0.25, colour, opacity),
                (0.75, colour, opacity),
                (1, colour, 0),
                towards=(1, 0),
            ),
        )
        for y, height, colour, opacity in (
            (0, 60, NAVY.shade, 0.88),
            (-30, 3, GOLD.base, 1),
            (30, 3, GOLD.base, 1),
        )
    ),
)

for suffix, tone in {
    "": CARD_BLUE,
    "_gold": CARD_GOLD,
    "_green": CARD_GREEN,
    "_purple": CARD_PURPLE,
    "_gray": CARD_GRAY,
}.items():
    sprites.add("card" + suffix, (72, 72), tile(72, 72, tone), border=(16, 18, 16, 16))
    sprites.add("slot" + suffix, (80, 80), slot(tone))

for name, tone in COLOURS.items():
    sprites.add(f"btn_{name}", (120, 56), button(120, 56, tone), border=(20, 20, 20, 18))
    sprites.add(f"btn_round_{name}", (64, 64), round_button(64, tone))
    sprites.add(f"bar_{name}", (40, 18), bar(tone), border=(9, 0, 9, 0))
for name, tone in {"red": RED, "gold": ORANGE, "blue": BLUE, "purple": PURPLE}.items():
    sprites.add(f"ribbon_{name}", (260, 64), ribbon(tone), border=(48, 0, 48, 0))

sprites.add("btn_close", (52, 52), round_button(52, RED, at(0, 0, symbol(PLUS, RED), turn=45)))
sprites.add("btn_close_blue", (52, 52), round_button(52, BLUE, at(0, 0, symbol(PLUS, BLUE), turn=45)))
sprites.add("btn_back", (64, 52), button(64, 52, BLUE) + at(0, -3, flipped(symbol(ARROW, BLUE)), 0.56))
sprites.add("btn_plus", (36, 36), round_button(36, GREEN, symbol(PLUS, GREEN)))
_arrow = outlined(solid(CHEVRON, YELLOW, 4) + shine(-4, -20, 6, 2.2, 40), 2)
sprites.add("arrow_right", (52, 68), at(-1, -1, _arrow))
sprites.add("arrow_left", (52, 68), at(1, -1, flipped(_arrow)))

_badge = (
    fill(box(0, 0, 28, 28, 14), INK)
    + fill(box(0, 0, 25.5, 25.5, 13), WHITE)
    + fill(box(0, 0, 22, 22, 11), fade(RED.light, RED.base, RED.shade))
)
sprites.add("badge", (28, 28), _badge, border=(13.5, 0, 13.5, 0))
sprites.add("badge_alert", (28, 28), _badge + fill(box(0, -2.5, 4, 10, 2) + circle(0, 6, 2.2), WHITE))
sprites.icon(
    "burst", solid(star(0, -1, 47, 37, 12, 3), RED, marks=stroke(circle(0, -1, 31), GOLD.light, 1.6)), 72, 2
)
sprites.add("bar_back", (48, 24), hollow(48, 24, 12, "#0c1a58"), border=(12, 0, 12, 0))
sprites.add("slider_knob", (36, 36), round_button(36, YELLOW, stroke("M-9 -13V15M9 -13V15", YELLOW.shade, 7)))
sprites.add("toggle_on", (96, 44), toggle(True))
sprites.add("toggle_off", (96, 44), toggle(False))
sprites.add("checkbox", (36, 36), hollow(36, 36, 9))
sprites.add("tab_on", (96, 48), tab(YELLOW), border=(18, 2, 18, 22))
sprites.add("tab_off", (96, 48), tab(CARD_BLUE), border=(18, 2, 18, 22))
sprites.add("dot_on", (20, 20), ball(0, 0, 8, YELLOW._replace(line=INK), 1.8))
sprites.add("dot_off", (16, 16), fill(circle(0, 0, 7.5), "#9fd4ff") + inset(circle(0, 0, 6), NAVY, 1.5))

_empty_star = stroke(star(0, 3, 48, 24.5, radius=7), "#6f93dc", 4) + inset(
    star(0, 3, 48, 24.5, radius=7), Tone(INK, "#263a80", "#16235a", INK), 5
)
for suffix, size in (("", 32), ("_big", 96)):
    sprites.icon(f"star_on{suffix}", gold_star(), size, 2)
    sprites.icon(f"star_off{suffix}", _empty_star, size, 2)
sprites.icon("tick", solid(TICK, GREEN, 4), 40)
sprites.icon("lock", padlock(), 48)
sprites.icon("stamp_done", stamp())

sprites.add(
    "bubble",
    (96, 72),
    fill(box(0, 0, 96, 72, 22), INK)
    + fill(box(0, 0, 90, 66, 19), SNOW.shade)
    + fill(box(0, -2, 90, 62, 19), WHITE),
    border=(24, 26, 24, 24),
)
sprites.add(
    "bubble_tail",
    (32, 28),
    stroke("M-12 -5.5Q-10 4 -13 11Q2 7 11 -5.5", INK, 6, cap="butt")
    + fill("M-13 -11V-7Q-10 4 -13 11Q2 7 12 -7V-11Z", SNOW.shade)
    + fill("M-13 -14V-11Q-9 0 -11 7Q1 2 11 -11V-14Z", WHITE),
)
sprites.add("hand", (88, 88), hand())
sprites.add("focus_frame", (104, 104), focus_frame(), border=(36, 36, 36, 36))

# White, so that a tint gives them their colour.
sprites.add("white", (8, 8), fill(EVERYWHERE, WHITE))
sprites.add("veil", (8, 8), fill(EVERYWHERE, "#040a28", opacity=0.72))
sprites.add("white_round", (40, 40), fill(box(0, 0, 40, 40, 14), WHITE), border=(15, 15, 15, 15))
sprites.add("white_disc", (64, 64), fill(circle(0, 0, 31.5), WHITE))
sprites.add("glow", (128, 128), glow(0, 0, 64, 64, WHITE), density=1)
sprites.add(
    "glow_box", (96, 96), blurred(6, fill(box(0, 0, 64, 64, 14), WHITE)), border=(40, 40, 40, 40), density=1
)
sprites.add(
    "glow_ring", (96, 96), blurred(3, stroke(circle(0, 0, 37), WHITE, 7)) + stroke(circle(0, 0, 37), WHITE, 3)
)
sprites.add("rays", (320, 320), blurred(1, rays(158, 14, WHITE)) + glow(0, 0, 90, 90, WHITE), density=1)
sprites.add("sparkle", (32, 32), glow(0, 0, 12, 12, WHITE, 0.8) + glint(0, 0, 16))
sprites.add("spark", (16, 16), glow(0, 0, 8, 8, WHITE) + fill(circle(0, 0, 2.5), WHITE))
sprites.add("streak", (48, 12), glow(0, 0, 24, 6, WHITE) + fill(oval(0, 0, 18, 1.2), WHITE))
sprites.add("particle_star", (24, 24), fill(star(0, 1, 12, 6, radius=1.5), WHITE))
sprites.add(
    "confetti", (12, 16), fill("M-5 -7Q0 -5 4 -7Q3 0 5 7Q0 5 -4 7Q-3 0 -5 -7Z", fade(WHITE, "#d8d8d8"))
)
sprites.add("streamer", (16, 32), stroke("M-3 -13C9 -8 5 -4 0 -2S-8 6 0 7 5 11 3 13", WHITE, 3.4))
