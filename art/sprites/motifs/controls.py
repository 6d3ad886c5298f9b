"""The surfaces that the kit and the HUD are built from, and the symbols that go on them."""

from draw import *

ARROW = poly([(-24, -10), (-1, -10), (-1, -25), (28, 0), (-1, 25), (-1, 10), (-24, 10)], 4)
CHEVRON = poly([(-20, -28), (1, -28), (24, 0), (1, 28), (-20, 28), (2, 0)], 5)
PLAY = poly([(-16, -26), (28, 0), (-16, 26)], 7)
PLUS = box(0, 0, 50, 16, 5) + box(0, 0, 16, 50, 5)
PAUSE = box(-11, 0, 14, 44, 4) + box(11, 0, 14, 44, 4)
TICK = poly([(-40, 2), (-25, -12), (-11, 4), (26, -36), (42, -22), (-10, 36)], 5)


def button(width, height, tone, radius=16, lip=6):
    """A glossy button on a darker lip. Its middle is the same all the way across, so that it slices."""
    w, h = width - 4, height - 4 - lip
    face, top = box(0, -lip / 2, w, h, radius - 2), -height / 2 + 2
    gloss = fill(
        box(0, top + 3 + h * 0.22, w - 8, h * 0.44, radius - 6), fade((0, WHITE, 0.5), (1, WHITE, 0.14))
    )
    return (
        fill(box(0, 0, width, height, radius), INK)
        + fill(box(0, 0, w, height - 4, radius - 2), mix(tone.shade, tone.line, 0.35))
        + fill(face, fade(mix(tone.base, tone.light, 0.55), tone.base, mix(tone.base, tone.shade, 0.55)))
        + within(face, stroke(face, tone.light, 2.4, 0.7) + gloss)
        + shine(-w / 2 + 10, top + 8.5, 4.4, 2.4, opacity=0.9)
    )


def round_button(size, tone, mark=""):
    """`mark` is drawn for a 100-unit button."""
    face = circle(0, -3.5, 42.5)
    gloss = fill(oval(0, -24, 31, 19), fade((0, WHITE, 0.55), (1, WHITE, 0.08)))
    art = (
        fill(circle(0, 0, 49.5), INK)
        + fill(circle(0, 0, 46), mix(tone.shade, tone.line, 0.35))
        + fill(face, fade(mix(tone.base, tone.light, 0.55), tone.base, mix(tone.base, tone.shade, 0.55)))
        + within(face, stroke(face, tone.light, 4, 0.7) + gloss)
        + shine(-25, -28, 6.5, 3.4, -42)
        + at(0, -4, mark)
    )
    return at(0, 0, art, size / 100)


def symbol(shape, tone):
    """A white sign that stands on a button of the given tone."""
    edge = stroke(shape, tone.line, 7)
    return at(0, 2.5, edge) + edge + fill(shape, fade(WHITE, WHITE, mix(WHITE, tone.light, 0.6)))


def tile(width, height, tone, radius=14):
    """A flat raised plate for things to lie on."""
    face = box(0, -2, width - 3, height - 7, radius - 1.5)
    return (
        fill(box(0, 0, width, height, radius), tone.line)
        + fill(box(0, 0, width - 3, height - 3, radius - 1.5), tone.shade)
        + fill(face, fade(mix(tone.base, tone.light, 0.35), tone.base))
        + within(face, stroke(face, tone.light, 3, 0.75))
    )


def hollow(width, height, radius, colour="#0e2066", edge="#3f7be6"):
    """A sunken area with a lit lower edge."""
    return fill(box(0, 0.75, width, height - 1.5, radius), edge) + inset(
        box(0, -0.75, width, height - 1.5, radius), Tone(edge, colour, mix(colour, INK, 0.75), INK), 3
    )


def gold_star(tone=YELLOW):
    facets = "".join(
        fill(poly([(0, 3), polar(50, angle, 0, 3), polar(25, angle + 36, 0, 3)]), tone.shade, 0.33)
        for angle in range(0, 360, 72)
    )
    return (
        solid(star(0, 3, 49, 25, radius=7), tone, 4, marks=facets)
        + shine(-9, -15, 7, 3, -62)
        + shine(-26, -6, 4, 2, -5)
    )


def padlock(tone=GOLD):
    keyhole = circle(0, 10, 7) + poly([(-3, 12), (3, 12), (5, 29), (-5, 29)], 2)
    return (
        tube("M-18 0V-18a18 18 0 0 1 36 0V0", STEEL, 11)
        + solid(box(0, 16, 66, 52, 12), tone, 5)
        + fill(keyhole, tone.line)
        + shine(-21, 0, 6, 3)
    )
