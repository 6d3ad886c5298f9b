"""The neon city at night: lit towers, shop fronts, light gates and the harbour."""
import numpy as np

import furniture
from course import BOTH_SIDES, WHOLE_LAP, Course
from forms import Detail, Spinner, arc, ball, beam, block, both_sides, graded, post, window
from kit import *
from lighting import Daylight
from model import World
from painting import blend, noise, ramp, step
from panorama import Panorama
from roadway import RoadStyle
from signs import FACADES, NEONS, halo, halo_along, panel
from terrain import WATER

MAGENTA, AQUA, AMBER, ACID = NEON = [colour(code) for code in ("#ff4fd0", "#3ff0ff", "#ffc233", "#7dff6a")]
CONCRETE, STREETLIGHT = colour("#7c80b8"), colour("#ffe0a8")


def _storeys(width, height, facade, neon):
    """Four lit fronts under a band of neon."""
    fronts = join(
        graded(panel(f"facade{facade}", width, height), shade(WHITE, light), shade(WHITE, light * 0.8))
        .move(0, height / 2, -width / 2)
        .turn(y=90 * i)
        for i, light in enumerate((1.0, 0.55, 0.9, 0.6))
    )
    return fronts + post(width * 0.72, 1.3, neon).using(UNLIT).move(y=height)


def tower(width, floors, facade, neon):
    """`floors` are the heights of its stages, each narrower than the one below."""
    stages, y = [], -3
    for index, height in enumerate(floors):
        stages.append(_storeys(width * 0.8**index, height, facade, neon).move(y=y))
        y += height
    return join([*stages, post(1.2, 20, neon, 3, 0).using(UNLIT).move(y=y)])


def shop(index):
    neon = NEON[(0, 2, 1, 3)[index]]
    board = panel(f"neon{index}", 22, 9.6)
    return join(
        [
            _storeys(36, 34 + 9 * index, index, neon).move(y=10),
            panel("shops", 37, 12).move(0, 5, -18.5).around(4),
            board.move(0, 19, -19),
            board.turn(y=90).move(-18.6, 27, -5),
            board.turn(y=-90).move(18.6, 27, -5),
        ]
    )


def street_lamp():
    """Its arm reaches out towards -z."""
    mast = tube([(0, 0, 0), (0, 15, 0), (0, 18, -3), (0, 18.4, -8)], 0.35, 3, False, 130).paint(CONCRETE)
    head = ball(1.3, STREETLIGHT, 4, 2).scale(1, 0.6, 2).using(UNLIT).move(0, 17.9, -8.5)
    return Detail(mast + head + halo(13, 13, shade(STREETLIGHT, 0.8)).turn(y=90).move(0, 17.8, -8.5), head)


def neon_palm(tint):
    frond = polygon([(0, 0, 0), (0, 3.2, 4), (0, -1.5, 9), (0, 1.9, 4)])
    crown = frond.around(7).paint(tint, UNLIT) + halo(24, 18, shade(tint, 0.22))
    return Detail(graded(post(0.4, 13, AMBER, 3), VIOLET, AMBER).using(UNLIT) + crown.move(y=13))


def light_gate(tint, corners=6):
    path = arc(60, 32, corners, 2.3) - (0, 2, 0)
    glow = halo_along(path * (0.84, 0.84, 1) - (0, 0, 1), path * (1.16, 1.16, 1) - (0, 0, 1), shade(tint, 0.7))
    return Detail(
        tube(path, 0.7, 3, False).paint(mix(tint, WHITE, 0.25), UNLIT) + glow,
        tube(path, 1, 3, False).paint(tint, UNLIT),
    )


def gantry(index):
    return join(
        [
            post(1.2, 27, CONCRETE).move(28, -2).mirrored(),
            box(57, 2, 1.6).paint(CONCRETE).move(y=24),
            panel(f"neon{index}", 21, 9.2).move(-12, 24, -1),
            panel(f"poster{index}", 21, 9.2).move(12, 24, -1),
        ]
    )


def big_wheel():
    def ring(radius, tint):
        return torus(radius, 0.9, 20, 3).turn(x=90).paint(tint, UNLIT)

    spokes = join(both_sides(window(0.9, 50, (AQUA, WHITE)[i % 2], UNLIT)).move(y=25).turn(z=30 * i) for i in range(12))
    cabins = join(
        ball(4.4, NEON[i % 4], 5, 3).using(UNLIT).move(x, y, -2) for i, (x, y) in enumerate(oval(104, 104, 12))
    )
    wheel = join([ring(50, MAGENTA), ring(30, AMBER), spokes, cabins, prism(star(9, 4), 3).paint(YELLOW, UNLIT)])
    return Spinner(beam((26, -4, 5), (0, 62, 3), 2, CONCRETE).mirrored(), wheel, (0, 62, 0), 2)


def needle():
    pod = lathe(
        [(4, 0), (20, 9), (22, 12), (22, 16), (19, 18), (4, 25)], 10, 30, [PLUM, MAGENTA, AQUA, MAGENTA, PLUM]
    ).using(UNLIT)
    shaft = graded(lathe([(16, -4), (7, 30), (4, 112)], 6), AQUA, VIOLET).using(UNLIT)
    return join([shaft, pod.move(y=110), post(2.4, 50, WHITE, top=0).using(UNLIT).move(y=134)])


