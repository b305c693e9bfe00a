# Writes assets/skeletons/volley.json: a volleyball player of stage A4, from the side, facing
# right, the root between his feet. Track 0 plays the rally: "idle" (ready, hands up before
# the chest) and "toss" (hands up under "ballPoint", where the ball is met). "eat" is made for
# track 1 over it: it keys the legs, the body, the head, the front arm and the face, so the
# back arm goes on tossing. Its events: "jump" as he leaves the ground (the stage carries him
# to the plate for 0.66 s), "catch" as the front hand takes the strawberry from the plate,
# "eat" as it goes into his mouth. Skins "orange" and "blue" are the two teams' jerseys.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import key, att

S = "stages/A4/volley.svg"
BERRY = "stages/A4/a4.svg#strawberry"
UP, DOWN = -90, 90
TORSO, UPPER, FORE, THIGH, SHIN = 112, 54, 50, 64, 62
HIP = THIGH + SHIN + 6
BACK = "#e3dae0"

bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": HIP},
    {"name": "torso", "parent": "hip", "rotation": 90, "length": TORSO},
    {"name": "head", "parent": "torso", "x": TORSO + 6, "length": 90},
    # Ready: upper arms forward and down, forearms up before the chest.
    {"name": "upperArmB", "parent": "torso", "x": TORSO - 14, "y": 4, "rotation": -120, "length": UPPER},
    {"name": "forearmB", "parent": "upperArmB", "x": UPPER, "rotation": 70, "length": FORE},
    {"name": "handB", "parent": "forearmB", "x": FORE + 4},
    {"name": "upperArmF", "parent": "torso", "x": TORSO - 14, "y": -4, "rotation": -120, "length": UPPER},
    {"name": "forearmF", "parent": "upperArmF", "x": UPPER, "rotation": 70, "length": FORE},
    {"name": "handF", "parent": "forearmF", "x": FORE + 4},
    {"name": "thighB", "parent": "hip", "x": -8, "rotation": -90, "length": THIGH},
    {"name": "shinB", "parent": "thighB", "x": THIGH, "length": SHIN},
    {"name": "footB", "parent": "shinB", "x": SHIN},
    {"name": "thighF", "parent": "hip", "x": 8, "rotation": -90, "length": THIGH},
    {"name": "shinF", "parent": "thighF", "x": THIGH, "length": SHIN},
    {"name": "footF", "parent": "shinF", "x": SHIN},
    # Where the ball is met: over his forehead, where the tossing hands reach.
    {"name": "ballPoint", "parent": "root", "x": 22, "y": 384},
]
slots = [
    {"name": "shadow", "bone": "root", "attachment": "shadow"},
    {"name": "upperArmB", "bone": "upperArmB", "attachment": "upper_arm", "color": BACK},
    {"name": "forearmB", "bone": "forearmB", "attachment": "forearm", "color": BACK},
    {"name": "handB", "bone": "handB", "attachment": "hand", "color": BACK},
    {"name": "footB", "bone": "footB", "attachment": "shoe", "color": BACK},
    {"name": "shinB", "bone": "shinB", "attachment": "shin", "color": BACK},
    {"name": "thighB", "bone": "thighB", "attachment": "thigh", "color": BACK},
    {"name": "footF", "bone": "footF", "attachment": "shoe"},
    {"name": "shinF", "bone": "shinF", "attachment": "shin"},
    {"name": "thighF", "bone": "thighF", "attachment": "thigh"},
    {"name": "kneeF", "bone": "shinF", "attachment": "knee"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "shorts", "bone": "hip", "attachment": "shorts"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "band", "bone": "head", "attachment": "band"},
    {"name": "eyes", "bone": "head", "attachment": "open"},
    {"name": "mouth", "bone": "head", "attachment": "smile"},
    {"name": "upperArmF", "bone": "upperArmF", "attachment": "upper_arm"},
    {"name": "forearmF", "bone": "forearmF", "attachment": "forearm"},
    {"name": "berry", "bone": "handF"},
    {"name": "handF", "bone": "handF", "attachment": "hand"},
]

