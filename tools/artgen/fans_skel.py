# Writes assets/skeletons/fans.json: a fan of stage C8, from the front, the root between
# the feet, canvas units. "spectator_idle" loops (arms down, a gentle bob), "spectator_cheer"
# plays once (a hop, the arms flung up and held there), "spectator_light" loops (arms up,
# swaying side to side with the penlights). Skins "spectator_a", "_b", "_c" give the fan his
# shirt, badge and hair; "spectator_a_pen", "_b_pen", "_c_pen" add a penlight in each hand
# (the pen slots show nothing in the skins without one).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import key

HIP, SHOULDER_Y, SHOULDER_X, HEAD_Y = 62, 84, 36, 140
UPPER, FORE = 48, 44

bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": HIP},
    {"name": "torso", "parent": "hip"},
    {"name": "head", "parent": "torso", "y": HEAD_Y},
    # Arms hang down a little outwards; +x of each arm bone runs from the joint to the hand.
    {"name": "upperArmL", "parent": "torso", "x": -SHOULDER_X, "y": SHOULDER_Y, "rotation": -105, "length": UPPER},
    {"name": "forearmL", "parent": "upperArmL", "x": UPPER, "rotation": 8, "length": FORE},
    {"name": "handL", "parent": "forearmL", "x": FORE},
    {"name": "upperArmR", "parent": "torso", "x": SHOULDER_X, "y": SHOULDER_Y, "rotation": -75, "length": UPPER},
    {"name": "forearmR", "parent": "upperArmR", "x": UPPER, "rotation": -8, "length": FORE},
    {"name": "handR", "parent": "forearmR", "x": FORE},
]
slots = [
    {"name": "legs", "bone": "hip", "attachment": "legs"},
    {"name": "upperArmL", "bone": "upperArmL", "attachment": "upper_arm"},
    {"name": "forearmL", "bone": "forearmL", "attachment": "forearm"},
    {"name": "upperArmR", "bone": "upperArmR", "attachment": "upper_arm"},
    {"name": "forearmR", "bone": "forearmR", "attachment": "forearm"},
    {"name": "penL", "bone": "handL", "attachment": "pen"},
    {"name": "penR", "bone": "handR", "attachment": "pen"},
    {"name": "handL", "bone": "handL", "attachment": "hand"},
    {"name": "handR", "bone": "handR", "attachment": "hand"},
    {"name": "shirt", "bone": "torso", "attachment": "shirt"},
    {"name": "mark", "bone": "torso", "attachment": "mark"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "face", "bone": "head", "attachment": "normal"},
    {"name": "hair", "bone": "head", "attachment": "hair"},
]
default = {
    "legs": {"legs": "#legs"},
    "upperArmL": {"upper_arm": "#upper_arm"}, "forearmL": {"forearm": "#forearm"}, "handL": {"hand": "#hand"},
    "upperArmR": {"upper_arm": "#upper_arm"}, "forearmR": {"forearm": "#forearm"}, "handR": {"hand": "#hand"},
    "head": {"head": "#head"},
    "face": {"normal": "#face_normal", "cheer": "#face_cheer"},
}

def look(k, pen):
    skin = {
        "shirt": {"shirt": "#shirt_" + k},
        "mark": {"mark": {"sprite": "#mark_" + k, "y": 48}},
        "hair": {"hair": "#hair_" + k},
    }
    if pen:
        skin["penL"] = {"pen": "#pen_" + k}
        skin["penR"] = {"pen": "#pen_" + k}
    return skin

skins = {"default": default}
for k in "abc":
    skins["spectator_" + k] = look(k, False)
    skins["spectator_" + k + "_pen"] = look(k, True)

SMOOTH = [0.25, 0, 0.75, 1]


def rot(*keys):
    return {"rotate": [key(t, angle=a, curve=SMOOTH) for t, a in keys]}

def move(*keys):
    return {"translate": [key(t, x=x, y=y, curve=SMOOTH) for t, x, y in keys]}

# The arms flung up and out: the left one turns clockwise past the shoulder, the right one anticlockwise.
UP_L, UP_R = -150, 150

idle = {
    "duration": 1.2,
    "bones": {
        "hip": move((0, 0, 0), (0.6, 0, -3), (1.2, 0, 0)),
        "head": rot((0, 0), (0.6, 3), (1.2, 0)),
        "upperArmL": rot((0, 0), (0.6, -4), (1.2, 0)), "upperArmR": rot((0, 0), (0.6, 4), (1.2, 0)),
        "forearmL": rot((0, 0)), "forearmR": rot((0, 0)), "torso": rot((0, 0)),
    },
    "slots": {"face": {"attachment": [key(0, name="normal")]}},
}

cheer = {
    "duration": 0.4,
    "bones": {
        "hip": move((0, 0, 0), (0.08, 0, -8), (0.2, 0, 16), (0.4, 0, 0)),
        "upperArmL": rot((0, 0), (0.15, UP_L), (0.4, UP_L)), "upperArmR": rot((0, 0), (0.15, UP_R), (0.4, UP_R)),
        "forearmL": rot((0, 0), (0.15, -18), (0.4, -18)), "forearmR": rot((0, 0), (0.15, 18), (0.4, 18)),
        "head": rot((0, 0), (0.2, 0)), "torso": rot((0, 0)),
    },
    "slots": {"face": {"attachment": [key(0, name="cheer")]}},
}

SWAY = 22
light = {
    "duration": 0.6,
    "bones": {
        "hip": move((0, 0, 0), (0.15, 0, 6), (0.3, 0, 0), (0.45, 0, 6), (0.6, 0, 0)),
        "torso": rot((0, 5), (0.3, -5), (0.6, 5)),
        "head": rot((0, 4), (0.3, -4), (0.6, 4)),
        "upperArmL": rot((0, UP_L + SWAY), (0.3, UP_L - SWAY), (0.6, UP_L + SWAY)),
        "upperArmR": rot((0, UP_R + SWAY), (0.3, UP_R - SWAY), (0.6, UP_R + SWAY)),
        "forearmL": rot((0, -10), (0.3, -30), (0.6, -10)), "forearmR": rot((0, 30), (0.3, 10), (0.6, 30)),
    },
    "slots": {"face": {"attachment": [key(0, name="cheer")]}},
}

skel = {
    "_": "A fan of stage C8, from the front; canvas units, the root between the feet, the hair's top 262 up. "
         "\"spectator_idle\" and \"spectator_light\" loop, \"spectator_cheer\" plays once and holds the arms up. "
         "Skins \"spectator_a\", \"_b\", \"_c\" are the fans' looks; their \"_pen\" skins add the penlights.",
    "spriteFile": "stages/C8/fans.svg",
    "bones": bones,
    "slots": slots,
    "skins": skins,
    "animations": {"spectator_idle": idle, "spectator_cheer": cheer, "spectator_light": light},
}

dst = "assets/skeletons/fans.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst)
