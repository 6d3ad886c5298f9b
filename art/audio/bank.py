"""The register of recipes. A recipe is a function that returns a signal; its name is the audio id."""
from typing import Callable, NamedTuple

# Levels in dB. What is heard many times a minute stays under what is heard once, and the music under both.
QUIET, NORMAL, LOUD, MUSIC = -20, -16, -13, -22


class Recipe(NamedTuple):
    render: Callable
    category: str
    level: float
    loop: bool


RECIPES = {}


def add_sound(name, render, level=NORMAL, loop=False):
    RECIPES[name] = Recipe(render, "Sound", level, loop)


def sound(level=NORMAL, loop=False):
    return lambda render: add_sound(render.__name__, render, level, loop)


def music(render):
    RECIPES[render.__name__] = Recipe(render, "Music", MUSIC, True)
