# Writes assets/skeletons/gymnast4.json: the posing gymnast. Her "body" bone (hip, pointing up)
# and the four limb aiming bones (children of the root, so their local position is skeleton
# space) are written by CharaGymnast4 every frame; IK bends the arms and legs to them.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import att

S = "stages/B1/gymnast4.svg"
UP, DOWN = -90, 90
HIP_Y, TORSO, UPPER, FORE, THIGH, SHIN = 240, 132, 88, 84, 118, 114
SHOULDER_X, SHOULDER_Y, HIPJ_X, HIPJ_Y = 120, 38, -4, 22

bones = [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": HIP_Y, "rotation": 90, "length": TORSO},
    {"name": "head", "parent": "body", "x": TORSO, "length": 120},
    {"name": "bun", "parent": "head", "x": 100},
    # Bone y points to her left, which is the viewer's left: she is seen from behind.
    {"name": "thighL", "parent": "body", "x": HIPJ_X, "y": HIPJ_Y, "rotation": 180, "length": THIGH},
    {"name": "shinL", "parent": "thighL", "x": THIGH, "length": SHIN},
    {"name": "footL", "parent": "shinL", "x": SHIN},
    {"name": "thighR", "parent": "body", "x": HIPJ_X, "y": -HIPJ_Y, "rotation": 180, "length": THIGH},
    {"name": "shinR", "parent": "thighR", "x": THIGH, "length": SHIN},
    {"name": "footR", "parent": "shinR", "x": SHIN},
    {"name": "upperArmL", "parent": "body", "x": SHOULDER_X, "y": SHOULDER_Y, "rotation": 180, "length": UPPER},
    {"name": "forearmL", "parent": "upperArmL", "x": UPPER, "length": FORE},
    {"name": "upperArmR", "parent": "body", "x": SHOULDER_X, "y": -SHOULDER_Y, "rotation": 180, "length": UPPER},
    {"name": "forearmR", "parent": "upperArmR", "x": UPPER, "length": FORE},
    {"name": "handTargetL", "parent": "root", "x": -62, "y": 192},
    {"name": "handTargetR", "parent": "root", "x": 62, "y": 192},
    {"name": "footTargetL", "parent": "root", "x": -28, "y": 22},
    {"name": "footTargetR", "parent": "root", "x": 28, "y": 22},
    {"name": "sweat", "parent": "head", "x": 70, "y": -56},
    {"name": "shock", "parent": "head", "x": 80, "y": 60},
]
slots = [
    {"name": "footL", "bone": "footL", "attachment": "foot"},
    {"name": "shinL", "bone": "shinL", "attachment": "shin"},
    {"name": "thighL", "bone": "thighL", "attachment": "thigh"},
    {"name": "footR", "bone": "footR", "attachment": "foot"},
    {"name": "shinR", "bone": "shinR", "attachment": "shin"},
    {"name": "thighR", "bone": "thighR", "attachment": "thigh"},
    {"name": "pelvis", "bone": "body", "attachment": "pelvis"},
    {"name": "torso", "bone": "body", "attachment": "torso"},
    {"name": "upperArmL", "bone": "upperArmL", "attachment": "upper_arm"},
    {"name": "forearmL", "bone": "forearmL", "attachment": "forearm"},
    {"name": "upperArmR", "bone": "upperArmR", "attachment": "upper_arm"},
    {"name": "forearmR", "bone": "forearmR", "attachment": "forearm"},
    {"name": "head", "bone": "head", "attachment": "back"},
    {"name": "shock", "bone": "shock"},
    {"name": "sweat", "bone": "sweat"},
]


