"""One icon for each ItemType, and the larger pictures of the shop and the offers."""

from draw import *
from motifs import objects, produce, weapons
from motifs.controls import gold_star
from motifs.treasure import *

sprites = SpriteSet("items")

TIMES_TWO = headline("x2", 46, GREEN)


def star_row(count):
    places = {1: (0,), 2: (-13, 13), 3: (-22, 22, 0)}[count]
    return heap(gold_star(), [(x, 19 + abs(x) * 0.1, 0.4 - abs(x) * 0.005, x * 0.6) for x in places])


def coin_pile():
    return (
        coin_stack(2, 6, 6)
        + coin_stack(-25, 20, 4)
        + coin_stack(25, 26, 4)
        + heap(coin(), [(-5, 23, 0.47, -10)])
        + glint(27, -22, 9)
    )


for name, art in {
    "coin": coin(),
    "jewel": jewel(),
    "strength": battery(),
    "doublecoin": heap(coin(), [(12, -13, 0.7, 10), (-14, 2, 0.7, -10)]) + at(17, 23, TIMES_TWO),
    "flybomb": weapons.fly_bomb(),
    "protectshield": weapons.shield(),
    "speedup": weapons.boosters(),
    "changetorobot": weapons.shape_shift(),
    "addtime": objects.marked(objects.stopwatch(), objects.plus_mark()),
    "apple": produce.apple(),
    "pear": produce.pear(),
    "banana": produce.banana(),
    "grape": produce.grape(),
    "ginseng": produce.ginseng(),
    "ganoderma": produce.ganoderma(),
    "magnet": weapons.magnet(),
    "extrapower": ball(0, 0, 39, PURPLE, marks=glow(0, 0, 38, 38, CYAN.light, 0.8))
    + heap(bolt(), [(0, 0, 0.92, 6)]),
    "coloregg": colour_egg(),
    "score": objects.medal(PURPLE, at(0, -1, gold_star(), 0.48)),
    "huafei": objects.marked(objects.phone(), coin(), 0.55),
}.items():
    sprites.icon(f"{name}_icon", art)

sprites.icon("coin_1", coin_stack(20, 24, 6) + heap(coin(), [(-14, 11, 0.7, -10)]))
sprites.icon("jewel_1", heap(jewel(), [(17, -13, 0.58, 18), (-9, 11, 0.76, -12)]))
for name, art in {
    "coin_2": coin_pile(),
    "coin_3": sack(coin(), WOOD),
    "coin_4": open_chest(coin(), WOOD),
    "jewel_2": heap(jewel(), [(0, -22, 0.5, 0), (-23, 3, 0.48, -24), (23, 3, 0.48, 24), (0, 17, 0.64, 0)])
    + glint(31, -27, 9),
    "jewel_3": sack(jewel(), BLUE),
    "jewel_4": open_chest(jewel(), BLUE),
    "strength_2": heap(battery(), [(-21, 0, 0.68, -30), (22, 0, 0.68, 6), (0, 4, 0.88, -12)]),
    "doublecoin_2": at(-3, -3, coin_pile(), 0.92) + at(16, 23, TIMES_TWO),
}.items():
    sprites.icon(name, art, 96, 2.25)

for name, art in {
    "giftbox_star1": gift(GREEN, RED, star_row(1)),
    "giftbox_star2": gift(BLUE, RED, star_row(2)),
    "giftbox_star3": gift(PURPLE, PINK, star_row(3)),
    "giftbox_pay": gift(RED, GOLD, heap(jewel(CYAN), [(0, 19, 0.34, 0)])),
    "chest_closed": closed_chest(WOOD),
    "chest_open": open_chest(coin(), WOOD) + heap(jewel(), [(-33, 34, 0.24, -20), (34, 35, 0.2, 20)]),
    "addtime_big": objects.marked(objects.stopwatch(), objects.plus_mark()),
    "protectshield_big": weapons.shield(),
    "trophy_big": objects.trophy(),
    "month_card": objects.pass_card(),
}.items():
    sprites.add(name, (140, 140), outlined(art, 1.6, drop=1.4), view=(100, 100), encoding="indexed")
