# Writes assets/skeletons/gymnast3.json: the climbing and jumping gymnast (skins "boy", "girl").
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import att

S = "characters/gymnast3/gymnast3.svg"
UP, DOWN = -90, 90   # attachment rotation for a bone pointing up / down

# The big jump: from the stand to the top of whatever she lands on, this far forward and this
# far down from her feet (canvas units), and back.
LAND_X, LAND_Y = 420, -40

bones = [
    {"name": "root"},
    {"name": "lean", "parent": "root"},          # the lean on the stand turns her about her feet
    {"name": "fly", "parent": "lean"},           # the big jump's flight
    {"name": "hip", "parent": "fly", "y": 184},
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
    {"name": "shock", "parent": "head", "x": 96, "y": 62},
]
BACK = "#e6dde8"
slots = [
    {"name": "ponytail", "bone": "ponytail", "attachment": "ponytail"},
    {"name": "upperArmB", "bone": "upperArmB", "attachment": "upper_arm", "color": BACK},
    {"name": "forearmB", "bone": "forearmB", "attachment": "forearm", "color": BACK},
    {"name": "footB", "bone": "footB", "attachment": "foot", "color": BACK},
    {"name": "shinB", "bone": "shinB", "attachment": "shin", "color": BACK},
    {"name": "thighB", "bone": "thighB", "attachment": "thigh", "color": BACK},
    {"name": "footF", "bone": "footF", "attachment": "foot"},
    {"name": "shinF", "bone": "shinF", "attachment": "shin"},
    {"name": "thighF", "bone": "thighF", "attachment": "thigh"},
    {"name": "pelvis", "bone": "hip", "attachment": "pelvis"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "hair", "bone": "head", "attachment": "hair"},
    {"name": "face", "bone": "head", "attachment": "normal"},
    {"name": "shock", "bone": "shock"},
    {"name": "upperArmF", "bone": "upperArmF", "attachment": "upper_arm"},
    {"name": "forearmF", "bone": "forearmF", "attachment": "forearm"},
    {"name": "sweat", "bone": "sweat"},
]


def outfit(name):
    return {
        "upperArmB": {"upper_arm": att("upper_arm_" + name, DOWN)},
        "upperArmF": {"upper_arm": att("upper_arm_" + name, DOWN)},
        "thighB": {"thigh": att("thigh_" + name, DOWN)}, "thighF": {"thigh": att("thigh_" + name, DOWN)},
        "shinB": {"shin": att("shin_" + name, DOWN)}, "shinF": {"shin": att("shin_" + name, DOWN)},
        "pelvis": {"pelvis": "#pelvis_" + name},
        "torso": {"torso": att("torso_" + name, UP)},
        "hair": {"hair": att("hair_" + name, UP)},
    }

default = dict(outfit("boy"), **{
    "forearmB": {"forearm": att("forearm", DOWN)}, "forearmF": {"forearm": att("forearm", DOWN)},
    "footB": {"foot": att("foot", DOWN)}, "footF": {"foot": att("foot", DOWN)},
    "head": {"head": att("head", UP)},
    "face": {k: att("face_" + k, UP) for k in ("normal", "strain", "surprise", "happy")},
    "shock": {"shock": att("shock", UP)},
    "sweat": {"sweat": att("sweat", UP)},
})
girl = outfit("girl")
girl["ponytail"] = {"ponytail": att("ponytail", UP)}

EASE = [0.42, 0, 0.58, 1]
OUT = [0.2, 0.7, 0.4, 1]
IN = [0.5, 0, 0.8, 0.4]

def rot(*keys):
    return [dict({"time": k[0], "angle": k[1]}, **({"curve": k[2]} if len(k) > 2 and k[2] else {})) for k in keys]

def tr(*keys):
    return [dict({"time": k[0], "x": k[1], "y": k[2]}, **({"curve": k[3]} if len(k) > 3 and k[3] else {})) for k in keys]

def sc(*keys):
    return [dict({"time": k[0], "x": k[1], "y": k[2]}, **({"curve": k[3]} if len(k) > 3 and k[3] else {})) for k in keys]

BODY = ["hip", "torso", "head", "ponytail", "upperArmB", "forearmB", "upperArmF", "forearmF",
        "thighB", "shinB", "thighF", "shinF", "footB", "footF"]
STAND = {b: 0 for b in BODY}

