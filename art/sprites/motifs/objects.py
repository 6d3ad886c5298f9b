"""Everyday and racing things that stand for missions, achievements and menus."""

from draw import *

from .controls import ARROW, PLUS, TICK, gold_star, round_button, symbol


def marked(art, mark, scale=0.48):
    """Art with a second, small motif over its lower right corner."""
    return at(-4, -3, art, 0.9) + at(
        45 - 46 * scale, 44 - 46 * scale, outlined(mark, 2.2 / scale, drop=0), scale
    )


def plus_mark():
    return round_button(92, GREEN, symbol(PLUS, GREEN))


def up_arrow():
    return at(0, 1, solid(ARROW, GREEN, 2.5, 1), 1.65, -90) + shine(-12, -19, 10, 2.6, -48)


def forbidden(art):
    ring = tube(circle(0, 0, 39), RED, 9)
    return solid(circle(0, 0, 38), SNOW) + art + stroke("M-26 -26L26 26", RED.base, 6) + ring


def stopwatch():
    ticks = around(12, stroke("M0 -24V-21", SNOW.line, 1.8))
    face = (
        inset(circle(0, 0, 28), SNOW)
        + fill(sector(26, 0, 125), RED.light, 0.6)
        + ticks
        + stroke("M0 0V-17", INK, 3.5)
        + stroke("M0 0L16 11", RED.base, 3.5)
        + ball(0, 0, 4, GOLD, 1)
    )
    knobs = (
        solid(box(0, -38, 10, 12), STEEL, 1)
        + solid(box(0, -46, 22, 9, 4), RED, 2)
        + at(0, 0, solid(box(0, -40, 12, 12, 3), STEEL, 2), turn=44)
    )
    return at(0, 6, knobs + solid(circle(0, 0, 37), BLUE, 4) + face + shine(-22, -24, 6, 2, -42))


def trophy():
    cup = solid(
        "M-27 -38H27C29 -6 16 8 6 11V24H-6V11C-16 8 -29 -6 -27 -38Z",
        GOLD,
        4,
        marks=fill(box(-17, -22, 5, 30, 2), WHITE, 0.55),
    )
    return (
        both_sides(tube("M24 -29H38C40 -12 30 -4 18 -2", GOLD, 6))
        + cup
        + solid(box(0, -38, 62, 9, 4), GOLD, 2)
        + solid(box(0, 25, 30, 9, 4), GOLD, 2)
        + solid(box(0, 36, 52, 15, 4), WOOD, 3)
        + fill(box(0, 35, 22, 6, 2), GOLD.light)
        + at(1, 1.5, fill(star(1, -15, 13, 6.5, radius=1.5), GOLD.line, 0.5))
        + fill(star(1, -15, 13, 6.5, radius=1.5), WHITE)
    )


def flag():
    """A chequered flag that flies to the right of its pole."""

    def cloth(u, v):
        return -28 + 68 * u, -36 + 46 * v + (0, -5, -3, 3, 5, 1)[round(u * 5)]

    cells = [
        poly([cloth((c + dc) / 5, (r + dr) / 4) for dc, dr in ((0, 0), (1, 0), (1, 1), (0, 1))])
        for c in range(5)
        for r in range(4)
        if (c + r) % 2
    ]
    edge = poly([cloth(c / 5, 0) for c in range(6)] + [cloth(c / 5, 1) for c in range(5, -1, -1)], 3)
    marks = fill("".join(cells), IRON.shade) + fill(box(13, 0, 27, 100), NAVY.base, 0.16)
    return solid(edge, SNOW, 2, marks=marks) + tube("M-30 -36V41", GOLD, 6) + ball(-30, -39, 6, GOLD)


