"""The palm coast: white sand, a turquoise sea and a noon sky."""
import numpy as np

import furniture
from course import LEFT_SIDE, RIGHT_SIDE, Course
from forms import Detail, ball, beam, block, both_sides, crag, graded, house, peak, post, sheet, striped, sunlit, window
from kit import *
from lighting import Daylight
from model import World
from painting import blend, ramp, step
from panorama import Panorama
from roadway import RoadStyle
from terrain import WATER

FROND, FROND_TIP, BARK = colour("#1d9a3c"), colour("#8fe03a"), colour("#b98550")
STRAW_ROOF = colour("#f2c96a")
CLIFF = [colour(code) for code in ("#b98f68", "#e3b982", "#f5d9a0", "#e3b982")]


def palm(height, lean):
    rise = np.linspace(0, 1, 4)
    trunk = graded(
        tube(np.column_stack([lean * rise**2, height * rise, 0 * rise]), [1.3, 0.85, 0.7, 0.6], 4, False, 100),
        shade(BARK, 0.7),
        BARK,
    )
    blade = grid(
        [
            [(-w, y - w * 0.55, z), (0, y, z), (w, y - w * 0.55, z)]
            for w, y, z in ((0, 0, 0), (2.1, 2.8, 4.5), (1.9, 2, 9), (0, -2.2, 13))
        ],
        89,
    )
    blade = blade.paint(lambda point: mix(FROND, FROND_TIP, point[2] / 14 + (0.2 if abs(point[0]) < 0.1 else -0.1)))
    crown = (
        blade.turn(x=14).around(5) + blade.scale(0.8).turn(x=-24, y=36).around(3) + ball(1.5, BROWN, 4, 2).move(y=-0.9)
    )
    leaf = sheet([(0, 0, 0), (-2.4, 2.4, 5.5), (0, -3.5, 12.5), (2.4, 0.4, 5.5)], mix(FROND, FROND_TIP, 0.35))
    return Detail(
        trunk + crown.move(lean, height),
        tube([(0, 0, 0), (lean, height, 0)], [1.5, 0], 3, False).paint(BARK) + leaf.around(5).move(lean, height),
    )


def parasol(tint):
    canopy = striped([(6, 7), (0, 9.6)], 8, [tint, WHITE], 10)
    return Detail((canopy + post(0.2, 9, WHITE, 3)).turn(z=10) + window(3.4, 7, tint).turn(x=90).move(3, 0.7))


def hut(tint):
    return house(11, 9, 11, tint, STRAW_ROOF, WHITE, NAVY, thickness=1.6)


def villa(roof):
    return house(22, 15, 18, CREAM, roof, TEAL, NAVY) + house(13, 24, 13, WHITE, roof, TEAL, NAVY).move(15, 0, 5)


def lighthouse():
    shaft = lathe([(11 - i * 0.8, i * 11) for i in range(7)], 10, tints=[RED, WHITE] * 3)
    top = lathe([(6, 64), (9.5, 67), (9.5, 70), (5, 70)], 10, 30).paint(NAVY)
    top += post(4.8, 8, YELLOW, 8).using(UNLIT).move(y=70)
    base = crag([(30, -12), (25, 5), (19, 9), (0, 10)], [CLIFF[0], CLIFF[1], GREEN], 3, 9)
    return base + (shaft + top + lathe([(0, 78), (7.5, 78), (0, 86)], 10).paint(RED)).move(y=8)


def sea_stack(seed):
    """A cliff under a mop of green, with a smaller one leaning on it."""
    rock = crag(
        [(20, -6), (15, 5), (15.5, 19), (11.5, 33), (14, 34), (9, 42), (0, 45)],
        [*CLIFF[:3], FOREST, GREEN, LIME],
        seed,
        8,
        30,
        0.25,
    )
    return rock + rock.scale(0.7, 0.5, 0.7).turn(y=70).move(16, 0, 5)


def _hull(length, width, height, tints):
    plans = [
        [
            (x * (1 - 0.5 * max(z / length * 2, 0) ** 2) * grow, y, z * (0.6 + 0.4 * grow))
            for x, z in oval(width, length, 10, 2.6)
        ]
        for grow, y in ((0.65, -1), (0.92, height * 0.55), (0.97, height * 0.75), (1, height))
    ]
    return loft(plans, tint=lambda band, side: tints[band])


def sailing_boat(tint):
    sails = sheet([(0, 4, -1), (0, 27, 0), (2, 4.5, -11)], WHITE)
    sails += sheet([(0, 4, 11), (0, 24, 0.5), (2.5, 5, 1.5)], tint)
    return prism([(-9, -1), (8, -1), (12, 3), (-10, 3)], 6).turn(y=-90).paint(tint) + both_sides(sails)


