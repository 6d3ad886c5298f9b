"""The snowy pines: chalets, ice and high peaks on a rosy winter morning."""
import numpy as np

import furniture
from course import LEFT_SIDE, RIGHT_SIDE, Course
from forms import Detail, arc, ball, beam, block, graded, house, peak, post, sheet, window
from kit import *
from lighting import Daylight
from model import World
from painting import blend, ramp, step
from panorama import Panorama
from roadway import RoadStyle
from terrain import WATER, flooded

SNOW, NEEDLES, GRANITE = colour("#f6faff"), colour("#12795c"), colour("#8492cc")
ICE, DEEP_ICE, LAMPLIGHT = colour("#b4f2ff"), colour("#2a9cf5"), colour("#ffd477")


def pine(tiers, sides=6):
    """Each tier is a skirt of needles under a cap of snow with a jagged hem."""

    def tier(radius, y, rise):
        skirt = graded(post(radius, rise, NEEDLES, sides, top=0), shade(NEEDLES, 1.25), shade(NEEDLES, 0.4))
        hem = [
            (x * share, rise * (1.03 - share), z * share)
            for (x, z), share in zip(oval(2.16 * radius, 2.16 * radius, 2 * sides, phase=1), (0.8, 0.5) * sides)
        ]
        return (skirt + loft([hem, [(0, rise * 1.04, 0)] * len(hem)], False, 89).paint(SNOW)).move(y=y)

    height = 7.5 + 5.2 * tiers
    close = join(tier(8 - 5.2 * i / tiers, 3 + 5.2 * i, 10 - i * 0.3).turn(y=30 * i) for i in range(tiers))
    distant = graded(post(8, height * 0.62, SNOW, 4, 0), NEEDLES, mix(NEEDLES, SNOW, 0.7)).move(y=2)
    distant += graded(post(5.6, height * 0.55, SNOW, 4, 0), NEEDLES, SNOW).move(y=height * 0.45)
    return Detail(close + post(1.1, 4, BROWN, 3), distant)


def chalet(tint):
    chimney = block(3, 9, 3, GRANITE).move(5, 15, 3) + block(3.8, 1.2, 3.8, SNOW).move(5, 24, 3)
    return house(21, 12, 22, tint, SNOW, CREAM if tint is WOOD else BROWN, LAMPLIGHT, UNLIT, 2.2) + Detail(chimney)


def clock_tower():
    hands = window(0.7, 3.6, BLACK).move(y=1.5) + window(2.8, 0.7, BLACK).move(1.2)
    face = polygon(oval(9, 9, 10)).turn(y=180).paint(LAMPLIGHT, UNLIT) + hands.move(z=-0.2)
    return join(
        [
            block(14, 48, 14, CREAM).move(y=-3),
            face.move(0, 37, -7.2).around(4),
            graded(lathe([(0, 45), (13, 45), (5, 54), (0, 74)], 4, 10), MAROON, RED),
            window(3, 7, NAVY).move(0, 21, -7.2).around(4),
            ball(1.8, GOLD).move(y=74),
        ]
    )