default = {
    "footL": {"foot": att("foot", DOWN)}, "footR": {"foot": att("foot", DOWN)},
    "shinL": {"shin": att("shin", DOWN)}, "shinR": {"shin": att("shin", DOWN)},
    "thighL": {"thigh": att("thigh", DOWN)}, "thighR": {"thigh": att("thigh", DOWN)},
    "pelvis": {"pelvis": att("pelvis", UP)},
    "torso": {"torso": att("torso", UP)},
    "upperArmL": {"upper_arm": att("upper_arm", DOWN)}, "upperArmR": {"upper_arm": att("upper_arm", DOWN)},
    "forearmL": {"forearm": att("forearm", DOWN)}, "forearmR": {"forearm": att("forearm", DOWN)},
    "head": {"back": att("head", UP), "look": att("head_look", UP)},
    "shock": {"shock": att("shock", UP)},
    "sweat": {"sweat": att("sweat", UP)},
}
# Knees and elbows bend outwards when she stands; the same sides keep them outwards when she
# lies sideways either way round.
ik = [
    {"name": "armL", "bones": ["upperArmL", "forearmL"], "target": "handTargetL", "bendPositive": True},
    {"name": "armR", "bones": ["upperArmR", "forearmR"], "target": "handTargetR", "bendPositive": False},
    {"name": "legL", "bones": ["thighL", "shinL"], "target": "footTargetL", "bendPositive": True},
    {"name": "legR", "bones": ["thighR", "shinR"], "target": "footTargetR", "bendPositive": False},
]

EASE = [0.42, 0, 0.58, 1]
OUT = [0.2, 0.7, 0.4, 1]

def rot(*keys):
    return [dict({"time": k[0], "angle": k[1]}, **({"curve": k[2]} if len(k) > 2 and k[2] else {})) for k in keys]

def xy(*keys):
    return [dict({"time": k[0], "x": k[1], "y": k[2]}, **({"curve": k[3]} if len(k) > 3 and k[3] else {})) for k in keys]

# Only the head and the bun move: the body and the limbs belong to the pose code.
idle = {"duration": 2.0, "bones": {
    "head": {"rotate": rot((0, 0, EASE), (1.0, 3, EASE), (2.0, 0))},
    "bun": {"rotate": rot((0, 0, EASE), (1.0, -5, EASE), (2.0, 0))}}}

# Startled by the bump: she looks back over her shoulder, sweating, for the rest of the stage.
# Effect parts and the head only, so it plays over any pose on track 0.
hit = {"duration": 2.4, "bones": {
    "head": {"rotate": rot((0, 0, OUT), (0.1, 10, EASE), (0.3, 6, EASE), (1.4, 8, EASE), (2.4, 6))},
    "sweat": {"translate": xy((0, 0, 8, OUT), (0.9, 4, -22)), "scale": xy((0, 0.6, 0.6, OUT), (0.15, 1, 1))},
    "shock": {"scale": xy((0, 0.3, 0.3, OUT), (0.1, 1.1, 1.1, EASE), (0.2, 1, 1))}},
    "slots": {
        "head": {"attachment": [{"time": 0, "name": "look"}]},
        "sweat": {"attachment": [{"time": 0, "name": "sweat"}, {"time": 1.0, "name": None}],
                  "color": [{"time": 0, "color": "#ffffff"}, {"time": 0.7, "color": "#ffffff"}, {"time": 1.0, "color": "#ffffff00"}]},
        "shock": {"attachment": [{"time": 0, "name": "shock"}, {"time": 0.4, "name": None}]}}}

skel = {
    "_": "The posing gymnast of stage B1, seen from behind. Canvas units, feet on y 0. The pose code turns and moves \"body\" (origin at her hips) and puts the four *Target bones where her hands and feet should be; \"idle\" and \"hit\" key only the head and effects.",
    "spriteFile": S,
    "bones": bones, "slots": slots,
    "skins": {"default": default},
    "ik": ik,
    "mixes": [{"from": "idle", "to": "hit", "duration": 0.1}],
    "animations": {"idle": idle, "hit": hit},
}
open("assets/skeletons/gymnast4.json", "w").write(dumps(skel) + "\n")
print("ok")
