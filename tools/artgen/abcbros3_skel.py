# Writes assets/skeletons/abcbros3.json: the walking brothers, facing the viewer's left, the root
# between their feet. "idle" settles and ends still; "perceive" is a little jump of surprise
# before they set off; "walk" swings arms and legs; "walk2" walks with both arms held out in
# front, after something; "hit" (track 1) winces and shakes the head. Skins: "bros_a",
# "bros_b_L"/"bros_b_R", "bros_c_L"/"bros_c_R" (the R ones with the letter drawn mirrored, for a
# brother turned round to walk right). "handL" is the front hand, for what he carries.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps

LEG, TORSO, HEAD_Y = 36, 60, 92
bones = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": LEG},
    {"name": "torso", "parent": "hip", "length": TORSO},
    {"name": "head", "parent": "torso", "y": HEAD_Y},
    {"name": "armL", "parent": "torso", "x": -33, "y": 50},
    {"name": "armR", "parent": "torso", "x": 33, "y": 50},
    {"name": "handL", "parent": "armL", "y": -40},
    {"name": "legL", "parent": "hip", "x": -14, "y": 2},
    {"name": "legR", "parent": "hip", "x": 14, "y": 2},
]
slots = [
    {"name": "armR", "bone": "armR", "attachment": "arm"},
    {"name": "legR", "bone": "legR", "attachment": "leg"},
    {"name": "legL", "bone": "legL", "attachment": "leg"},
    {"name": "torso", "bone": "torso", "attachment": "torso"},
    {"name": "mark", "bone": "torso", "attachment": "mark"},
    {"name": "head", "bone": "head", "attachment": "head"},
    {"name": "face", "bone": "head", "attachment": "normal"},
    {"name": "hair", "bone": "head", "attachment": "hair"},
    {"name": "armL", "bone": "armL", "attachment": "arm"},
]
skins = {"default": {
    "legL": {"leg": "#leg"}, "legR": {"leg": "#leg"}, "head": {"head": "#head"},
    "face": {"normal": "#face_normal", "wow": "#face_wow", "hit": "#face_hit"},
}}
HAIR = {"a": "#hair_a", "b": "#hat_b", "c": "#hair_c"}
def skin(k, mark):
    return {"torso": {"torso": "#torso_" + k}, "armL": {"arm": "#arm_" + k}, "armR": {"arm": "#arm_" + k},
            "mark": {"mark": {"sprite": mark, "x": -8, "y": 30}}, "hair": {"hair": HAIR[k]}}
skins["bros_a"] = skin("a", "#mark_a")
for k in "bc":
    skins[f"bros_{k}_L"] = skin(k, f"#mark_{k}")
    skins[f"bros_{k}_R"] = skin(k, f"#mark_{k}_m")

SMOOTH = [0.25, 0, 0.75, 1]
def key(t, curve=SMOOTH, **kw):
    d = dict({"time": t}, **kw)
    if curve: d["curve"] = curve
    return d
def rot(*pairs):
    return {"rotate": [key(t, angle=a) for t, a in pairs]}
def bob(*pairs):
    return {"translate": [key(t, x=0, y=y) for t, y in pairs]}

STILL = {b: rot((0, 0)) for b in ("armL", "armR", "legL", "legR", "torso", "head")}
idle = {"duration": 0.5, "bones": dict(STILL, hip=bob((0, 0), (0.15, -4), (0.5, 0))),
        "slots": {"face": {"attachment": [key(0, None, name="normal")]}}}
perceive = {"duration": 0.35, "bones": {
    "hip": bob((0, 0), (0.12, 14), (0.3, 0)), "head": rot((0, 0), (0.12, 8), (0.3, 0)),
    "armL": rot((0, 0), (0.12, -35), (0.3, -10)), "armR": rot((0, 0), (0.12, 35), (0.3, 10)),
    "legL": rot((0, 0), (0.12, -10), (0.3, 0)), "legR": rot((0, 0), (0.12, 10), (0.3, 0)), "torso": rot((0, 0))},
    "slots": {"face": {"attachment": [key(0, None, name="wow"), key(0.3, None, name="normal")]}}}
def walking(arms):
    b = {"legL": rot((0, 22), (0.3, -22), (0.6, 22)), "legR": rot((0, -22), (0.3, 22), (0.6, -22)),
         "hip": bob((0, 0), (0.15, 5), (0.3, 0), (0.45, 5), (0.6, 0)),
         "torso": rot((0, 5)), "head": rot((0, -2), (0.3, 1), (0.6, -2))}
    b.update(arms)
    return {"duration": 0.6, "bones": b, "slots": {"face": {"attachment": [key(0, None, name="normal")]}}}
walk = walking({"armL": rot((0, 16), (0.3, -16), (0.6, 16)), "armR": rot((0, -16), (0.3, 16), (0.6, -16))})
walk2 = walking({"armL": rot((0, -80), (0.3, -72), (0.6, -80)), "armR": rot((0, -72), (0.3, -80), (0.6, -72))})
hit = {"duration": 0.5, "bones": {"head": rot((0, -7), (0.25, 7), (0.5, -7))},
       "slots": {"face": {"attachment": [key(0, None, name="hit")]}}}

skel = {
    "_": "The walking brothers, facing the viewer's left; canvas units, the root between the feet. \"idle\" ends still; "
         "\"perceive\" jumps in surprise before \"walk\" or \"walk2\" (arms held out in front); \"hit\" is for track 1.",
    "spriteFile": "characters/abcbros3/abcbros3.svg",
    "bones": bones, "slots": slots, "skins": skins,
    "mixes": [{"from": "perceive", "to": "walk", "duration": 0.1}, {"from": "perceive", "to": "walk2", "duration": 0.1}],
    "animations": {"idle": idle, "perceive": perceive, "walk": walk, "walk2": walk2, "hit": hit},
}
dst = "assets/skeletons/abcbros3.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst)
