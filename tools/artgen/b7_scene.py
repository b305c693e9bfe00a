# Writes assets/scenes/StageB7.json: the stretching man in his pit, his scattered parts and the
# drag area over the whole screen. Positions are canvas units inside StageBox (ground at y 0);
# the man's parts are in stretchMan's space, whose origin is the middle of the pit's floor.
import json, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps

SHEET = "stages/B7/b7.svg#"
PIT_X, PIT_DEPTH = 80, 700            # the pit's middle and depth; it is 180 wide
MAN = (PIT_X, -PIT_DEPTH)             # stretchMan's place in StageBox

def local(x, y):                      # StageBox point -> man space
    return [x - MAN[0], y - MAN[1]]

def art(sprite, order, **extra):
    node = {"name": "Art", "scale": 100,
            "components": [dict({"type": "SpriteRenderer", "sprite": SHEET + sprite, "sortingOrder": order}, **extra)]}
    return node

def prop(name, pos, sprite, order, **kw):
    node = {"name": name, "position": pos, "children": [art(sprite, order)]}
    node.update(kw)
    return node

def line(name, sprite):
    # Scaled to nothing by the script until a drag stretches it.
    return {"name": name, "scale": [1, 0], "children": [art(sprite, 3)]}

PANTS_START, PANTS_END = local(440, 64), [-11, 211]
SHIRT_START, SHIRT_END = local(300, 470), [0, 378]
FACE_START, FACE_END, FACE_HIDE = local(PIT_X, 830), [0, 548], local(PIT_X, 950)
HAT_START, HAT_END = local(-420, 716), [0, 640]

def tween(start, end, **extra):
    t = {"type": "TweenAssistance", "inactiveOnAwake": False, "usePosition": True,
         "startPosition": start + [0], "endPosition": end + [0]}
    t.update(extra)
    return t

man = {
    "name": "StretchMan", "position": list(MAN),
    "_": "The man in pieces. Each part's TweenAssistance goes from where it lies (start) to its place on him (end); the lines are pivoted at their base.",
    "children": [
        {"name": "ShoesL", "position": [-30, 22], "children": [line("FootBoxL", "line_leg"), art("shoe_l", 4)]},
        {"name": "ShoesR", "position": [30, 22], "children": [line("FootBoxR", "line_leg"), art("shoe_r", 4)]},
        {"name": "Pants", "position": PANTS_START, "rotation": 6,
         "components": [tween(PANTS_START, PANTS_END, useRotation=True, startEulerAngles=[0, 0, 6], endEulerAngles=[0, 0, 0])],
         "children": [line("BodyBox", "line_body"), art("pants", 5)]},
        {"name": "Shirt", "position": SHIRT_START,
         "components": [tween(SHIRT_START, SHIRT_END, useScale=True, startScale=[1, 1, 1], endScale=[1, 1, 1])],
         "children": [dict(line("NeckBox", "line_neck"), position=[0, 58]), art("shirt", 6)]},
        {"name": "Face", "position": FACE_HIDE,
         "components": [tween(FACE_START, FACE_END)],
         "children": [line("HeadBox", "line_head"), art("face", 7),
                      {"name": "Eye", "position": [0, 8], "active": False, "children": [art("eyes", 8)]}]},
        {"name": "hat", "position": HAT_START,
         "components": [tween(HAT_START, HAT_END),
                        {"type": "BoxCollider2D", "size": [176, 60], "offset": [0, 30], "friction": 0.6, "enabled": False}],
         "children": [art("hat", 9)]},
    ],
}

fountain = {
    "name": "Fountain", "position": [300, 0],
    "children": [
        prop("BasinBack", [0, 0], "basin_back", 1),
        {"name": "WaterSpout", "position": [0, 18],
         "components": [{"type": "B7WaterSpout", "column": "StageBox/Fountain/WaterSpout/Column",
                         "crown": "StageBox/Fountain/WaterSpout/Crown", "top": "StageBox/StretchMan/Shirt", "topOffset": -30}],
         "children": [prop("Column", [0, 0], "water_column", 2), prop("Crown", [0, 0], "water_crown", 3)]},
        {"name": "Water", "position": [0, 22], "scale": 100,
         "components": [{"type": "ParticleEmitter", "sprite": SHEET + "drop", "playOnAwake": False,
                         "rateOverTime": 22, "startLifetime": [0.45, 0.7], "startSpeed": [2.2, 3.4],
                         "startSize": [0.5, 0.9], "direction": 90, "spread": 50, "radius": 0.12,
                         "gravity": [0, -9], "endColor": "#ffffff40", "sortingOrder": 4}]},
        prop("BasinFront", [0, 0], "basin_front", 7),
    ],
}

