# Writes assets/skeletons/a8_plant.json: stage A8's plant. A sprout; "grow" raises it into a
# stalk of ten segments (tree1a .. tree1j, 64 apart, tree1j carrying the bud); "bend" lays it
# over to the right into a bridge whose top runs 63 above the root.
import os, sys, math; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps

S = "stages/A8/a8.svg"
L = 64
NAMES = ["tree1" + c for c in "abcdefghij"]
bones = [{"name": "root"}]
for i, n in enumerate(NAMES):
    b = {"name": n, "parent": "root" if i == 0 else NAMES[i - 1], "length": L}
    if i == 0: b["rotation"] = 90
    else: b["x"] = L
    bones.append(b)
LEAVES = [("c", "l"), ("d", "r"), ("f", "l"), ("g", "r"), ("i", "l")]
for c, side in LEAVES:
    bones.append({"name": "leaf_" + c, "parent": "tree1" + c, "x": 30, "y": 14 if side == "l" else -14})
bones.append({"name": "sprout_l", "parent": "tree1a", "x": 20, "y": 12})
bones.append({"name": "sprout_r", "parent": "tree1a", "x": 26, "y": -12})

UP = -90
slots = [{"name": "leaf_" + c, "bone": "leaf_" + c, "attachment": "leaf_" + side} for c, side in LEAVES]
slots += [{"name": "sprout_l", "bone": "sprout_l", "attachment": "leaf_l"},
          {"name": "sprout_r", "bone": "sprout_r", "attachment": "leaf_r"}]
slots += [{"name": n, "bone": n, "attachment": "stalk"} for n in NAMES]
slots.append({"name": "bud", "bone": "tree1j", "attachment": "bud"})
att = lambda s: {"sprite": "#" + s, "rotation": UP}
default = {n: {"stalk": att("stalk")} for n in NAMES}
for c, side in LEAVES:
    default["leaf_" + c] = {"leaf_" + side: att("leaf_" + side)}
default["sprout_l"] = {"leaf_l": att("leaf_l")}
default["sprout_r"] = {"leaf_r": att("leaf_r")}
default["bud"] = {"bud": dict(att("bud"), x=L - 6)}

EASE = [0.42, 0, 0.58, 1]
OUT = [0.2, 0.7, 0.4, 1]
BACK = [0.3, 1.5, 0.6, 1]
SMALL = 0.5       # the sprout: the whole plant at half size...
SHORT = L - 6     # ...its segments pushed together, 6 apart

def keys(kind, *ks):
    out = []
    for k in ks:
        d = {"time": k[0]}
        if kind == "rotate": d["angle"] = k[1]; c = k[2] if len(k) > 2 else None
        else: d["x"], d["y"] = k[1], k[2]; c = k[3] if len(k) > 3 else None
        if c: d["curve"] = c
        out.append(d)
    return out

def sprout_bones(t=0):
    out = {"tree1a": {"scale": keys("scale", (t, SMALL, SMALL))}}
    for n in NAMES[1:]:
        out[n] = {"translate": keys("translate", (t, -SHORT, 0))}
    for c, _ in LEAVES:
        out["leaf_" + c] = {"scale": keys("scale", (t, 0, 0))}
    out["sprout_l"] = {"scale": keys("scale", (t, 1.3, 1.3))}
    out["sprout_r"] = {"scale": keys("scale", (t, 1.3, 1.3))}
    out["tree1j"]["scale"] = keys("scale", (t, 0.6, 0.6))
    return out

idle = {"duration": 1.6, "bones": sprout_bones()}
idle["bones"]["sprout_l"]["rotate"] = keys("rotate", (0, 0, EASE), (0.8, 8, EASE), (1.6, 0))
idle["bones"]["sprout_r"]["rotate"] = keys("rotate", (0, 0, EASE), (0.8, -8, EASE), (1.6, 0))

# grow: up from the bottom, each segment a little after the one below, the leaves unfolding
grow = {"duration": 2.0, "bones": {"tree1a": {"scale": keys("scale", (0, SMALL, SMALL, EASE), (0.5, 1, 1))}},
        "events": [{"time": 0.2, "name": "sip"}]}
for i, n in enumerate(NAMES[1:], 1):
    t0 = 0.1 + 0.13 * (i - 1)
    grow["bones"][n] = {"translate": keys("translate", (0, -SHORT, 0), (t0, -SHORT, 0, OUT), (t0 + 0.45, 0, 0))}
grow["bones"]["tree1j"]["scale"] = keys("scale", (0, 0.6, 0.6), (1.3, 0.6, 0.6, BACK), (1.7, 1, 1))
for k, (c, _) in enumerate(LEAVES):
    i = "abcdefghij".index(c)
    t0 = 0.3 + 0.13 * i
    grow["bones"]["leaf_" + c] = {"scale": keys("scale", (0, 0, 0), (t0, 0, 0, BACK), (t0 + 0.4, 1, 1))}
grow["bones"]["sprout_l"] = {"scale": keys("scale", (0, 1.3, 1.3, EASE), (0.5, 1, 1))}
grow["bones"]["sprout_r"] = {"scale": keys("scale", (0, 1.3, 1.3, EASE), (0.5, 1, 1))}
# a sway at the end, so the grown stalk settles
for n, a in (("tree1a", 2), ("tree1d", -1.5), ("tree1g", -1.5)):
    grow["bones"][n]["rotate"] = keys("rotate", (0, 0), (1.4, 0, EASE), (1.7, a, EASE), (2.0, 0))

# bend: the first two joints take the turn, so the rest lies level
BENT = {"tree1a": -45, "tree1b": -45}
bend = {"duration": 1.0, "bones": {}}
for n in NAMES:
    a = BENT.get(n, 0)
    if a:
        bend["bones"][n] = {"rotate": keys("rotate", (0, 0, [0.55, 0, 0.7, 1]), (0.7, a * 1.06, EASE), (0.85, a * 0.98, EASE), (1.0, a))}

# where things end up
x = y = 0; ang = 90
for n in NAMES:
    ang += BENT.get(n, 0)
    if n == "tree1j": tip = (x, y)
    x += L * math.cos(math.radians(ang)); y += L * math.sin(math.radians(ang))
print("bent: tree1j at (%.1f, %.1f), end at (%.1f, %.1f); upright tree1j at %d" % (tip[0], tip[1], x, y, 9 * L))

skel = {
    "_": "Stage A8's plant: root at the origin (its soil), ten stalk segments 64 apart pointing up; tree1j carries the bud. \"idle\" is the sprout, \"grow\" the stalk, \"bend\" the bridge: the first two joints turn 45 degrees each, so the stalk runs level 45 above the root from x 45 to 621.",
    "spriteFile": S,
    "bones": bones, "slots": slots, "skins": {"default": default},
    "events": {"sip": {"string": "sip"}},
    "animations": {"idle": idle, "grow": grow, "bend": bend},
}
open("assets/skeletons/a8_plant.json", "w").write(dumps(skel) + "\n")
print("ok")
