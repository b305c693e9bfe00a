# Writes assets/skeletons/gymnast2.json.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import json
from compact_json import dumps
from skeleton import att

S = "characters/gymnast2/gymnast2.svg"
UP, DOWN = -90, 90   # attachment rotation for a bone pointing up / down

bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 184},
    {"name": "torso", "parent": "hip", "rotation": 90, "length": 120},
    {"name": "head", "parent": "torso", "x": 120, "length": 120},
    {"name": "ponytail", "parent": "head", "x": 92, "y": 38},
    {"name": "upperArmB", "parent": "torso", "x": 104, "y": 6, "rotation": -180, "length": 62},
    {"name": "forearmB", "parent": "upperArmB", "x": 62, "length": 62},
    {"name": "upperArmF", "parent": "torso", "x": 104, "y": -4, "rotation": -180, "length": 62},
    {"name": "forearmF", "parent": "upperArmF", "x": 62, "length": 62},
    {"name": "thighB", "parent": "hip", "x": -6, "y": -2, "rotation": -90, "length": 92},
    {"name": "shinB", "parent": "thighB", "x": 92, "length": 72},
    {"name": "thighF", "parent": "hip", "x": 6, "y": -2, "rotation": -90, "length": 92},
    {"name": "shinF", "parent": "thighF", "x": 92, "length": 72},
    {"name": "footB", "parent": "shinB", "x": 72},
    {"name": "footF", "parent": "shinF", "x": 72},
    {"name": "sweat", "parent": "head", "x": 100, "y": -58},
    {"name": "shock", "parent": "head", "x": 96, "y": 58},
    {"name": "bump1", "parent": "head", "x": 118, "y": 14},
    {"name": "bump2", "parent": "head", "x": 110, "y": -26},
]
BACK = "#e9dfe6"
slots = [
    {"name": "ponytail", "bone": "ponytail", "attachment": "ponytail"},
    {"name": "upperArmB", "bone": "upperArmB", "attachment": "upper_arm", "color": BACK},
    {"name": "forearmB", "bone": "forearmB", "attachment": "forearm", "color": BACK},
    # Each shin under its thigh: the thigh's round end is the knee.
    {"name": "footB", "bone": "footB", "attachment": "foot", "color": BACK},
    {"name": "shinB", "bone": "shinB", "attachment": "shin", "color": BACK},
    {"name": "thighB", "bone": "thighB", "attachment": "thigh", "color": BACK},
    {"name": "footF", "bone": "footF", "attachment": "foot"},
    {"name": "shinF", "bone": "shinF", "attachment": "shin"},
    {"name": "thighF", "bone": "thighF", "attachment": "thigh"},
    {"name": "pelvis", "bone": "hip", "attachment": "pelvis"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "face", "bone": "head", "attachment": "normal"},
    {"name": "bump1", "bone": "bump1"},
    {"name": "bump2", "bone": "bump2"},
    {"name": "shock", "bone": "shock"},
    {"name": "upperArmF", "bone": "upperArmF", "attachment": "upper_arm"},
    {"name": "forearmF", "bone": "forearmF", "attachment": "forearm"},
    {"name": "sweat", "bone": "sweat"},
]


default = {
    "ponytail": {"ponytail": att("ponytail", UP)},
    "upperArmB": {"upper_arm": att("upper_arm", DOWN)},
    "forearmB": {"forearm": att("forearm", DOWN)},
    "upperArmF": {"upper_arm": att("upper_arm", DOWN)},
    "forearmF": {"forearm": att("forearm", DOWN)},
    "thighB": {"thigh": att("thigh", DOWN)},
    "shinB": {"shin": att("shin", DOWN)},
    "thighF": {"thigh": att("thigh", DOWN)},
    "shinF": {"shin": att("shin", DOWN)},
    "footB": {"foot": att("foot", DOWN)},
    "footF": {"foot": att("foot", DOWN)},
    "pelvis": {"pelvis": "#pelvis"},
    "torso": {"torso": att("torso", UP)},
    "head": {"head": att("head", UP)},
    "face": {k: att("face_" + k, UP) for k in ("normal", "sip", "ouch", "cry")},
    "bump1": {"bump": att("bump1", UP)},
    "bump2": {"bump": att("bump2", UP)},
    "shock": {"shock": att("shock", UP)},
    "sweat": {"sweat": att("sweat", UP)},
}
normal = {s: {"thigh": att("thigh_plain", DOWN)} for s in ("thighB", "thighF")}
normal.update({s: {"shin": att("shin_plain", DOWN)} for s in ("shinB", "shinF")})

EASE = [0.42, 0, 0.58, 1]
OUT = [0.2, 0.7, 0.4, 1]

def rot(*keys):
    """keys: (time, angle[, curve])"""
    out = []
    for k in keys:
        d = {"time": k[0], "angle": k[1]}
        if len(k) > 2 and k[2]: d["curve"] = k[2]
        out.append(d)
    return out

