"""Turns shapes into art. The look of the whole set (bevel, gloss, outline, lettering) is defined here."""

import hashlib

from .palette import INK, WHITE, mix
from .shapes import box, circle, oval, polar, sector, twinkle

EVERYWHERE = box(0, 0, 40000, 40000)


def _define(tag, attributes, content):
    """A definition and its URL. The id is a digest, so equal definitions may repeat in one picture."""
    name = "d" + hashlib.md5(f"{tag}{attributes}{content}".encode()).hexdigest()[:12]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f"url(#{name})"


def _stops(colours):
    """Each entry is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    markup = ""
    for index, entry in enumerate(colours):
        offset, colour, *opacity = (index / (len(colours) - 1), entry) if isinstance(entry, str) else entry
        markup += (
            f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
        )
    return markup


def fade(*colours, towards=(0, 1)):
    """A linear gradient over the bounds of the shape it fills; downwards unless told otherwise."""
    return _define("linearGradient", f'x2="{towards[0]}" y2="{towards[1]}"', _stops(colours))


def radial(*colours, centre=(0.5, 0.5), reach=0.5):
    return _define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{reach}"', _stops(colours))


def fill(shape, paint, opacity=1):
    """`paint` is a colour or a gradient."""
    definition, value = ("", paint) if isinstance(paint, str) else paint
    return f'{definition}<path d="{shape}" fill="{value}" fill-opacity="{opacity}"/>'


def stroke(shape, colour, width, opacity=1, dash=None, cap="round"):
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
    return (
        f'<path d="{shape}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
        f'stroke-linecap="{cap}" stroke-linejoin="round"{dashes}/>'
    )


def at(x, y, art, scale=1, turn=0):
    """Scales (by a number or an (x, y) pair), turns, then moves art."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({sx} {sy})">{art}</g>'


def flipped(art):
    return at(0, 0, art, (-1, 1))


def both_sides(art):
    return flipped(art) + art


def around(count, art, start=0):
    """Copies of the art turned evenly about the origin."""
    return "".join(at(0, 0, art, turn=start + 360 * i / count) for i in range(count))


def faint(opacity, art):
    return f'<g opacity="{opacity}">{art}</g>'


def within(shape, art, shift=(0, 0)):
    definition, url = _define(
        "clipPath", "", f'<path d="{shape}" transform="translate({shift[0]} {shift[1]})"/>'
    )
    return f'{definition}<g clip-path="{url}">{art}</g>'


def dissolved(shape, gradient, art):
    """Shows art inside the shape only, as strongly as the gradient is white."""
    definition, url = _define(
        "mask",
        'maskUnits="userSpaceOnUse" x="-9000" y="-9000" width="18000" height="18000"',
        fill(shape, gradient),
    )
    return f'{definition}<g mask="{url}">{art}</g>'


def _filtered(steps, art):
    region = 'filterUnits="userSpaceOnUse" x="-9000" y="-9000" width="18000" height="18000"'
    definition, url = _define("filter", f'{region} color-interpolation-filters="sRGB"', steps)
    return f'{definition}<g filter="{url}">{art}</g>'


def blurred(radius, art):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', art)


def greyed(art):
    return _filtered(
        '<feColorMatrix values=".24 .44 .1 0 .1  .24 .44 .1 0 .13  .24 .44 .1 0 .2  0 0 0 1 0"/>', art
    )


def outlined(art, width=2.6, colour=INK, drop=2.2):
    """Gives art one bold line around its whole silhouette, heavier below, so that it reads on any background."""
    offsets = [polar(width, angle) for angle in range(0, 360, 20)]
    offsets += [(x, y + drop) for x, y in offsets if y >= 0]
    steps = "".join(
        f'<feOffset in="SourceAlpha" dx="{x:.2f}" dy="{y:.2f}" result="o{i}"/>'
        for i, (x, y) in enumerate(offsets)
    )
    steps += '<feMerge result="grown">' + "".join(f'<feMergeNode in="o{i}"/>' for i in range(len(offsets)))
    steps += f'</feMerge><feFlood flood-color="{colour}"/><feComposite in2="grown" operator="in"/>'
    return _filtered(steps + '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>', art)


