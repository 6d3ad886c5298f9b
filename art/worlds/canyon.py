"""The red canyon: layered mesas, cacti and a frontier town in the late afternoon."""
import numpy as np

import furniture
from course import BOTH_SIDES, RIGHT_SIDE, Course
from forms import Detail, Spinner, arc, ball, beam, block, both_sides, crag, graded, post, sheet, sunlit, window
from kit import *
from kit.mesh import COLOUR
from lighting import Daylight
from model import World
from painting import blend, ramp, step
from panorama import Panorama
from roadway import RoadStyle
from terrain import WATER, flooded

STRATA = [colour(code) for code in ("#e5843f", "#c64c2c", "#f5b672", "#dc6030", "#b8432f", "#ec8c4a")]
CACTUS, BONE = colour("#2f9e4f"), colour("#fff3dc")


def mesa(seed, sides=10):
    """Sheer cliffs on a skirt of scree; every other one carries a second step."""
    cliffs = [(48, -8), (33, 13), (31, 29), (31.5, 34)]
    top = [(29, 47), (20, 49), (17, 72), (0, 74)] if seed % 2 else [(28, 55), (29.5, 57), (28, 64), (0, 66)]
    rock = crag(cliffs + top, [*STRATA[:4], STRATA[2], STRATA[5], STRATA[2]], seed, sides, 20, 0.2)
    colours = rock.corners[..., COLOUR].copy()
    colours[..., :3] *= np.minimum(0.8 + rock.corners[..., 1:2] / 150, 1.2)  # paler towards the top
    return rock.with_columns(COLOUR, colours)


def hoodoo(seed):
    close = crag([(11, -3), (6, 11), (7.5, 19), (3.6, 31), (8.5, 34), (7, 40), (0, 41)], STRATA, seed, 5)
    return Detail(close, crag([(10, -3), (4, 31), (8.5, 35), (0, 42)], [STRATA[i] for i in (0, 1, 4)], seed, 4))


def saguaro(height):
    def limb(path, radius):
        return tube([*path, np.add(path[-1], (0, radius, 0))], [radius] * len(path) + [0], 5, False, 89)

    arms = limb([(0, height * 0.4, 0), (3.8, height * 0.44, 0), (4.1, height * 0.75, 0)], 1.1)
    plant = limb([(0, 0, 0), (0, height, 0)], 1.55) + arms + arms.turn(y=170).move(y=height * 0.14)
    outline = join(
        window(width, tall, shade(CACTUS, 1.3)).move(x, y)
        for width, tall, x, y in (
            (3, height, 0, height / 2),
            (2, height * 0.35, 4, height * 0.58),
            (2, height * 0.35, -4, height * 0.72),
            (8, 2, 0, height * 0.5),
        )
    )
    return Detail(
        graded(plant, shade(CACTUS, 0.7), mix(CACTUS, LIME, 0.45)) + ball(0.8, PINK, 4, 2).move(y=height + 1.6), outline
    )


def agave():
    leaf = polygon([(-0.9, 0, 0.4), (0.9, 0, 0.4), (0, 5, 3.6)])
    return Detail(sunlit(graded(leaf.around(6) + leaf.turn(x=-22, y=30).around(3), FOREST, colour("#a8e08a"))))


def saloon(tint):
    front = (
        prism([(-11, 0), (-11, 19), (-5, 19), (-5, 23), (5, 23), (5, 19), (11, 19), (11, 0)], 1).move(z=-9).paint(tint)
    )
    openings = join(
        [
            window(3.4, 4.5, NAVY).move(6, 14).mirrored(),
            window(4.4, 4.4, NAVY).move(7, 4.6).mirrored(),
            window(4.4, 7, BROWN).move(y=3.5),
            window(8, 3, CREAM).move(y=19.5),
            polygon(star(1.3, 0.55)[::-1]).paint(MAROON).move(0, 19.5, -0.1),
            (window(4.6, 5.7, CREAM).move(6, 14) + window(5.6, 5.6, CREAM).move(7, 4.6)).move(z=0.1).mirrored(),
        ]
    ).move(z=-9.7)
    porch = (
        box(23, 0.7, 6.5).turn(x=-14).paint(CREAM).move(0, 9.5, -12.4)
        + post(0.45, 9, BROWN, 3).move(10.4, 0, -15).mirrored()
    )
    return join([block(20, 18, 18, WOOD).move(y=-2), front, openings, porch])


