"""Currencies and the things they come in. Like all motifs, each reaches about 45 from the origin."""

from draw import *

JEWEL = Tone("#ffd0f4", "#ff4fc3", "#b81c9e", "#5c0c62")
BOLT = poly([(-6, -45), (26, -45), (11, -13), (32, -13), (-16, 46), (-4, 6), (-29, 6)], 3.5)


def coin():
    face = circle(-2, -1, 41)
    emblem = star(-2, 0, 25, 12.5, radius=3)
    hollow = inset(circle(-2, -1, 31), Tone(GOLD.light, "#f9a912", "#cf7306", GOLD.line), 3)
    sheen = at(0, 0, fill(box(-14, 0, 13, 120) + box(-1, 0, 4, 120), WHITE, 0.25), turn=35)
    return (
        solid(circle(2, 2, 41), Tone(GOLD.base, GOLD.shade, "#b35f06", GOLD.line))
        + solid(
            face,
            YELLOW,
            3,
            1,
            hollow
            + at(1, 2.5, fill(emblem, "#b86204"))
            + solid(emblem, Tone(WHITE, "#ffe45c", GOLD.base, GOLD.line), 2, 0)
            + sheen,
        )
        + glint(-26, -27, 10)
    )


def flat_coin(x, y):
    side = f"M{x - 19} {y}v7a19 9 0 0 0 38 0v-7Z"
    milling = stroke("".join(f"M{x + dx} {y}v18" for dx in (-13, -6, 2, 9, 15)), GOLD.line, 1, 0.35)
    return (
        stroke(side + oval(x, y, 19, 9), GOLD.line, 2.4)
        + fill(side, fade(GOLD.base, GOLD.shade, towards=(1, 0)))
        + within(side, milling)
        + fill(oval(x, y, 19, 9), fade(YELLOW.light, YELLOW.base))
        + inset(oval(x, y, 13, 5.6), GOLD, 1.5)
    )


def coin_stack(x, y, count):
    return "".join(flat_coin(x + (0, 1.5, -1)[level % 3], y - 8 * level) for level in range(count))


def jewel(tone=JEWEL):
    outline = poly([(-25, -34), (25, -34), (46, -9), (0, 43), (-46, -9)], 4)
    pale, deep = mix(tone.base, tone.light, 0.55), mix(tone.base, tone.shade, 0.5)
    facets = (
        ([(-25, -34), (-19, -9), (-46, -9)], pale),
        ([(-25, -34), (0, -34), (-19, -9)], tone.light),
        ([(0, -34), (19, -9), (-19, -9)], pale),
        ([(0, -34), (25, -34), (19, -9)], mix(tone.base, tone.light, 0.25)),
        ([(25, -34), (46, -9), (19, -9)], deep),
        ([(-46, -9), (-19, -9), (0, 43)], deep),
        ([(19, -9), (46, -9), (0, 43)], tone.shade),
    )
    cut = "".join(
        fill(poly(points), colour) + stroke(poly(points), WHITE, 0.8, 0.45) for points, colour in facets
    )
    return (
        stroke(outline, tone.line, 3) + fill(outline, tone.base) + within(outline, cut) + glint(-20, -20, 13)
    )


def heap(piece, places):
    """Copies of a motif at (x, y, scale, turn), each with a line of its own."""
    return "".join(
        at(x, y, outlined(piece, 2, mix(INK, GOLD.line, 0.5), 0), scale, turn) for x, y, scale, turn in places
    )


def sack(piece, tone):
    body = "M-15 -16C-44 0 -48 42 -16 42H16C48 42 44 0 15 -16Z"
    mouth = "M-15 -12L-29 -29Q-18 -22 -10 -27Q0 -20 10 -27Q18 -22 29 -29L15 -12Z"
    folds = stroke("M-10 -10Q-18 -4 -21 4M10 -10Q17 -5 19 1", tone.line, 1.6, 0.45)
    return (
        fill(oval(0, -28, 26, 6), tone.line)
        + heap(piece, ((-13, -30, 0.26, -20), (13, -30, 0.26, 20), (0, -34, 0.27, 0)))
        + solid(mouth, tone, 2)
        + solid(body, tone, 6, marks=folds)
        + tube("M-16 -14Q0 -9 16 -14", GOLD, 5, 1)
        + heap(piece, ((0, 16, 0.42, 0), (-33, 33, 0.27, -20), (34, 34, 0.24, 25)))
    )


def _chest_body(tone):
    planks = stroke("M-40 17H40M-40 28H40", tone.line, 1.2, 0.5)
    band = solid(box(29, 22, 11, 38, 3), GOLD, 2, 1) + "".join(ball(29, y, 1.8, GOLD, 0.6) for y in (18, 33))
    return (
        solid(poly([(-41, 4), (41, 4), (38, 40), (-38, 40)], 5), tone, 4, marks=planks)
        + both_sides(band)
        + solid(box(0, 5, 86, 9, 4), GOLD, 2, 1)
    )


def _clasp():
    return solid(poly(mirrored([(11, -3), (11, 15), (0, 24)]), 4), GOLD, 2.5, 1.2) + fill(
        circle(0, 6, 3.5) + box(0, 11, 3, 9, 1), GOLD.line
    )