def solid(shape, tone, bevel=3, line=1.5, marks=""):
    """A toy-like volume: a line, a lit upper edge, a graded face and a shaded lower edge. `marks` are painted on it."""
    face = fill(
        shape,
        fade((0, mix(tone.base, tone.light, 0.6)), (0.55, tone.base), (1, mix(tone.base, tone.shade, 0.3))),
    )
    body = fill(shape, tone.shade) + at(-bevel * 0.45, -bevel, face)
    lit = fill(shape, tone.light) + within(shape, body, (bevel * 0.2, bevel * 0.45))
    return (stroke(shape, tone.line, 2 * line) if line else "") + within(shape, lit + marks)


def inset(shape, tone, depth=2.5):
    """A hollow pressed into a surface."""
    return within(shape, fill(shape, tone.shade) + at(depth * 0.4, depth, fill(shape, tone.base)))


def tube(path, tone, width, line=1.5):
    """A round rod bent along an open path."""
    return (
        stroke(path, tone.line, width + 2 * line)
        + stroke(path, tone.shade, width)
        + at(-width * 0.06, -width * 0.12, stroke(path, tone.base, width * 0.72))
        + at(-width * 0.12, -width * 0.22, stroke(path, tone.light, width * 0.24))
    )


def shine(x, y, rx, ry, turn=-35, opacity=0.85):
    return at(x, y, fill(oval(0, 0, rx, ry), WHITE, opacity), turn=turn)


def glint(x, y, size):
    return fill(twinkle(x, y, size), WHITE)


def ball(x, y, radius, tone, line=1.5, marks=""):
    shape = circle(x, y, radius)
    return solid(shape, tone, radius * 0.24, line, marks) + shine(
        x - radius * 0.36, y - radius * 0.46, radius * 0.28, radius * 0.16
    )


def glow(x, y, rx, ry, colour, opacity=1):
    falloff = [(step / 8, colour, round(opacity * (1 - (step / 8) ** 2) ** 2.4, 3)) for step in range(9)]
    return fill(oval(x, y, rx, ry), radial(*falloff))


def rays(radius, count, colour, opacity=1):
    """Beams from the origin that die away at `radius`."""
    beams = "".join(
        sector(radius * 1.1, (i - 0.24) * 360 / count, (i + 0.24) * 360 / count) for i in range(count)
    )
    return within(beams, fill(circle(0, 0, radius), radial((0.1, colour, opacity), (1, colour, 0))))


def checks(x, y, columns, rows, size):
    """The shape of the dark squares of a chequered flag whose upper left corner is (x, y)."""
    return "".join(
        box(x + (column + 0.5) * size, y + (row + 0.5) * size, size, size)
        for column in range(columns)
        for row in range(rows)
        if (column + row) % 2 == 0
    )


def letters(text, size, paint, line=None, width=0, spacing=0):
    """Flat capitals or digits centred on the origin."""
    definition, value = ("", paint) if isinstance(paint, str) else paint
    edge = f'stroke="{line}" stroke-width="{2 * width}" stroke-linejoin="round"' if line else ""
    return (
        f'{definition}<text y="{size * 0.34}" font-family="League Spartan" font-weight="bold" font-size="{size}" '
        f'text-anchor="middle" letter-spacing="{spacing}" fill="{value}" {edge}>{text}</text>'
    )


def label(text, size, line=INK):
    """White outlined lettering, as the game's own text is set."""
    edge = letters(text, size, line, line, size * 0.1)
    return at(0, size * 0.06, edge) + edge + letters(text, size, WHITE)


def headline(text, size, tone, slant=9):
    """Fat, slanted, extruded display lettering."""
    fat, depth = size * 0.022, size * 0.075

    def layer(paint, line=None, width=0):
        return letters(text, size, paint, line, width, spacing=size * 0.03)

    def extruded(art):
        return "".join(at(0, depth * step / 5, art) for step in range(6))

    face = fade(
        (0.15, WHITE),
        (0.3, tone.light),
        (0.47, mix(tone.light, tone.base, 0.5)),
        (0.48, tone.base),
        (0.85, mix(tone.base, tone.shade, 0.6)),
    )
    side = mix(tone.shade, tone.line, 0.4)
    art = (
        extruded(layer(INK, INK, fat + size * 0.06))
        + extruded(layer(side, side, fat))
        + layer(tone.light, mix(tone.light, WHITE, 0.5), fat)
        + layer(face)
    )
    return f'<g transform="translate(0 {-depth / 2}) skewX({-slant})">{art}</g>'