def snowman(detail=10):
    body = join(
        ball(radius, SNOW, detail, detail * 3 // 5).move(y=y) for radius, y in ((11, 8), (8.4, 22), (6.4, 33.5))
    )
    coal = join(
        ball(0.95, BLACK, 4, 2).move(*at)
        for at in ((2.2, 35.4, -5.6), (-2.2, 35.4, -5.6), (0, 24, -8.1), (0, 20, -8.1), (0, 12, -10.2))
    )
    hat = (
        lathe([(0, 0), (7, 0), (4.2, 0.8), (4.3, 2.6), (4.6, 8), (0, 8)], 8, 40, [BLACK, BLACK, RED, BLACK, BLACK])
        .turn(z=10)
        .move(-0.6, 38.4)
    )
    scarf = torus(5.4, 1.6, 8, 4).move(y=28.6).paint(RED) + box(3, 9, 1).turn(x=14).paint(RED).move(3.8, 24, -7.6)
    return join(
        [
            body,
            coal,
            hat,
            scarf,
            post(1.2, 6, ORANGE, 5, 0).turn(x=-90).move(0, 33.4, -6),
            beam((7, 24, 0), (18, 32, -2), 0.6, BROWN, 3).mirrored(),
        ]
    )


def festive_tree():
    baubles = join(
        ball(0.75, furniture.FESTIVE[i % 3], 4, 2).using(UNLIT).move(8 - i * 0.27, 3.4 + i // 6 * 5.2).turn(y=i * 62)
        for i in range(24)
    )
    return (pine(4, 8).close + baubles + prism(star(2.4, 1.1), 0.6).paint(YELLOW, UNLIT).move(y=29.5)).scale(2.4)


def crystals(seed):
    random = np.random.default_rng(seed)
    shard = graded(lathe([(1.6, -1), (2.4, 10), (0, 14)], 4, 10), DEEP_ICE, colour("#a8f6ff"))
    return shard + join(
        shard.scale(random.uniform(0.5, 0.8)).turn(x=random.uniform(22, 40), y=120 * i + seed * 40) for i in range(3)
    )


def icicles(seed):
    """A fringe under the vault of a tunnel."""
    random = np.random.default_rng(seed)
    return Detail(
        join(
            graded(post(1.3, -random.uniform(4, 8.5), ICE, 3, 0), WHITE, ICE).using(UNLIT).move(x, y)
            for x, y, _ in arc(56, 25.5, 14, 3)[2:-2]
        )
    )


def candy_arch():
    return tube(arc(60, 31, 15, 2.6) - (0, 2, 0), 1.7, 5, False, 89, lambda band, side: (RED, WHITE)[band % 2])


def lantern():
    return Detail(
        join(
            [
                post(0.35, 10, CHARCOAL, 3),
                post(0.9, 2.4, LAMPLIGHT, top=1.4).using(UNLIT).move(y=10),
                post(2, 1.6, SNOW, top=0).move(y=12.4),
            ]
        )
    )


def marker():
    return Detail(lathe([(0.28, y) for y in (0, 4, 5.5, 7)], 3, 100, [RED, WHITE, RED]))


def igloo():
    dome = lathe([(11 * np.cos(a), 10 * np.sin(a)) for a in np.linspace(0, np.pi / 2, 5)], 9, 10, [ICE, SNOW] * 2)
    return (
        dome
        + cylinder(4.6, 7, 8).turn(x=-90).paint(SNOW).move(0, 1, -7)
        + polygon(oval(6.4, 6.4, 8)).turn(y=180).paint(NAVY).move(0, 1, -14.2)
    )


def penguin():
    body = lathe([(1.6, 0), (2.5, 2.2), (1.7, 5), (1.5, 6.6), (0, 7.4)], 6, 89).paint(colour("#232a4d"))
    belly = sheet(section(oval(3, 4.2, 8)), WHITE).turn(x=6).move(0, 2.6, -2.4)
    eyes = window(0.45, 0.55, WHITE).move(0.55, 6.3, -1.55).mirrored()
    return Detail(join([body, belly, eyes, post(0.6, 1.7, ORANGE, 3, 0).turn(x=-90).move(0, 5.7, -1.3)]))


def ice_palace():
    def spire(radius, height):
        roof = graded(
            lathe([(radius, height - 4), (radius * 1.4, height), (0, height + radius * 4)], 6, 10),
            colour("#7b6cf0"),
            colour("#f3d9ff"),
        )
        lights = (
            window(radius * 0.4, radius * 0.9, LAMPLIGHT, UNLIT)
            .move(0, height - 9, -radius * 0.88)
            .turn(y=30)
            .around(3)
        )
        return join([graded(post(radius, height, ICE, 6), DEEP_ICE, ICE).smooth(10), roof, lights])

    return join(
        [
            spire(12, 72),
            spire(7, 52).move(19).turn(y=45).around(4),
            spire(7, 30).move(42).turn(y=30).around(6),
            graded(post(42, 22, ICE, 6), DEEP_ICE, ICE).smooth(10),
        ]
    ).move(y=-4)


def mountain(seed):
    random = np.random.default_rng(seed)
    rock = peak(140, 160, seed, 14)
    return rock.paint_polygons(lambda centre: SNOW if abs(centre[1] - 42) > random.uniform(5, 48) else GRANITE)


def cable_car():
    pylon = block(5, 62, 5, RED, (0.4, 0.4)).move(y=-12) + box(2, 2, 16).paint(RED).move(y=49)
    cabin = join(
        [box(8, 7, 6, 1).paint(WHITE), box(8.3, 2.6, 6.3).paint(NAVY).move(y=0.9), post(0.3, 6, CHARCOAL, 3).move(y=3)]
    )
    cabins = join(
        cabin.paint_polygons(lambda centre: tint if abs(centre[1] - 0.9) > 1.35 else None).move(x, 40, z)
        for tint, x, z in ((RED, -26, -7), (GOLD, 8, 7), (BLUE, 38, -7))
    )
    return join([pylon.move(62).mirrored(), beam((-62, 49, 7), (62, 49, 7), 0.3, CHARCOAL, 3).around(2), cabins])


def sky():
    view = Panorama(3, "#ebe4f8", (4, "#ffdfe6"), (10, "#b5c8fb"), (20, "#5f8ff0"), (30, "#3f68d8"))
    view.disc(70, 14, 1.8, "#ffffff", "#fff2e0")
    view.aurora("#8dffe0", "#d9a8ff")
    view.clouds(9, (6, 11), (3, 6), "#fff7f7", "#cdc6f2", 0.9)
    view.peaks(30, (5, 9), 1.6, "#c3c3ee", "#a9b0e6", ("#fff1f3", "#cdd3f7"))
    view.peaks(16, (6, 12.5), 1.4, "#949fd8", "#7383c6", ("#fffafa", "#bccbf7"))
    return view


def ground(land):
    drifts = land.noise(50, 1, 4) + 0.2 * np.sin((land.x * 0.5 + land.z + 30 * land.noise(35, 2)) / 2.4)
    snow = ramp(drifts, (-1.3, "#d3e2fb"), (0, "#f0f6ff"), (1, "#ffffff"))
    snow = blend(
        snow,
        ramp(land.noise(9, 3), (-1, "#66749f"), (1, "#8f9cc6")),
        step(0.62, 0.7, land.slope + 0.12 * land.noise(12, 4, 3)),
    )
    ice = blend(
        ramp(land.height - WATER, (-9, "#3fb0ee"), (0, "#b8f0ff")),
        "#ffffff",
        0.6 * step(0.06, 0, abs(land.noise(34, 5))),
    )
    return blend(snow, ice, step(0.2, -0.2, land.height - WATER))


def _slopes(land):
    return (
        land.level + 1.5 + step(35, 190, land.away) * (22 + 20 * land.noise(130)) + 30 * step(-170, -330, land.inward)
    )


def _village(course, span):
    course.line([chalet(tint) for tint in (WOOD, RED, colour("#3f8fd8"), GOLD, WOOD)], 44, 46, span, turn=55)
    course.line([lantern()], 30, 28, span)


def _plant(course):
    furniture.advertise(course)
    course.line([marker()], 34, 27)
    pines = [pine(3), pine(4), pine(3)]
    course.line(pines, 44, 36, turn=None, scales=(0.8, 1.2))
    course.scatter(pines, 130, (44, 170), scales=(1, 1.7))
    course.scatter([furniture.boulder(GRANITE, SNOW, seed) for seed in range(2)], 40, (30, 55), scales=(0.6, 1.4))


def pine_village(circuit):
    def relief(land):
        return flooded(_slopes(land), land.river(0.665, 100, -150) + 1.5 * land.spot(0.9, 120, 130))

    course = Course(circuit, relief, [(0.635, 0.695)])
    furniture.dress(course, RED, WHITE)
    furniture.truss_bridge(course, (0.63, 0.7), RED)
    course.put(festive_tree(), 0.15, 56)
    course.viewpoint = (0.385, -6)
    course.put(clock_tower(), 0.215, -48, turn=20)
    _village(course, (0.11, 0.25))
    course.straddle(cable_car(), 0.35, turn=15)
    course.put(snowman(), 0.425, 52, turn=25, scale=1.3)
    for fraction in course.fractions((0.49, 0.55), 42):
        course.straddle(candy_arch(), fraction)
    _village(course, (0.74, 0.79))
    course.put(ice_palace(), 0.9, 120)
    for seed, (fraction, offset) in enumerate(((0.19, 290), (0.33, 270), (0.58, 280), (0.78, 290), (0.3, -250))):
        course.put(mountain(seed), fraction, offset)
    course.scatter([Detail(snowman(5).scale(0.25))], 10, (30, 38))
    course.scatter([Detail(crystals(seed)) for seed in range(2)], 20, (31, 50), (0.8, 0.96))
    for span in (0.26, 0.34), (0.56, 0.63):
        furniture.fence(course, span, WOOD)
    _plant(course)
    return course


def glacier_gap(circuit):
    def relief(land):
        return flooded(_slopes(land), land.river(0.585, 135, 190) + 1.5 * land.spot(0.06, -135, 140))

    course = Course(circuit, relief, [(0.545, 0.625)])
    furniture.dress(course, VIOLET, ICE, LEFT_SIDE)
    furniture.cable_bridge(course, (0.54, 0.63), colour("#4f7df0"), WHITE)
    course.viewpoint = (0.1, 2)
    course.put(ice_palace(), 0.17, -90, scale=1.1)
    for fraction, offset in (0.025, -42), (0.05, -44), (0.08, -42):
        course.put(igloo(), fraction, offset, turn=50)
    course.line([penguin()], 12, 31, (0.09, 0.12), RIGHT_SIDE, turn=50, scales=(0.8, 1.3))
    for seed, fraction in enumerate((0.255, 0.28, 0.305)):
        course.straddle(furniture.rock_arch([DEEP_ICE, mix(DEEP_ICE, ICE, 0.4), ICE, SNOW], seed), fraction)
    course.put(snowman(), 0.36, -52, turn=25, scale=1.2)
    course.straddle(cable_car(), 0.43, turn=-15)
    furniture.tunnel(course, (0.69, 0.77), [DEEP_ICE, mix(DEEP_ICE, ICE, 0.5)], [SNOW, ICE], CYAN)
    for seed, fraction in enumerate(course.fractions((0.691, 0.769), 34)):
        course.put(icicles(seed), fraction, height=0)
    course.pavings.append((0.69, 0.77, "#9fdcf5", 11, 11))
    for fraction, offset in (0.684, 52), (0.684, -52), (0.5, -54), (0.778, 52):
        course.put(crystals(1), fraction, offset, scale=3.4)
    _village(course, (0.84, 0.9))
    for seed, (fraction, offset) in enumerate(((0.22, -280), (0.47, -260), (0.68, -270), (0.88, -270), (0.73, 250))):
        course.put(mountain(seed), fraction, offset, scale=1.1)
    course.scatter(
        [Detail(crystals(seed), post(3, 13, ICE, 3, 0)) for seed in range(3)],
        45,
        (31, 60),
        (0.14, 0.82),
        scales=(0.7, 1.7),
    )
    _plant(course)
    return course


WORLD = World(
    "Snow",
    Daylight(115, 34, sun=(0.82, 0.66, 0.4), sky=(0.5, 0.6, 0.86), bounce=(0.62, 0.7, 0.92)),
    RoadStyle(
        "#66759e",
        "#ffffff",
        ("#e8323c", "#ffffff"),
        ("#eef5ff", "#dceafe"),
        "#ffffff",
        ("#1f5fe0", "#ffffff"),
        "#ffffff",
    ),
    sky,
    ground,
    {"Snow1": pine_village, "Snow2": glacier_gap},
)