def tr(*keys):
    out = []
    for k in keys:
        d = {"time": k[0], "x": k[1], "y": k[2]}
        if len(k) > 3 and k[3]: d["curve"] = k[3]
        out.append(d)
    return out

def sc(*keys):
    out = []
    for k in keys:
        d = {"time": k[0], "x": k[1], "y": k[2]}
        if len(k) > 3 and k[3]: d["curve"] = k[3]
        out.append(d)
    return out

BODY = ["hip", "torso", "head", "ponytail", "upperArmB", "forearmB", "upperArmF", "forearmF",
        "thighB", "shinB", "thighF", "shinF", "footB", "footF"]

# Poses: bone -> rotation delta; hip also a translate.
STAND = {b: 0 for b in BODY}
# Front split, leaning over the front leg to the straw.
SPLIT = dict(STAND, torso=-50, head=28, ponytail=-28, upperArmB=88, forearmB=40, upperArmF=95, forearmF=35,
             thighB=-88, shinB=-2, thighF=90, shinF=0, footB=-80, footF=-70)
SPLIT_HIP = (22, -140)
SIP_HEAD = 6   # the head dips a little on each sip

def pose_keys(poses, extra=None):
    """poses: [(time, pose dict, hip (x, y), curve)] -> bones timelines"""
    out = {}
    for b in BODY:
        out[b] = {"rotate": rot(*[(t, p[b], c) for t, p, h, c in poses])}
    out["hip"]["translate"] = tr(*[(t, h[0], h[1], c) for t, p, h, c in poses])
    return out

# ---- idle: breathing, back to the start pose at the end ----
idle = {"duration": 1.6, "bones": {
    "hip": {"translate": tr((0, 0, 0, EASE), (0.8, 0, -3, EASE), (1.6, 0, 0))},
    "torso": {"rotate": rot((0, 0, EASE), (0.8, 1.5, EASE), (1.6, 0)),
              "scale": sc((0, 1, 1, EASE), (0.8, 1.02, 0.99, EASE), (1.6, 1, 1))},
    "head": {"rotate": rot((0, 0, EASE), (0.8, -3, EASE), (1.6, 0))},
    "ponytail": {"rotate": rot((0, 0, EASE), (0.8, 6, EASE), (1.6, 0))},
    "upperArmB": {"rotate": rot((0, 0, EASE), (0.8, 4, EASE), (1.6, 0))},
    "upperArmF": {"rotate": rot((0, 0, EASE), (0.8, -3, EASE), (1.6, 0))},
}}

# ---- drink: down into the split by 0.6 s, the back settles by 0.75 s, then four sips ----
ANTIC = dict(STAND, torso=6, head=4, upperArmB=-20, upperArmF=-25, thighB=8, shinB=-14, thighF=8, shinF=-14)
poses = [(0, STAND, (0, 0), EASE), (0.18, ANTIC, (0, -14), OUT),
         (0.6, dict(SPLIT, torso=-40, head=0), SPLIT_HIP, EASE), (0.75, SPLIT, SPLIT_HIP, None)]
drink_bones = pose_keys(poses)
# The sips end by 1.3 s, so the held pose of "drink_hold" matches from then on.
sips = [0.8, 0.95, 1.1, 1.22]
head_keys = [(0, 0, EASE), (0.18, 4, OUT), (0.6, 0, EASE), (0.75, SPLIT["head"], None)]
for t in sips:
    head_keys += [(t - 0.04, SPLIT["head"], EASE), (t, SPLIT["head"] - SIP_HEAD, EASE), (t + 0.07, SPLIT["head"], None)]
drink_bones["head"]["rotate"] = rot(*head_keys)
drink_bones["torso"]["scale"] = sc(*sum(([(t - 0.03, 1, 1, EASE), (t + 0.02, 1.03, 0.98, EASE), (t + 0.07, 1, 1)] for t in sips), []))
drink = {"duration": 1.45, "bones": drink_bones,
         "slots": {"face": {"attachment": [{"time": 0, "name": "normal"}, {"time": 0.62, "name": "sip"}]}},
         "events": [{"time": t, "name": "sip"} for t in sips]}

# ---- drink_hold: the last pose of "drink", held (for a copy drawn in front of the hero) ----
drink_hold = {"duration": 0.1, "bones": pose_keys([(0, SPLIT, SPLIT_HIP, None)]),
              "slots": {"face": {"attachment": [{"time": 0, "name": "sip"}]}}}

# ---- drink_revers: up out of the split, the same way back ----
rev_poses = [(0, SPLIT, SPLIT_HIP, EASE), (0.35, dict(SPLIT, torso=-20, head=0, thighB=-40, thighF=40), (10, -70), EASE),
             (0.6, STAND, (0, 0), None)]
drink_revers = {"duration": 0.6, "bones": pose_keys(rev_poses),
                "slots": {"face": {"attachment": [{"time": 0, "name": "sip"}, {"time": 0.12, "name": "normal"}]}}}

