"""Plants, rocks and buildings of the five worlds. Each stands on the origin."""

import random

from draw import *

LEAF = tone_of("#3dbb45")
PINE = tone_of("#1f8f6e")
SANDSTONE = tone_of("#d9602e")
STONE = tone_of("#a3a9c4")
STRAW = tone_of("#f7c63e")
TOWER = Tone("#5b58c4", "#35318f", "#221e66", "#110e38")
NEON = ("#ff58c8", "#4ff0ff", "#ffd84a", "#a880ff")


def cloud(opacity=1):
    puffs = circle(-30, -12, 16) + circle(-4, -22, 24) + circle(26, -14, 18) + box(0, -6, 116, 20, 10)
    return faint(opacity, solid(puffs, Tone(WHITE, WHITE, "#d3e4fb", WHITE), 5, 0))


def palm():
    def frond(turn, scale):
        shape = "M0 0C10 -17 34 -17 47 5L37 -1L35 4L27 -3L24 3L16 -3L13 2Z"
        return at(0, 0, solid(shape, LEAF, 2.5, 1.1), scale, turn)

    trunk = "M0 -3Q-2 -40 12 -70"
    crown = (
        both_sides(frond(-52, 0.8) + frond(-14, 1) + frond(26, 0.82))
        + ball(-4, 4, 5, WOOD, 1)
        + ball(5, 5, 5, WOOD, 1)
    )
    return (
        tube(trunk, WOOD, 10, 1.2)
        + stroke(trunk, WOOD.line, 10, 0.35, (1.5, 8), "butt")
        + at(12, -72, crown, turn=8)
    )


def bush(tone=LEAF):
    return solid(
        circle(-13, -9, 11) + circle(0, -15, 14) + circle(14, -8, 10) + box(0, -4, 40, 10, 5), tone, 4, 1.1
    )


def rocks(tone=STONE):
    return solid(
        poly([(-22, 0), (-18, -20), (-2, -29), (13, -21), (18, 0)], 5),
        tone,
        4,
        1.1,
        fill(poly([(2, -16), (14, -24), (22, 2), (5, 2)]), tone.shade, 0.6),
    ) + solid(poly([(8, 3), (11, -9), (22, -12), (28, 3)], 3), tone, 3, 1.1)


def parasol(tone):
    towel = solid(
        poly([(2, -6), (36, -8), (42, 6), (6, 8)], 2), BLUE, 1, 1, stroke("M14 -8L18 9M26 -9L30 8", WHITE, 4)
    )
    canopy = solid(
        "M-32 -34C-28 -62 28 -62 32 -34Q0 -27 -32 -34Z",
        tone,
        3,
        1.1,
        both_sides(fill("M0 -56Q8 -48 7 -28H21Q20 -50 0 -56Z", WHITE, 0.95)),
    )
    return towel + at(0, 0, tube("M0 0V-58", SNOW, 3, 1) + canopy, turn=-10)


def starfish():
    return at(
        0, -5, solid(star(0, 0, 13, 5.5, radius=2.5), RED._replace(base="#ff7a5c"), 1.5, 1), (1, 0.75), 12
    )


def pond(water, bank):
    shape = blob([(-70, -22), (-30, -52), (22, -40), (74, -42), (70, 4), (0, 4), (-50, 8)])
    return (
        stroke(shape, bank, 10)
        + inset(shape, water, 5)
        + stroke("M-34 -24h20M4 -13h26M18 -27h14", WHITE, 2.4, 0.75)
    )


def house(wall, roof, lit=CYAN):
    """A gabled front with a long side going off to the right."""
    side = solid(
        poly([(10, 0), (10, -38), (52, -42), (52, -6)], 1),
        wall._replace(base=wall.shade, light=wall.base),
        2,
        1.1,
    )
    planks = stroke("".join(f"M-42 {y}H14" for y in range(-56, 0, 8)), wall.line, 0.8, 0.3)
    front = solid(poly([(-40, 0), (-40, -38), (-14, -64), (12, -38), (12, 0)], 1), wall, 2, 1.1, planks)
    top = solid(poly([(-14, -68), (30, -71), (59, -38), (16, -32)], 3), roof, 4, 1.1)
    eave = tube("M-45 -34L-14 -66L16 -34", roof, 6, 1.1)
    openings = (
        solid("M-23 0V-17a9 9 0 0 1 18 0V0Z", WOOD._replace(base=WOOD.shade), 1, 1)
        + solid(circle(-14, -41, 5.5), lit, 1, 1.1)
        + solid(poly([(24, -26), (42, -28), (42, -15), (24, -13)], 1), lit, 1, 1.1)
    )
    return side + front + openings + top + eave


