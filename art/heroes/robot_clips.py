"""What robots do. Each has a gait and a closing attack of its own; the other clips are laid over those."""

from kit import vec
from rig import REST, Motion, ease, held, keyed, sample, wave
from robot import UNFOLD_SECONDS

STAND = REST.but(shift=(0, -0.06, 0), hand=(0.36, -0.8, 0.24), foot=(0.16, 0, 0), ankle=(0, 14, 0), chest=(-3, 0, 0),
                 elbow=(0.3, -0.2, -1))
FLOAT = STAND.but(shift=(0, 0, 0), footR=(-0.02, 0.03, -0.04), footL=(-0.02, 0.22, -0.16), ankle=(50, 0, 0),
                  hand=(0.52, -0.76, 0.1))
POWER = STAND.but(hand=(0.66, 0.36, 0.16), elbow=(0.7, -1, -0.1), chest=(-10, 0, 0), head=(-8, 0, 0))
LUNGE = STAND.but(shift=(0, -0.2, 0), footR=(0.14, 0, -0.4), footL=(0.14, 0, 0.36))


def _stride(period, reach, lift, lean, swing, roll):
    def at(time):
        pose = STAND.but(shift=(0, -0.11, 0), hips=(lean * 0.5, 0, 0), chest=(lean * 0.6, 0, 0), head=(-lean, 0, 0))
        for side, phase in ("R", 0), ("L", 0.5):
            ahead, raised = wave(time, period, phase), max(wave(time, period, phase + 0.3) + 0.35, 0) / 1.35
            pose["foot" + side] = vec(0.05, lift * raised, reach * ahead - 0.12)
            pose["ankle" + side] = vec(raised * (35 - 45 * ahead), 0, 0)
            pose["hand" + side] = vec(0.26, -0.56 + 0.14 * max(-ahead, 0), 0.16 - swing * ahead)
        return pose

    bobbing = Motion(period, at).swaying("shift", (0, 0.05, 0), period / 2, -0.25)
    twisting = bobbing.swaying("hips", (0, -8, 0), period).swaying("chest", (0, 20, 0), period)
    return twisting.swaying("head", (0, -8, 0), period).swaying("chest", (0, 0, roll), period, 0.25)


def sprint():
    return _stride(0.5, 0.52, 0.5, 20, 0.46, 2)


def stomp():
    return _stride(0.7, 0.46, 0.42, 14, 0.4, 7)


def skate():
    """Long pushes to either side, with the cannon held ready."""
    period = 1.2

    def at(time):
        sway = wave(time, period)
        pose = STAND.but(shift=(0.14 * sway, -0.17, 0), hips=(10, 8 * sway, 0), chest=(8, -12 * sway, -5 * sway),
                         head=(-16, 4 * sway, 4 * sway), handR=(0.25, -0.42, 0.52), handL=(0.4, -0.55, 0.3 * sway))
        for side, phase in ("R", 0.5), ("L", 0):
            push, recover = max(wave(time, period, phase), 0), max(-wave(time, period, phase + 0.2), 0)
            pose["foot" + side] = vec(0.04 + 0.26 * push, 0.16 * recover**2, 0.12 - 0.52 * push)
            pose["ankle" + side] = vec(14 * recover, 24 * push, 0)
        return pose

    return Motion(period, at)


def soar():
    flying = FLOAT.but(hips=(24, 0, 0), chest=(4, 0, 0), head=(-24, 0, 0), hand=(0.48, -0.8, -0.1),
                       footR=(0.02, 0.2, -0.55), footL=(0.02, 0.38, -0.5), ankle=(85, 0, 0))
    return _hovering(flying, 1.2)


def surf():
    riding = FLOAT.but(hips=(10, 0, 0), chest=(4, 0, 0), head=(-12, 0, 0), hand=(0.78, -0.5, -0.2))
    return _hovering(riding, 1.6)


def _hovering(pose, period):
    bobbing = held(pose, period).swaying("place", (0, 0.2, 0), period).swaying("hips", (0, 0, 3), period, 0.25)
    trailing = bobbing.swaying("hand", (0, 0.06, 0), period, -0.2).swaying("hair", (4, 14, 0), period / 2)
    flapping = trailing.swaying("wingR", (0, 0, 9), period, 0.3).swaying("wingL", (0, 0, -9), period, 0.3)
    return flapping.plus(lambda t: {"ring": (0, 360 * t / period, 0)})


# The closing attacks last as long as the game waits before it brings the kart back.


def flurry(start):
    def punch(side, other, sign):
        return LUNGE.but(**{"hand" + side: (0.22, 0.12, 1), "hand" + other: (0.3, -0.42, -0.05)},
                         chest=(10, -34 * sign, 0), head=(-8, 28 * sign, 0))

    right, left = punch("R", "L", 1), punch("L", "R", -1)
    uppercut = right.but(handR=(0.3, 0.92, 0.3), place=(0, 1.2, 0), chest=(-10, -28, 10), footL=(0.1, 0.5, 0.25))
    return keyed((0, start), (0.2, left), (0.38, right), (0.56, left), (0.74, right),
                 (1.0, left.but(shift=(0, -0.4, 0), chest=(26, 40, 0))), (1.25, uppercut), (1.45, uppercut),
                 (1.8, LUNGE))


def slam(start):
    squat = STAND.but(shift=(0, -0.35, 0), chest=(22, 0, 0), hand=(0.4, -0.7, -0.4))
    raised = STAND.but(place=(0, 2, 0), hand=(0.12, 0.95, 0.1), elbow=(1, 0, -0.2), chest=(-18, 0, 0),
                       foot=(0.2, 0.3, -0.25))
    down = squat.but(shift=(0, -0.42, -0.1), hips=(20, 0, 0), chest=(30, 0, 0), head=(-30, 0, 0), hand=(0, -0.6, 0.8),
                     elbow=(1, 0, -0.2), foot=(0.34, 0, 0))
    return keyed((0, start), (0.22, squat), (0.55, raised), (0.7, raised), (0.86, down), (1.3, down), (1.6, POWER),
                 (1.8, POWER))