def pose_keys(poses, bones=BODY):
    """poses: [(time, pose, hip (x, y), curve)] -> bone timelines (rotations and the hip's place)"""
    out = {b: {"rotate": rot(*[(t, p.get(b, 0), c) for t, p, h, c in poses])} for b in bones}
    out["hip"]["translate"] = tr(*[(t, h[0], h[1], c) for t, p, h, c in poses])
    return out

# ---- idle: breathing ----
idle = {"duration": 1.6, "bones": {
    "hip": {"translate": tr((0, 0, 0, EASE), (0.8, 0, -3, EASE), (1.6, 0, 0))},
    "torso": {"rotate": rot((0, 0, EASE), (0.8, 1.5, EASE), (1.6, 0))},
    "head": {"rotate": rot((0, 0, EASE), (0.8, -3, EASE), (1.6, 0))},
    "ponytail": {"rotate": rot((0, 0, EASE), (0.8, 6, EASE), (1.6, 0))},
    "upperArmB": {"rotate": rot((0, 0, EASE), (0.8, 4, EASE), (1.6, 0))},
    "upperArmF": {"rotate": rot((0, 0, EASE), (0.8, -3, EASE), (1.6, 0))},
}}

# ---- climbing: hugging a stalk 56 to his right, hands up on it at about (52, 400) ----
CLIMB = dict(STAND, torso=-8, head=10, upperArmB=146, forearmB=26, upperArmF=140, forearmF=34,
             thighB=62, shinB=-96, thighF=74, shinF=-104, footB=30, footF=34)
CLIMB_HIP = (0, 10)
REACH = dict(CLIMB, torso=-4, head=14, upperArmB=160, forearmB=10, upperArmF=154, forearmF=16,
             thighB=90, shinB=-120, thighF=98, shinF=-124)
CROUCH = dict(STAND, torso=-18, head=10, upperArmB=-30, forearmB=10, upperArmF=-36, forearmF=14,
              thighB=40, shinB=-80, thighF=44, shinF=-84, footB=40, footF=40)
LEAP = dict(STAND, torso=-6, head=6, upperArmB=150, forearmB=20, upperArmF=144, forearmF=24,
            thighB=20, shinB=-30, thighF=30, shinF=-40, footB=-30, footF=-30)

# jump: a hop to the stalk's foot (the stage carries him sideways meanwhile), landing hugging it
jump = {"duration": 0.7, "bones": pose_keys([
    (0, STAND, (0, 0), OUT), (0.14, CROUCH, (0, -40), OUT), (0.34, LEAP, (0, 90), IN),
    (0.56, CLIMB, CLIMB_HIP, EASE), (0.7, CLIMB, CLIMB_HIP, None)]),
    "slots": {"face": {"attachment": [{"time": 0, "name": "normal"}, {"time": 0.5, "name": "strain"}]}}}

# rise: one pull up the stalk, from the climbing pose back to it
rise = {"duration": 0.3, "bones": pose_keys([
    (0, CLIMB, CLIMB_HIP, OUT), (0.12, REACH, (0, 40), EASE), (0.3, CLIMB, CLIMB_HIP, None)]),
    "slots": {"face": {"attachment": [{"time": 0, "name": "strain"}]}}}

# surprise: effect parts and the face only, so it plays over whatever the body does
surprise = {"duration": 0.6, "bones": {
    "shock": {"scale": sc((0, 0.7, 0.7, EASE), (0.3, 1.15, 1.15, EASE), (0.6, 0.7, 0.7))},
    "sweat": {"translate": tr((0, 0, 4, EASE), (0.6, 0, -14))}},
    "slots": {"face": {"attachment": [{"time": 0, "name": "surprise"}]},
              "shock": {"attachment": [{"time": 0, "name": "shock"}]},
              "sweat": {"attachment": [{"time": 0, "name": "sweat"}],
                        "color": [{"time": 0, "color": "#ffffff"}, {"time": 0.45, "color": "#ffffff"},
                                  {"time": 0.6, "color": "#ffffff00"}]}}}

# ---- on the stand: "stand_ready" is scrubbed by the lean, 0 s leaning 12.5 degrees forward,
# 1 s upright, 2 s leaning 12.5 degrees back with her knees giving ----
FWD = dict(STAND, torso=-4, upperArmB=-24, upperArmF=-30, forearmB=8, forearmF=8)
BACKL = dict(STAND, torso=6, head=-6, upperArmB=40, forearmB=30, upperArmF=34, forearmF=36,
             thighB=14, shinB=-26, thighF=16, shinF=-28, footB=12, footF=12)