def lighthouse():
    bands = "".join(stroke(f"M-30 {y}Q0 {y + 8} 30 {y}", RED.base, 17) for y in (-24, -60)) + fill(
        box(20, -50, 22, 110), NAVY.base, 0.2
    )
    return (
        solid("M-22 -2L-13 -88H13L22 -2Q0 7 -22 -2Z", SNOW, 2, 1.2, bands)
        + glow(0, -100, 36, 36, YELLOW.light, 0.8)
        + solid(box(0, -100, 20, 20, 2), YELLOW, 1, 1.2)
        + solid(box(0, -88, 38, 7, 3), IRON, 1, 1)
        + solid(poly([(-18, -108), (0, -126), (18, -108)], 3), RED, 2, 1.2)
        + at(-20, 6, rocks(), 0.7)
        + at(22, 7, rocks(), 0.55)
    )


def sailboat(tone):
    return (
        fill(oval(0, 1, 28, 3), WHITE, 0.6)
        + solid("M1 -50Q20 -32 21 -12H1Z", SNOW, 2, 1)
        + solid("M-3 -42L-20 -12H-3Z", tone, 2, 1)
        + solid(poly([(-24, -9), (25, -9), (16, 1), (-17, 1)], 2), WOOD, 2, 1)
    )


def cactus():
    green = tone_of("#46ad4e")
    return (
        tube("M0 -22H-10Q-17 -22 -17 -30V-42", green, 10, 1.1)
        + tube("M0 -30H10Q17 -30 17 -38V-50", green, 10, 1.1)
        + tube("M0 -5V-58", green, 15, 1.1)
        + stroke("M3 -8V-56", green.line, 1, 0.5, (2, 5))
        + ball(2, -66, 4, PINK, 0.8)
    )


def _strata(tone):
    layers = "".join(
        stroke(f"M-90 {y}Q-30 {y + 9} 10 {y + 3}T90 {y}", colour, width, 0.55)
        for y, colour, width in ((-66, tone.light, 7), (-46, tone.shade, 5), (-26, tone.light, 5))
    )
    return layers + fill(poly([(20, -100), (90, -100), (90, 10), (34, 10), (24, -36)]), tone.line, 0.25)


def mesa(tone=SANDSTONE, line=1.2):
    cliff = poly(
        [(-66, 0), (-47, -28), (-42, -84), (38, -84), (44, -48), (52, -44), (54, -24), (70, 0), (0, 7)], 6
    )
    return solid(cliff, tone, 3, line, _strata(tone)) + solid(
        oval(-2, -82, 40, 8), tone._replace(base=tone.light), 2, line * 0.7
    )


def stone_arch():
    shape = (
        "M-68 0C-56 -30 -64 -86 -10 -92S60 -60 68 0Q50 6 32 0C32 -36 20 -60 -4 -58S-30 -34 -32 0Q-50 6 -68 0Z"
    )
    return solid(shape, SANDSTONE, 5, 1.2, _strata(SANDSTONE)) + at(-30, 6, rocks(SANDSTONE), 0.6)


def water_tower():
    legs = tube("M-20 0L-14 -48M20 0L14 -48M-19 -8L15 -40M19 -8L-15 -40", WOOD, 4, 1)
    tank = solid(
        box(0, -66, 46, 40, 6),
        WOOD,
        4,
        1.2,
        stroke("M-24 -76Q0 -71 24 -76M-24 -58Q0 -53 24 -58", IRON.base, 3),
    )
    return legs + tank + solid("M-29 -82L0 -104L29 -82Q0 -75 -29 -82Z", TEAL, 3, 1.2)