def water_tower():
    tank = lathe([(0, 26), (10, 26), (10, 31), (10, 32.5), (10, 42)], 8, tints=[BROWN, WOOD, CHARCOAL, WOOD])
    tank += lathe([(0, 42), (12, 42), (0, 50)], 8).paint(RED)
    return tank + (
        beam((9, -2, 9), (6, 26, 6), 0.9, BROWN) + beam((8.5, 3, 8.5), (-6.5, 22, 6.5), 0.5, WOOD, 3)
    ).around(4)


def wind_pump():
    vanes = join(
        both_sides(sheet([(-0.5, 2, 0), (0.5, 2, 0), (1.9, 10, 0), (-1.9, 10, 0)], (WHITE, RED)[i % 2])).turn(z=36 * i)
        for i in range(10)
    )
    leg = beam((4.5, -1, 4.5), (0.4, 36, 0.4), 0.45, SLATE, 3) + beam((3.8, 6, 3.8), (-2.3, 19, 2.3), 0.3, SLATE, 3)
    return Spinner(leg.around(4), vanes, (0, 36, -1.5), 16)


def rib():
    bone = tube(arc(64, 35, 10, 2.2)[:6] - (0, 2, 0), [0.5, 1.5, 1.9, 2, 1.8, 1.4], 5, False, 89)
    return graded(
        bone.mirrored() + ball(3.6, BONE).scale(1, 1, 2.6).move(y=33.5) + post(1.8, 8, BONE, top=0).move(y=35),
        SAND,
        BONE,
    )


def skull():
    cranium = loft(
        [
            section(oval(w, h, 8, 3), z, y)
            for w, h, z, y in ((9, 7, -30, 15), (15, 11, -24, 15), (19, 15, -6, 15), (27, 26, 6, 14), (18, 18, 19, 11))
        ]
    ).paint(BONE)
    teeth = join(post(1.4, -5.5, WHITE, top=0).move(5 + i * 0.8, 10.5 - i * 0.4, -26 + i * 5) for i in range(5))
    return join(
        [
            cranium,
            (
                teeth
                + ball(4.6, BLACK).move(9.3, 20, 1)
                + tube([(8, 23, 9), (15, 32, 8), (14, 43, -1)], [3.4, 2.4, 0], 5).paint(SAND)
            ).mirrored(),
            box(14, 4, 34, taper=(1.1, 1)).paint(BONE).move(0, 1.5, -10),
        ]
    )


def mine_frame():
    prop = block(3, 24, 3, WOOD).move(26.8, -2) + beam((26, 13, 0), (17, 21, 0), 1.2, WOOD)
    return prop.mirrored() + box(60, 3.2, 3.6).paint(BROWN).move(y=22)


def railway():
    """A train on a trestle across the road."""
    bent = beam((0, -12, 9), (0, 27, 4), 1, BROWN) + beam((0, -12, -9), (0, 27, -4), 1, BROWN)
    trestle = join(
        [
            box(230, 3, 11).paint(WOOD).move(y=27),
            join(bent.move(x) + beam((x, 2, -7), (x + 18, 26, -4.5), 0.7, WOOD, 3) for x in (30, 48, 66)).mirrored(),
        ]
    )
    wheel = polygon(oval(5, 5, 8)).paint(RED).move(z=4.8)
    wheels = (wheel.move(5) + wheel.move(-5)).around(2).move(y=2.5)
    engine = join(
        [
            cylinder(4.4, 17, 8).turn(z=90).paint(FOREST).move(3, 7),
            block(9, 12, 9, RED).move(6, 2.5),
            block(11, 1.2, 10.5, BLACK).move(6, 14.5),
            lathe([(1.4, 0), (1.6, 4), (3.2, 7), (0, 7.5)], 6).paint(BLACK).move(-10, 10),
            ball(2.2, GOLD).move(-3, 11.5),
            wheels,
            wheels.move(-6),
        ]
    )
    wagons = join(
        (block(19, 9, 9, tint).move(y=3) + block(20, 1, 10, CREAM).move(y=12) + wheels).move(23 + 22 * i)
        for i, tint in enumerate((GOLD, TEAL, MAROON))
    )
    steam = join(ball(size, WHITE).move(x, y) for size, x, y in ((2.6, -9, 21), (3.8, -3, 25), (5, 7, 28)))
    return trestle + (engine + wagons + steam).move(-14, 28.5)


