"""The harvest valley: patchwork fields, autumn trees, mills and a castle in golden light."""
import numpy as np

import furniture
from course import Course
from forms import Detail, Spinner, arc, ball, beam, block, both_sides, graded, house, post, roughened, sheet, window
from kit import *
from lighting import Daylight
from model import World
from painting import blend, noise, ramp, rgb, step
from panorama import Panorama
from roadway import RoadStyle
from terrain import WATER, flooded

STONE, STRAW, BARN_RED = colour("#f7e2bc"), colour("#f5c84c"), colour("#d2352c")
FOLIAGE = [
    (colour(low), colour(high))
    for low, high in (("#c23a1c", "#ff8a2a"), ("#d9821a", "#ffdc3a"), ("#a81e2c", "#f5503a"), ("#2f8a34", "#a8d83c"))
]
CROPS = ["#f2c443", "#8fc63c", "#e9a936", "#a5683a", "#6cb83a", "#f7d95e", "#a77fdc"]


def tree(low, high, fruit=None):
    def clump(radius, sides, bands, *at):
        return graded(roughened(sphere(radius, sides, bands), radius * 0.07, sides, 89), low, high).move(*at)

    close = join(
        [
            clump(7.6, 8, 5, 0, 17.5, 0),
            clump(5.4, 6, 4, 5.6, 12, 1.5),
            clump(5.2, 6, 4, -5, 12.5, -2.5),
            post(1.6, 11, BROWN, top=0.8),
        ]
    )
    if fruit is not None:
        close += join(
            sheet(section(oval(1.7, 1.7, 5)), fruit).move(0, 16 + i % 2 * 3.4, 7.7).turn(y=i * 51) for i in range(7)
        )
    return Detail(
        close, graded(lathe([(0, 6), (9, 11.5), (7, 21), (0, 25)], 4, 100), low, high) + window(2, 8, BROWN).move(y=4)
    )


def poplar(low, high):
    return Detail(
        graded(lathe([(0, 3), (3.9, 8), (4.2, 16), (2.4, 26), (0, 33)], 5, 89), low, high) + post(0.8, 5, BROWN, 3),
        graded(lathe([(0, 0), (5, 11), (0, 33)], 3, 130), low, high),
    )


def windmill():
    tower = lathe([(13, -3), (12, 9), (10.6, 20), (10.4, 22), (8, 42)], 8, 20, [WOOD, CREAM, BARN_RED, CREAM])
    tower += lathe([(0, 42), (10.5, 42), (8, 49), (0, 55)], 8).paint(BARN_RED)
    cloth = both_sides(sheet([(0.6, 0, 0), (8, 0, 0), (8, 5.6, 0), (0.6, 5.6, 0)], CREAM))
    sail = beam((0, 0, 0), (0, 33, 0), 0.6, BROWN, 3) + join(cloth.move(y=y) for y in (8, 14.3, 20.6, 26.9))
    openings = window(5, 8, BROWN).move(0, 4, -12.1) + window(3, 4, NAVY).move(0, 28, -9.3)
    return Spinner(
        tower + openings, join(sail.turn(z=25 + 90 * i) for i in range(4)) + ball(2, BROWN, 5, 3), (0, 44, -13), 8
    )


def barn():
    outline = np.array([(-15, -3), (-15, 15), (-10, 25), (0, 30), (10, 25), (15, 15), (15, -3)])
    roof = prism([*(outline[1:-1] * (1.1, 1) + (0, 1.2)), *(outline[-2:0:-1] * (1.02, 1) - (0, 0.6))], 39).paint(SLATE)
    door = join(
        [
            window(15, 14, WHITE),
            window(12.6, 11.6, MAROON).move(z=-0.15),
            window(1.1, 16.5, WHITE).turn(z=47).move(z=-0.3).mirrored(),
            window(5, 5, WHITE).move(y=14),
        ]
    )
    silo = lathe(
        [(8, -3), (8, 28), (8, 31), (8, 38), (5.6, 43.5), (0, 46)], 8, tints=[SILVER, BARN_RED, SILVER, STEEL, STEEL]
    )
    return join([prism(outline, 36).paint(BARN_RED), roof, door.move(0, 7, -18.2).around(2), silo.move(25, 0, 6)])


def cottage(roof):
    chimney = block(2.6, 9, 2.6, BARN_RED).move(4, 13, 4)
    return house(18, 11, 22, CREAM, roof, WOOD, BLUE, thickness=1.6) + Detail(chimney)


