"""The props of a race."""

from draw import *

from .controls import CHEVRON
from .treasure import bolt

HEATER = "M0 -44Q18 -33 39 -33C41 6 30 31 0 45C-30 31 -41 6 -39 -33Q-18 -33 0 -44Z"


def jet_flame(x, y, scale=1):
    """Points down from (x, y)."""
    tongue = "M-10 0C-16 10 -9 18 -8 24L-4 19L0 34L4 19L8 24C9 18 16 10 10 0Z"
    return at(
        x,
        y,
        fill(tongue, fade(ORANGE.base, RED.base))
        + at(0, 0, fill(tongue, fade(WHITE, YELLOW.light, YELLOW.base)), 0.66),
        scale,
    )


def boosters():
    tank = solid(
        "M0 -46C10 -40 13 -30 13 -20V10H-13V-20C-13 -30 -10 -40 0 -46Z",
        ORANGE,
        3,
        marks=fill(box(0, -22, 30, 6), WHITE)
        + fill(box(-6, -14, 3.5, 40, 2), WHITE, 0.45)
        + fill(box(11, 0, 7, 90), ORANGE.line, 0.2),
    )
    one = jet_flame(0, 18, 0.95) + solid(poly([(-8, 8), (8, 8), (12, 21), (-12, 21)], 2), STEEL, 2) + tank
    return at(
        0,
        0,
        at(-14, 0, one) + at(14, 0, one) + solid(box(0, -3, 58, 9, 3), IRON, 2) + ball(0, -3, 6, CYAN, 1.2),
        0.96,
        35,
    )


def fly_bomb():
    wing = solid(
        "M16 4C20 -12 32 -24 46 -26C48 -19 44 -16 40 -13C45 -8 41 -3 35 -1C37 6 28 12 16 12Z",
        SNOW,
        3,
        marks=stroke("M40 -13L29 -7M35 -1L25 2", SNOW.shade, 1.8),
    )
    fins = solid(
        poly(mirrored([(0, -43), (21, -47), (21, -31), (9, -16)]), 3),
        STEEL._replace(base=STEEL.shade, shade=IRON.base),
        2,
    )
    paint = (
        fill(box(0, 44, 60, 22), IRON.base)
        + fill(box(0, 22, 60, 9), YELLOW.light)
        + fill(box(22, 0, 16, 110), ORANGE.line, 0.22)
        + fill(box(-14, 10, 5, 30, 2.5), WHITE, 0.6)
    )
    body = solid(
        "M-7 -32H7C11 -18 25 -10 25 10V18C25 36 12 47 0 47S-25 36 -25 18V10C-25 -10 -11 -18 -7 -32Z",
        ORANGE,
        3,
        marks=paint,
    )
    return at(
        0,
        0,
        both_sides(wing)
        + fins
        + solid(box(0, 48, 11, 9, 3), RED, 2)
        + body
        + solid(box(0, -34, 6, 26, 2), STEEL, 1, 1),
        0.9,
        28,
    )


def shield():
    face = solid(
        HEATER,
        Tone(CYAN.light, "#22b8f5", BLUE.shade, CYAN.line),
        4,
        marks=fill(box(30, 0, 60, 100), BLUE.shade, 0.3),
    )
    sign = at(0, -2, stroke(CHEVRON, CYAN.line, 5) + fill(CHEVRON, WHITE), 0.72, -90)
    return solid(HEATER, STEEL, 3) + at(0, 0, face, 0.78) + sign + glint(-24, -24, 9)


def robot_head():
    ear = solid(box(33, 2, 16, 34, 7), ORANGE, 2)
    skull = poly(mirrored([(0, -35), (20, -33), (31, -16), (30, 20), (15, 39), (0, 39)]), 8)
    visor = poly(mirrored([(0, -8), (25, -13), (24, 6), (8, 9), (0, 4)]), 3)
    return (
        both_sides(ear)
        + solid(skull, STEEL, 4)
        + ball(0, -25, 6, RED, 1.2)
        + stroke(visor, INK, 5)
        + fill(visor, fade(WHITE, CYAN.base, CYAN.shade))
        + solid(box(0, 26, 24, 14, 4), IRON, 1, 1)
        + stroke("M-6 23V29M0 23V29M6 23V29", STEEL.base, 2)
    )


def shape_shift():
    return solid(gear(0, 0, 45, 36, 10), GOLD, marks=inset(circle(0, 0, 31), NAVY)) + at(
        0, 1, robot_head(), 0.74
    )