FACE = 44  # the head's centre along the head bone


default = {
    "shadow": {"shadow": att("shadow", 0, y=2)},
    "forearmB": {"forearm": att("forearm", DOWN)},
    "handB": {"hand": att("hand", 0)},
    "footB": {"shoe": att("shoe", 90, x=2)},
    "shinB": {"shin": att("shin", DOWN)},
    "thighB": {"thigh": att("thigh", DOWN)},
    "footF": {"shoe": att("shoe", 90, x=2)},
    "shinF": {"shin": att("shin", DOWN)},
    "thighF": {"thigh": att("thigh", DOWN)},
    "kneeF": {"knee": att("knee", 0, x=2)},
    "shorts": {"shorts": att("shorts", 0, y=-8)},
    "head": {"head": att("head", UP, x=FACE)},
    "eyes": {"open": att("eyes_open", UP, x=FACE), "happy": att("eyes_happy", UP, x=FACE)},
    "mouth": {k: att("mouth_" + k, UP, x=FACE) for k in ("smile", "open", "full", "chew")},
    "forearmF": {"forearm": att("forearm", DOWN)},
    "handF": {"hand": att("hand", 0)},
    "berry": {"berry": {"sprite": BERRY, "x": 12, "rotation": -90, "scaleX": 0.8, "scaleY": 0.8}},
}

def team(t):
    return {
        "torso": {"torso": att("torso_" + t, UP)},
        "upperArmB": {"upper_arm": att("upper_arm_" + t, DOWN)},
        "upperArmF": {"upper_arm": att("upper_arm_" + t, DOWN)},
        "band": {"band": att("band_" + t, UP, x=FACE)},
    }


SMOOTH = [0.25, 0, 0.75, 1]
SNAP = [0.1, 0.8, 0.3, 1]

def rot(*keys):
    return {"rotate": [key(t, angle=a, curve=SMOOTH) for t, a in keys]}

# Ready, bobbing a little on his knees.
idle = {
    "duration": 1.0,
    "bones": {
        "hip": {"translate": [key(0, x=0, y=0, curve=SMOOTH), key(0.5, x=0, y=-4, curve=SMOOTH), key(1.0, x=0, y=0)]},
        "thighB": rot((0, 0), (0.5, 4), (1.0, 0)), "shinB": rot((0, 0), (0.5, -8), (1.0, 0)),
        "thighF": rot((0, 0), (0.5, 4), (1.0, 0)), "shinF": rot((0, 0), (0.5, -8), (1.0, 0)),
        "upperArmB": rot((0, 0)), "forearmB": rot((0, 0)), "upperArmF": rot((0, 0)), "forearmF": rot((0, 0)),
    },
}

# Knees bend, the hands go up and meet the ball at 0.16 s over the forehead, then back to ready.
ARM_UP, FORE_UP = 105, -70
toss = {
    "duration": 0.6,
    "bones": {
        "hip": {"translate": [key(0, x=0, y=0, curve=SMOOTH), key(0.1, x=0, y=-14, curve=SNAP), key(0.22, x=0, y=4, curve=SMOOTH),
                              key(0.6, x=0, y=0)]},
        "thighB": rot((0, 0), (0.1, 14), (0.22, -2), (0.6, 0)), "shinB": rot((0, 0), (0.1, -28), (0.22, 2), (0.6, 0)),
        "thighF": rot((0, 0), (0.1, 14), (0.22, -2), (0.6, 0)), "shinF": rot((0, 0), (0.1, -28), (0.22, 2), (0.6, 0)),
        "upperArmB": rot((0, 0), (0.12, ARM_UP), (0.26, ARM_UP), (0.6, 0)),
        "forearmB": rot((0, 0), (0.12, FORE_UP), (0.26, FORE_UP), (0.6, 0)),
        "upperArmF": rot((0, 0), (0.12, ARM_UP), (0.26, ARM_UP), (0.6, 0)),
        "forearmF": rot((0, 0), (0.12, FORE_UP), (0.26, FORE_UP), (0.6, 0)),
        "head": rot((0, 0), (0.12, 10), (0.3, 6), (0.6, 0)),
    },
}