def hay_bale():
    return Detail(
        lathe([(0, -3), (3.6, -3), (3.6, 3), (0, 3)], 7, 60, [shade(STRAW, 0.7), STRAW, shade(STRAW, 0.7)])
        .turn(z=90)
        .move(y=3.3)
    )


def pumpkin(sides=8):
    rings = [
        [(x * bulge, y, z * bulge) for (x, z), bulge in zip(oval(2 * radius, 2 * radius, sides), (1, 0.87) * sides)]
        for radius, y in ((2.2, 0), (3.5, 2), (2.6, 4.1), (0, 3.9))
    ]
    return graded(loft(rings, False, 45), colour("#e0520f"), colour("#ffa024")) + post(0.45, 1.7, FOREST, 3).move(y=3.8)


def sunflowers():
    head = join(
        [
            *(
                sheet(section(oval(4.8, 4.8, 4)), tint).turn(z=30 * i).move(z=0.05 * i)
                for i, tint in enumerate((YELLOW, GOLD, YELLOW))
            ),
            sheet(section(oval(2.1, 2.1, 7)), BROWN).move(z=-0.15),
        ]
    )
    stem = sheet([(-0.35, 0, 0.2), (0.35, 0, 0.2), (0, 9, 0.2)], FOREST)
    stem += sheet([(-2.4, 5.2, 0), (0, 3.2, 0), (2.4, 4.6, 0)], GREEN)
    return Detail(
        join(
            (head.turn(x=15).move(y=8.6) + stem).scale(size).move(x, 0, z)
            for size, x, z in ((0.8, -2, -2), (1.1, 2, 2))
        )
    )


def sheep():
    return Detail(
        join(
            [
                ball(2.8, WHITE, 5, 3).scale(1, 0.9, 1.35).move(y=3.4),
                ball(1.5, CHARCOAL, 4, 2).move(0, 4.2, -3.8),
                window(2.6, 2, CHARCOAL).move(0, 1, 1.8).around(2),
            ]
        )
    )


def turret(radius, height, roof=BLUE):
    walls = lathe(
        [(radius, -8), (radius, height - 7), (radius * 1.22, height - 4), (radius * 1.22, height)],
        8,
        50,
        [STONE, shade(STONE, 0.7), STONE],
    )
    pennant = both_sides(sheet([(0, 0, 0), (0, 4.5, 0), (9, 2.5, 0)], RED)).move(y=height + radius * 2.6)
    return join(
        [
            walls,
            graded(post(radius * 1.45, radius * 2.7, roof, 8, 0), shade(roof, 0.6), roof).move(y=height),
            pennant,
            window(radius * 0.35, 5, NAVY).move(0, height * 0.62, -radius * 0.94).around(4),
        ]
    )


def _arcade(half_width, height, opening, rise, depth):
    """A wall with one round-headed opening."""
    return prism(
        [
            (-half_width, -8),
            (-half_width, height),
            (half_width, height),
            (half_width, -8),
            (opening / 2, -8),
            *arc(opening, rise, 8, 2.6)[:, :2],
            (-opening / 2, -8),
        ],
        depth,
    )


def gatehouse():
    merlons = join(block(4.5, 3.5, 13, STONE).move(x, 34) for x in np.linspace(-22.5, 22.5, 6))
    banners = (
        polygon([(-3, 0, 0), (3, 0, 0), (3, -8, 0), (0, -11, 0), (-3, -8, 0)]).paint(RED).move(21, 33, -6.7).mirrored()
    )
    return join(
        [
            _arcade(34, 34, 54, 26, 13).paint(STONE),
            merlons,
            banners,
            prism(star(3.4, 1.6), 0.6).paint(GOLD).move(0, 30, -6.8),
            (turret(10, 44).move(38) + block(46, 30, 7, STONE).move(68, -10) + turret(7, 30).move(92)).mirrored(),
        ]
    )


def castle():
    return join(
        [
            block(76, 36, 76, STONE).move(y=-10),
            turret(9, 42).move(38, 0, 38).around(4),
            house(36, 56, 40, STONE, BLUE, WOOD, NAVY).close,
            turret(10, 92).move(12, 0, 14),
            turret(6, 74).move(-20, 0, -18),
        ]
    )


