# Writes assets/skeletons/tavik.json: the man at the window of stage A6. The root is on the
# window sill under his middle; the hand targets (children of the root, so skeleton space)
# are animated and IK bends the arms to them. "eat" reaches out to the viewer's left, where
# the falling orange is 0.1 s into it, (-200, -10) from the root; he has it in his mouth at
# the "eat" event.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import key, att

S = "stages/A6/tavik.svg"
ORANGE = "stages/A6/a6.svg#orange"
UP, DOWN = -90, 90
UPPER, FORE = 80, 80
SHOULDER_X, SHOULDER_Y = 78, 52        # along the torso, and sideways from it
REST_L, REST_R = (18, 6), (-18, 6)      # hands on the sill, forearms crossed in front
CATCH = (-200, -10)                     # where the left hand meets the falling orange
MOUTH = (-6, 100)                      # where it holds the orange to his mouth

bones = [
    {"name": "root"},
    {"name": "torso", "parent": "root", "rotation": 90, "length": 80},
    {"name": "head", "parent": "torso", "x": 88, "length": 100},
    # Bone y points to the viewer's left: he faces the viewer.
    {"name": "upperArmL", "parent": "torso", "x": SHOULDER_X, "y": SHOULDER_Y, "rotation": 180, "length": UPPER},
    {"name": "forearmL", "parent": "upperArmL", "x": UPPER, "length": FORE},
    {"name": "handL", "parent": "forearmL", "x": FORE},
    {"name": "upperArmR", "parent": "torso", "x": SHOULDER_X, "y": -SHOULDER_Y, "rotation": 180, "length": UPPER},
    {"name": "forearmR", "parent": "upperArmR", "x": UPPER, "length": FORE},
    {"name": "handR", "parent": "forearmR", "x": FORE},
    {"name": "handTargetL", "parent": "root", "x": REST_L[0], "y": REST_L[1]},
    {"name": "handTargetR", "parent": "root", "x": REST_R[0], "y": REST_R[1]},
]
slots = [
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "eyes", "bone": "head", "attachment": "open"},
    {"name": "mouth", "bone": "head", "attachment": "smile"},
    {"name": "upperArmR", "bone": "upperArmR", "attachment": "upper_arm"},
    {"name": "forearmR", "bone": "forearmR", "attachment": "forearm"},
    {"name": "handR", "bone": "handR", "attachment": "hand"},
    {"name": "upperArmL", "bone": "upperArmL", "attachment": "upper_arm"},
    {"name": "forearmL", "bone": "forearmL", "attachment": "forearm"},
    {"name": "handL", "bone": "handL", "attachment": "hand"},
    {"name": "orange", "bone": "handL"},
]


FACE = 52  # the head's centre along the head bone
default = {
    "torso": {"torso": att("torso", UP)},
    "head": {"head": att("head", UP, x=FACE)},
    "eyes": {k: att("eyes_" + k, UP, x=FACE) for k in ("open", "closed", "wide")},
    "mouth": {k: att("mouth_" + k, UP, x=FACE) for k in ("smile", "open", "full", "chew")},
    "upperArmL": {"upper_arm": att("upper_arm", DOWN)},
    "forearmL": {"forearm": att("forearm", DOWN)},
    "handL": {"hand": att("hand", 0)},
    "upperArmR": {"upper_arm": att("upper_arm", DOWN)},
    "forearmR": {"forearm": att("forearm", DOWN)},
    "handR": {"hand": att("hand", 0)},
    "orange": {"orange": {"sprite": ORANGE, "x": 26, "rotation": 160, "scaleX": 0.9, "scaleY": 0.9}},
}


def off(p, rest):
    return {"x": p[0] - rest[0], "y": p[1] - rest[1]}

SMOOTH = [0.25, 0, 0.75, 1]
SNAP = [0.1, 0.8, 0.3, 1]

# Breathing: the body sways a little and comes back to where it started.
idle = {
    "duration": 2.4,
    "bones": {
        "torso": {"rotate": [key(0, angle=0, curve=SMOOTH), key(1.2, angle=1.5, curve=SMOOTH), key(2.4, angle=0)]},
        "head": {"rotate": [key(0, angle=0, curve=SMOOTH), key(1.2, angle=-2.5, curve=SMOOTH), key(2.4, angle=0)]},
        "handTargetL": {"translate": [key(0, x=0, y=0)]},
        "handTargetR": {"translate": [key(0, x=0, y=0)]},
    },
    "slots": {"mouth": {"attachment": [key(0, name="smile")]}, "orange": {"attachment": [key(0, name=None)]}},
}

eat = {
    "duration": 1.4,
    "bones": {
        "handTargetL": {"translate": [
            key(0, x=0, y=0, curve=SNAP), key(0.1, **off(CATCH, REST_L)), key(0.14, **off(CATCH, REST_L), curve=SMOOTH),
            key(0.42, **off(MOUTH, REST_L)), key(0.5, **off(MOUTH, REST_L), curve=SMOOTH), key(0.85, x=0, y=0)]},
        "handTargetR": {"translate": [
            key(0, x=0, y=0, curve=SMOOTH), key(0.12, x=-10, y=20, curve=SMOOTH), key(0.5, x=-10, y=20, curve=SMOOTH),
            key(0.85, x=0, y=0)]},
        "torso": {"rotate": [
            key(0, angle=0, curve=SNAP), key(0.1, angle=14), key(0.16, angle=14, curve=SMOOTH), key(0.42, angle=2),
            key(1.4, angle=0)]},
        "head": {"rotate": [
            key(0, angle=0, curve=SNAP), key(0.1, angle=10), key(0.42, angle=-4, curve=SMOOTH),
            key(0.6, angle=4, curve=SMOOTH), key(0.78, angle=-4, curve=SMOOTH), key(0.96, angle=4, curve=SMOOTH),
            key(1.14, angle=-2, curve=SMOOTH), key(1.4, angle=0)]},
    },
    "slots": {
        "orange": {"attachment": [key(0, name=None), key(0.1, name="orange"), key(0.45, name=None)]},
        "mouth": {"attachment": [
            key(0, name="open"), key(0.45, name="full"), key(0.6, name="chew"), key(0.72, name="full"),
            key(0.84, name="chew"), key(0.96, name="full"), key(1.08, name="chew"), key(1.25, name="smile")]},
    },
    "events": [key(0.45, name="eat")],
}

# Track 1: only the eyes, so it plays over whatever his body does.
blink = {
    "duration": 3.4,
    "slots": {"eyes": {"attachment": [key(0, name="open"), key(3.1, name="closed"), key(3.25, name="open")]}},
}

skel = {
    "_": "The man at the window of stage A6. Canvas units; the root is on the window sill under his middle, "
         "facing the viewer. \"eat\" snatches the orange at (-200, -10) 0.1 s in and puts it in his mouth at the "
         "\"eat\" event (0.45 s); \"idle\" breathes and ends where it began; \"blink\" is for track 1.",
    "spriteFile": S,
    "bones": bones,
    "slots": slots,
    "skins": {"default": default},
    "ik": [
        {"name": "armL", "bones": ["upperArmL", "forearmL"], "target": "handTargetL", "bendPositive": True},
        {"name": "armR", "bones": ["upperArmR", "forearmR"], "target": "handTargetR", "bendPositive": False},
    ],
    "events": {"eat": {"string": "eat"}},
    "mixes": [{"from": "idle", "to": "eat", "duration": 0.04}, {"from": "eat", "to": "idle", "duration": 0.15}],
    "animations": {"idle": idle, "eat": eat, "blink": blink},
}

dst = "assets/skeletons/tavik.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst)
