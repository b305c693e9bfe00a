# Writes assets/skeletons/alpaca.json: the alpaca of stage C6, seen from the side, facing
# right; canvas units, the root on the pit's floor under its middle. Its back is flat 265 above
# the root (the pit's depth, so it is level with the floor). The neck is two bones, "body2" and
# "body3", whose wool the stage hangs on them. "idle" sways the neck once and ends in the setup
# pose; "eat" bends the neck down to the dish on the floor right of the pit, bites (event "eat"),
# rises and chews, ending in the setup pose again, so the back and neck stand as they started.
import math, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import key

S = "stages/C6/c6.svg"
SMOOTH = [0.25, 0, 0.75, 1]


NECK_BASE = (185, 215)      # in root space: body at (0, 175), the neck at (185, 40) on it
NECK1, NECK2 = 250, 200
bones = [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 175},
    {"name": "tail", "parent": "body", "x": -236, "y": 50},
    {"name": "body2", "parent": "body", "x": 185, "y": 40, "rotation": 74, "length": NECK1},
    {"name": "body3", "parent": "body2", "x": NECK1, "rotation": 0, "length": NECK2},
    {"name": "head", "parent": "body3", "x": NECK2, "rotation": -74},
]
legs = [("legBL", -170, "leg_back"), ("legFL", 120, "leg_back"), ("legBR", -130, "leg"), ("legFR", 160, "leg")]
for name, x, _ in legs:
    bones.insert(2, {"name": name, "parent": "root", "x": x, "y": 160})
slots = [{"name": n, "bone": n, "attachment": a} for n, _, a in legs[:2]]
slots += [
    {"name": "tail", "bone": "tail", "attachment": "tail"},
    {"name": "neck1", "bone": "body2", "attachment": "neck1"},
    {"name": "neck2", "bone": "body3", "attachment": "neck2"},
    {"name": "body", "bone": "body", "attachment": "body"},
]
slots += [{"name": n, "bone": n, "attachment": a} for n, _, a in legs[2:]]
slots.append({"name": "head", "bone": "head", "attachment": "head"})
skins = {"default": {
    "legBL": {"leg_back": {"sprite": "#leg_back", "y": -80}}, "legFL": {"leg_back": {"sprite": "#leg_back", "y": -80}},
    "legBR": {"leg": {"sprite": "#leg", "y": -80}}, "legFR": {"leg": {"sprite": "#leg", "y": -80}},
    "tail": {"tail": "#tail"}, "body": {"body": "#body"},
    "neck1": {"neck1": "#neck1"}, "neck2": {"neck2": "#neck2"},
    "head": {"head": {"sprite": "#head", "y": 20}},
}}

# The bent pose of the meal: the lower neck stands, the upper neck arches over down to the
# dish and the head points down into it.
BEND2, BEND3, BENDH = 4, -98, 52

def mouth(d2, d3, dh):
    a2 = math.radians(74 + d2)
    x, y = NECK_BASE[0] + NECK1 * math.cos(a2), NECK_BASE[1] + NECK1 * math.sin(a2)
    a3 = a2 + math.radians(d3)
    x, y = x + NECK2 * math.cos(a3), y + NECK2 * math.sin(a3)
    ah = a3 + math.radians(-74 + dh)
    # The mouth is 120 along the head's facing and 20 below it.
    return x + 120 * math.cos(ah) + 20 * math.sin(ah), y + 120 * math.sin(ah) - 20 * math.cos(ah)

idle = {"duration": 1.6, "bones": {
    "body2": {"rotate": [key(0, angle=0, curve=SMOOTH), key(0.8, angle=3, curve=SMOOTH), key(1.6, angle=0)]},
    "body3": {"rotate": [key(0, angle=0, curve=SMOOTH), key(0.8, angle=-4, curve=SMOOTH), key(1.6, angle=0)]},
    "head": {"rotate": [key(0, angle=0, curve=SMOOTH), key(0.8, angle=5, curve=SMOOTH), key(1.6, angle=0)]},
}}
DOWN, BITE, UP, END = 0.6, 0.75, 1.45, 2.0
eat = {"duration": END, "bones": {
    "body2": {"rotate": [key(0, angle=0, curve=SMOOTH), key(DOWN, angle=BEND2), key(1.0, angle=BEND2, curve=SMOOTH),
                         key(UP, angle=0)]},
    "body3": {"rotate": [key(0, angle=0, curve=SMOOTH), key(DOWN, angle=BEND3), key(1.0, angle=BEND3, curve=SMOOTH),
                         key(UP, angle=0)]},
    "head": {"rotate": [key(0, angle=0, curve=SMOOTH), key(DOWN, angle=BENDH + 10, curve=SMOOTH), key(BITE, angle=BENDH, curve=SMOOTH),
                        key(0.9, angle=BENDH + 8), key(1.0, angle=BENDH + 4, curve=SMOOTH), key(UP, angle=0, curve=SMOOTH),
                        key(1.6, angle=-6, curve=SMOOTH), key(1.75, angle=0, curve=SMOOTH), key(1.9, angle=-6, curve=SMOOTH),
                        key(END, angle=0)]},
    "body": {"translate": [key(0, x=0, y=0), key(DOWN, x=0, y=0), key(BITE, x=0, y=-4), key(0.9, x=0, y=0)]},
}, "events": [{"time": BITE, "name": "eat"}]}

skel = {
    "_": "The alpaca of C6, facing right; canvas units, the root on the pit floor under its middle; the back is flat "
         "265 above the root. Neck bones \"body2\" and \"body3\". \"eat\" bites the dish at the \"eat\" event and ends in "
         "the setup pose. Mouth at the bite: %.0f, %.0f from the root." % mouth(BEND2, BEND3, BENDH),
    "spriteFile": S,
    "bones": bones,
    "slots": slots,
    "skins": skins,
    "events": {"eat": {"string": "eat"}},
    "mixes": [{"from": "idle", "to": "eat", "duration": 0.1}],
    "animations": {"idle": idle, "eat": eat},
}
dst = "assets/skeletons/alpaca.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst, "mouth at the bite", mouth(BEND2, BEND3, BENDH), "head top at rest", mouth(0, 0, 0))
