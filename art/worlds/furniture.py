"""What every world has: the start, signs, flags, fences, bridges and tunnels."""
import numpy as np

from course import BOTH_SIDES, WHOLE_LAP
from forms import (
    Detail,
    arc,
    ball,
    beam,
    block,
    both_sides,
    crag,
    graded,
    post,
    roughened,
    sheet,
    striped,
    sunlit,
    window,
)
from kit import *
from roadway import BEND, HALF_WIDTH, START_LINE, SURFACE_LEVEL, WALL_HEIGHT
from signs import POSTERS, halo, panel

FESTIVE = [RED, YELLOW, BLUE, WHITE, GREEN, PINK]
GRID_PLACES = [(0, 4), (-18, 10), (18, 10), (-9, 16), (9, 16)]  # x and z, as in the race scene
PAINT_LEVEL = SURFACE_LEVEL + 0.05
ON_WALL = HALF_WIDTH - 0.4
OVERHEAD = 21  # the height of what spans the road


def flag(tint):
    ripple = [(0, 0), (2, 0.7), (4, -0.4), (6.2, 0.5)]
    cloth = grid([[(x, 12.6 + edge * (2 - x * 0.27), z) for x, z in ripple] for edge in (-1, 1)], 89)
    return post(0.22, 15, WHITE, 3) + sunlit(cloth.paint(tint))


def start_arch(main, trim):
    """Low enough for its banner to be read from the grid."""
    shaft = graded(box(5.6, 20, 5.6, 0.9), shade(main, 0.6), main).move(y=10)
    cap = block(7, 1.6, 7, trim).move(y=20) + ball(2.8, trim, 8).move(y=24)
    tower = join([block(7.5, 3, 7.5, WHITE), shaft, cap])
    disc = polygon(oval(2.6, 2.6, 10)).turn(y=180)
    lights = join(disc.paint(tint, UNLIT).move(x, 16.6, -1.4) for x, tint in ((18.6, LIME), (21.8, YELLOW), (25, RED)))
    signals = window(10, 3.8, BLACK).move(21.8, 16.6, -1.3) + lights
    chequer = panel("chequer", 16, 2.6).turn(z=90).move(30, 11.5, -2.9)
    face = panel("banner", 32, 5.4).move(y=16.6, z=-1.3) + (signals + chequer).mirrored()
    flags = join(both_sides(flag(tint)).scale(0.55).move(x, 19.5) for x, tint in zip(range(-20, 21, 10), FESTIVE))
    line = panel("chequer", 44, 5.5, shade(WHITE, 0.9)).turn(x=90).move(y=PAINT_LEVEL)
    return join([tower.move(30).mirrored(), box(56, 6.4, 2.4).paint(trim).move(y=16.6), face.around(2), flags, line])


def starting_grid():
    """A bracket for each place; the road's own picture is too coarse for a camera that stands still."""
    bracket = (window(6, 0.45, WHITE) + window(0.35, 3, WHITE).move(2.825, -1.725).mirrored()).turn(x=90)
    return Detail(join(bracket.move(x, PAINT_LEVEL, z + 2) for x, z in GRID_PLACES))


def grandstand(tint):
    """The crowd looks towards -z."""
    tiers = [(4.6, -6), (9.6, -2), (14.6, 2)]  # the height and depth of each row's foot
    steps = [(z, y + rise) for y, z in tiers for rise in (0, 5)]
    sides = prism([(-8, -3), (-8, 4.6), *steps, (6, 19.6), (6, -3)], 46).turn(y=-90).paint(tint)
    awning = join(
        both_sides(
            sheet([(x, 22, -8), (x, 26, 7), (x + 6, 26, 7), (x + 6, 22, -8)], (tint, WHITE)[i % 2])
            + sheet([(x, 22, -8), (x + 6, 22, -8), (x + 4.5, 20, -8), (x + 1.5, 20, -8)], (tint, WHITE)[i % 2])
        )
        for i, x in enumerate(range(-24, 24, 6))
    )
    poles = (post(0.4, 22, WHITE, 3).move(22.5, 0, -7) + post(0.4, 26, WHITE, 3).move(22.5, 0, 5.5)).mirrored()
    crowd = panel("crowd", 44, 15).move(y=12.1)
    rows = join(crowd.clip((0, y, 0), UP).clip((0, y + 5, 0), DOWN).move(z=z - 0.2) for y, z in tiers)
    adverts = join(panel(f"poster{i}", 11, 4.6).move(11 * i - 16.5, 2.4, -8.2) for i in range(4))
    return join([sides, rows, adverts, awning, poles])