scene = {
    "prefab": "StageRoot",
    "_": "Stage B7: the stretching man. A drag anywhere stretches a line from his top part; let go on the next part and it joins him. Whole, he fills the pit and his hat is the hero's bridge.",
    "components": [
        {"type": "ScStage", "useItemBox": False},
        {"type": "HintController", "hints": [
            {"en": "Try moving your finger \nwhile touching the screen, \nand you'll see some changes.",
             "ja": "画面をタッチしたまま\n指を動かしてみると\n何か変化がないかな？",
             "zh": "試著按住畫面\n移動手指，\n會有什麼變化呢？",
             "es": "Prueba a mover el dedo \nmientras tocas la pantalla, \ny verás algunos cambios.",
             "ko": "화면을 터치한 채로\n손가락을 움직여 보면\n무언가 변하지 않을까?"},
            {"en": "What happens if you drag \nthe line to the green object \non the right and extend it?",
             "ja": "右側の緑の物体まで\nドラッグでラインを\n伸ばしてみよう！",
             "zh": "拖曳線條，\n把它伸到右邊的\n綠色物體看看！",
             "es": "¿Qué pasa si arrastras \nla línea hasta el objeto verde \nde la derecha y la estiras?",
             "ko": "오른쪽의 초록색 물체까지\n드래그로 선을\n늘려 보자!"},
            {"en": "What happens if you try to \nstretch the line by dragging it \nto the water \nthat is spouting out?",
             "ja": "噴き出している水まで\nドラッグでラインを\n伸ばしてみよう！",
             "zh": "拖曳線條，\n把它伸到\n噴出來的水那裡看看！",
             "es": "¿Qué pasa si arrastras \nla línea para estirarla \nhasta el agua \nque sale a chorro?",
             "ko": "뿜어져 나오는 물까지\n드래그로 선을\n늘려 보자!"},
            {"en": "What happens when you touch \nsomething that is hidden \nin the rocks above?",
             "ja": "上の岩に隠れているものを\nタッチしてみると？",
             "zh": "摸摸看\n藏在上方岩石裡的\n東西會怎樣？",
             "es": "¿Qué pasa si tocas \nalgo que se esconde \nen las rocas de arriba?",
             "ko": "위쪽 바위에 숨어 있는 것을\n터치해 보면?"},
            {"en": "What happens when you try to \ndrag the line to the face?",
             "ja": "顔まで\nドラッグでラインを\n伸ばしてみよう！",
             "zh": "拖曳線條，\n把它伸到\n臉那裡看看！",
             "es": "¿Qué pasa si intentas \narrastrar la línea hasta la cara?",
             "ko": "얼굴까지\n드래그로 선을\n늘려 보자!"},
            {"en": "What happens if you extend \nthe line to the vase?",
             "ja": "花瓶まで\nドラッグでラインを\n伸ばしてみよう！",
             "zh": "拖曳線條，\n把它伸到\n花瓶那裡看看！",
             "es": "¿Qué pasa si estiras \nla línea hasta el jarrón?",
             "ko": "꽃병까지\n드래그로 선을\n늘려 보자!"},
        ]},
        {"type": "ScStageB7",
         "eye": "StageBox/StretchMan/Face/Eye",
         "particle": "StageBox/Fountain/Water",
         "faceArea": "StageBox/DragArea/FaceArea",
         "stretchMan": "StageBox/StretchMan",
         "hat": "StageBox/StretchMan/hat",
         "face": "StageBox/StretchMan/Face",
         "shirt": "StageBox/StretchMan/Shirt",
         "pants": "StageBox/StretchMan/Pants",
         "shoesL": "StageBox/StretchMan/ShoesL",
         "footBoxes": ["StageBox/StretchMan/ShoesL/FootBoxL", "StageBox/StretchMan/ShoesR/FootBoxR"],
         "bodyBox": "StageBox/StretchMan/Pants/BodyBox",
         "neckBox": "StageBox/StretchMan/Shirt/NeckBox",
         "headBox": "StageBox/StretchMan/Face/HeadBox",
         "waterMinPos": local(300, 40) + [0],
         "waterMinScale": [0.4, 0.4, 1],
         "faceHidePos": FACE_HIDE + [0],
         "waterSpout": "StageBox/Fountain/WaterSpout"},
    ],
    "children": [{
        "name": "StageBox", "extend": True, "position": [0, -100],
        "children": [
            {"name": "pombo", "extend": True, "position": [-330, 38]},
            {"name": "GroundL", "position": [-1505, -400],
             "components": [{"type": "BoxCollider2D", "size": [2990, 800], "friction": 0.6}]},
            {"name": "GroundR", "position": [1585, -400],
             "components": [{"type": "BoxCollider2D", "size": [2830, 800], "friction": 0.6}]},
            {"name": "PitFloor", "position": [PIT_X, -PIT_DEPTH - 50],
             "components": [{"type": "BoxCollider2D", "size": [180, 100]}]},
            prop("Pit", [PIT_X, 0], "pit", -5),
            prop("Shelf", [-400, 560], "shelf", 1),
            prop("Vase", [-420, 560], "vase", 2),
            prop("BushL", [-470, 0], "bush", 1),
            prop("Flowers", [-200, 0], "flowers", 1),
            prop("BushR", [500, 0], "bush", 1),
            fountain,
            man,
            prop("Rocks", [PIT_X, 900], "rocks", 10),
            {"name": "DragArea", "position": [0, 0, -1], "layer": "TransparentFX",
             "_": "The whole screen, on any shape of screen, in front of every other collider: a drag anywhere stretches the man. Only the face area, its child, sits in front of it; a drag begun there still comes here.",
             "components": [
                 {"type": "BoxCollider2D", "size": [6000, 6000], "isTrigger": True},
                 {"type": "PointerTarget", "beginDrag": "ScStageB7.BeginDragArea", "drag": "ScStageB7.DragArea",
                  "endDrag": "ScStageB7.EndDragArea"}],
             "children": [
                 {"name": "FaceArea", "position": [PIT_X, 930], "layer": "TransparentFX",
                  "components": [{"type": "CircleCollider2D", "radius": 120, "isTrigger": True},
                                 {"type": "PointerTarget", "click": "ScStageB7.TouchFaceArea"}]}]},
        ],
    }],
}

dst = "assets/scenes/StageB7.json"
open(dst, "w").write(dumps(scene) + "\n")
print("wrote", dst)
