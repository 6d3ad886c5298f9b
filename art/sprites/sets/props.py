"""One icon for each PropType."""

from draw import *
from motifs import weapons

sprites = SpriteSet("props")

for name, art in {
    "speedup": weapons.boosters(),
    "flybmob": weapons.fly_bomb(),
    "shield": weapons.shield(),
    "shapeshift": weapons.shape_shift(),
    "missile": weapons.missile(),
    "bananapeel": weapons.banana_peel(),
    "mushroom": weapons.toadstool(),
    "fireball": weapons.fire_ball(),
    "mine": weapons.mine(),
    "gloves": weapons.glove(),
    "cuttlefish": weapons.ink_pot(),
    "greenturtleshell": weapons.beetle_disc(GREEN),
    "redturtleshell": weapons.beetle_disc(RED),
    "lighting": weapons.lightning(),
    "speedadd": weapons.chevrons(),
}.items():
    sprites.icon(f"prop_{name}", art)