def aqueduct():
    upper = join(_arcade(10, 15, 13, 11, 7).clip((0, 0, 0), UP).move(x, 33) for x in range(-80, 81, 20))
    arches = join([_arcade(33, 33, 55, 28, 10), _arcade(29, 33, 42, 28, 10).move(62).mirrored(), upper])
    ends = turret(9, 56, BARN_RED).move(97).mirrored()
    return join(
        [
            graded(arches, colour("#e0a868"), STONE),
            ends,
            *(box(186, 2, depth).paint(ORANGE).move(y=y) for depth, y in ((9, 49), (12, 33))),
        ]
    )


def covered_bridge(course, span):
    roof = [(-31, 19), (0, 33), (31, 19), (31, 20.5), (0, 35), (-31, 20.5)]
    course.add(
        course.sweep(
            roof, span, 20, lambda band, side: shade(WOOD, 1 - band % 2 * 0.25) if side < 2 and band >= 0 else BARN_RED
        )
    )
    prop = block(2, 23, 2, BARN_RED).move(26.6, -2) + beam((26, 13, 0), (18, 21, 0), 0.8, WHITE)
    frame = prop.mirrored() + box(54, 1.6, 1.6).paint(WHITE).move(y=21)
    for fraction in course.fractions(span, 28):
        course.put(frame, fraction, height=0)
    for fraction in span:
        course.put(
            prism([(-28, 21), (0, 33.5), (28, 21)], 1).paint(BARN_RED)
            + cylinder(3, 1.6, 8).turn(x=90).paint(WHITE).move(0, 26.5, -0.8),
            fraction,
            height=0,
        )
    course.pavings.append((*span, "#c08f55", 4, 15))
    furniture.fence(course, span, WHITE, rails=(1, 2.6), spacing=14)
    furniture.piers(course, span, STONE)
    for fraction in course.fractions(span, 45):
        course.lamp(fraction, 0, shade(CREAM, 0.5), 44)


def sky():
    view = Panorama(4, "#fdeec4", (4, "#fbf0cc"), (10, "#aee0ee"), (19, "#5cb4f0"), (30, "#3a8fe6"))
    view.disc(215, 17, 2, "#fffef2", "#fff3c4")
    view.streaks("#fff8e4", 0.35)
    view.clouds(12, (2, 5), (5, 9), "#fffaea", "#f0dcc8", 0.8)
    view.clouds(11, (8, 15), (4, 8), "#fffdf4", "#d9cfe4")
    view.peaks(14, (4, 7), 2.4, "#c0c4dc", "#aab4d6")
    view.hills(4.4, 3, "#b5cf9c", 1)
    view.hills(2.8, 5, "#c9cc78", 2)
    return view


def ground(land):
    grass = ramp(land.noise(35, 1, 4), (-1, "#58a834"), (0, "#82c23a"), (1, "#bcd244"))
    grass = blend(grass, "#f09a30", 0.75 * step(0.75, 1, land.noise(2.5, 7) + 0.35 * land.noise(40, 8)))
    u, v = (land.x * 0.9 + land.z * 0.42 + 14 * land.noise(150, 2, 1)) / 86, (
        land.z * 0.9 - land.x * 0.42 + 14 * land.noise(150, 3, 1)
    ) / 70
    crop = (abs(noise(np.floor(u), np.floor(v), 1, 4, 1)) * 97).astype(int) % len(CROPS)
    furrows = 1 + 0.09 * np.sin(np.where(crop % 2, u * 86, v * 70) * 1.15)
    fields = blend(
        np.array([rgb(code) for code in CROPS])[crop] * furrows[..., None],
        "#4c962f",
        step(0.46, 0.475, np.maximum(abs(u % 1 - 0.5), abs(v % 1 - 0.5))),
    )
    above = land.height - WATER
    dry = blend(grass, fields, step(44, 47, land.away) * step(4, 6, above))
    return blend(
        dry, ramp(above, (-7, "#2b93dc"), (-1, "#6fd2ea"), (-0.2, "#f0fbff"), (0.5, "#dcc48a")), step(1.1, 0.7, above)
    )


def _downs(land):
    return (
        land.level
        + 0.5
        + step(30, 200, land.away) * (26 + 17 * land.noise(150, 0, 1))
        + 22 * step(-170, -330, land.inward)
    )


def _plant(course):
    furniture.advertise(course)
    trees = [tree(*tints) for tints in FOLIAGE]
    course.line(trees, 64, 37, turn=None, scales=(0.85, 1.2))
    course.scatter(
        trees + [poplar(*FOLIAGE[1]), poplar(*FOLIAGE[3]), poplar(*FOLIAGE[0])], 110, (44, 220), scales=(0.9, 1.4)
    )
    course.scatter([hay_bale()], 44, (32, 90))
    course.scatter([Detail(pumpkin())], 40, (29, 40), scales=(0.7, 1.4))
    course.scatter([furniture.bush(*tints) for tints in FOLIAGE], 40, (30, 44))