def pyramid():
    edges = beam((52, 0, 52), (0, 92, 0), 1.1, AQUA, 3).around(4)
    return (
        lathe(
            [(73 * (1 - y / 92), y) for y in (0, 20, 22, 44, 46, 68, 92)],
            4,
            10,
            [NAVY, MAGENTA, NAVY, MAGENTA, NAVY, AMBER],
        )
        + edges
    ).using(UNLIT)


def airship():
    envelope = lathe([(0, -36), (9, -27), (14, -8), (14, 12), (9, 29), (0, 36)], 8, 89).turn(z=90)
    fins = prism([(24, 0), (38, 16), (42, 16), (38, 0), (42, -16), (38, -16)], 1).paint(MAGENTA, UNLIT)
    return join(
        [
            graded(envelope, PLUM, colour("#b9a8ff")).using(UNLIT),
            fins,
            panel("neon2", 30, 13).move(z=-13.6).around(2),
            box(14, 4, 5).paint(AMBER, UNLIT).move(y=-15),
        ]
    )


def crane():
    """A lattice boom on four legs, picked out in lights."""
    knots = [(0, 52 + 7 * (i % 2), 34 - 9 * i) for i in range(12)]
    frame = join(
        [
            beam((12, -3, 10), (5, 52, 6), 1.2, ORANGE).mirrored().around(2),
            tube(knots, 0.6, 3, False),
            box(19, 2, 17).move(y=24),
            *(beam((0, y, 34), (0, y, -65), 1, ORANGE) for y in (52, 59)),
            beam((0, 52, 0), (0, 80, 0), 1.2, ORANGE),
        ]
    )
    stays = join(beam((0, 80, 0), (0, 59, z), 0.35, WHITE, 3) for z in (34, -56))
    stays += beam((0, 52, -52), (0, 34, -52), 0.3, WHITE, 3)
    lights = join(
        ball(1.4, tint, 4, 2).move(*at) for tint, at in ((RED, (0, 82, 0)), (WHITE, (0, 61, -65)), (WHITE, (0, 61, 34)))
    )
    cargo = block(8, 8, 19, TEAL).move(0, 26, -52) + block(9, 7, 12, CREAM).move(0, 45, -8)
    return join([graded(frame, shade(PINK, 0.25), GOLD), stays, lights]).using(UNLIT) + cargo


def containers(seed):
    random = np.random.default_rng(seed)
    return join(
        block(8.6, 8, 21, furniture.FESTIVE[random.integers(6)]).move(x, y, random.uniform(-2, 2))
        for x, y in ((-9, 0), (0, 0), (9, 0), (-4, 8), (5, 8))
    )


def sky():
    view = Panorama(5, "#5a2d8c", (3, "#8a3a9c"), (8, "#46288a"), (16, "#1c1860"), (28, "#0b0d36"))
    view.stars(5000)
    view.disc(20, 15, 2.6, "#fff6dc", "#7a78d8")
    view.clouds(8, (8, 15), (4, 8), "#4a3a96", "#7a3f9e", 0.6)
    view.towers(150, (3, 8), "#4a2884", ["#c88ae0", "#9a8cf0"])
    view.towers(80, (3, 11), "#281c62", ["#ffd98a", "#6fe6ff", "#ff8ad8"])
    return view