# ---- hit: a startled sweat drop and a flick of the ponytail; only effect parts, so it plays over
# anything track 0 does ----
def hit_anim(duration):
    return {"duration": duration, "bones": {
        "sweat": {"translate": tr((0, 0, 6, OUT), (0.7, 4, -20))},
        "ponytail": {"rotate": rot((0, 0, OUT), (0.08, 22, EASE), (0.25, -8, EASE), (0.45, 0))},
        "shock": {"scale": sc((0, 0.3, 0.3, OUT), (0.1, 1.1, 1.1, EASE), (0.2, 1, 1))}},
        "slots": {
            "sweat": {"attachment": [{"time": 0, "name": "sweat"}, {"time": 0.75, "name": None}],
                      "color": [{"time": 0, "color": "#ffffff"}, {"time": 0.5, "color": "#ffffff"},
                                {"time": 0.75, "color": "#ffffff00"}]},
            "shock": {"attachment": [{"time": 0, "name": "shock"}, {"time": 0.35, "name": None}]}}}
hit = hit_anim(1.4)
hit_limited = hit_anim(0.8)

# ---- sting1: jumps at the sting, a bump grows, lands crouching with her hands on her head ----
# Both hands go up over the back of her head to the bump, leaving her face clear.
HANDS_UP = dict(upperArmB=-151, forearmB=-65, upperArmF=-141, forearmF=-60)
CROUCH = dict(STAND, torso=-14, head=-8, ponytail=10, thighB=44, shinB=-86, thighF=52, shinF=-94, footB=42, footF=42, **HANDS_UP)
CROUCH_HIP = (-6, -52)
HOP = dict(STAND, torso=4, head=6, ponytail=-25, thighB=20, shinB=-30, thighF=26, shinF=-36, footB=-20, footF=-20, **HANDS_UP)
s1 = [(0, STAND, (0, 0), OUT), (0.14, HOP, (0, 34), EASE), (0.34, dict(CROUCH, head=-2), CROUCH_HIP, EASE),
      (0.5, CROUCH, CROUCH_HIP, None)]
sting1_bones = pose_keys(s1)
sting1_bones["bump1"] = {"scale": sc((0, 0.1, 0.1, OUT), (0.12, 1.3, 1.25, EASE), (0.24, 1, 1))}
sting1 = {"duration": 1.0, "bones": sting1_bones,
          "slots": {"face": {"attachment": [{"time": 0.02, "name": "ouch"}]},
                    "bump1": {"attachment": [{"time": 0, "name": "bump"}]}}}

# ---- sting2: a second bump, a leap, and she runs off to the right in tears ----
RUN_A = dict(STAND, torso=-18, head=-4, ponytail=-30, thighB=-40, shinB=-50, thighF=50, shinF=-20, **HANDS_UP)
RUN_B = dict(STAND, torso=-18, head=-4, ponytail=-18, thighB=50, shinB=-20, thighF=-40, shinF=-50, **HANDS_UP)
LEAP = dict(STAND, torso=10, head=10, ponytail=-40, thighB=30, shinB=-60, thighF=40, shinF=-70, footB=-30, footF=-30, **HANDS_UP)
s2 = [(0, CROUCH, CROUCH_HIP, OUT), (0.3, LEAP, (10, 150), EASE), (0.55, RUN_A, (60, -6), None)]
t, x, flip = 0.55, 60, False
while t < 1.5:
    t = round(t + 0.14, 3); x += 150; flip = not flip
    s2.append((t, RUN_B if flip else RUN_A, (x, 14 if flip else -6), None))
sting2_bones = pose_keys(s2)
sting2_bones["bump1"] = {"scale": sc((0, 1, 1))}
sting2_bones["bump2"] = {"scale": sc((0, 0.1, 0.1, OUT), (0.12, 1.35, 1.3, EASE), (0.24, 1, 1))}
sting2 = {"duration": t, "bones": sting2_bones,
          "slots": {"face": {"attachment": [{"time": 0, "name": "cry"}]},
                    "bump1": {"attachment": [{"time": 0, "name": "bump"}]},
                    "bump2": {"attachment": [{"time": 0, "name": "bump"}]}}}

skel = {
    "_": "The drinking gymnast. Canvas units, feet on y 0, facing right. \"drink\" ends in a front split, her mouth at about (156, 148), at the straw of #soda on a #dish 250 to her right; \"drink_hold\" is that last pose; \"sting1\" ends crouching, \"sting2\" running off to the right.",
    "spriteFile": S,
    "bones": bones, "slots": slots,
    "skins": {"default": default, "normal": normal},
    "events": {"sip": {"string": "sip"}},
    "mixes": [{"from": "idle", "to": "drink", "duration": 0.1}, {"from": "drink", "to": "drink_revers", "duration": 0.05}],
    "animations": {"idle": idle, "drink": drink, "drink_revers": drink_revers, "hit": hit, "hit_limited": hit_limited,
                   "sting1": sting1, "sting2": sting2,
                   "drink_hold": drink_hold},
}
open("assets/skeletons/gymnast2.json", "w").write(dumps(skel) + "\n")
print("ok")