def helmet(tone=RED):
    shell = "M-41 8C-44 -24 -22 -40 2 -40C28 -40 40 -20 40 -4L44 22Q43 36 28 37L-24 33Q-39 28 -41 8Z"
    stripe = stroke("M-44 -2C-36 -28 -6 -40 28 -28", WHITE, 8)
    visor = solid(
        "M-10 -15Q18 -21 42 -16L45 13Q18 20 -6 10Q-17 -2 -10 -15Z",
        Tone(YELLOW.base, IRON.shade, IRON.line, INK),
        3,
        marks=stroke("M18 -16L8 14M28 -16L20 14", WHITE, 4, 0.5),
    )
    return (
        solid(shell, tone, 6, marks=stripe + stroke("M-40 28L44 38", IRON.shade, 8))
        + visor
        + ball(-10, -1, 6, STEEL, 1.2)
        + stroke("M26 22V27M33 21V26", tone.line, 2.4)
    )


def kart(tone=RED):
    """Seen from the side, heading right."""

    def wheel(x, y, radius):
        return solid(circle(x, y, radius), IRON, 2) + ball(x, y, radius * 0.5, GOLD, 1)

    body = solid(
        "M-40 18V-2H-22L-14 6H6L12 -2Q34 2 46 14Q47 20 40 20Z", tone, 3, marks=stroke("M-40 10H44", WHITE, 3)
    )
    wing = stroke("M-34 0L-38 -16", IRON.base, 4) + solid(
        poly([(-46, -24), (-26, -19), (-27, -13), (-46, -15)], 2), tone, 1.5
    )
    return (
        wing
        + solid(box(-8, 2, 20, 18, 6), SNOW, 2)
        + at(-6, -16, helmet(tone), 0.4)
        + body
        + wheel(-25, 19, 15)
        + wheel(27, 22, 12)
    )


def impact(tone=YELLOW):
    spikes = [
        polar(r, 22.5 * i)
        for i, r in enumerate((46, 24, 40, 25, 47, 23, 38, 26, 45, 24, 41, 25, 47, 22, 39, 25))
    ]
    return solid(poly(spikes, 2), tone, 2) + at(0, 0, fill(poly(spikes, 2), tone.light), 0.6)


def prop_box():
    faces = (
        ([(0, -43), (39, -24), (0, -4), (-39, -24)], CYAN.light),
        ([(-39, -24), (0, -4), (0, 44), (-39, 22)], CYAN.base),
        ([(39, -24), (39, 22), (0, 44), (0, -4)], BLUE.base),
    )
    cube = "".join(fill(poly(points), fade(mix(colour, WHITE, 0.25), colour)) for points, colour in faces)
    edges = tube(
        poly([(0, -42), (38, -24), (38, 22), (0, 42), (-38, 22), (-38, -24)], 4)
        + "M-37 -23L0 -4L37 -23M0 -4V41",
        GOLD,
        5,
        1,
    )
    return cube + both_sides(at(19, 9, fill(twinkle(0, 0, 15), WHITE), (0.8, 1), 8)) + edges


def gauge():
    zones = "".join(
        stroke(arc(26, start, start + 72), tone.base, 8, cap="butt")
        for start, tone in ((-115, GREEN), (-36, YELLOW), (43, RED))
    )
    needle = at(0, 0, solid(poly([(0, -31), (5, 4), (-5, 4)], 1), SNOW, 1, 1), turn=58)
    return (
        solid(circle(0, 0, 43), STEEL) + inset(circle(0, 0, 35), NAVY) + zones + needle + ball(0, 0, 7, RED)
    )


def medal(tone, face=""):
    tail = solid(
        poly([(2, 10), (22, 4), (34, 38), (22, 35), (15, 45)], 2), RED if tone is not BLUE else NAVY, 2
    )
    return (
        both_sides(tail)
        + solid(star(0, -9, 37, 33, 16, 2), tone, 3)
        + inset(circle(0, -9, 26), tone, 2.5)
        + at(0, -9, face)
        + glint(-21, -29, 7)
    )


def podium():
    def step(x, height, tone, place):
        return solid(box(x, 42 - height / 2, 30, height, 3), tone) + at(
            x, 42 - height / 2, label(place, 23, tone.line)
        )

    return (
        step(-29, 36, STEEL, 2)
        + step(29, 27, BRONZE, 3)
        + step(0, 50, GOLD, 1)
        + at(0, -27, gold_star(), 0.42)
    )


