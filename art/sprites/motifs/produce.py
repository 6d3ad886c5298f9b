"""What the convert centre takes in."""

from draw import *


def leaf(x, y, turn, scale=1):
    return at(
        x,
        y,
        solid("M0 0Q8 -16 30 -9Q22 9 0 0Z", GREEN, 2, 1.2) + stroke("M3 -1L21 -6", GREEN.shade, 1.4),
        scale,
        turn,
    )


def apple():
    body = "M0 -22C16 -36 41 -26 41 2C41 26 22 48 0 40C-22 48 -41 26 -41 2C-41 -26 -16 -36 0 -22Z"
    return (
        solid(body, RED, 7)
        + stroke("M-9 -19Q0 -13 9 -19", RED.line, 2, 0.6)
        + tube("M0 -18Q-1 -32 -7 -40", WOOD, 5, 1)
        + leaf(0, -30, -10)
        + shine(-24, -9, 11, 5, -62)
    )


def pear():
    body = "M0 -31C15 -31 15 -14 23 -3C42 20 28 44 0 44S-42 20 -23 -3C-15 -14 -15 -31 0 -31Z"
    freckles = glow(16, 24, 22, 20, ORANGE.base, 0.5) + fill(
        circle(14, 16, 1.4) + circle(21, 23, 1.4) + circle(11, 27, 1.4), LIME.line, 0.5
    )
    return (
        tube("M0 -28Q0 -37 -5 -42", WOOD, 5, 1)
        + solid(body, LIME, 6, marks=freckles)
        + leaf(1, -33, 8, 0.9)
        + shine(-19, 10, 9, 4, -62)
        + shine(-7, -20, 4, 2.4, -62)
    )


def banana():
    finger = solid(
        "M22 -30C26 4 -2 18 -38 12L-40 19C-6 48 50 22 31 -31Z",
        YELLOW,
        4,
        marks=stroke("M27 -26C32 14 -6 32 -38 16", YELLOW.shade, 1.5, 0.7)
        + fill(circle(-40, 15, 6), WOOD.shade),
    )
    bunch = "".join(
        at(26, -30, at(-26, 30, finger, 1), scale, turn) for scale, turn in ((0.86, 24), (1, 2), (0.92, -20))
    )
    return at(-2, 0, bunch + solid(box(26, -35, 13, 15, 3), LIME, 2), 0.96)


def grape():
    rows = ((32, (0,)), (16, (-11, 11)), (-16, (-22, 22, 0)), (0, (-27, 27, -9, 9)))
    berries = "".join(ball(x, y, 12.5, PURPLE, 1.2) for y, xs in rows for x in xs)
    return (
        tube("M0 -22Q0 -36 8 -42", WOOD, 5, 1) + berries + leaf(0, -29, -8) + flipped(leaf(0, -29, -4, 0.85))
    )


def ginseng():
    root = (
        "M-3 -20C16 -24 21 -6 15 8C19 20 28 26 38 38C22 34 11 27 4 19C-2 30 -12 40 -26 45"
        "C-18 32 -13 22 -13 10C-19 -4 -17 -17 -3 -20Z"
    )
    hairs = (
        tube("M-13 2Q-28 4 -34 18", CREAM, 4, 1.2)
        + tube("M15 0Q28 0 35 12", CREAM, 4, 1.2)
        + tube("M4 20Q8 32 4 42", CREAM, 3, 1.2)
    )
    rings = stroke("M-12 -9Q-4 -5 3 -8M2 1Q9 2 15 -1M-13 7Q-8 10 -2 9", CREAM.line, 1.5, 0.55)
    berries = "".join(ball(x, y, 5.5, RED, 1) for x, y in ((0, -39), (-6, -32), (6, -32)))
    return (
        hairs
        + both_sides(leaf(0, -21, -8, 1.1))
        + solid(root, CREAM._replace(base="#f8d596"), 4, marks=rings)
        + berries
    )


def ganoderma():
    outline = "M0 14C-14 24 -46 20 -44 -4C-42 -24 -18 -32 0 -30C20 -32 44 -22 44 -2C44 20 14 24 0 14Z"
    rings = "".join(
        at(0, -3 * scale, fill(outline, colour), scale)
        for scale, colour in ((0.86, "#ef7f22"), (0.7, "#b8371c"), (0.53, "#d9581f"), (0.36, "#7e2016"))
    )
    shelf = solid(outline, CREAM._replace(base="#ffd374"), 4, marks=rings) + shine(
        -20, -18, 10, 2.6, -20, 0.7
    )
    return (
        tube("M-2 0Q-8 22 2 38", WOOD, 14)
        + tube("M4 36Q20 34 24 22", WOOD, 8)
        + at(0, -13, shelf, 0.98, -6)
        + at(25, 20, shelf, 0.44, 14)
    )
