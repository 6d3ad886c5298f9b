"""What drivers do: standing in the showroom, and seated in the race."""

from face import HIDING_DEPTH
from kit import rotation, vec
from rig import REST, ease, held, keyed, sample

SEATED_SIZE = 1.12  # a little larger than life, to read from the chase camera

STAND = REST.but(shift=(0, -0.04, 0), hand=(0.46, -0.8, 0.12), foot=(0.12, 0, 0), ankle=(0, 16, 0))
AKIMBO = STAND.but(hand=(0.2, -0.5, 0.14), elbow=(1, 0, -0.3), chest=(-6, 0, 0), foot=(0.2, 0, 0))
CROUCH = STAND.but(shift=(0, -0.34, -0.06), chest=(18, 0, 0), head=(-8, 0, 0), hand=(0.45, -0.6, -0.4))
CHEER = STAND.but(hand=(0.88, 0.46, 0.12), elbow=(0.6, -0.8, -0.2), chest=(-8, 0, 0), head=(-10, 0, 0), joy=1)
AIRBORNE = CHEER.but(place=(0, 0.42, 0), foot=(0.25, 0.3, -0.3), ankle=(35, 16, 0))


def _gesture(stance, *keys):
    """Leaves the stance, goes through the keys and settles back."""
    return keyed((0, stance), *keys, (keys[-1][0] + 0.45, stance))


def greet(stance):
    hello = stance.but(handR=(0.8, 0.45, 0.3), elbowR=(0.5, -1, 0), chest=(0, 0, 7), head=(0, 0, 8), joy=0)
    motion = _gesture(stance, (0.3, hello), (0.8, hello), (0.9, hello.but(joy=1)), (1.7, hello.but(joy=1)))
    return motion.shaking("handR", (0.16, -0.2, 0), 0.36, 0.3, 1.75)


def leap(stance):
    punch = STAND.but(handR=(0.84, 0.5, 0.25), elbowR=(0.6, -0.8, 0), handL=(0.3, -0.4, 0.35), chest=(-5, 0, 9),
                      head=(-6, 0, 6), foot=(0.25, 0, 0))
    return _gesture(stance, (0.28, CROUCH), (0.55, AIRBORNE), (0.82, CROUCH.but(joy=1)), (1.1, punch), (1.8, punch))


def twirl(stance):
    wide = STAND.but(hand=(1, 0.1, 0), footL=(0, 0.35, -0.15), ankleL=(40, 0, 0), place=(0, 0.15, 0), joy=1)
    flourish = AKIMBO.but(handR=(0.8, 0.55, 0.2), elbowR=(0.5, -1, 0), hips=(0, 0, -7), chest=(-4, 0, 13),
                          head=(-4, 0, 4), shift=(0.08, -0.05, 0))
    motion = _gesture(stance, (0.25, CROUCH), (0.5, wide), (0.7, wide), (1.0, flourish), (1.8, flourish))
    return motion.plus(lambda t: {"spin": 390 * ease(t, 0.25, 1.0) - 30 * ease(t, 0, 0.25)})


def strut(stance):
    def point(up, down, sign):
        arms = {"hand" + up: (0.8, 0.6, 0.2), "elbow" + up: (0.5, -1, 0), "elbow" + down: (1, 0, -0.3)}
        return AKIMBO.but(**arms, shift=(-0.14 * sign, -0.1, 0), hips=(0, 0, -10 * sign), chest=(0, 0, 14 * sign),
                          head=(-6, 14 * sign, 0), foot=(0.28, 0, 0))

    right, left, dip = point("R", "L", 1), point("L", "R", -1), CROUCH.but(hand=(0.1, -0.3, 0.5), foot=(0.28, 0, 0))
    return _gesture(stance, (0.3, right), (0.55, right), (0.75, dip), (0.95, left), (1.2, left), (1.4, dip),
                    (1.6, right), (2.0, right))