def rocket():
    body = lathe([(5, 8), (10, 24), (11, 44), (10.6, 52), (8, 70), (0, 92)], 10, tints=[RED, WHITE, BLUE, WHITE, RED])
    fin = prism([(7, 12), (9.5, 36), (21, 12), (22, -3)], 2).paint(RED)
    return join(
        [
            body,
            fin.around(4),
            ball(4, CYAN).move(0, 59, -7),
            block(8, 66, 8, ORANGE).move(26),
            box(16, 2.5, 4).paint(ORANGE).move(16, 58),
        ]
    )


def sky():
    view = Panorama(2, "#ffd3a0", (4, "#ffdcae"), (9, "#b9e0d8"), (17, "#56b9e0"), (30, "#2f8fdc"))
    view.disc(290, 15, 2.2, "#fffdf0", "#fff0c0")
    view.streaks("#fff0dc", 0.55)
    view.clouds(9, (7, 15), (3, 7), "#fffaf0", "#f5c4b0", 0.95)
    view.buttes(24, (2.5, 4.5), "#f2ae8c", "#e39f8e")
    view.buttes(13, (4, 8), "#ec9268", "#cd7668")
    return view


def ground(land):
    dunes = land.noise(70, 1, 4) + 0.22 * np.sin((land.x + land.z * 0.6 + 22 * land.noise(40, 2)) / 1.7)
    sand = ramp(dunes, (-1.2, "#dc7f43"), (0, "#efa35a"), (1.2, "#f9c67e"))
    rock = ramp(
        (land.height + 2 * land.noise(30, 3)) % 16,
        (0, "#b8432c"),
        (5, "#d9703a"),
        (9, "#eea064"),
        (11, "#c9532e"),
        (16, "#b8432c"),
    )
    dry = blend(blend(sand, "#9aa548", 0.7 * step(0.8, 1, land.noise(5, 4))), rock, step(0.3, 0.5, land.slope))
    above = land.height - WATER
    return blend(
        blend(dry, "#79b548", step(4, 1.5, above + land.noise(8, 5))),
        ramp(above, (-8, "#129fc0"), (-0.6, "#52dcd0"), (0, "#eafff5")),
        step(0.2, -0.2, above),
    )


def _desert(land):
    return land.level + 1 + step(40, 160, land.away) * (8 + 9 * land.noise(120))


def _walls(course, span, sides=BOTH_SIDES):
    course.line([mesa(seed) for seed in range(5)], 72, 80, span, sides, turn=None, scales=(0.85, 1.1))


def _town(course, span):
    course.line([saloon(tint) for tint in (TEAL, GOLD, RED, BLUE, CREAM)], 34, 45, span, turn=75)
    for fraction in course.fractions(span, 90):
        course.straddle(furniture.bunting(), fraction)


def _plant(course):
    furniture.advertise(course)
    course.scatter([mesa(seed, 6) for seed in range(4)], 9, (150, 300), scales=(1, 1.9))
    course.scatter([hoodoo(seed) for seed in range(4)], 19, (42, 130), scales=(0.7, 1.4))
    cacti = [saguaro(15), saguaro(19)]
    course.line(cacti, 62, 32, turn=20, scales=(0.75, 1.1))
    course.scatter(cacti, 70, (36, 130))
    course.scatter([agave()], 120, (29, 50))
    course.scatter(
        [furniture.boulder(STRATA[1], STRATA[5], seed) for seed in range(3)], 80, (31, 70), scales=(0.6, 1.9)
    )