def cannonade(start):
    aim = LUNGE.but(handR=(0.4, 0.05, 0.92), handL=(0.2, -0.3, 0.5), chest=(2, -24, 0), head=(0, 24, 0))
    recoil = aim.but(handR=(0.34, 0.3, 0.62), chest=(-10, -10, 0), place=(0, 0, -0.5))
    shots = [key for time in (0.45, 0.85, 1.25) for key in ((time, aim), (time + 0.08, recoil))]
    return keyed((0, start), (0.3, aim), *shots, (1.8, aim))


def dive(start):
    reared = FLOAT.but(place=(0, 1.2, -0.6), hips=(-14, 0, 0), hand=(0.8, 0.5, -0.2), wingR=(0, 25, 24),
                       wingL=(0, -25, -24))
    swoop = start.but(place=(0, 0, 2), hips=(55, 0, 0), head=(-45, 0, 0), hand=(0.1, 0.7, 0.7), foot=(0, 0.55, -0.85),
                      wingR=(0, -30, -18), wingL=(0, 30, 18))
    return keyed((0, start), (0.32, reared), (0.55, swoop), (0.75, swoop), (1.0, start))


def whirl(start):
    wide = FLOAT.but(hand=(1, 0.1, 0), place=(0, 0.6, 0), ringAt=(0, 3.2, 0))
    cast = FLOAT.but(hand=(0.1, 0.1, 1), chest=(10, 0, 0))
    return keyed((0, start), (0.25, wide), (0.6, wide), (0.8, cast),
                 (1.0, cast)).plus(lambda t: {"spin": 720 * ease(t, 0.05, 0.8)})


def stance(robot):
    return FLOAT if robot.hover else STAND


def _power_pose(robot):
    legs = {name: FLOAT[name] for name in ("footR", "footL", "ankleR", "ankleL")}
    return POWER.but(**legs) if robot.hover else POWER


def portrait_pose(robot):
    """Walkers raise a fist; fliers just hover."""
    if robot.hover:
        return FLOAT.but(hips=(0, 0, 4), head=(2, 8, -5))
    return STAND.but(handR=(0.5, 0.22, 0.3), elbowR=(0.6, -1, -0.2), handL=(0.25, -0.8, 0.1), chest=(-4, 0, 4),
                     head=(4, -8, -4))


def _banking(run):
    """The gait leaning into a turn, and coming out of it."""

    def banked(sign, share):
        return run.plus(lambda t: {"hips": vec(0, 12, -14) * sign * share(t), "head": vec(0, 14, 0) * sign * share(t)})

    clips = {}
    for name, sign in ("LeftMove", -1), ("RightMove", 1):
        clips[name] = banked(sign, lambda t: 1)
        clips[name + "Back"] = banked(sign, lambda t: 1 - ease(t, 0, run.length * 0.6))
    return clips


def motions(robot):
    run, rest, power = robot.gait(), stance(robot), _power_pose(robot)
    start = run.at(0)
    aloft = rest.but(place=(0, 1, 0), hand=(0.9, -0.3, 0.1))
    landed = power.plus(shift=(0, -0.12, 0))
    gathered = rest.but(chest=(18, 0, 0), hand=(0, -0.5, 0.6))
    struck = rest.but(chest=(-26, 14, 0), head=(-18, 0, 0), hand=(0.75, -0.1, 0.5), place=(0, 0, -0.7))
    beaten = rest.but(shift=(0, -0.3, 0), chest=(34, 0, 0), head=(24, 0, 0), hand=(0.15, -0.85, 0.45))
    breathing = held(rest, 2.4).swaying("shift", (0, 0.02, 0), 2.4).swaying("chest", (2, 0, 0), 2.4, 0.2)
    flexing = keyed((0, rest), (0.3, gathered), (0.6, power), (1.6, power), (2.1, rest))
    return {
        "Open": keyed((0, rest), (0.45, aloft), (UNFOLD_SECONDS, landed), (1.0, power), (1.25, start)),
        "Run": run,
        **_banking(run),
        "Idle": _hovering(rest, 2.4) if robot.hover else breathing,
        "Show": flexing.shaking("chest", (0, 20, 0), 1.0, 0.6, 1.6),
        "Attack": robot.attack(start),
        "BeAttack": keyed((0, start), (0.1, struck), (0.3, struck), (0.7, start)),
        "Fail": keyed((0, start), (0.25, struck), (0.8, beaten), (1.0, beaten.plus(chest=(-5, 0, 0))), (1.3, beaten)),
    }


def local_pose(robot, pose, unfolded_for=UNFOLD_SECONDS):
    bones = robot.rig.solve(pose.plus(place=(0, robot.hover, 0)))
    return robot.rig.locals(robot.unfolding(bones, unfolded_for))


def _rolling(motion):
    """Spins the wheels a whole number of times, so that loops close."""
    rate = 360 * round(motion.length * 1.6) / motion.length
    wheels = [end + "Wheel" + side for end in ("front", "back") for side in "RL"]
    return motion.plus(lambda t: dict.fromkeys(wheels, (rate * t, 0, 0)))


def clips(robot):
    def clip(name, motion):
        motion = motion if name in ("Idle", "Show", "Fail") else _rolling(motion)
        return sample(name, motion.length,
                      lambda time: local_pose(robot, motion.at(time), time if name == "Open" else UNFOLD_SECONDS))

    return [clip(name, motion) for name, motion in motions(robot).items()]