def missile():
    hull = "M0 -56C12 -46 16 -32 16 -18V26H-16V-18C-16 -32 -12 -46 0 -56Z"
    paint = (
        fill(box(0, -44, 40, 32), fade(RED.light, RED.base))
        + fill(box(0, 14, 40, 6), RED.base)
        + fill(box(13, 0, 12, 120), NAVY.base, 0.22)
        + fill(box(-8, -12, 4, 60, 2), WHITE, 0.6)
    )
    fin = solid(poly([(14, 0), (31, 20), (31, 37), (14, 26)], 3), RED, 2.5)
    return at(
        0,
        0,
        jet_flame(0, 29, 0.85)
        + both_sides(fin)
        + solid(box(0, 28, 22, 8, 2), IRON, 1)
        + solid(hull, SNOW, marks=paint)
        + solid(box(0, 21, 5, 26, 2), RED, 1, 1),
        0.92,
        45,
    )


def banana_peel():
    side = solid("M2 -16C14 -6 18 16 32 16Q41 15 46 7C48 26 32 34 20 29C8 24 2 12 -2 0Z", YELLOW, 3.5)
    back = solid("M4 -8Q22 -20 37 -5Q22 -6 12 8Z", CREAM, 2)
    trunk = solid("M-14 4C-14 -14 -8 -26 -3 -35H6C11 -24 15 -10 14 4Z", YELLOW, 3)
    front = solid(
        "M-13 -3Q0 -10 13 -3C18 16 10 34 -4 43C-10 30 -17 16 -13 -3Z",
        YELLOW,
        3.5,
        marks=stroke("M0 -2Q3 18 -3 36", YELLOW.shade, 1.5)
        + fill(circle(7, 12, 1.6) + circle(-7, 18, 1.2), WOOD.base),
    )
    return (
        both_sides(back)
        + both_sides(side)
        + trunk
        + solid(box(2, -38, 10, 10, 3), WOOD, 2)
        + front
        + shine(-5, -19, 7, 2, -72)
    )


def toadstool():
    cap = "M0 -45C16 -45 21 -26 27 -13C31 -4 40 0 40 6C40 16 -40 16 -40 6C-40 0 -31 -4 -27 -13C-21 -26 -16 -45 0 -45Z"
    rings = "".join(
        stroke(f"M-42 {y}Q0 {y + 16} 42 {y}", CYAN.base, 7, 0.45)
        + stroke(f"M-42 {y}Q0 {y + 16} 42 {y}", CYAN.light, 3)
        for y in (-33, -19, -4)
    )
    stem = solid(
        "M-6 8H7C4 22 7 32 14 39Q0 47 -14 39C-7 32 -9 22 -6 8Z",
        CYAN._replace(base="#b5f4ff", shade=CYAN.base),
        3,
    )
    spores = "".join(ball(x, y, r, CYAN, 0) for x, y, r in ((-28, 28, 4), (29, 26, 5), (35, -28, 3.5)))
    return (
        solid(oval(0, 11, 32, 8), PURPLE, 1)
        + stem
        + solid(cap, Tone("#8fb6ff", "#3566f5", "#2a34b8", "#141a66"), 5, marks=rings)
        + shine(-10, -34, 6, 2.6, -55)
        + spores
    )


def fire_ball():
    flame = (
        "M-36 -2C-26 -18 -12 -20 -2 -38C3 -32 2 -26 1 -21C14 -24 28 -32 42 -44C40 -28 33 -14 26 -4C32 -4 38 -6 44 -10"
        "C36 8 24 16 16 28C4 46 -22 46 -34 32C-42 22 -42 8 -36 -2Z"
    )
    return (
        solid(flame, Tone(ORANGE.base, "#ff5a1e", RED.shade, RED.line))
        + at(-4, 5, fill(flame, fade(ORANGE.base, YELLOW.base)), 0.73)
        + fill(circle(-12, 15, 17), radial(WHITE, YELLOW.light, YELLOW.base))
    )


def mine():
    wall = "M-43 4V18A43 20 0 0 0 43 18V4Z"
    stripes = "".join(
        fill(poly([(x, 0), (x + 10, 0), (x - 6, 44), (x - 16, 44)]), IRON.shade) for x in range(-40, 60, 20)
    )
    studs = "".join(ball(x, y, 3.4, STEEL, 1) for x, y in ((-32, 3), (32, 3), (-18, 15), (18, 15)))
    flashes = "".join(
        at(0, -10, tube("M0 -25V-32", RED._replace(base=RED.light), 4, 0), turn=turn) for turn in (-48, 0, 48)
    )
    return (
        solid(wall, YELLOW, 3, marks=stripes)
        + solid(oval(0, 3, 43, 20), IRON, 3)
        + studs
        + solid(oval(0, 0, 21, 10), STEEL, 2)
        + solid("M-15 -2C-17 -32 17 -32 15 -2Q0 8 -15 -2Z", RED, 3, marks=glow(0, -9, 12, 12, YELLOW.light))
        + shine(-6, -17, 4, 2, -50)
        + flashes
    )