def billboard(picture):
    frame = block(19, 9, 0.8, NAVY).move(y=6.5) + post(0.5, 7, STEEL, 3).move(6).mirrored()
    return Detail(
        frame + panel(picture, 18, 8).move(y=11, z=-0.55),
        sheet([(-9, 7, 0), (9, 7, 0), (9, 15, 0), (-9, 15, 0)], STEEL),
    )


def bunting():
    def string(x):
        return OVERHEAD + 4 * (x / 28) ** 2

    pennants = join(
        sheet([(x, string(x), 0), (x + 3.5, string(x + 3.5), 0), (x + 1.75, string(x + 1.75) - 3.4, 0)], FESTIVE[i % 6])
        for i, x in enumerate(np.arange(-28, 28, 3.5))
    )
    return Detail(
        pennants + (post(0.45, 27, WHITE).move(y=-1) + ball(0.9, GOLD, 4, 2).move(y=26.4)).move(28).mirrored()
    )


def balloon(*tints):
    envelope = striped([(2.5, 0), (9, 8), (13, 16), (12, 23), (7, 28), (0, 29.5)], 12, tints, 70)
    return envelope + box(3.6, 3, 3.6).paint(WOOD).move(y=-5) + lathe([(1.2, -4), (2.5, 0)], 3).paint(BROWN)


def boulder(low, high, seed):
    return Detail(graded(crag([(4.2, -1), (4.6, 2), (2.8, 5), (0, 5.8)], [low] * 3, seed, 5), low, high))


def bush(low, high, blossom=None):
    leaves = graded(lathe([(2.6, 0), (3.2, 1.9), (2, 3.8), (0, 4.4)], 5, 89), low, high)
    if blossom is None:
        return Detail(leaves)
    return Detail(leaves + sheet(section(oval(1.7, 1.7, 4)), blossom).turn(x=-35).move(0, 3.3, 2.7).around(5))


def rock_arch(tints, seed, width=96, height=44):
    """A natural bridge in level strata."""
    path = arc(width, height, 8, 2.7) - (0, 6, 0)
    rock = (
        roughened(tube(path, [17, 13, 10.5, 8.5, 7.5, 8.5, 11, 13, 18], 6, caps=False), 2, seed)
        .scale(1, 1, 1.3)
        .paint(tints[0])
    )
    for level, tint in zip(np.linspace(0, height, len(tints) + 1)[1:], tints[1:]):
        rock = rock.paint_beyond((0, level, 0), UP, tint)
    return rock


def dress(course, main, trim, stands=BOTH_SIDES):
    """The start with its stands and flags, and the signs before and in each bend."""
    length = course.circuit.length
    course.straddle(start_arch(main, trim), START_LINE / length)
    course.straddle(bunting(), 125 / length)
    course.add(starting_grid())
    for side in stands:
        for distance, tint in (-25, BLUE), (72, RED), (175, BLUE):
            course.put(grandstand(tint), distance / length, side * 49, turn=58)
    course.line([Detail(flag(tint)) for tint in FESTIVE], 22, 28.5, (-120 / length, 240 / length), turn=-20)
    for fraction in course.fractions(WHOLE_LAP, 30):
        bend = course.circuit.curvature(fraction * length + 10)
        if abs(bend) > BEND * 1.25:
            board = panel("arrow", 5.4, 5.4).scale(-np.sign(bend), 1, 1).move(y=5.6, z=-0.4)
            course.put(
                Detail(board + post(0.3, 5, STEEL, 3)), fraction, -np.sign(bend) * (HALF_WIDTH + 1.4), turn=25, height=0
            )


def advertise(course):
    """Billboards on alternate sides, with nothing in front of them."""
    for index, fraction in enumerate(course.fractions((0.125, 0.93), 260)):
        offset = 39 * BOTH_SIDES[index % 2]
        if not course.is_bridged(fraction) and course.has_room(course.point(fraction, offset), 9):
            course.put(billboard(f"poster{index % len(POSTERS)}"), fraction, offset, turn=25)
            course.claim(course.point(fraction - 22 / course.circuit.length, offset), 11)


