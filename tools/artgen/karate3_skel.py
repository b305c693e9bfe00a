# Writes assets/skeletons/karate3.json: the karate man of stage B6, from the front. The root
# is between his feet. "idle" lands from a jump into his guard (it ends still, in the guard);
# "upPunch" dips, then drives the right fist straight up with the knees tucked: the fist is
# up by 0.14 s, before the stage's jump reaches its top and the fist meets the block;
# "blink" is for track 1 (the eyes only).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import key, att

S = "stages/B6/karate3.svg"
UP, DOWN = -90, 90
HIP, TORSO, NECK, SHOULDER_X, SHOULDER_Y = 150, 112, 122, 100, 56
THIGH, UPPER = 80, 60
HEAD_C = 46  # the head's centre along the head bone

# World angles (degrees, counter-clockwise, 0 = to the viewer's right) of each limb in a pose.
GUARD = {"upperArmL": 235, "forearmL": 30, "upperArmR": 305, "forearmR": 150,
         "thighL": 250, "shinL": 275, "thighR": 290, "shinR": 265}
PARENT = {"upperArmL": 90, "forearmL": "upperArmL", "upperArmR": 90, "forearmR": "upperArmR",
          "thighL": 0, "shinL": "thighL", "thighR": 0, "shinR": "thighR"}

def relative(pose, bone):
    parent = PARENT[bone]
    pw = parent if isinstance(parent, int) else pose[parent]
    return pose[bone] - pw

def wrap(a):
    return (a + 180) % 360 - 180

def pose_with(**changes):
    p = dict(GUARD); p.update(changes); return p

def delta(pose, bone, turn=None):
    # Rotation key: the change from the setup pose; turn forces the way round (+1 or -1).
    d = wrap(relative(pose, bone) - relative(GUARD, bone))
    if turn == 1 and d < 0: d += 360
    if turn == -1 and d > 0: d -= 360
    return d

bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": HIP},
    {"name": "torso", "parent": "hip", "rotation": 90, "length": TORSO},
    {"name": "head", "parent": "torso", "x": NECK, "length": 90},
    # Bone y of the torso points to the viewer's left: he faces the viewer.
    {"name": "upperArmL", "parent": "torso", "x": SHOULDER_X, "y": SHOULDER_Y, "rotation": relative(GUARD, "upperArmL"), "length": UPPER},
    {"name": "forearmL", "parent": "upperArmL", "x": UPPER, "rotation": relative(GUARD, "forearmL"), "length": 55},
    {"name": "upperArmR", "parent": "torso", "x": SHOULDER_X, "y": -SHOULDER_Y, "rotation": relative(GUARD, "upperArmR"), "length": UPPER},
    {"name": "forearmR", "parent": "upperArmR", "x": UPPER, "rotation": relative(GUARD, "forearmR"), "length": 55},
    {"name": "thighL", "parent": "hip", "x": -28, "rotation": relative(GUARD, "thighL"), "length": THIGH},
    {"name": "shinL", "parent": "thighL", "x": THIGH, "rotation": relative(GUARD, "shinL"), "length": 75},
    {"name": "thighR", "parent": "hip", "x": 28, "rotation": relative(GUARD, "thighR"), "length": THIGH},
    {"name": "shinR", "parent": "thighR", "x": THIGH, "rotation": relative(GUARD, "shinR"), "length": 75},
]
slots = [
    {"name": "thighL", "bone": "thighL", "attachment": "thigh"},
    {"name": "shinL", "bone": "shinL", "attachment": "shin"},
    {"name": "thighR", "bone": "thighR", "attachment": "thigh"},
    {"name": "shinR", "bone": "shinR", "attachment": "shin"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "eyes", "bone": "head", "attachment": "open"},
    {"name": "mouth", "bone": "head", "attachment": "set"},
    {"name": "upperArmL", "bone": "upperArmL", "attachment": "upper_arm"},
    {"name": "forearmL", "bone": "forearmL", "attachment": "forearm"},
    {"name": "upperArmR", "bone": "upperArmR", "attachment": "upper_arm"},
    {"name": "forearmR", "bone": "forearmR", "attachment": "forearm"},
]