def pine():
    def tier(y, width):
        shape = f"M0 {y - 34}Q{width * 0.4} {y - 12} {width} {y}Q0 {y + 11} {-width} {y}Q{-width * 0.4} {y - 12} 0 {y - 34}Z"
        snow = fill(
            f"M-40 {y - 40}H40V{y - 12}" + "q-5 9 -10 2t-10 1" * 4 + "Z",
            fade(WHITE, WHITE, "#cfe2fb", towards=(1, 0)),
        )
        return solid(shape, PINE, 3, 1.1, snow)

    return solid(box(0, -6, 9, 14, 2), WOOD, 1, 1) + tier(-14, 28) + tier(-33, 22) + tier(-51, 16)


def snowman():
    hat = solid(box(0, -57, 16, 14, 2) + box(0, -50, 27, 4, 2), IRON, 1, 1)
    return (
        stroke("M-14 -22L-28 -33M14 -22L28 -33", WOOD.shade, 2.4)
        + ball(0, -15, 17, SNOW, 1)
        + ball(0, -39, 12, SNOW, 1)
        + hat
        + tube("M-9 -29Q0 -25 9 -29L11 -17", RED, 4.5, 0.8)
        + fill(circle(-4, -42, 1.6) + circle(4, -42, 1.6) + circle(0, -15, 1.8), INK)
        + fill(poly([(0, -39.5), (13, -36), (0, -35)]), ORANGE.base)
    )


def crystals():
    shard = solid(
        poly(mirrored([(0, -46), (9, -34), (7, 0)]), 1),
        CYAN,
        1,
        1,
        fill(box(6, -20, 12, 60), CYAN.shade, 0.45),
    )
    return at(-8, 0, shard, 0.65, -26) + at(9, 0, shard, 0.75, 22) + shard + glint(-5, -34, 7)


def peak(tone):
    cap = fill("M-60 -130H60V-62L30 -58L18 -72L4 -54L-10 -72L-26 -58L-60 -66Z", WHITE)
    shade = fill(poly([(0, -125), (120, 5), (24, 5), (2, -36), (12, -72)]), NAVY.base, 0.22)
    outline = poly([(-112, 4), (-48, -62), (-34, -68), (0, -122), (44, -62), (60, -54), (112, 4)], 7)
    return within(outline, fill(outline, fade(tone.base, tone.light)) + cap + shade)


def tree(tone=LEAF, fruit=None):
    crown = circle(-17, -38, 17) + circle(0, -54, 21) + circle(18, -39, 17) + circle(0, -34, 17)
    crop = (
        "".join(ball(x, y, 3.6, fruit, 0.7) for x, y in ((-17, -38), (2, -56), (16, -36), (-1, -32)))
        if fruit
        else ""
    )
    return (
        solid("M-8 0Q-3 -10 -4 -26H4Q3 -10 8 0Z", WOOD, 2, 1.1)
        + solid(crown, tone, 7, 1.1)
        + shine(-8, -64, 7, 3, -25, 0.4)
        + crop
    )


def windmill():
    sail = solid(
        box(6, -33, 15, 40, 2), CREAM, 1, 1, stroke("M-2 -43H14M-2 -33H14M-2 -23H14", WOOD.base, 1)
    ) + tube("M0 0V-53", WOOD, 3, 0.8)
    tower = solid(
        "M-27 0L-17 -68H17L27 0Q0 7 -27 0Z", CREAM, 4, 1.2, fill(box(24, -34, 22, 80), CREAM.line, 0.2)
    )
    return (
        tower
        + solid("M-7 3V-13a7 7 0 0 1 14 0V3Z", WOOD, 1, 1)
        + solid("M-22 -66C-20 -98 20 -98 22 -66Z", RED, 3, 1.2)
        + at(0, -72, around(4, sail, 35) + ball(0, 0, 5, GOLD, 1))
    )


def haystack():
    return solid(
        "M-22 0C-24 -44 24 -44 22 0Q0 6 -22 0Z",
        STRAW,
        4,
        1.1,
        stroke("M-11 -20L-14 -8M0 -26V-14M10 -18L13 -6M-3 -9V-2", STRAW.shade, 1.4),
    )


def pumpkin():
    lobes = "".join(solid(oval(x, -11, rx, 11), ORANGE, 2, 0.9) for x, rx in ((-8, 8), (8, 8), (0, 7)))
    return tube("M0 -20Q0 -26 4 -27", LEAF, 3, 0.8) + lobes


