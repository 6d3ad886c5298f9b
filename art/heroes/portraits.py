"""Pictures of the heroes for the screens, rendered from their models."""

import tempfile
from dataclasses import dataclass
from pathlib import Path

import driver_clips
import numpy as np
import robot_clips
from hero import Hero
from kit import *
from kit.mesh import COLOUR
from kit.scene import flatten
from parts import SHADOW
from PIL import Image
from scipy import ndimage

SPRITES = Path("assets/Sprites/heroes")
PIXELS_PER_UNIT = 2
OVERSAMPLING = 2
OUTLINE, OUTLINE_UNITS = (18, 22, 64), 1.6
DIMMED, HAZE = (0.5, 0.5, 0.55, 1), (0.015, 0.03, 0.13, 0)


@dataclass
class Sitter:
    hero: Hero
    model: list
    robot_model: list

    def standing(self, pose):
        return _solid(flatten(self.model[1:], driver_clips.local_pose(self.hero, pose)))

    def posing(self):
        """Near the end of the first showroom gesture."""
        gesture = self.hero.shows[0](self.hero.stance)
        return self.standing(gesture.at(gesture.length - 0.46))

    def head(self):
        figure = self.standing(driver_clips.STAND)
        parents = self.hero.driver.rig.parents
        return figure.subset(np.array(["head" in (bone, parents[bone]) for bone in figure.bones[:, 0]]))

    def driving(self):
        pose = driver_clips.seated(self.hero.driver.rig, self.hero.kart).but(head=(-8, 20, 0))
        return _solid(flatten(self.model, driver_clips.local_pose(self.hero, pose)))

    def robot(self, choose_pose):
        robot = self.hero.robot
        return _solid(flatten(self.robot_model, robot_clips.local_pose(robot, choose_pose(robot))))


def draw_hero(sitter):
    name = sitter.hero.name.lower()
    _draw(f"head_{name}", sitter.head(), View(194, 2, fov=18), (96, 96))
    _draw(f"portrait_{name}", sitter.posing(), View(190, 3, fov=22), (200, 240))
    _draw(f"kart_{name}", sitter.driving(), View(232, 11, fov=26), (200, 130))
    _draw(f"robot_{name}", sitter.robot(robot_clips.portrait_pose), View(196, -2, fov=30), (200, 240))


def draw_family(sitters):
    """The drivers in a row with the rookie in the middle, their robots looming dimly behind them."""
    group = Mesh()
    for sitter, place in zip(sitters, (0, -1, 2, -2, 1)):
        driver = sitter.posing().scale(1.32).turn(y=-6 * place).move(place * 3.05, 0, 1 - 0.5 * abs(place))
        robot = sitter.robot(robot_clips.stance).scale(0.9).move(place * 3.3, 0.5, -6 - abs(place))
        group += driver + robot.with_columns(COLOUR, robot.corners[..., COLOUR] * DIMMED + HAZE)
    _draw("hero_family", group, View(180, 2, fov=16), (480, 230))


def _solid(mesh):
    return mesh.subset(mesh.materials != SHADOW)


def _draw(name, mesh, view, units):
    """Fits the subject to the picture and gives it a dark outline, so that it stands out on any panel."""
    size = np.array(units) * PIXELS_PER_UNIT * OVERSAMPLING
    border = OUTLINE_UNITS * PIXELS_PER_UNIT * OVERSAMPLING
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        render(shot.name, mesh, view, tuple(size), samples=12, contact_shadows=0.6)
        subject = Image.open(shot.name).convert("RGBA")
    subject = subject.crop(subject.getchannel("A").getbbox())
    fitted = np.array(subject.size) * ((size - 2 * border - 4) / subject.size).min()
    subject = subject.resize(tuple(fitted.astype(int)), Image.LANCZOS)
    figure = Image.new("RGBA", tuple(size))
    figure.paste(subject, tuple((size - subject.size) // 2))

    distance = ndimage.distance_transform_edt(np.array(figure.getchannel("A")) < 128)
    picture = Image.new("RGBA", tuple(size), OUTLINE)
    picture.putalpha(Image.fromarray(np.uint8(np.clip(border - distance, 0, 1) * 255)))
    picture.alpha_composite(figure)
    SPRITES.mkdir(parents=True, exist_ok=True)
    picture.reduce(OVERSAMPLING).save(SPRITES / f"{name}.png", optimize=True)