def arch_gulch(circuit):
    course = Course(circuit, lambda land: flooded(_desert(land), land.river(0.455, 115, 190)), [(0.41, 0.5)])
    furniture.dress(course, TEAL, GOLD)
    furniture.truss_bridge(course, (0.41, 0.5), TEAL)
    course.pavings.append((0.41, 0.5, "#a87848", 4, 15))
    for seed, (fraction, width, height) in enumerate(
        ((0.13, 110, 58), (0.28, 96, 44), (0.315, 100, 52), (0.87, 104, 50))
    ):
        course.straddle(furniture.rock_arch(STRATA[:5], seed, width, height), fraction)
    _walls(course, (0.2, 0.37))
    _walls(course, (0.84, 0.92), RIGHT_SIDE)
    for index, fraction in enumerate(course.fractions((0.615, 0.66), 17)):
        course.put(rib().scale(1, 1.1 - 0.012 * (index - 2) ** 2, 1), fraction, height=0)
    course.keep_clear((0.615, 0.66), 32, 9)
    course.keep_clear((0.57, 0.595), 42, 14)
    course.put(skull(), 0.603, -52, turn=40, scale=1.15)
    course.put(water_tower(), 0.815, -48)
    course.viewpoint = (0.075, 0)
    course.put(wind_pump(), 0.095, -44, turn=20)
    _town(course, (0.73, 0.8))
    for span in (0.09, 0.2), (0.5, 0.6):
        furniture.fence(course, span, WOOD)
    course.put(furniture.balloon(TEAL, CREAM), 0.56, -110, height=50)
    _plant(course)
    return course


def old_mine_pass(circuit):
    course = Course(circuit, lambda land: flooded(_desert(land), land.river(0.6, 120, -170)), [(0.56, 0.64)])
    furniture.dress(course, MAROON, GOLD)
    furniture.cable_bridge(course, (0.555, 0.645), GOLD, CREAM)
    course.straddle(railway(), 0.2)
    course.keep_clear((0.2, 0.2), 64, 16)
    for side in BOTH_SIDES:
        course.put(mesa(2), 0.2, side * 116)
    furniture.tunnel(course, (0.34, 0.42), [shade(STRATA[4], 0.9), STRATA[1]], [STRATA[3], STRATA[0]], GOLD, (130, 60))
    for fraction in course.fractions((0.339, 0.421), 40):
        course.put(mine_frame(), fraction, height=0)
    for seed, (fraction, offset) in enumerate(((0.35, 76), (0.35, -74), (0.385, 80), (0.41, -76), (0.415, 78))):
        course.put(mesa(seed), fraction, offset, scale=(1, 1.3, 1))
    course.viewpoint = (0.155, 22)
    course.put(rocket(), 0.515, 80, turn=30)
    course.put(skull(), 0.29, 54, turn=30)
    course.straddle(furniture.rock_arch(STRATA[:5], 7, 104, 50), 0.74)
    _walls(course, (0.69, 0.8))
    _town(course, (0.83, 0.87))
    course.put(water_tower(), 0.115, 50)
    course.put(wind_pump(), 0.9, 46, turn=20)
    for span in (0.22, 0.33), (0.43, 0.55):
        furniture.fence(course, span, WOOD)
    _plant(course)
    return course


WORLD = World(
    "Canyon",
    Daylight(255, 38, sun=(0.92, 0.76, 0.52), sky=(0.42, 0.44, 0.62), bounce=(0.62, 0.5, 0.56)),
    RoadStyle(
        "#786c7a",
        "#ffecb8",
        ("#17b5a8", "#fff1d2"),
        ("#e8b27a", "#d99a62"),
        "#fbe0b0",
        ("#2b2430", "#ffd21f"),
        "#eba560",
    ),
    sky,
    ground,
    {"Canyon1": arch_gulch, "Canyon2": old_mine_pass},
)