def field(crop):
    plot = poly([(-58, -54), (72, -54), (58, 0), (-72, 0)], 9)
    rows = "".join(tube(f"M{-56 - 3.2 * row} {-47 + 12.5 * row}h{118}", crop, 8, 0.7) for row in range(4))
    return solid(plot, WOOD, 3, 1.1) + at(3, 0, rows, (0.96, 1))


def fence():
    return tube("M-30 -15H30M-30 -7H30", CREAM, 3, 0.9) + "".join(
        tube(f"M{x} 0V-21", CREAM, 4.5, 0.9) for x in (-24, -8, 8, 24)
    )


def windows(left, top, columns, rows, seed, pitch=11):
    """A grid of panes, some of them lit."""
    dice = random.Random(seed)
    lights = ("#ffe58a", "#ffe58a", "#8ff4ff", "#4a46a8", "#4a46a8")
    return "".join(
        fill(box(left + pitch * column, top + pitch * row, pitch * 0.5, pitch * 0.58, 1), dice.choice(lights))
        for column in range(columns)
        for row in range(rows)
    )


def neon(path, colour, width=2.4):
    return (
        stroke(path, colour, width * 4.5, 0.12)
        + stroke(path, colour, width * 2.6, 0.22)
        + stroke(path, colour, width)
        + stroke(path, WHITE, width * 0.35, 0.8)
    )


def tower_block(storeys, colour):
    top = -storeys * 11 - 16
    roof = poly([(-26, top), (-14, top - 10), (38, top - 10), (26, top)])
    return (
        solid(
            poly([(26, 0), (26, top), (38, top - 10), (38, -10)]),
            TOWER._replace(base=TOWER.shade, light=TOWER.shade),
            0,
            1,
        )
        + solid(box(0, top / 2, 52, -top), TOWER, 1, 1)
        + fill(roof, TOWER.light)
        + windows(-16.5, top + 11, 4, storeys, storeys)
        + neon(roof, colour, 1.8)
        + stroke(f"M14 {top - 5}v-16", STEEL.shade, 1.6)
        + fill(circle(14, top - 22, 2.2), RED.light)
    )


def street_lamp():
    return (
        glow(10, 0, 30, 11, YELLOW.light, 0.4)
        + tube("M0 0V-40Q0 -48 10 -47", STEEL._replace(base=STEEL.shade), 3, 0.9)
        + glow(12, -44, 18, 18, YELLOW.light, 0.8)
        + fill(oval(12, -44, 6, 3.5), WHITE)
    )


def billboard(colour):
    arrows = "".join(f"M{x} -52l9 9l-9 9" for x in (-19, -4, 11))
    return (
        tube("M-16 0V-26M16 0V-26", IRON, 4, 1)
        + solid(box(0, -43, 66, 38, 6), TOWER._replace(base=TOWER.line), 1, 1)
        + neon(box(0, -43, 62, 34, 5), colour)
        + neon(arrows, NEON[2])
    )


def big_wheel():
    cabins = "".join(
        ball(*polar(56, 45 * i + 10, 0, 5), 7, (PINK, CYAN, YELLOW, GREEN)[i % 4], 1) for i in range(8)
    )
    wheel = (
        around(8, neon("M0 0V-56", NEON[1], 1.3), 10)
        + neon(circle(0, 0, 56), NEON[0], 3)
        + neon(circle(0, 0, 30), NEON[3], 1.8)
        + cabins
    )
    return (
        at(0, -76, wheel)
        + tube("M-28 0L0 -76L28 0", STEEL, 5, 1)
        + ball(0, -76, 8, GOLD, 1)
        + solid(box(0, 0, 76, 9, 3), TOWER, 1, 1)
    )


def skyline(left, right, seed, colour, tallest):
    """Distant towers standing on y = 0."""
    dice, art, x = random.Random(seed), "", left
    while x < right:
        columns, height = dice.randint(3, 6), dice.uniform(0.35, 1) * tallest
        width = columns * 7 + 7
        art += fill(
            box(x + width / 2, -height / 2, width, height, 2) + box(x + width / 2, -height, width * 0.4, 12),
            colour,
        )
        art += faint(0.6, windows(x + 7, -height + 8, columns, int(height / 7) - 1, dice.random(), 7))
        x += width + dice.uniform(-4, 10)
    return art
