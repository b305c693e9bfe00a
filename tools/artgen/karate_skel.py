# Writes assets/skeletons/karate2.json: the karate fighter of the number-plate stages.
# Feet on y 0, facing right. Body poses ("idle", "walk", "down") play on track 0; punches on
# track 1 key only the arms and the trunk (and, thrown from above, the crouched hip), so they
# sit on a crouch. "idle" keys only the arms
# (the guard): queued after a punch on track 1 it leaves the body to track 0, and on track 0
# the legs fade back to their standing setup when "walk" or "down" mixes out to it.
# Every punch is at full reach from its first frame: the hit is tested 0.03 s after it starts.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import att

S = "characters/karate2/karate2.svg"
UP, DOWN = -90, 90
HIP_Y = 96
BACK = "#e2e2ea"

bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": HIP_Y},
    {"name": "torso", "parent": "hip", "rotation": 90, "length": 70},
    {"name": "head", "parent": "torso", "x": 70, "length": 90},
    {"name": "sweat", "parent": "head", "x": 70, "y": -44},
    {"name": "upperArmB", "parent": "torso", "x": 60, "y": 6, "rotation": -180, "length": 36},
    {"name": "forearmB", "parent": "upperArmB", "x": 36, "length": 34},
    {"name": "handB", "parent": "forearmB", "x": 34},
    {"name": "upperArm3", "parent": "torso", "x": 60, "y": -6, "rotation": -180, "length": 36},
    {"name": "forearm3", "parent": "upperArm3", "x": 36, "length": 34},
    {"name": "hand3", "parent": "forearm3", "x": 34},
    {"name": "thighB", "parent": "hip", "x": -8, "y": -4, "rotation": -90, "length": 44},
    {"name": "shinB", "parent": "thighB", "x": 44, "length": 40},
    {"name": "thighF", "parent": "hip", "x": 8, "y": -4, "rotation": -90, "length": 44},
    {"name": "shinF", "parent": "thighF", "x": 44, "length": 40},
]
slots = [
    {"name": "upperArmB", "bone": "upperArmB", "attachment": "upper_arm", "color": BACK},
    {"name": "forearmB", "bone": "forearmB", "attachment": "forearm", "color": BACK},
    {"name": "fistB", "bone": "handB", "attachment": "fist", "color": BACK},
    {"name": "shinB", "bone": "shinB", "attachment": "shin", "color": BACK},
    {"name": "thighB", "bone": "thighB", "attachment": "thigh", "color": BACK},
    {"name": "shinF", "bone": "shinF", "attachment": "shin"},
    {"name": "thighF", "bone": "thighF", "attachment": "thigh"},
    {"name": "pelvis", "bone": "hip", "attachment": "pelvis"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "face", "bone": "head", "attachment": "face"},
    {"name": "sweat", "bone": "sweat", "attachment": "sweat"},
    {"name": "upperArm3", "bone": "upperArm3", "attachment": "upper_arm"},
    {"name": "forearm3", "bone": "forearm3", "attachment": "forearm"},
    {"name": "fist3", "bone": "hand3", "attachment": "fist"},
]


default = {
    "upperArmB": {"upper_arm": att("upper_arm", DOWN)}, "forearmB": {"forearm": att("forearm", DOWN)},
    "fistB": {"fist": att("fist", DOWN)},
    "upperArm3": {"upper_arm": att("upper_arm", DOWN)}, "forearm3": {"forearm": att("forearm", DOWN)},
    "fist3": {"fist": att("fist", DOWN)},
    "thighB": {"thigh": att("thigh", DOWN)}, "shinB": {"shin": att("shin", DOWN)},
    "thighF": {"thigh": att("thigh", DOWN)}, "shinF": {"shin": att("shin", DOWN)},
    "pelvis": {"pelvis": "#pelvis"},
    "torso": {"torso": att("torso", UP)},
    "head": {"head": att("head", UP)},
    "face": {"face": att("face_normal", UP)},
}
surprise = {"face": {"face": att("face_surprise", UP)}, "sweat": {"sweat": att("sweat", UP)}}

OUT = [0.2, 0.7, 0.4, 1]
EASE = [0.42, 0, 0.58, 1]

def arm(a_upper, a_fore, dT=0):
    """Bone deltas that point an arm's upper part and forearm at these world angles."""
    return a_upper + 90 - dT, a_fore - a_upper

GUARD3 = arm(-45, 60)
GUARDB = arm(-70, 55)

def arms(front, back):
    return {"upperArm3": front[0], "forearm3": front[1], "upperArmB": back[0], "forearmB": back[1]}

GUARD = arms(GUARD3, GUARDB)

