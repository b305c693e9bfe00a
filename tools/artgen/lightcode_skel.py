"""Writes assets/skeletons/lightcode.json: the pull cord under stage C1's lamp, drawn with
the cord and knob of assets/sprites/stages/C1/c1.svg. The knob moves as far as the finger
pulls (PULL units in the one second of "stretch"), and the cord's bone stretches to reach it.
Run from the repository root."""

import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps

L, PULL = 260, 700  # the cord's length; the pull that snaps it (the stage counts 700 a second)
S = (L + PULL) / L
EASE = [0.42, 0, 0.58, 1]


def key(t, **values):
    return {"time": t, **values}


def cord_scale(t, s):
    return key(t, x=round(s, 4), y=1)


def knob_at(t, s):
    """The knob at the end of a cord scaled s."""
    return key(t, x=0, y=round(-L * (s - 1), 2))


SPRING = [(0, S), (0.12, 0.8), (0.26, 1.12), (0.4, 0.95), (0.55, 1.0)]
data = {
    "_": "The pull cord under stage C1's lamp. Canvas units; the root is where the cord leaves the lamp, the cord "
         "(260 long) hangs from it with the knob at its end. \"stretch\" pulls the knob 700 down in its one second, "
         "as far as the finger travels, so the knob stays under the finger; \"stretch2\" springs it back; \"idle\" "
         "sways. Written by tools/artgen/lightcode_skel.py.",
    "spriteFile": "stages/C1/c1.svg",
    "bones": [
        {"name": "root"},
        {"name": "cord", "parent": "root", "rotation": -90, "length": L},
        {"name": "knob", "parent": "root", "y": -L},
    ],
    "slots": [
        {"name": "cord", "bone": "cord", "attachment": "cord"},
        {"name": "knob", "bone": "knob", "attachment": "knob"},
    ],
    "skins": {"default": {"cord": {"cord": "#cord"}, "knob": {"knob": "#knob"}}},
    "mixes": [{"from": "idle", "to": "stretch", "duration": 0.1}, {"from": "stretch", "to": "stretch2", "duration": 0}],
    "animations": {
        "idle": {"duration": 2.4, "bones": {"root": {"rotate": [
            key(0, angle=0, curve=EASE), key(0.6, angle=3, curve=EASE), key(1.2, angle=0, curve=EASE),
            key(1.8, angle=-3, curve=EASE), key(2.4, angle=0)]}}},
        "stretch": {"duration": 1.0, "bones": {
            "root": {"rotate": [key(0, angle=0)]},
            "cord": {"scale": [cord_scale(0, 1), cord_scale(1.0, S)]},
            "knob": {"translate": [knob_at(0, 1), knob_at(1.0, S)]}}},
        "stretch2": {"duration": 0.7, "bones": {
            "root": {"rotate": [key(0, angle=0), key(0.2, angle=6, curve=EASE), key(0.4, angle=-4, curve=EASE),
                                key(0.55, angle=2, curve=EASE), key(0.7, angle=0)]},
            "cord": {"scale": [cord_scale(t, s) for t, s in SPRING]},
            "knob": {"translate": [knob_at(t, s) for t, s in SPRING]}}},
    },
}

with open("assets/skeletons/lightcode.json", "w") as f:
    f.write(dumps(data) + "\n")
