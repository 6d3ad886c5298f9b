"""The forty levels: eight to a world, on its two roads in turn."""
from typing import NamedTuple

RANK, DUEL, KNOCKOUT, CLOCK = "Rank", "DualMeet", "Weedout", "LimitTime"

# Rows of MissionData. Bumps and hits must stay below their number; the others must reach it.
MISSIONS = {"time": 1, "place": 2, "coins": 3, "bumps": 4, "props": 5, "hits": 6, "boosts": 7, "rams": 8, "first": 9}


class Level(NamedTuple):
    mode: str
    laps: int
    seconds: int  # the limit against the clock; the time between two eliminations
    field: float  # the opponents' hero level, from 1 to 5; between two whole numbers it is a mixed field
    groups: str  # an opening, then the stretches that repeat
    missions: dict


def rank(laps, field, groups, **missions):
    return Level(RANK, laps, 0, field, groups, missions)


def duel(laps, field, groups, **missions):
    return Level(DUEL, laps, 0, field, groups, missions)


def knockout(seconds, field, groups, **missions):
    return Level(KNOCKOUT, 1, seconds, field, groups, missions)


def clock(laps, seconds, field, groups, **missions):
    return Level(CLOCK, laps, seconds, field, groups, {"time": seconds, **missions})


LEVELS = [
    # The palm coast: coins and pads, and hardly any traffic
    rank(2, 1, "first_lesson coin_lane launch_pad slalom sweep_left", place=3, coins=80, props=3),
    rank(2, 1, "second_lesson sweep_right launch_pad sunday_drivers diamond box_row", place=3, coins=80, rams=2),
    clock(2, 74, 1, "green_light launch_pad hopscotch stairs_left coin_lane hook_right", boosts=8, coins=60),
    duel(2, 1.6, "free_gift slalom box_row turbo_pickup sunday_drivers crossroads", first=1, props=4, coins=80),
    rank(2, 1.8, "scatter robot_prize sweep_left commuters pad_or_purse egg_hunt", place=3, hits=4, coins=75),
    knockout(16, 2, "holeshot double_draw launch_pad ripple convoy hook_left", place=2, bumps=3, props=4),
    clock(2, 64, 2, "holeshot zigzag coin_lane edge_left centre_gate runway", boosts=9, coins=55),
    rank(2, 2.2, "free_gift brawl wide_slalom stairs_right sunday_drivers jackpot box_row", place=2, rams=3, coins=85),
    # The red canyon: gates of traffic
    duel(2, 2.4, "green_light centre_gate sweep_right lone_box launch_pad convoy", first=1, bumps=4, boosts=3),
    rank(2, 2.6, "scatter side_gates diamond egg_hunt shooting_gallery hook_left", place=3, props=4, coins=85),
    clock(2, 65, 2.8, "holeshot stairs_left wedge runway hopscotch edge_right", boosts=8, bumps=4),
    knockout(17, 3.2, "free_gift sunday_drivers crossroads double_draw chicane turbo_pickup", place=2, hits=5, coins=85),
    rank(2, 3.4, "green_light brawl convoy pad_or_purse slalom robot_prize", place=2, rams=4, props=4),
    duel(2, 3.2, "holeshot zigzag side_gates jackpot box_row edge_left", first=1, coins=90, hits=4),
    clock(3, 89, 3.2, "scatter centre_gate hook_right stairs_right commuters runway lone_box", coins=135, rams=2),
    rank(3, 3.6, "free_gift wide_slalom wedge double_draw launch_pad side_gates ripple", place=2, props=7, coins=170),
    # The snowy pines: slaloms
    knockout(18, 3.6, "green_light wide_slalom chicane box_row zigzag egg_hunt", place=2, coins=115, bumps=2),
    clock(2, 65, 3.4, "holeshot slalom stairs_left sweep_right edge_right ripple runway", boosts=5, coins=115),
    rank(2, 3.8, "scatter hopscotch hook_left convoy robot_prize crossroads double_draw", place=2, hits=4, props=3),
    duel(2, 3.6, "free_gift chicane sweep_left turbo_pickup diamond side_gates", first=1, rams=5, coins=155),
    knockout(19, 4, "holeshot brawl slalom pad_or_purse commuters box_row", first=1, props=6, boosts=6),
    rank(3, 3.8, "green_light ripple centre_gate wide_slalom stairs_right shooting_gallery egg_hunt", place=2, coins=150, bumps=5),
    clock(2, 63, 3.8, "holeshot zigzag needle hook_right runway jackpot sweep_left", boosts=9, hits=3),
    duel(3, 3.8, "free_gift wedge hopscotch edge_left lone_box rush_hour launch_pad", first=1, rams=5, props=8),
    # The harvest valley: crowded roads and rich pickings
    rank(2, 4.2, "scatter jackpot convoy crossroads brawl sweep_right runway", place=2, coins=125, rams=4),
    knockout(20, 4.2, "green_light rush_hour launch_pad double_draw hook_left robot_prize", place=2, hits=4, boosts=3),
    duel(2, 4.2, "holeshot shooting_gallery stairs_left egg_hunt wedge pad_or_purse", first=1, boosts=5, bumps=2),
    clock(3, 91, 4.2, "free_gift edge_right side_gates stairs_right diamond runway chicane", coins=175, boosts=9),
    rank(3, 4.4, "green_light sunday_drivers turbo_pickup wide_slalom needle double_draw jackpot", place=2, props=9, hits=4),
    duel(2, 4.4, "scatter rush_hour zigzag robot_prize ripple box_row", first=1, coins=150, rams=5),
    knockout(20, 4.6, "holeshot brawl centre_gate sweep_left commuters lone_box hopscotch", first=1, rams=7, props=8),
    rank(3, 4.6, "free_gift convoy edge_left hook_right side_gates slalom pad_or_purse", first=1, coins=210, bumps=4),
    # The neon city: everything at once
    clock(2, 53, 4.6, "holeshot needle runway rush_hour stairs_left edge_right", boosts=8, bumps=4),
    rank(2, 4.8, "scatter chicane double_draw zigzag wedge egg_hunt shooting_gallery", place=2, hits=3, coins=130),
    knockout(21, 5, "green_light side_gates brawl crossroads rush_hour turbo_pickup", place=2, rams=11, coins=190),
    duel(3, 4.8, "free_gift needle sweep_right stairs_right convoy jackpot lone_box", first=1, boosts=7, hits=3),
    rank(3, 5, "holeshot rush_hour hook_left robot_prize centre_gate wide_slalom edge_left", place=2, props=6, rams=6),
    clock(3, 91, 5, "scatter zigzag side_gates runway needle diamond stairs_left sweep_left", coins=165, boosts=11),
    knockout(22, 5, "holeshot double_draw chicane pad_or_purse brawl ripple wedge box_row", first=1, hits=4, props=11),
    rank(3, 5, "scatter rush_hour stairs_right robot_prize needle wide_slalom runway shooting_gallery jackpot",
         first=1, coins=210, rams=5),
]

ENDLESS_GROUPS = ("green_light launch_pad slalom sunday_drivers stairs_left egg_hunt centre_gate robot_prize runway "
                  "crossroads side_gates edge_right turbo_pickup hopscotch chicane zigzag brawl jackpot rush_hour "
                  "hook_left needle")