def fence(course, span, tint, sides=BOTH_SIDES, rails=(1.3,), spacing=13, rail_tint=None):
    """Posts and rails on top of the wall."""
    fractions = course.fractions(span, spacing)
    for side in sides:
        feet = course.point(fractions, side * ON_WALL, np.full(len(fractions), WALL_HEIGHT))
        for here, there in zip(feet, feet[1:]):
            bars = [
                sheet(
                    [here + UP * y, there + UP * y, there + UP * (y + 0.6), here + UP * (y + 0.6)],
                    tint if rail_tint is None else rail_tint,
                )
                for y in rails
            ]
            course.add(Detail(join([post(0.42, rails[-1] + 1.1, shade(tint, 0.85), 3).move(*here), *bars])))


def piers(course, span, tint, spacing=60):
    """The girder under a bridge and the legs it stands on."""
    edge = HALF_WIDTH - 0.3
    course.add(
        course.sweep([(-edge, -1.5), (edge, -1.5), (edge - 5, -6), (5 - edge, -6)], span, 26, lambda *_: tint).without(
            lambda centre: centre[1] > course.terrain.sample(course.terrain.land.road_height, centre) - 2.5
        )
    )
    for fraction in course.fractions(span, spacing):
        drop = course.point(fraction)[1] - course.terrain.height(course.point(fraction)) + 3
        course.put(post(4.5, drop - 3, tint, top=3.4).move(15, -drop).mirrored(), fraction, height=0)


def cable_bridge(course, span, tint, cables, material=MATTE):
    """Two portal towers with fans of stays."""
    start, end = span
    legs = loft(
        [section(oval(w, w, 4, phase=0.5), z=y, x=x) for w, x, y in ((8, 31, -50), (6.5, 30, 0), (4, 25, 66))],
        smooth=30,
    ).turn(x=-90)
    portal = (
        (legs + ball(2.4, cables, 4, 2).move(25, 68)).mirrored()
        + box(56, 4.5, 3).move(y=29)
        + box(51, 4, 2.6).move(y=56)
    )
    for share in 0.27, 0.73:
        foot = start + (end - start) * share
        course.put(portal.paint(tint), foot, height=0)
        course.add(
            join(
                beam(
                    course.point(foot, side * 26.5, 30 + 34 * abs(reach)),
                    course.point(foot + reach * (end - start) * 0.19, side * HALF_WIDTH, WALL_HEIGHT),
                    0.32,
                    cables,
                    3,
                ).using(material)
                for side in BOTH_SIDES
                for reach in (-1, -0.75, -0.5, -0.25, 0.25, 0.5, 0.75, 1)
            )
        )
    piers(course, span, SILVER, 120)


def truss_bridge(course, span, tint):
    """A cage of girders that the road runs through."""
    fractions = course.fractions(span, 30)
    tops = OVERHEAD + 9 * np.sin(np.linspace(0, np.pi, len(fractions)))
    tops[[0, -1]] = 1
    high, low = ([course.point(fractions, side * 26.6, heights) for side in BOTH_SIDES] for heights in (tops, 0 * tops))
    girders = [tube(chord, 1.3, 4, False, 50).paint(tint) for chord in high]
    for i in range(1, len(fractions) - 1):
        girders.append(beam(high[0][i], high[1][i], 0.9, tint))
        for top, foot in zip(high, low):
            girders += [
                beam(foot[i], top[i], 0.8, tint),
                beam(top[i], foot[i + (1 if 2 * i < len(fractions) else -1)], 0.55, shade(tint, 0.8), 3),
            ]
    course.add(join(girders))
    piers(course, span, shade(tint, 0.6))


def tunnel(course, span, inside, outside, light, girth=(120, 52)):
    """A vault under a mound `girth` wide and high, lit by lamps; `inside` and `outside` are colours that alternate."""
    steps = 8
    vault, mound = arc(58, 29, steps, 3)[:, :2] - (0, 4), arc(*girth, steps, 2.4)[::-1, :2] - (0, 8)

    def tint(band, side):
        return (
            inside[band % len(inside)]
            if 0 < side < steps or (side in (0, steps) and band > 0)
            else outside[(side + band) % len(outside)]
        )

    course.add(course.sweep([*vault, *mound], span, 24, tint))
    course.keep_clear(span, 40, 22)
    course.tunnels.append(span)
    for fraction in course.fractions(span, 48)[1:-1]:
        course.lamp(fraction, 0, shade(mix(light, WHITE, 0.3), 1.1), 42)
        course.put(
            Detail(
                (ball(1.1, mix(light, WHITE, 0.5)).using(UNLIT) + halo(11, 11, light).move(z=-1.2))
                .move(22, 13)
                .mirrored()
            ),
            fraction,
            height=0,
        )