ready_bones = pose_keys([(0, FWD, (0, 0), None), (1, STAND, (0, 0), None), (2, BACKL, (0, -10), None)])
ready_bones["lean"] = {"rotate": rot((0, -12.5), (1, 0), (2, 12.5))}
stand_ready = {"duration": 2, "bones": ready_bones}

# stand_jump1: the hop's pose, layered over the lean by the hop's weight (the stage lifts her)
HOP = dict(STAND, torso=2, head=6, ponytail=-20, upperArmB=160, forearmB=10, upperArmF=154, forearmF=14,
           thighB=-6, shinB=-4, thighF=6, shinF=-10, footB=-40, footF=-40)
stand_jump1 = {"duration": 0.5, "bones": pose_keys([(0, STAND, (0, 0), OUT), (0.15, HOP, (0, 0), EASE), (0.5, STAND, (0, 0), None)])}

# stand_jump2: the big jump. Up off the stand, a somersault forward, down onto the spot
# (LAND_X, LAND_Y) at 0.75 s ("landing"), a crouch, and a hop back onto the stand.
TUCK = dict(STAND, torso=-30, head=-10, upperArmB=110, forearmB=60, upperArmF=104, forearmF=66,
            thighB=110, shinB=-140, thighF=116, shinF=-144, footB=20, footF=20)
LANDC = dict(STAND, torso=-26, head=14, ponytail=24, upperArmB=70, forearmB=20, upperArmF=60, forearmF=24,
             thighB=56, shinB=-100, thighF=62, shinF=-106, footB=46, footF=46)
TA, TL, TB, TE = 0.12, 0.75, 1.0, 1.55
j2 = pose_keys([(0, BACKL, (0, -10), OUT), (TA, HOP, (0, 10), EASE), (0.3, TUCK, (0, 40), EASE),
                (0.58, TUCK, (0, 40), EASE), (0.7, HOP, (0, 0), OUT), (TL, LANDC, (0, -60), OUT),
                (TB, LANDC, (0, -40), OUT), (1.1, HOP, (0, 0), EASE), (1.45, STAND, (0, 0), OUT),
                (TE, dict(STAND, thighB=20, shinB=-34, thighF=22, shinF=-36, footB=14, footF=14), (0, -24), EASE),
                (1.75, STAND, (0, 0), None)])
j2["hip"]["rotate"] = rot((0, 0), (TA, 0, EASE), (0.62, -360), (TL, -360), (1.75, -360))
j2["lean"] = {"rotate": rot((0, 0))}
j2["fly"] = {"translate": tr((0, 0, 0), (TA, 0, 0, OUT), (0.42, LAND_X * 0.5, 420, IN), (TL, LAND_X, LAND_Y),
                             (TB, LAND_X, LAND_Y, OUT), (1.28, LAND_X * 0.5, 330, IN), (TE, 0, 0))}
stand_jump2 = {"duration": 1.75, "bones": j2,
               "slots": {"face": {"attachment": [{"time": 0, "name": "strain"}, {"time": 0.3, "name": "happy"},
                                                 {"time": TL, "name": "strain"}, {"time": TE, "name": "happy"}]}},
               "events": [{"time": TL, "name": "landing"}]}

skel = {
    "_": f"The climbing and jumping gymnast, facing right, feet at the origin. Climbing (\"jump\" ends in it, \"rise\" starts and ends in it) he hugs a stalk 56 to his right with his hands at about (52, 400). \"stand_ready\" is a lean scrubbed by time (0 s forward, 1 s upright, 2 s back). \"stand_jump2\" lands on a spot ({LAND_X}, {LAND_Y}) from her feet at the \"landing\" event (the only one) and hops back onto her stand.",
    "spriteFile": S,
    "bones": bones, "slots": slots,
    "skins": {"default": default, "girl": girl},
    "events": {"landing": {"string": "landing"}},
    "mixes": [{"from": "idle", "to": "jump", "duration": 0.08}, {"from": "jump", "to": "rise", "duration": 0.05},
              {"from": "rise", "to": "rise", "duration": 0.05}],
    "animations": {"idle": idle, "jump": jump, "rise": rise, "surprise": surprise,
                   "stand_ready": stand_ready, "stand_jump1": stand_jump1, "stand_jump2": stand_jump2},
}
open("assets/skeletons/gymnast3.json", "w").write(dumps(skel) + "\n")
print("ok")