def closed_chest(tone):
    lid = "M-41 2V-12Q-41 -36 -20 -36H20Q41 -36 41 -12V2Z"
    band = solid("M23.5 2V-14Q23.5 -30 16 -38H26Q34.5 -30 34.5 -14V2Z", GOLD, 2, 1) + ball(
        29, -11, 1.8, GOLD, 0.6
    )
    planks = stroke("M-41 -10H41M-41 -23H41", tone.line, 1.2, 0.5)
    return (
        solid(lid, tone, 4, marks=planks)
        + shine(-6, -30, 9, 2, 0, 0.6)
        + both_sides(band)
        + _chest_body(tone)
        + _clasp()
    )


def open_chest(piece, tone):
    lid = solid(poly([(-40, -42), (40, -42), (36, 2), (-36, 2)], 12), GOLD, 2)
    lining = inset(
        poly([(-34, -36), (34, -36), (31, 2), (-31, 2)], 8), Tone(tone.base, tone.shade, tone.line, tone.line)
    )
    hoard = (
        (0, -22, 0.3, 0),
        (-17, -14, 0.29, -20),
        (17, -14, 0.29, 15),
        (-29, -3, 0.27, 10),
        (29, -3, 0.27, -15),
        (-9, -4, 0.3, 25),
        (10, -4, 0.3, -10),
    )
    return (
        lid
        + lining
        + glow(0, -14, 34, 26, YELLOW.light)
        + heap(piece, hoard)
        + _chest_body(tone)
        + _clasp()
        + glint(25, -28, 8)
        + glint(-24, -25, 5)
    )


def gift(tone, band=GOLD, emblem=""):
    dots = "".join(
        fill(circle(x, y, 3), tone.light, 0.4)
        for x, y in ((-25, 12), (-15, 22), (-26, 32), (25, 12), (15, 22), (26, 32))
    )
    loop = solid("M0 -22C6 -46 36 -50 33 -33C31 -22 12 -20 0 -22Z", band, 2.5, 1.2) + fill(
        "M7 -24C13 -35 25 -38 25 -32C24 -27 15 -24 7 -24Z", band.line, 0.6
    )
    return (
        solid(box(0, 17, 68, 50, 6), tone, 4, marks=dots + fill(box(0, -2, 70, 12), tone.line, 0.35))
        + solid(box(0, 17, 15, 50, 1), band, 2, 1)
        + solid(box(0, -12, 80, 20, 5), tone, 3)
        + solid(box(0, -12, 18, 21, 2), band, 2, 1)
        + shine(-27, -16, 7, 1.8, 0)
        + both_sides(loop)
        + solid(box(0, -26, 14, 12, 5), band, 2, 1.2)
        + emblem
    )


def bolt(tone=YELLOW):
    return solid(BOLT, tone, 3.5) + shine(-6, -24, 12, 2, -66)


def battery():
    """Stamina."""
    cell = solid(box(0, 4, 54, 76, 12), GREEN, 5, marks=fill(box(-17, 4, 6, 60, 3), WHITE, 0.5))
    caps = solid(box(0, -29, 56, 13, 5), STEEL, 2.5) + solid(box(0, 37, 56, 11, 5), STEEL, 2.5)
    return at(
        0,
        0,
        solid(box(0, -38, 22, 12, 4), STEEL, 2)
        + cell
        + caps
        + at(1, 5, outlined(bolt(), 2, GREEN.line, 0), 0.55),
        0.95,
        12,
    )


EGG = "M0 -45C21 -45 35 -12 35 10C35 31 20 43 0 43S-35 31 -35 10C-35 -12 -21 -45 0 -45Z"


def _zigzag(y):
    return polyline([(x, y + (4 if x % 20 else -4) - x * x / 260) for x in range(-40, 41, 10)])


def colour_egg():
    bands = (
        stroke(_zigzag(-17), YELLOW.base, 8)
        + stroke("M-40 2Q0 16 40 2", CYAN.base, 15)
        + stroke(_zigzag(29), YELLOW.base, 7)
        + "".join(fill(circle(x, 9 - x * x / 230, 3.2), WHITE) for x in (-26, -13, 0, 13, 26))
        + fill(oval(0, 0, 60, 60) + hole(-9, -5, 41), PURPLE.line, 0.22)
    )
    return solid(EGG, PINK, 4, marks=bands) + shine(-13, -29, 8, 4, -55)


def golden_egg():
    band = stroke("M-40 4Q0 20 40 4", GOLD.line, 15, 0.7) + stroke("M-40 4Q0 20 40 4", RED.base, 12.5)
    stars = "".join(
        fill(star(x, 12 - x * x / 200, 5, 2.4, radius=0.6), YELLOW.light) for x in (-27, -14, 0, 14, 27)
    )
    shade = fill(oval(0, 0, 60, 60) + hole(-9, -5, 41), GOLD.line, 0.2)
    return (
        solid(EGG, GOLD, 5, 1.2, band + stars + shade)
        + shine(-15, -24, 11, 4.5, -60)
        + shine(-24, -6, 3, 2, -70)
    )


def red_envelope(width=62, height=84):
    top = -height / 2
    flap = f"M{-width / 2} {top - 4}H{width / 2}V{top + 16}Q0 {top + 44} {-width / 2} {top + 16}Z"
    marks = (
        stroke(box(0, 0, width - 9, height - 10, 4), GOLD.base, 1, 0.8)
        + at(0, 3, fill(flap, RED.line, 0.35))
        + solid(flap, RED._replace(base="#ff5548"), 2, 0)
        + stroke(flap, GOLD.base, 2)
    )
    return solid(box(0, 0, width, height, 7), RED, 3, 1.2, marks) + at(0, top + 29, coin(), 0.27)
