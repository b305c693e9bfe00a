# Writes assets/scenes/StageC5.json: the balloons, their loads, the pits and the plank, laid out from
# the numbers below (run from the repository root).
import json
S = "stages/C5/c5.svg#"
CEIL_Y = 1180
HOLD = {"type": "C5HoldUntilPlay"}
def sprite(name, order, **kw):
    d = {"type": "SpriteRenderer", "sprite": S + name, "sortingOrder": order}; d.update(kw); return d
def box(w, h, off=(0, 0), **kw):
    d = {"type": "BoxCollider2D", "size": [w, h], "offset": list(off)}; d.update(kw); return d
def static(name, x, y, comps, children=None):
    o = {"name": name, "position": [x, y], "components": comps}
    if children: o["children"] = children
    return o
def art(name, order, scale=100, pos=None, **kw):
    o = {"name": "Art", "scale": scale, "components": [sprite(name, order, **kw)]}
    if pos: o["position"] = pos
    return o

# balloon n: x, load path, load anchor, lift (gravity scale), colour sprite
BALLOONS = [
    (-80, "StageBox/watermelon", [0, 0.5], -22.3),
    (-140, "StageBox/BrosA", [0, 1.12], -12.0),
    (18, "StageBox/BrosB", [0, 1.12], -4.8),
    (88, "StageBox/BrosB", [0, 1.12], -4.8),
    (212, "StageBox/BrosC", [0, 1.12], -4.8),
    (282, "StageBox/BrosC", [0, 1.12], -4.8),
]
ELLIPSE = [[0, 0.6], [0.34, 0.5], [0.48, 0.1], [0.4, -0.3], [0, -0.58], [-0.4, -0.3], [-0.48, 0.1], [-0.34, 0.5]]
children = []
# ground: three slabs with the pits between them; the pit walls are their sides
children += [
    static("FloorLeft", -400, -150, [box(800, 300)]),
    static("FloorMiddle", 148, -150, [box(84, 300)]),
    static("FloorRight", 654, -150, [box(700, 300)]),
    static("Ceiling", 0, CEIL_Y + 60 + 50, [box(1600, 100)]),
    {"name": "CornerLeft", "_": "The cave's left wall; a melon that strikes it is not lost.",
     "position": [-600, 600], "components": [box(120, 1400), {"type": "CollisionSender"}]},
    {"name": "Mound", "position": [-110, 0],
     "components": [{"type": "PolygonCollider2D", "points": [[-92, 0], [-50, 22], [-25, 36], [0, 40], [25, 36], [50, 22], [92, 0]]}],
     "children": [art("mound", 1)]},
    {"name": "PitB", "position": [53, 0], "children": [art("pit_b", 1)]},
    {"name": "PitC", "position": [247, 0], "children": [art("pit_c", 1)]},
]
for name, x in (("holeB_0", 26), ("holeB_1", 80), ("holeC_0", 218), ("holeC_1", 276)):
    children.append(static(name, x, -244 if name.startswith("holeB") else -258, [box(56 if name.startswith("holeC") else 53, 40)],
                           [art("crystals", 2, pos=[0, 16])]))
children.append({"name": "Plank", "_": "Lids pit C: a brother let down on one balloon stands on it; one who drops breaks it.",
                 "position": [247, -135],
                 "components": [{"type": "Rigidbody2D", "mass": 0.3},
                                box(112, 18),
                                {"type": "FixedJoint2D", "enabled": False}, {"type": "C5Plank", "breakSpeed": 5}, HOLD],
                 "children": [art("plank", 3)]})
children.append({"name": "ItemPin", "position": [-175, 30], "rotation": -20,
                 "components": [{"type": "CircleCollider2D", "radius": 45, "isTrigger": True},
                                {"type": "PointerTarget", "click": "ItemController.touch_item('StageBox/ItemPin')"},
                                {"type": "ItemObject", "itemType": "Pin0", "itemSp": S + "pin"}],
                 "children": [art("pin", 6, scale=60, flipX=True)]})
# the loads
children.append({"name": "watermelon", "position": [-80, 820], "scale": 100,
                 "components": [{"type": "Rigidbody2D", "mass": 1.2, "linearDrag": 0.2, "angularDrag": 1, "collisionDetection": "Continuous"},
                                {"type": "CircleCollider2D", "radius": 0.5},
                                sprite("watermelon", 7), HOLD]})
for name, n, x, y in (("BrosA", 0, -140, 560), ("BrosB", 1, 53, 700), ("BrosC", 2, 247, 480)):
    children.append({"prefab": "AbcBros4", "name": name, "position": [x, y],
                     "components": [{"type": "Rigidbody2D", "linearDrag": 0.5, "angularDrag": 2, "freezeRotation": n != 0,
                                     "collisionDetection": "Continuous"},
                                    {"type": "CharaAbcBros4", "charaN": n}, HOLD],
                     "children": [{"name": "Head", "_": "The prefab's head circle: two colliders of one type on one object load as one.",
                                   "components": [{"type": "CircleCollider2D", "radius": 0.4, "offset": [0, 0.34]}]}]})
for i, (x, load, anchor, lift) in enumerate(BALLOONS):
    children.append({"name": f"Balloon{i}", "position": [x, CEIL_Y], "scale": 100,
                     "components": [{"type": "Rigidbody2D", "mass": 0.1, "gravityScale": lift, "linearDrag": 3,
                                     "freezeRotation": True},
                                    {"type": "PolygonCollider2D", "points": ELLIPSE},
                                    sprite(f"balloon_{i}", 3),
                                    {"type": "DistanceJoint2D", "enabled": False, "connectedBody": load, "anchor": [0, -0.66],
                                     "autoConfigureConnectedAnchor": False, "connectedAnchor": anchor,
                                     "autoConfigureDistance": True, "maxDistanceOnly": True}, HOLD],
                     "children": [{"name": "Line", "scale": 0.5, "components": [sprite("burst", 9)]}]})
    children.append({"name": f"String{i}", "scale": [100, 1],
                     "components": [sprite("string", 2),
                                    {"type": "C5BalloonString", "balloon": f"StageBox/Balloon{i}", "balloonAnchor": [0, -0.66],
                                     "load": load, "loadAnchor": anchor, "spriteLength": 1}]})
children += [{"prefab": "Pombo", "position": [-490, 38]}, {"name": "StageEnd"}]

scene = {
    "name": "StageRoot", "scale": 0.01,
    "_": "Stage C5: pop the balloons with the red pin so the melon strikes A and rolls into pit B before B comes down on it, and C is let down onto the plank over pit C.",
    "components": [
        {"type": "ScStage", "stageBox": "StageBox", "stageEnd": "StageBox/StageEnd", "pombo": "StageBox/pombo", "stageRender": "StageRender"},
        {"type": "ItemController"}, {"type": "HintController"},
        {"type": "ScStageC5",
         "balloons": [{"main": f"StageBox/Balloon{i}", "line": f"StageBox/Balloon{i}/Line"} for i in range(6)],
         "itemPin": "StageBox/ItemPin", "abcBrros": ["StageBox/BrosA", "StageBox/BrosB", "StageBox/BrosC"],
         "cornerLeft": "StageBox/CornerLeft"}],
    "children": [
        {"name": "StageBox", "position": [0, -400], "children": children},
        {"name": "StageRender", "components": [{"type": "ScreenDistortion", "enabled": False}, {"type": "StageRender"}]}]}
open("assets/scenes/StageC5.json", "w").write(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")