def galleon():
    def mast(z, height):
        sails = [
            grid(
                [
                    [(x * width, y + height * share, belly * (1.6 - x * x)) for x in (-1, -0.4, 0.4, 1)]
                    for y, belly in ((-9, 1), (0, 3), (9, 0.5))
                ],
                89,
            )
            for width, share in ((17, 0.46), (12, 0.78))
        ]
        canvas = sunlit(
            both_sides(join(sails)).paint_polygons(lambda centre: RED if abs(centre[0]) < 2 else CREAM).turn(y=40)
        )
        return (
            post(1, height + 6, BROWN)
            + canvas
            + both_sides(sheet([(0, height + 6, 0), (0, height + 1, 0), (0, height + 3, -12)], BLACK))
        ).move(z=z)

    castle = block(21, 12, 20, MAROON, (1.1, 1.1)).move(0, 14, -29) + block(24, 1.5, 23, GOLD).move(0, 26, -29)
    return join(
        [
            _hull(88, 28, 16, [BROWN, GOLD, MAROON, WOOD]),
            castle,
            beam((0, 14, 38), (0, 26, 62), 0.9, BROWN),
            mast(22, 62),
            mast(-6, 74),
        ]
    )


def liner():
    decks = join(
        block(34 - 4 * i, 5, 130 - 22 * i, WHITE).move(0, 20 + 8 * i, -8)
        + block(32 - 4 * i, 3, 127 - 22 * i, BLUE).move(0, 17 + 8 * i, -8)
        for i in range(3)
    )
    funnel = lathe([(7, 0), (6.5, 12), (6.3, 17), (0, 17)], 8, tints=[RED, BLACK, BLACK]).move(y=41)
    return join([_hull(200, 44, 18, [NAVY, RED, WHITE, SAND]), decks, funnel.move(z=10), funnel.move(z=-26)])


def volcano():
    random = np.random.default_rng(2)
    rock = graded(peak(165, 165, 5, 18).clip((0, 122, 0), DOWN), colour("#c0906a"), colour("#86687a"))
    jungle = rock.paint_polygons(
        lambda centre: mix(FROND, FROND_TIP, random.uniform(0.1, 0.7)) if centre[1] < random.uniform(35, 75) else None
    )
    cone = jungle.paint_beyond((0, 111, 0), (0.25, 1, 0), ORANGE)
    smoke = join(ball(size, WHITE, 8, 5).move(x, y) for size, x, y in ((15, 0, 128), (17, 13, 148), (21, 36, 164)))
    return cone + sunlit(smoke)


def beach_ball():
    angles = np.linspace(0, np.pi, 7)
    return (
        striped(
            np.column_stack([np.sin(angles), -np.cos(angles)]) * 10,
            12,
            [RED, RED, WHITE, BLUE, BLUE, WHITE, YELLOW, YELLOW, WHITE, GREEN, GREEN, WHITE],
            89,
        )
        .turn(40)
        .move(y=9)
    )