JUMP, LAND, CATCH, EAT, END = 0.25, 0.91, 1.05, 1.4, 2.2
eat = {
    "duration": END,
    "bones": {
        # Crouch, spring up, tuck in the air, land and stand.
        "hip": {"translate": [key(0, x=0, y=0, curve=SMOOTH), key(0.22, x=0, y=-30, curve=SNAP), key(0.55, x=0, y=90, curve=SMOOTH),
                              key(LAND, x=0, y=-22, curve=SMOOTH), key(CATCH, x=0, y=-26, curve=SMOOTH), key(1.3, x=0, y=0)]},
        "thighB": rot((0, 0), (0.22, 36), (0.55, 60), (LAND, 30), (CATCH, 34), (1.3, 0)),
        "shinB": rot((0, 0), (0.22, -66), (0.55, -100), (LAND, -56), (CATCH, -60), (1.3, 0)),
        "thighF": rot((0, 0), (0.22, 36), (0.55, 70), (LAND, 30), (CATCH, 34), (1.3, 0)),
        "shinF": rot((0, 0), (0.22, -66), (0.55, -110), (LAND, -56), (CATCH, -60), (1.3, 0)),
        "torso": rot((0, 0), (0.22, -16), (0.55, 6), (LAND, -20), (CATCH, -34), (1.3, 0), (END, 0)),
        "head": rot((0, 0), (0.22, 10), (0.55, 0), (CATCH, -10), (EAT, 12), (1.6, 4), (1.8, 10), (2.0, 4), (END, 0)),
        # The front hand goes down to the plate, takes the strawberry and brings it to the mouth.
        "upperArmF": rot((0, 0), (0.22, -40), (0.55, 150), (LAND, 40), (CATCH, 30), (EAT, 150), (1.7, 150), (END, 0)),
        "forearmF": rot((0, 0), (0.22, -60), (0.55, -60), (LAND, -70), (CATCH, -70), (EAT, 60), (1.7, 60), (END, 0)),
    },
    "slots": {
        "berry": {"attachment": [key(0, name=None), key(CATCH, name="berry"), key(EAT, name=None)]},
        "mouth": {"attachment": [key(0, name="smile"), key(0.22, name="open"), key(EAT, name="full"), key(1.55, name="chew"),
                                 key(1.7, name="full"), key(1.85, name="chew"), key(2.0, name="smile")]},
        "eyes": {"attachment": [key(0, name="open"), key(EAT, name="happy"), key(2.05, name="open")]},
    },
    "events": [key(JUMP, name="jump"), key(CATCH, name="catch"), key(EAT, name="eat")],
}

skel = {
    "_": "A volleyball player of stage A4, from the side, facing right; canvas units, the root between his feet. "
         "\"idle\" and \"toss\" are for track 0 (the hands meet the ball at \"ballPoint\" 0.16 s into the toss); "
         "\"eat\" is for track 1 over them: \"jump\" at 0.25 s, \"catch\" at 1.05 s, \"eat\" at 1.4 s, 2.2 s long. "
         "Skins \"orange\" and \"blue\" are the jerseys.",
    "spriteFile": S,
    "bones": bones,
    "slots": slots,
    "skins": {"default": default, "orange": team("orange"), "blue": team("blue")},
    "events": {"jump": {"string": "jump"}, "catch": {"string": "catch"}, "eat": {"string": "eat"}},
    "mixes": [{"from": "idle", "to": "toss", "duration": 0.06}, {"from": "toss", "to": "toss", "duration": 0.06}],
    "animations": {"idle": idle, "toss": toss, "eat": eat},
}

dst = "assets/skeletons/volley.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst)
