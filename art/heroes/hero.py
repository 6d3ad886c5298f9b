"""What a hero consists of, and how its kart and driver become one model."""

from dataclasses import dataclass

from driver import Driver
from face import EXPRESSIONS
from kit import *
from parts import glossy, rod, soft_shadow, steering_wheel
from rig import Pose


@dataclass
class Axle:
    wheel: Mesh  # the right-hand one, round its hub
    hub: tuple

    def shaft(self):
        return rod(vec(*self.hub) * (-0.9, 1, 1), vec(*self.hub) * (0.9, 1, 1), self.hub[1] * 0.19, CHARCOAL)


@dataclass
class Kart:
    """The bodywork comes in the pieces that the robot wears; `pod` is the right-hand one of two."""

    nose: Mesh
    tub: Mesh
    pod: Mesh
    tail: Mesh
    front: Axle
    back: Axle
    seat: tuple  # where the driver's hips go
    steering: tuple
    ring: Mesh = Mesh()

    def wheels(self):
        """(corner, mesh, hub) of each wheel."""
        for end, axle in ("F", self.front), ("B", self.back):
            yield end + "L", axle.wheel.scale(-1, 1, 1), vec(*axle.hub) * (-1, 1, 1)
            yield end + "R", axle.wheel, vec(*axle.hub)


@dataclass
class Hero:
    name: str
    kart: Kart
    driver: Driver
    robot: "Robot"
    stance: Pose
    shows: tuple  # two gestures for the showroom
    slipstream: tuple = (0, 0, 0)  # how the driver's tail bone turns in the wind

    def model(self):
        """The kart, then the driver. The game finds their parts by these names."""
        kart = self.kart
        body = kart.nose + kart.tub + kart.pod.mirrored() + kart.tail + kart.ring
        body += kart.front.shaft() + kart.back.shaft() + steering_wheel(0.33, SLATE).move(*kart.steering)
        tyres = join(mesh.move(*hub) for _, mesh, hub in kart.wheels())
        body = occlude(glossy(body), tyres, ground=0, reach=0.8, strength=0.55)
        wheels = [Node("lun" + end, occlude(mesh, reach=0.4, strength=0.5), hub) for end, mesh, hub in kart.wheels()]
        figure = self.driver.rig.nodes(_shaded(self.driver.mesh))
        return [
            Node(self.name + "che", body, children=[*wheels, Node("KartShadow", soft_shadow(5.6, 7.8, 0.62))]),
            Node(self.name, children=[*figure, Node("DriverShadow", soft_shadow(1.9, 1.6, 0.4))]),
        ]


def _shaded(figure):
    """Faces stay clean: half of their features are hidden in the skull, where no light reaches."""
    face = (figure.materials != PAINT) & [bone in ("head", *EXPRESSIONS) for bone in figure.bones[:, 0]]
    return figure.subset(face) + occlude(figure.subset(~face), figure.subset(face), reach=0.35, strength=0.4)