def life_ring():
    """Big enough to drive through."""
    path = np.array([(x, y, 0) for x, y in oval(68, 62, 16)])[np.arange(-1, 10)]
    return tube(path + (0, 3, 0), 5.5, 7, False, 89, lambda band, side: RED if (band + 1) // 2 % 2 == 0 else WHITE)


def sky():
    view = Panorama(1, "#c4f0fb", (4, "#8fdcfb"), (12, "#45b0f7"), (24, "#1f7fea"))
    view.streaks("#ffffff", 0.3)
    view.clouds(16, (0.5, 2), (5, 9), "#f4fcff", "#b5e2fa", 0.85)
    view.clouds(11, (6, 14), (4, 8), "#ffffff", "#b3d6f7")
    view.peaks(9, (2, 4.5), 2.6, "#6cc7b4", "#55aebb")
    return view


def ground(land):
    above = land.height - WATER + 0.5 * land.noise(22, 1)
    sea = ramp(above, (-20, "#0f7fd6"), (-10, "#12a9e2"), (-4, "#25d8dc"), (-0.5, "#9df3df"))
    sea = blend(sea, "#e8ffff", 0.3 * step(0.1, 0.0, abs(land.noise(13, 2))) * step(-26, -3, above))
    sea = blend(sea, "#ffffff", 0.75 * step(0.3, 0.1, abs(above + 2.2)) * step(-0.5, 0.3, land.noise(40, 3)))
    sand = ramp(above + 0.5 * land.noise(5, 4), (0, "#d9bd85"), (1.6, "#f8e2a8"), (7, "#ffeebf"))
    grass = ramp(land.noise(45, 5, 4), (-1, "#35a83e"), (0, "#5cc83f"), (1, "#a0dd45"))
    dry = blend(
        sand, grass, step(7.8, 8.6, above + 2.2 * land.noise(16, 6, 3)) * step(28, 33, land.away + 3 * land.noise(6, 8))
    )
    return blend(blend(sea, dry, step(-0.2, 0.2, above)), "#ffffff", step(0.55, 0.25, abs(above + 0.3)))


def _plant(course):
    furniture.advertise(course)
    palms = [palm(23, 4), palm(27, 7), palm(20, 2)]
    course.line(palms, 44, 32.5, turn=None, scales=(0.95, 1.15))
    course.scatter(palms, 95, (40, 170))
    course.scatter([parasol(tint) for tint in (RED, BLUE, ORANGE, PINK)], 36, (33, 60))
    course.scatter([furniture.bush(FOREST, LIME, tint) for tint in (PINK, YELLOW, RED)], 80, (30, 48))
    course.scatter([furniture.boulder(CLIFF[0], CLIFF[2], seed) for seed in range(2)], 24, (32, 80), scales=(0.6, 1.6))
    course.scatter([sailing_boat(tint) for tint in (RED, YELLOW, PINK, ORANGE)], 14, (70, 260), afloat=True)
    course.scatter([sea_stack(seed) for seed in range(3)], 9, (110, 300), scales=(0.7, 1.6), afloat=True)


def palm_bay(circuit):
    def relief(land):
        island = np.interp(land.inward + 16 * land.noise(110), (-260, -100, -40, 40, 200), (-32, -10, -2, 2, 14))
        hills = (land.level + 9 * land.noise(90, 1) * step(40, 120, land.away)) * step(-110, -10, land.inward)
        return island + hills - (hills + 20) * land.river(0.715, 120, -130)

    course = Course(circuit, relief, [(0.665, 0.765)])
    furniture.dress(course, BLUE, YELLOW, RIGHT_SIDE)
    furniture.cable_bridge(course, (0.66, 0.77), RED, WHITE)
    course.viewpoint = (0.118, -4)
    course.put(lighthouse(), 0.175, 78)
    course.put(volcano(), 0.3, -270)
    course.put(galleon(), 0.545, 135, turn=-85)
    course.put(liner(), 0.9, 230, turn=50)
    course.put(beach_ball(), 0.1, 52)
    for seed, fraction in enumerate((0.33, 0.365)):
        course.straddle(furniture.rock_arch([*CLIFF, GREEN], seed), fraction)
    course.line([hut(tint) for tint in (PINK, CYAN, YELLOW, ORANGE, LIME)], 24, 40, (0.51, 0.57), RIGHT_SIDE, turn=65)
    course.line([villa(ORANGE), villa(BLUE)], 75, 62, (0.19, 0.28), RIGHT_SIDE, turn=50)
    for fraction in 0.5, 0.53, 0.87, 0.9:
        course.straddle(furniture.bunting(), fraction)
    course.put(furniture.balloon(ORANGE, YELLOW), 0.47, 120, height=55)
    _plant(course)
    return course


def lagoon_run(circuit):
    def relief(land):
        atoll = np.interp(
            land.inward + 20 * land.noise(90, 2), (-260, -110, -45, 45, 110, 240), (-32, -10, -1, 0, -9, -14)
        )
        heights = land.level * step(150, 30, land.away) + 26 * land.spot(0.86, -110, 150)
        return atoll + heights - (heights + 15) * np.maximum(land.stretch(0.41, 0.57, 9), land.stretch(0.235, 0.3, 6))

    course = Course(circuit, relief, [(0.405, 0.575), (0.23, 0.305)])
    furniture.dress(course, PINK, WHITE)
    furniture.cable_bridge(course, (0.455, 0.575), WHITE, GOLD)
    furniture.piers(course, (0.405, 0.455), SILVER)
    course.pavings.append((0.23, 0.305, "#c99a5e", 4, 15))
    furniture.fence(course, (0.23, 0.305), WOOD)
    for fraction in 0.245, 0.265, 0.285:
        course.straddle(life_ring(), fraction)
    course.put(galleon(), 0.165, -135, turn=5, scale=1.2)
    course.put(liner(), 0.46, -200, turn=-20, scale=1.3)
    course.viewpoint = (0.2, -8)
    course.put(lighthouse(), 0.62, -80)
    course.put(volcano(), 0.36, -330, scale=1.1)
    furniture.tunnel(course, (0.76, 0.81), CLIFF[:2], [CLIFF[2], CLIFF[1]], CYAN)
    for seed, (fraction, offset) in enumerate(((0.764, 80), (0.765, -72), (0.8, 82), (0.795, -72))):
        course.put(sea_stack(seed), fraction, offset, scale=(1.6, 1.35, 1.6))
    course.line([villa(TEAL), villa(RED)], 62, 58, (0.84, 0.94), RIGHT_SIDE, turn=50)
    course.line([hut(tint) for tint in (YELLOW, CYAN, PINK, LIME)], 24, 40, (0.66, 0.71), LEFT_SIDE, turn=65)
    course.put(beach_ball(), 0.34, -46)
    course.put(furniture.balloon(RED, WHITE), 0.7, -110, height=60)
    _plant(course)
    return course


WORLD = World(
    "Coast",
    Daylight(235, 48, sun=(0.78, 0.7, 0.52), sky=(0.42, 0.5, 0.64), bounce=(0.56, 0.56, 0.56)),
    RoadStyle(
        "#747b92",
        "#ffffff",
        ("#f23a3a", "#ffffff"),
        ("#ffffff", "#2aa8f0"),
        "#ffffff",
        ("#f0303a", "#ffffff"),
        "#ecd9a8",
    ),
    sky,
    ground,
    {"Coast1": palm_bay, "Coast2": lagoon_run},
)