default = {
    "torso": {"torso": att("torso", UP)},
    "head": {"head": att("head", UP, x=HEAD_C)},
    "eyes": {k: att("eyes_" + k, UP, x=HEAD_C) for k in ("open", "closed")},
    "mouth": {k: att("mouth_" + k, UP, x=HEAD_C) for k in ("set", "shout")},
    "thighL": {"thigh": att("thigh", DOWN)}, "thighR": {"thigh": att("thigh", DOWN)},
    "shinL": {"shin": att("shin", DOWN)}, "shinR": {"shin": att("shin", DOWN)},
    "upperArmL": {"upper_arm": att("upper_arm", DOWN)}, "upperArmR": {"upper_arm": att("upper_arm", DOWN)},
    "forearmL": {"forearm": att("forearm", DOWN)}, "forearmR": {"forearm": att("forearm", DOWN)},
}


SMOOTH = [0.25, 0, 0.75, 1]
SNAP = [0.1, 0.8, 0.3, 1]
LIMBS = list(GUARD)

DIP = pose_with(thighL=242, shinL=290, thighR=298, shinR=250, upperArmR=290)
PUNCH = pose_with(upperArmL=260, forearmL=0, upperArmR=88, forearmR=92, thighL=225, shinL=300, thighR=315, shinR=240)
TURNS = {"upperArmR": 1, "forearmR": 1}  # the fist swings out and up on his right

def limb_keys(frames):
    # frames: [(time, pose, curve)]
    out = {}
    for bone in LIMBS:
        out[bone] = {"rotate": [key(t, angle=round(delta(p, bone, TURNS.get(bone) if p is PUNCH else None), 1), **({"curve": c} if c else {}))
                                for t, p, c in frames]}
    return out

up_bones = limb_keys([(0, GUARD, SMOOTH), (0.06, DIP, SNAP), (0.14, PUNCH, None), (0.3, PUNCH, SMOOTH), (0.45, GUARD, None)])
up_bones["hip"] = {"translate": [key(0, x=0, y=0, curve=SMOOTH), key(0.06, x=0, y=-14, curve=SNAP), key(0.14, x=0, y=6),
                                 key(0.3, x=0, y=6, curve=SMOOTH), key(0.45, x=0, y=0)]}
up_bones["torso"] = {"rotate": [key(0, angle=0), key(0.06, angle=3, curve=SNAP), key(0.14, angle=-5), key(0.3, angle=-5, curve=SMOOTH), key(0.45, angle=0)]}
up_bones["head"] = {"rotate": [key(0, angle=0), key(0.06, angle=-3, curve=SNAP), key(0.14, angle=8), key(0.3, angle=8, curve=SMOOTH), key(0.45, angle=0)]}
up_punch = {
    "duration": 0.45,
    "bones": up_bones,
    "slots": {"mouth": {"attachment": [key(0, name="set"), key(0.08, name="shout"), key(0.36, name="set")]}},
}

# Landing into the guard: the knees give and come back; it ends still, in the guard.
LAND = pose_with(thighL=238, shinL=292, thighR=302, shinR=248)
idle_bones = limb_keys([(0, GUARD, SMOOTH), (0.1, LAND, SMOOTH), (0.4, GUARD, None)])
idle_bones["hip"] = {"translate": [key(0, x=0, y=0, curve=SMOOTH), key(0.1, x=0, y=-12, curve=SMOOTH), key(0.4, x=0, y=0)]}
idle_bones["torso"] = {"rotate": [key(0, angle=0)]}
idle_bones["head"] = {"rotate": [key(0, angle=0)]}
idle = {"duration": 0.4, "bones": idle_bones, "slots": {"mouth": {"attachment": [key(0, name="set")]}}}

blink = {
    "duration": 3.2,
    "slots": {"eyes": {"attachment": [key(0, name="open"), key(2.9, name="closed"), key(3.05, name="open")]}},
}

skel = {
    "_": "The karate man of stage B6, from the front; canvas units, the root between his feet. \"upPunch\" dips and "
         "drives the right fist straight up (up by 0.14 s); \"idle\" lands into the guard and ends still in it; "
         "\"blink\" is for track 1.",
    "spriteFile": S,
    "bones": bones,
    "slots": slots,
    "skins": {"default": default},
    "mixes": [{"from": "idle", "to": "upPunch", "duration": 0.03}, {"from": "upPunch", "to": "idle", "duration": 0.1}],
    "animations": {"idle": idle, "upPunch": up_punch, "blink": blink},
}

dst = "assets/skeletons/karate3.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst)