def anim(duration, keys):
    """keys: list of (time, {bone: angle}, {bone: (x, y)}, curve)"""
    out = {}
    for t, rots, moves, curve in keys:
        for b, a in rots.items():
            k = {"time": t, "angle": round(a, 2)}
            if curve: k["curve"] = curve
            out.setdefault(b, {}).setdefault("rotate", []).append(k)
        for b, (x, y) in moves.items():
            k = {"time": t, "x": x, "y": y}
            if curve: k["curve"] = curve
            out.setdefault(b, {}).setdefault("translate", []).append(k)
    return {"duration": duration, "bones": out}

STAND_LEGS = {"thighF": 0, "shinF": 0, "thighB": 0, "shinB": 0}
CROUCH_LEGS = {"thighF": 60, "shinF": -100, "thighB": -60, "shinB": 100}
CROUCH_HIP = {"hip": (0, -36)}

idle = anim(0.1, [(0, GUARD, {}, None)])

# A short shuffle: the legs swing, the hip bobs, the guard stays up.
WALK_A = {"thighF": 26, "shinF": -10, "thighB": -22, "shinB": -20}
WALK_B = {"thighF": -22, "shinF": -20, "thighB": 26, "shinB": -10}
walk = anim(0.48, [(0, dict(GUARD, torso=-6, **WALK_A), {"hip": (0, -4)}, EASE),
                   (0.12, dict(GUARD, torso=-6, **STAND_LEGS), {"hip": (0, 2)}, EASE),
                   (0.24, dict(GUARD, torso=-6, **WALK_B), {"hip": (0, -4)}, EASE),
                   (0.36, dict(GUARD, torso=-6, **STAND_LEGS), {"hip": (0, 2)}, EASE),
                   (0.48, dict(GUARD, torso=-6, **WALK_A), {"hip": (0, -4)}, None)])

down = anim(0.12, [(0, dict(GUARD, torso=0, **STAND_LEGS), {"hip": (0, 0)}, OUT),
                   (0.12, dict(GUARD, torso=-8, **CROUCH_LEGS), CROUCH_HIP, None)])

def punch(dT, front, back, hold, back_to, lunge=None):
    hit = dict(arms(front, back), torso=dT)
    rest = dict(GUARD, torso=0)
    # A punch from above is thrown crouched: the hip stays down and lunges forward, so the fist
    # reaches as far ahead as a straight punch does.
    hip_hit = {"hip": (lunge, CROUCH_HIP["hip"][1])} if lunge is not None else {}
    hip_rest = {"hip": (0, CROUCH_HIP["hip"][1])} if lunge is not None else {}
    return anim(back_to, [(0, hit, hip_hit, None), (hold, hit, hip_hit, EASE), (back_to, rest, hip_rest, None)])

weakPunch = punch(0, arm(0, 0), GUARDB, 0.12, 0.22)
strongPunch = punch(-14, arm(0, 0, -14), arm(-120, -40, -14), 0.18, 0.32)
weakDownPunch = punch(-6, arm(-40, -40, -6), GUARDB, 0.12, 0.22, 14)
strongDownPunch = punch(-20, arm(-40, -40, -20), arm(-130, -50, -20), 0.18, 0.32, 22)

skel = {
    "_": "The karate fighter. Canvas units, feet on y 0, facing right, about 235 tall. The fist bone hand3 is where punches land: standing at about (76, 156) for a straight punch, crouched (hip down 36) at about (76, 120); a punch from above reaches about (80, 75) crouched, the strong one (100, 71). Skin surpriseFace: the startled face and a sweat drop.",
    "spriteFile": S,
    "bones": bones, "slots": slots,
    "skins": {"default": default, "surpriseFace": surprise},
    "mixes": [
        {"from": "walk", "to": "idle", "duration": 0.1}, {"from": "idle", "to": "walk", "duration": 0.1},
        {"from": "down", "to": "idle", "duration": 0.1}, {"from": "idle", "to": "down", "duration": 0.06},
        {"from": "down", "to": "walk", "duration": 0.1}, {"from": "walk", "to": "down", "duration": 0.06},
        # A punch snaps out at once: its hit is tested 0.03 s in.
        *[{"from": "idle", "to": p, "duration": 0} for p in ("weakPunch", "strongPunch", "weakDownPunch", "strongDownPunch")],
        {"from": "weakPunch", "to": "idle", "duration": 0.06}, {"from": "strongPunch", "to": "idle", "duration": 0.06},
        {"from": "weakDownPunch", "to": "idle", "duration": 0.06}, {"from": "strongDownPunch", "to": "idle", "duration": 0.06},
    ],
    "animations": {"idle": idle, "walk": walk, "down": down, "weakPunch": weakPunch, "strongPunch": strongPunch,
                   "weakDownPunch": weakDownPunch, "strongDownPunch": strongDownPunch},
}
open("assets/skeletons/karate2.json", "w").write(dumps(skel) + "\n")
print("ok")