def glove():
    spring = tube("M0 20L-12 26L12 32L-12 39L12 45L0 51", STEEL, 5, 1.2)
    mitt = solid("M-17 8C-30 -4 -33 -48 0 -48C32 -48 32 -10 18 8Z", RED, 6)
    thumb = solid("M-14 6C-36 2 -40 -22 -28 -24C-18 -26 -10 -14 -9 -4Z", RED, 3)
    return at(
        1,
        0,
        spring + mitt + thumb + solid(box(0, 13, 40, 15, 5), GOLD, 3) + shine(-8, -37, 10, 4.5, -25),
        0.98,
        45,
    )


def ink_pot():
    def tentacle(path, suckers):
        return tube(path, PINK, 9) + fill("".join(circle(x, y, 1.7) for x, y in suckers), WHITE)

    pot = solid(
        "M-15 -6H15C40 0 42 43 20 43H-20C-42 43 -40 0 -15 -6Z",
        PURPLE,
        5,
        marks=fill("M-40 16Q-20 8 0 16T40 14V50H-40Z", "#2b1466", 0.85),
    )
    drop = solid("M0 10C5 18 10 22 10 28A10 9 0 0 1 -10 28C-10 22 -5 18 0 10Z", SNOW, 2, 0)
    arms = (
        tentacle(
            "M-8 -8C-10 -30 -24 -38 -34 -31C-41 -24 -34 -16 -29 -21", ((-13, -20), (-19, -29), (-28, -31))
        )
        + tentacle("M8 -8C12 -24 24 -16 33 -20C40 -24 38 -33 32 -32", ((15, -17), (25, -17), (35, -21)))
        + tentacle("M0 -8C-3 -22 8 -26 6 -36C4 -42 -3 -42 -5 -38", ((2, -18), (6, -27)))
    )
    return arms + pot + solid(box(0, -6, 42, 11, 5), GOLD, 2.5) + drop + shine(-22, 11, 8, 3, -58)


def beetle_disc(tone):
    blade = solid("M-11 -28Q-8 -45 14 -45Q7 -38 11 -28Z", STEEL, 2, 1.2)
    case = solid(
        "M1.2 -12Q16 -11 26 -15C35 4 24 29 1.2 30Z",
        tone,
        4,
        1.2,
        stroke("M10 -6Q13 10 8 24M19 -7Q23 6 17 19", tone.light, 1.6, 0.6),
    )
    collar = solid("M-25 -16C-16 -34 16 -34 25 -16Q0 -9 -25 -16Z", tone._replace(base=tone.shade), 2, 1.2)
    return (
        around(8, blade)
        + solid(circle(0, 0, 33), IRON, 2)
        + at(0, 0, both_sides(case) + collar + ball(0, -11, 5.5, GOLD, 1), turn=25)
        + shine(-19, -7, 7, 3, -65)
    )


def lightning():
    cloud = circle(-26, -15, 17) + circle(-5, -25, 20) + circle(23, -18, 19) + box(0, -8, 72, 20, 10)
    return (
        solid(cloud, Tone("#c9b8ff", "#7a66d8", "#4a3a9e", "#201660"), 5)
        + shine(-12, -35, 7, 3)
        + at(0, 12, outlined(bolt(), 2, INK, 0), 0.72, 6)
    )


def chevrons():
    return at(
        0,
        0,
        "".join(
            at(x, 0, solid(CHEVRON, tone, 3, 1.4), (0.9, 1.08))
            for x, tone in ((-23, BLUE), (0, CYAN), (23, CYAN._replace(base="#b5f6ff")))
        ),
        turn=-25,
    )


def magnet():
    shape = "M-37 36V-4A37 37 0 0 1 37 -4V36H14V-4A14 14 0 0 0 -14 -4V36Z"
    poles = both_sides(solid(box(25.5, 29, 24, 18, 2), STEEL, 3))
    return at(
        0, -1, solid(shape, RED, 4) + poles + stroke(arc(29, -75, -15, 0, -4), WHITE, 4, 0.7), 0.87, -30
    )