def crown():
    tips = ((-39, -18), (0, -33), (39, -18))
    body = poly([(-39, -18), (-18, 2), (0, -33), (18, 2), (39, -18), (31, 28), (-31, 28)], 3)
    return (
        solid(body, GOLD, 4)
        + "".join(ball(x, y, 6.5, GOLD) for x, y in tips)
        + solid(box(0, 30, 70, 14, 6), GOLD, 3)
        + ball(0, 8, 8, RED, 1.2)
        + both_sides(ball(21, 15, 4.5, CYAN, 1))
    )


def calendar(face, tone=RED):
    page = solid(box(0, 4, 78, 76, 11), SNOW, 4, marks=solid(box(0, -25, 90, 26), tone, 3, 1))
    return page + both_sides(tube("M19 -40V-27", STEEL, 7)) + at(0, 14, face)


def clipboard():
    lines = "".join(
        at(-14, y, fill(TICK, GREEN.shade), 0.17) + stroke(f"M-2 {y}H19", BLUE.shade, 4) for y in (-13, 4, 21)
    )
    return (
        solid(box(0, 3, 70, 82, 9), WOOD, 3)
        + solid(box(0, 3, 56, 66, 4), SNOW, 2, 1)
        + lines
        + solid(box(0, -33, 34, 13, 5) + circle(0, -39, 7), STEEL, 2)
    )


def infinity():
    loop = "M0 0C-12 -24 -37 -22 -37 0S-12 24 0 0S37 -22 37 0S12 24 0 0"
    return (
        stroke(loop, WHITE, 19)
        + stroke(loop, RED.base, 19, dash=(6, 6), cap="butt")
        + stroke(loop, IRON.base, 13)
        + stroke(loop, YELLOW.base, 2, dash=(4, 6))
    )


def map_pin(tone=RED):
    return (
        solid("M0 44C-12 24 -31 8 -31 -12A31 31 0 0 1 31 -12C31 8 12 24 0 44Z", tone, 5)
        + inset(circle(0, -12, 13), SNOW)
        + shine(-17, -27, 6, 3, -48)
    )


def road_map():
    sheet = poly([(-43, -24), (-15, -33), (15, -24), (43, -33), (43, 31), (15, 40), (-15, 31), (-43, 40)], 3)
    land = (
        fill(blob([(-50, -40), (-4, -40), (-22, 0), (-50, 8)]), CYAN.base)
        + fill(box(0, 0, 30, 100), GREEN.line, 0.18)
        + stroke("M-32 26C-6 32 -16 4 4 10S22 14 22 4", WHITE, 4.5, dash=(5, 7))
    )
    return solid(sheet, GREEN, marks=land) + at(21, -19, map_pin(), 0.56)


def stall():
    awning = "".join(
        solid(f"M{x * 0.8 - 7} -38h14L{x + 8.6} -12a8.6 9 0 0 1 -17.2 0Z", RED if i % 2 == 0 else SNOW, 2, 1)
        for i, x in enumerate((-34.4, -17.2, 0, 17.2, 34.4))
    )
    return (
        solid(box(0, 14, 70, 52, 4), CREAM)
        + solid(box(-12, 14, 30, 24, 3), CYAN, 2, 1.2, stroke("M-8 0L-20 28", WHITE, 5, 0.6))
        + solid(box(19, 21, 18, 36, 3), BLUE, 2, 1.2)
        + solid(box(0, 39, 82, 8, 3), WOOD, 2)
        + awning
    )


def prize_wheel():
    wedges = "".join(
        fill(sector(33, 45 * i - 22.5, 45 * i + 22.5), tone.base)
        for i, tone in enumerate((RED, SNOW, BLUE, YELLOW) * 2)
    )
    wheel = (
        solid(circle(0, 0, 41), GOLD)
        + wedges
        + stroke(circle(0, 0, 33), GOLD.line, 1.5)
        + around(8, fill(circle(0, -37, 2.2), WHITE), 22.5)
    )
    return at(0, 3, wheel + ball(0, 0, 9, GOLD)) + solid(poly([(-10, -45), (10, -45), (0, -22)], 3), GREEN, 2)


