"""Icons of missions, achievements, activities, skills and menus."""

from draw import *
from motifs import controls, weapons
from motifs.objects import *
from motifs.produce import apple
from motifs.treasure import *

sprites = SpriteSet("icons")


def award(tone, art):
    """An achievement: a motif on a gold-rimmed rosette."""
    field = inset(circle(0, 0, 36), tone) + within(circle(0, 0, 36), rays(44, 10, WHITE, 0.5))
    return solid(star(0, 0, 46, 41, 12, 3), GOLD, 2.5) + field + at(0, -1, outlined(art, 2.6), 0.66)


def skill(tone, art):
    face = solid(box(0, 0, 86, 86, 18), tone, 4, marks=rays(60, 10, WHITE, 0.4))
    return face + at(-2, -3, outlined(art, 2.6), 0.74) + at(28, 26, outlined(up_arrow(), 5), 0.36)


def duel():
    return (
        at(-22, -8, helmet(RED), 0.56)
        + at(22, -8, flipped(helmet(BLUE)), 0.56)
        + at(0, 24, headline("VS", 44, YELLOW))
    )


def team():
    return (
        heap(helmet(GREEN), [(-22, -16, 0.52, 0)])
        + heap(helmet(PURPLE), [(22, -16, 0.52, 0)])
        + heap(helmet(), [(0, 13, 0.7, 0)])
    )


def egg_and_mallet():
    crack = stroke("M4 -44L-2 -30L9 -22L2 -10", GOLD.line, 2.6)
    return at(-11, 7, golden_egg() + crack, 0.85) + at(17, -15, outlined(mallet(), 3, drop=0), 0.56, -50)


def exchange_of(art):
    return swap_arrows() + at(0, 0, outlined(art, 3, drop=0), 0.56)


GROUPS = {
    "mission": {
        "limittime": stopwatch(),
        "ranking": podium(),
        "coin": coin(),
        "crash": marked(kart(), impact(), 0.55),
        "item": prop_box(),
        "behitbyitem": forbidden(at(0, 0, outlined(weapons.missile(), drop=0), 0.72)),
        "speedup": weapons.chevrons(),
        "crashcar": at(6, -8, impact(ORANGE), 0.82) + at(-3, 7, outlined(kart(BLUE), 2, drop=0), 0.85, -16),
    },
    "achievement": dict(
        enumerate(
            (
                award(BLUE, coin()),
                award(PURPLE, jewel()),
                award(ORANGE, prop_box()),
                award(TEAL, team()),
                award(PURPLE, marked(helmet(), up_arrow(), 0.6)),
                award(BLUE, controls.gold_star()),
                award(ORANGE, road_map()),
                award(RED, trophy()),
                award(GREEN, crown()),
                award(BLUE, podium()),
                award(RED, stopwatch()),
                award(TEAL, duel()),
            ),
            start=1,
        )
    ),
    "daily": {
        "useprop": marked(prop_box(), weapons.missile(), 0.6),
        "classmodel": infinity(),
        "levelmodel": marked(flag(), trophy(), 0.6),
    },
    "activity": {
        "luckynumbers": heap(lucky_ball(1, BLUE), [(-20, -18, 0.55, -15)])
        + heap(lucky_ball(6, GREEN), [(21, -14, 0.55, 15)])
        + heap(lucky_ball(8, RED), [(-1, 16, 0.66, 0)]),
        "exchange": exchange_of(colour_egg()),
        "distance": road_map(),
        "redpaper": at(-13, 0, red_envelope(), 0.8, -18) + heap(red_envelope(), [(10, 2, 0.9, 12)]),
    },
    "skill": {
        1: skill(BLUE, weapons.boosters()),
        2: skill(PURPLE, coin()),
        3: skill(ORANGE, weapons.shield()),
        4: skill(RED, weapons.robot_head()),
        5: skill(TEAL, weapons.missile()),
    },
    "stat": {
        "speed": gauge(),
        "acceleration": weapons.chevrons(),
        "shapetime": marked(weapons.robot_head(), stopwatch(), 0.55),
    },
    "menu": {
        "shop": stall(),
        "settings": solid(gear(0, 0, 45, 33), STEEL, 4)
        + solid(circle(0, 0, 21), BLUE, 2)
        + inset(circle(0, 0, 11), NAVY),
        "signin": calendar(at(0, 0, solid(controls.TICK, GREEN), 0.56)),
        "achievement": trophy(),
        "mission": clipboard(),
        "activity": megaphone(),
        "turnplate": prize_wheel(),
        "smashegg": egg_and_mallet(),
        "exchange": exchange_of(colour_egg()),
        "convert": exchange_of(apple()),
        "complain": speech("".join(ball(x, 0, 7, BLUE, 1) for x in (-22, 0, 22))),
        "help": ball(0, 0, 42, BLUE) + label("?", 68, BLUE.line),
        "gift": gift(RED),
        "discount": price_tag("%"),
        "monthcard": pass_card(),
        "removeads": forbidden(letters("AD", 40, INK)),
        "family": team(),
        "upgrade": up_arrow(),
        "race": flag(),
        "endless": infinity(),
        "music": music_note(),
        "sound": speaker(),
        "exit": door(),
        "history": marked(clipboard(), stopwatch(), 0.55),
        "phone": phone(),
    },
}

for group, icons in GROUPS.items():
    for name, art in icons.items():
        sprites.icon(f"{group}_{name}", art)

_turn = "M0 -25A25 25 0 1 1 -25 0H-13A13 13 0 1 0 0 -13V-5L-19 -19L0 -33Z"
_house = poly(
    [(0, -28), (30, 0), (21, 0), (21, 25), (7, 25), (7, 8), (-7, 8), (-7, 25), (-21, 25), (-21, 0), (-30, 0)],
    3,
)
for name, shape in {
    "play": controls.PLAY,
    "pause": controls.PAUSE,
    "restart": _turn,
    "home": _house,
    "next": controls.ARROW,
    "plus": controls.PLUS,
}.items():
    sprites.add(f"symbol_{name}", (40, 40), controls.symbol(shape, NAVY), view=(76, 76))
sprites.add("symbol_tick", (40, 40), controls.symbol(controls.TICK, NAVY), view=(100, 100))