def flex(stance):
    arms = STAND.but(hand=(0.66, 0.36, 0.1), elbow=(0.7, -1, 0), wrist=(-35, 0, 0), foot=(0.3, 0, 0), chest=(-9, 0, 0),
                     shift=(0, -0.12, 0))
    motion = _gesture(stance, (0.3, CROUCH.but(hand=(0.1, -0.55, 0.55))), (0.6, arms),
                      (1.0, arms.but(chest=(-9, 18, 5), head=(0, 22, 0))),
                      (1.5, arms.but(chest=(-9, -18, -5), head=(0, -22, 0))), (1.9, arms))
    return motion.shaking("hand", (0.05, 0, 0), 0.3, 0.6, 1.9)


def laugh(stance):
    roar = AKIMBO.but(chest=(-15, 0, 0), head=(-12, 0, 0), joy=1)
    motion = _gesture(stance, (0.25, AKIMBO.but(chest=(10, 0, 0))), (0.5, roar), (1.8, roar))
    return motion.shaking("chest", (4, 0, 0), 0.22, 0.5, 1.8).shaking("shift", (0, 0.035, 0), 0.22, 0.5, 1.8)


def ponder(stance):
    think = AKIMBO.but(handR=(-0.12, 0.02, 0.72), elbowR=(0.5, -1, 0), head=(8, -16, -10), chest=(5, 0, 0))
    eureka = AKIMBO.but(handR=(0.82, 0.52, 0.25), elbowR=(0.5, -1, 0), head=(-10, 0, 6), chest=(-6, 0, 7))
    motion = _gesture(stance, (0.35, think), (1.1, think.but(head=(8, 12, -8))),
                      (1.3, eureka.but(place=(0, 0.3, 0), joy=1)), (1.5, eureka.but(joy=1)), (2.1, eureka))
    return motion.shaking("ankleL", (-14, 0, 0), 0.25, 0.35, 1.1)


def _idle(stance):
    shut = stance.but(joy=1)
    blinking = keyed((0, stance), (2.0, stance), (2.03, shut), (2.13, shut), (2.16, stance), (3.2, stance))
    breathing = blinking.swaying("shift", (0, 0.02, 0), 1.6).swaying("chest", (2, 0, 0), 1.6, 0.15)
    return breathing.swaying("shift", (0.025, 0, 0), 3.2).swaying("head", (0, 6, -2), 3.2, 0.1)


def seated(rig, kart):
    """Hips on the kart's seat, hands on its wheel, feet folded away under the bonnet."""
    place = vec(*kart.seat) - (0, (rig.ankle + rig.leg) * SEATED_SIZE, 0)
    handle = (vec(*kart.steering) + (0.33, 0, -0.2) - place) / SEATED_SIZE
    return REST.but(place=place, size=SEATED_SIZE, grip=1, handle=handle, elbow=(0.9, -0.6, -0.2), chest=(5, 0, 0),
                    head=(-5, 0, 0), foot=(-0.1, 0.8, 0.8), ankle=(10, 0, 0), seated=1)


def _steering(drive):
    """Leaning into a turn and coming out of it; `sign` is 1 for the right."""
    clips = {}
    for name, sign in ("LeftMove", -1), ("RightMove", 1):
        leaning = drive.but(hips=(0, 0, -7 * sign), chest=(7, 8 * sign, -13 * sign), head=(-5, 20 * sign, -4 * sign))
        leaning = leaning.plus(handleR=(-0.04, -0.16 * sign, -0.06 * sign), handleL=(-0.04, 0.16 * sign, 0.06 * sign))
        clips[name] = keyed((0, drive), (0.16, drive.towards(leaning, 1.15)), (0.3, leaning))
        clips[name + "Back"] = keyed((0, leaning), (0.18, drive.towards(leaning, -0.2)), (0.34, drive))
    return clips


def _driving(drive):
    boost = drive.but(chest=(-14, 0, 0), head=(6, 0, 5), gripR=0, handR=(0.8, 0.34, 0.05), elbowR=(0.6, -0.8, -0.2))
    glance = drive.but(gripR=0, handR=(0.85, 0.4, -0.2), elbowR=(0.5, -1, 0), chest=(0, 50, 0), head=(-12, 75, 0))
    jolt = drive.but(grip=0, hand=(0.9, 0.35, 0.1), sad=1, joy=1)
    thrown, rebound = jolt.but(chest=(30, 0, 0), shift=(0, 0.3, 0)), jolt.but(chest=(-20, 0, 0))
    return {
        "Run": held(drive, 1.2).swaying("shift", (0, 0.018, 0), 0.3).swaying("chest", (0, 0, 1.5), 1.2),
        "SpeedUp": held(boost, 0.6).swaying("handR", (0.1, 0.18, 0), 0.3).swaying("head", (2, 0, 0), 0.15),
        "SpeedUpBack": keyed((0, boost), (0.2, drive.but(chest=(15, 0, 0))), (0.45, drive)),
        "PettyAction": _gesture(drive, (0.3, glance), (1.1, glance)).shaking("handR", (0.1, -0.2, 0), 0.3, 0.3, 1.1),
        "Crash": _gesture(drive, (0.1, thrown), (0.3, rebound), (0.8, jolt)).shaking("head", (0, 10, 16), 0.3, 0.3, 1),
    }


