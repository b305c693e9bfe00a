# Writes assets/skeletons/bird2.json: the pecking bird of the point-counter stages, seen from the
# side, facing right; canvas units, the root between its feet. "idle" breathes once and ends in
# the rest pose; "peck" dips the head onto the button (the "hit" event as the beak strikes) and
# comes back; "repeatedly" is a looping frenzy of short pecks (the phone does the counting).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps
from skeleton import key

S = "stages/B10/b10.svg"
SMOOTH = [0.25, 0, 0.75, 1]
SNAP = [0.2, 0.9, 0.4, 1]


bones = [
    {"name": "root"},
    {"name": "legL", "parent": "root", "x": -16, "y": 56},
    {"name": "legR", "parent": "root", "x": 14, "y": 56},
    {"name": "body", "parent": "root", "y": 110},
    {"name": "wing", "parent": "body", "x": -6, "y": 4},
    {"name": "head", "parent": "body", "x": 58, "y": 80},
]
slots = [
    {"name": "legL", "bone": "legL", "attachment": "leg"},
    {"name": "legR", "bone": "legR", "attachment": "leg"},
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "wing", "bone": "wing", "attachment": "wing"},
    {"name": "head", "bone": "head", "attachment": "head"},
]
skins = {"default": {
    "legL": {"leg": "#bird_leg"}, "legR": {"leg": "#bird_leg"},
    "body": {"body": "#bird_body"}, "wing": {"wing": "#bird_wing"}, "head": {"head": "#bird_head"},
}}

def peck_bones(t0, strike, back, body_turn, head_turn):
    return {
        "body": {"rotate": [key(t0, angle=0, curve=SNAP), key(strike, angle=body_turn, curve=SMOOTH), key(back, angle=0)]},
        "head": {"rotate": [key(t0, angle=0, curve=SNAP), key(strike, angle=head_turn, curve=SMOOTH), key(back, angle=0)]},
        "wing": {"rotate": [key(t0, angle=0), key(strike, angle=12, curve=SMOOTH), key(back, angle=0)]},
    }

idle = {"duration": 1.2, "bones": {
    "body": {"translate": [key(0, x=0, y=0, curve=SMOOTH), key(0.6, x=0, y=-5, curve=SMOOTH), key(1.2, x=0, y=0)]},
    "head": {"rotate": [key(0, angle=0, curve=SMOOTH), key(0.6, angle=5, curve=SMOOTH), key(1.2, angle=0)]},
}}
peck = {"duration": 0.34, "bones": peck_bones(0, 0.1, 0.34, -12, -20), "events": [{"time": 0.1, "name": "hit"}]}
frenzy = {"duration": 0.16, "bones": peck_bones(0, 0.06, 0.16, -12, -22)}

skel = {
    "_": "The pecking bird of B10 and B102, facing right; canvas units, the root between its feet. \"peck\" strikes "
         "at 0.1 s (event \"hit\"); \"idle\" ends in the rest pose; \"repeatedly\" loops short pecks with no event.",
    "spriteFile": S,
    "bones": bones,
    "slots": slots,
    "skins": skins,
    "events": {"hit": {"string": "hit"}},
    "mixes": [{"from": "peck", "to": "idle", "duration": 0.08}, {"from": "idle", "to": "peck", "duration": 0.03},
              {"from": "repeatedly", "to": "idle", "duration": 0.1}],
    "animations": {"idle": idle, "peck": peck, "repeatedly": frenzy},
}
dst = "assets/skeletons/bird2.json"
open(dst, "w").write(dumps(skel) + "\n")
print("wrote", dst)