def mallet():
    """Upright, its head at the top."""
    head = (
        solid(box(0, -24, 52, 32, 6), RED, 4, marks=fill(box(0, -32, 60, 4), WHITE, 0.5))
        + both_sides(solid(box(27, -24, 13, 39, 5), GOLD, 3))
        + fill(star(0, -23, 10, 5, radius=1), YELLOW.light)
    )
    return tube("M0 -10V44", WOOD, 10) + tube("M0 28V46", BLUE, 13) + head


def swap_arrows():
    half = tube(arc(34, -75, 35), GREEN, 11) + at(
        0, 0, solid(poly([(-3, -49), (19, -34), (-3, -19)], 3), GREEN, 2), turn=33
    )
    return at(0, 0, around(2, half), 0.92)


def phone():
    return (
        solid(box(0, 0, 54, 86, 11), IRON)
        + solid(box(0, -2, 43, 64, 4), CYAN, 2, 0, stroke("M20 -40L-24 20", WHITE, 12, 0.35))
        + fill(box(0, 36, 14, 3.5, 2), STEEL.base)
    )


def megaphone():
    horn = solid("M-24 -12Q4 -14 26 -34V34Q4 14 -24 12Z", SNOW, 4, marks=fill(box(6, 0, 10, 80), RED.base))
    return at(
        0,
        0,
        solid(box(-16, 22, 13, 30, 5), BLUE)
        + solid(box(-30, 0, 22, 28, 8), RED)
        + ball(31, 0, 10, GOLD)
        + horn
        + solid(box(26, 0, 11, 72, 5), RED),
        turn=-18,
    )


def speech(face):
    return solid(box(0, -7, 86, 64, 20) + poly([(-24, 15), (2, 15), (-28, 44)], 2), SNOW, 5) + at(0, -8, face)


def music_note():
    notes = (
        oval(-22, 28, 17, 13)
        + oval(22, 19, 17, 13)
        + poly([(-15, -32), (39, -44), (39, 19), (29, 19), (29, -20), (-5, -13), (-5, 28), (-15, 28)], 2)
    )
    return solid(notes, PINK) + shine(-27, 23, 6, 3) + shine(17, 14, 6, 3)


def speaker():
    cone = solid(
        poly([(-43, -15), (-24, -15), (4, -39), (4, 39), (-24, 15), (-43, 15)], 6),
        YELLOW,
        4,
        marks=fill(box(-36, 0, 24, 40), YELLOW.shade, 0.5),
    )
    return cone + tube(arc(20, 50, 130, 2), CYAN, 7) + tube(arc(38, 45, 135, 2), CYAN, 7)


def door():
    return (
        solid(box(-10, 0, 58, 82, 6), CREAM)
        + inset(box(-10, 1, 44, 70, 3), NAVY)
        + solid(poly([(-34, -35), (-8, -26), (-8, 44), (-34, 36)], 2), WOOD)
        + ball(-14, 8, 3, GOLD, 1)
        + at(21, 0, solid(ARROW, GREEN), 0.85)
    )


def price_tag(text):
    tag = solid(poly([(-48, 0), (-26, -27), (42, -27), (42, 27), (-26, 27)], 7), RED, 4) + inset(
        circle(-29, 0, 5), SNOW, 1
    )
    return at(0, 0, tag + at(9, 0, label(text, 46, RED.line)), 0.95, -35)


def lucky_ball(number, tone):
    return ball(0, 0, 42, tone) + inset(circle(2, 3, 25), SNOW) + at(2, 3, letters(number, 44, INK))


def pass_card():
    sheen = stroke("M20 -40L-10 40M34 -40L4 40", WHITE, 7, 0.18) + stroke(
        box(0, 0, 77, 51, 5), GOLD.base, 1.6
    )
    return at(
        0,
        0,
        solid(box(0, 0, 86, 60, 8), PURPLE, 3, marks=sheen)
        + at(-18, -2, crown(), 0.4)
        + at(19, -1, headline("30", 27, YELLOW)),
        turn=-10,
    )