def _attacking(drive):
    def throw(side, sign):
        loose = drive.but(**{"grip" + side: 0})
        return keyed((0, drive), (0.16, loose.but(**{"hand" + side: (0.7, 0.4, -0.55)}, chest=(-8, 30 * sign, 0))),
                     (0.3, loose.but(**{"hand" + side: (0.3, 0.2, 0.95)}, chest=(16, -24 * sign, 0))), (0.6, drive))

    overhead = drive.but(grip=0, hand=(0.88, 0.46, 0.12), shift=(0, 0.3, 0), chest=(-16, 0, 0))
    heave = keyed((0, drive), (0.22, overhead), (0.38, overhead.but(hand=(0.1, 0, 1), chest=(24, 0, 0))), (0.75, drive))
    return {"Attack1": throw("R", 1), "Attack2": throw("L", -1), "Attack3": heave}


def _finishing(drive):
    victory = drive.but(grip=0, hand=(0.84, 0.32, 0.12), elbow=(0.6, -0.8, -0.2), chest=(-8, 0, 0), head=(-12, 0, 0),
                        shift=(0, 0.55, 0), joy=1)
    bouncing = held(victory, 1.2).swaying("shift", (0, 0.12, 0), 0.6).swaying("chest", (0, 22, 7), 1.2)
    slump = drive.but(chest=(8, 0, 0), head=(9, 0, 0), shift=(0, -0.04, 0), sad=1)
    return {
        "Win": bouncing.swaying("handR", (0.08, 0.2, 0), 0.6).swaying("handL", (0.08, 0.2, 0), 0.6, 0.5),
        "Fail": held(slump, 2.4).swaying("head", (0, 18, 0), 1.2).swaying("chest", (3, 0, 0), 2.4),
    }


def motions(hero):
    first, second = hero.shows
    standing = {"Idle": _idle(hero.stance), "Show1": first(hero.stance), "Show2": second(hero.stance)}
    drive = seated(hero.driver.rig, hero.kart)
    racing = _driving(drive) | _steering(drive) | _attacking(drive) | _finishing(drive)
    return ({name: _fluttering(motion, 1.6, 5) for name, motion in standing.items()}
            | {name: _fluttering(motion, 0.3, 11) for name, motion in racing.items()})


def _fluttering(motion, period, angle):
    """Scarves, ponytails and aerials move in the wind, a whole number of times so that loops close."""
    period = motion.length / max(round(motion.length / period), 1)
    return motion.swaying("tail", (0, angle, angle * 0.6), period).swaying("tail", (angle * 0.6, 0, 0), period, 0.25)


def local_pose(hero, pose):
    """The pose of every node of the driver: bones, expression and shadow."""
    joy, sad, sitting = (float(pose.get(channel, 0)) > 0.5 for channel in ("joy", "sad", "seated"))
    swap = vec(0, 0, HIDING_DEPTH)
    pose = pose.but(eyesAt=-swap * joy, squintAt=swap * joy, smileAt=-swap * sad, frownAt=swap * sad)
    pose = pose.plus(tail=vec(*hero.slipstream) * sitting)
    rig = hero.driver.rig
    shadow = 0.001 if sitting else 1 - 0.5 * pose["place"][1]
    return rig.locals(rig.solve(pose)) | {"DriverShadow": ((0, 0, 0), rotation(), (shadow, 1, shadow))}


def clips(hero):
    return [
        sample(name, motion.length, lambda time: local_pose(hero, motion.at(time)))
        for name, motion in motions(hero).items()]
