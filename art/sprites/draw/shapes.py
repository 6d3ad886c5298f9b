"""Outlines as SVG path data. The regular ones all wind clockwise, so that adding two gives their union."""

import math


def polar(radius, angle, x=0, y=0):
    """The point `radius` from (x, y), `angle` degrees clockwise from straight up."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def _xy(point):
    return f"{point[0]:.2f} {point[1]:.2f}"


def oval(x, y, rx, ry):
    return f"M{x - rx} {y}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def circle(x, y, radius):
    return oval(x, y, radius, radius)


def hole(x, y, radius):
    """A circle wound the other way: added to a shape, it cuts through it."""
    return (
        f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"
    )


def box(x, y, width, height, radius=0):
    """A rectangle centred on (x, y) with rounded corners."""
    r = min(radius, width / 2, height / 2)
    w, h, turn = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return (
        f"M{x - w / 2} {y - height / 2}h{w}{turn} {r} {r}v{h}{turn} {-r} {r}"
        f"h{-w}{turn} {-r} {-r}v{-h}{turn} {r} {-r}Z"
    )


def poly(points, radius=0):
    """A polygon whose corners are rounded off over `radius`."""

    def towards(corner, other):
        length = math.dist(corner, other) or 1
        share = min(radius / length, 0.5)
        return _xy([c + (o - c) * share for c, o in zip(corner, other)])

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return (
        "M"
        + "L".join(f"{towards(p, before)}Q{_xy(p)} {towards(p, after)}" for before, p, after in corners)
        + "Z"
    )


def blob(points):
    """A smooth closed curve guided by the points."""
    return poly(points, math.inf)


def polyline(points):
    return "M" + "L".join(map(_xy, points))


def mirrored(right_half):
    """The points of a symmetric outline, given its right half from top to bottom."""
    return right_half + [(-x, y) for x, y in reversed(right_half) if x]


def star(x, y, outer, inner, tips=5, radius=0):
    return poly([polar(inner if i % 2 else outer, 180 * i / tips, x, y) for i in range(2 * tips)], radius)


def twinkle(x, y, size):
    """A four-pointed glint with hollow sides."""
    tips = [polar(size, angle, x, y) for angle in (90, 180, 270, 360)]
    waists = [polar(size * 0.16, angle, x, y) for angle in (45, 135, 225, 315)]
    return (
        f"M{_xy(tips[-1])}" + "".join(f"Q{_xy(waist)} {_xy(tip)}" for waist, tip in zip(waists, tips)) + "Z"
    )


def gear(x, y, outer, inner, teeth=8):
    step = 360 / teeth
    profile = ((inner, -0.31), (outer, -0.19), (outer, 0.19), (inner, 0.31))
    return poly(
        [polar(r, (i + offset) * step, x, y) for i in range(teeth) for r, offset in profile], outer * 0.06
    )


def arc(radius, start, end, x=0, y=0):
    """An open clockwise arc, to be stroked."""
    return (
        f"M{_xy(polar(radius, start, x, y))}"
        f"A{radius} {radius} 0 {int(end - start > 180)} 1 {_xy(polar(radius, end, x, y))}"
    )


def sector(radius, start, end, x=0, y=0):
    return arc(radius, start, end, x, y) + f"L{x} {y}Z"