def _balloons(course, *places):
    for (fraction, offset, height), tints in zip(
        places, ((RED, YELLOW), (BLUE, WHITE), (VIOLET, PINK), (GREEN, YELLOW))
    ):
        course.put(furniture.balloon(*tints), fraction, offset, height=height)


def windmill_farm(circuit):
    course = Course(circuit, lambda land: flooded(_downs(land), land.river(0.725, 90, 170)), [(0.698, 0.752)])
    furniture.dress(course, GREEN, GOLD)
    covered_bridge(course, (0.698, 0.752))
    for fraction, offset in (0.15, -58), (0.2, -75), (0.255, -62), (0.56, -64), (0.9, -66):
        course.put(windmill(), fraction, offset, turn=25)
    for fraction, offset in (0.34, -62), (0.64, 60):
        course.put(barn().scale(-np.sign(offset), 1, 1), fraction, offset, turn=35)
    course.put(pumpkin(20), 0.48, -58, scale=6)
    course.keep_clear((0.44, 0.46), 44, 16)
    course.viewpoint = (0.145, -12)
    course.line([cottage(ORANGE), cottage(STRAW), cottage(BARN_RED)], 52, 48, (0.79, 0.85), turn=55)
    for fraction in 0.8, 0.83:
        course.straddle(furniture.bunting(), fraction)
    for span in (0.1, 0.18), (0.5, 0.6):
        course.line([sunflowers()], 13, 31, span, turn=30)
    course.line([poplar(*FOLIAGE[1])], 24, 32, (0.38, 0.44))
    course.scatter([sheep()], 22, (33, 70), (0.24, 0.36))
    furniture.fence(course, (0.2, 0.37), WHITE, rails=(0.6, 1.8))
    _balloons(course, (0.17, 60, 75), (0.36, -130, 70), (0.6, -120, 80), (0.92, 70, 62))
    _plant(course)
    return course


def castle_orchard(circuit):
    course = Course(circuit, lambda land: flooded(_downs(land), land.river(0.775, 100, -150)), [(0.745, 0.805)])
    furniture.dress(course, BARN_RED, CREAM)
    furniture.truss_bridge(course, (0.74, 0.81), FOREST)
    for fraction in 0.37, 0.5:
        course.straddle(gatehouse(), fraction)
        course.keep_clear((fraction, fraction), 72, 22)
    course.pavings.append((0.37, 0.5, "#b3a595", 5, 4.4))
    course.viewpoint = (0.337, 6)
    course.put(castle(), 0.435, 105, turn=30, scale=1.1)
    course.line([cottage(BLUE), cottage(BARN_RED), cottage(ORANGE)], 42, 45, (0.39, 0.485), turn=60)
    for fraction in 0.41, 0.44, 0.47:
        course.straddle(furniture.bunting(), fraction)
    course.straddle(aqueduct(), 0.62)
    course.keep_clear((0.62, 0.62), 72, 20)
    for offset in 36, 58:
        course.line([tree(*FOLIAGE[3], RED)], 30, offset, (0.12, 0.2), turn=None, scales=(0.8, 0.9))
    course.put(windmill(), 0.245, 62, turn=25)
    course.put(barn().scale(-1, 1, 1), 0.89, 62, turn=35)
    course.line([poplar(*FOLIAGE[0])], 24, 32, (0.26, 0.32))
    course.line([sunflowers()], 13, 31, (0.66, 0.72), turn=30)
    course.scatter([sheep()], 18, (33, 70), (0.52, 0.6))
    furniture.fence(course, (0.52, 0.61), WHITE, rails=(0.6, 1.8))
    _balloons(course, (0.16, 110, 70), (0.56, 120, 55), (0.86, 130, 70))
    _plant(course)
    return course


WORLD = World(
    "Valley",
    Daylight(215, 36, sun=(0.92, 0.76, 0.48), sky=(0.42, 0.48, 0.6), bounce=(0.6, 0.54, 0.5)),
    RoadStyle(
        "#7d7886",
        "#fff6dc",
        ("#f08a1c", "#fff6e0"),
        ("#cdbfa6", "#b9aa92"),
        "#efe4cc",
        ("#d2352c", "#fff6e0"),
        "#d9a04a",
    ),
    sky,
    ground,
    {"Valley1": windmill_farm, "Valley2": castle_orchard},
)