def ground(land):
    across, along = abs(land.x % 90 - 45), abs(land.z % 90 - 45)
    blocks = ramp(noise(land.x // 90, land.z // 90, 1, 1, 1), (-1, "#3d3f7c"), (1, "#55488c"))
    streets = blend(blocks, "#ffc98a", 0.8 * step(41, 44, np.maximum(across, along)) * step(50, 70, land.away))
    tiles = ramp((land.x // 5 + land.z // 5) % 2, (0, "#7473ae"), (1, "#8381bd"))
    water = blend(
        "#20308c",
        ramp(land.noise(60, 3), (-0.6, "#ff7ae0"), (0.6, "#6ff0ff")),
        0.7 * step(0.45, 0.9, land.noise(5, 2) + 0.3 * land.noise(50, 4)),
    )
    above = land.height - WATER
    return blend(
        blend(blend(streets, tiles, step(44, 43, land.away)), water, step(0.3, -0.3, above)),
        "#9ffaff",
        step(0.9, 0.5, abs(above - 1)),
    )


def _gates(course, span, spacing, tints, corners=6):
    for index, fraction in enumerate(course.fractions(span, spacing)):
        tint = tints[index % len(tints)]
        course.straddle(light_gate(tint, corners), fraction)
        for side in BOTH_SIDES:
            course.lamp(fraction, side * 17, shade(tint, 1.9), 22)


def _lit_bridge(course, span, tint):
    furniture.cable_bridge(course, span, WHITE, tint, UNLIT)
    for fraction in course.fractions(span, 40):
        for side in BOTH_SIDES:
            course.lamp(fraction, side * 27, shade(tint, 1.8), 22)


def _shops(course, span, sides=BOTH_SIDES):
    course.line([shop(index) for index in range(len(NEONS))], 54, 56, span, sides, turn=90)
    for index, fraction in enumerate(course.fractions(span, 54)):
        for side in sides:
            course.lamp(fraction, side * 27, shade(NEON[(index + side) % 2], 2), 27)


def _build_up(course):
    lamp = street_lamp()
    for index, fraction in enumerate(course.fractions(WHOLE_LAP, 38)):
        side = BOTH_SIDES[index % 2]
        if not any(start - 0.005 < fraction < end + 0.005 for start, end in course.tunnels):
            course.put(lamp, fraction, side * 26.2, turn=90, height=0)
            course.lamp(fraction, side * 14, STREETLIGHT * (1.9, 1.6, 1, 1), 19)
    towers = [
        tower(width, floors, index % len(FACADES), NEON[index % 3])
        for index, (width, floors) in enumerate(
            ((44, (70,)), (40, (66, 44)), (48, (56,)), (38, (64, 50, 30)), (46, (76, 40)), (36, (80,)), (42, (60, 60)))
        )
    ]
    furniture.advertise(course)
    course.line(towers, 84, 74, turn=90, scales=(0.8, 1.1))
    course.scatter(towers, 60, (120, 290), scales=(1, 1.5))
    course.line([neon_palm(MAGENTA), neon_palm(ACID), neon_palm(AQUA)], 47, 31, scales=(0.8, 1.1))


def neon_avenue(circuit):
    course = Course(circuit, lambda land: -1 - 14 * land.river(0.63, 130, -170), [(0.45, 0.83)])
    furniture.dress(course, MAGENTA, AQUA)
    course.lamp(0.005, 0, shade(WHITE, 0.8), 60)
    _lit_bridge(course, (0.56, 0.68), AQUA)
    for span in (0.45, 0.56), (0.68, 0.83):
        furniture.piers(course, span, CONCRETE)
    course.viewpoint = (0.305, 20)
    course.put(needle(), 0.19, 150)
    course.put(big_wheel(), 0.515, 100, turn=15)
    course.put(pyramid(), 0.74, 130)
    course.put(airship(), 0.3, 40, height=85)
    _gates(course, (0.315, 0.385), 28, [MAGENTA, VIOLET, AQUA])
    _gates(course, (0.87, 0.93), 42, [AMBER], 3)
    for span in (0.08, 0.27), (0.4, 0.45), (0.84, 0.96):
        _shops(course, span)
    for index, fraction in enumerate((0.11, 0.235, 0.47, 0.79)):
        course.straddle(gantry(index), fraction)
    _build_up(course)
    return course


def harbour_skyway(circuit):
    def relief(land):
        return -1 - 14 * land.stretch(0.33, 0.62, 4) * step(150, 110, land.inward)

    course = Course(circuit, relief, [(0.19, 0.76)])
    furniture.dress(course, VIOLET, AMBER)
    course.lamp(0.005, 0, shade(WHITE, 0.8), 60)
    _lit_bridge(course, (0.48, 0.59), MAGENTA)
    for span in (0.19, 0.48), (0.59, 0.76):
        furniture.piers(course, span, CONCRETE)
    course.put(big_wheel(), 0.15, -105, turn=10)
    course.viewpoint = (0.095, 14)
    course.put(needle(), 0.63, -100)
    course.put(pyramid(), 0.28, -165)
    course.put(airship(), 0.45, -70, height=50)
    for fraction in 0.35, 0.39, 0.43:
        course.put(crane(), fraction, -92, turn=-60, scale=1.35)
    course.scatter([containers(seed) for seed in range(3)], 8, (45, 80), (0.2, 0.32))
    _gates(course, (0.62, 0.66), 42, [AMBER], 3)
    _gates(course, (0.36, 0.43), 38, [AQUA, ACID], 10)
    furniture.tunnel(course, (0.79, 0.86), [NAVY, PLUM], [CONCRETE], MAGENTA, (76, 44))
    for fraction in course.fractions((0.789, 0.861), 26):
        course.put(light_gate(AQUA, 8), fraction, scale=(0.88, 0.76, 1), height=0)
    for span in (0.05, 0.105), (0.88, 0.97):
        _shops(course, span)
    for index, fraction in enumerate((0.24, 0.3, 0.68, 0.73)):
        course.straddle(gantry(index), fraction)
    _build_up(course)
    return course


WORLD = World(
    "City",
    Daylight(20, 50, sun=(0.1, 0.12, 0.22), sky=(0.2, 0.2, 0.46), bounce=(0.42, 0.24, 0.5)),
    RoadStyle(
        "#666a92",
        "#d9f6ff",
        ("#ff4fd0", "#f0eaff"),
        ("#6663a8", "#55529a"),
        "#3ff0ff",
        ("#2a1650", "#ffd23d"),
        "#53548a",
        glows=True,
    ),
    sky,
    ground,
    {"City1": neon_avenue, "City2": harbour_skyway},
    is_night=True,
)
