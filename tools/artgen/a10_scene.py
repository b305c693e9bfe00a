# Writes assets/scenes/StageA10.json: the house with its four windows (each with the same room),
# the door phone, the lighter and the red underlay, the trench and what fills it, laid out from
# the numbers below (run from the repository root).
import json, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compact_json import dumps

S = "stages/A10/a10.svg#"
BROS = "characters/abcbros/abcbros.svg#"
INSIDE = {"maskInteraction": "VisibleInsideMask"}

def sprite(name, order, **kw):
    d = {"type": "SpriteRenderer", "sprite": name if "#" in name else S + name, "sortingOrder": order}
    d.update(kw)
    return d

def art(name, order, scale=100, pos=None, objname="Art", **kw):
    o = {"name": objname, "scale": scale, "components": [sprite(name, order, **kw)]}
    if pos: o["position"] = pos
    return o

def obj(name, pos, comps=None, children=None, **kw):
    o = {"name": name, "position": pos}
    o.update(kw)
    if comps: o["components"] = comps
    if children: o["children"] = children
    return o

# Window centres (the openings' centres), numbered as the chase numbers them.
WINDOWS = [(-120, 900), (290, 900), (-120, 590), (290, 590)]
PAPER_Y = -60
HEAD_SCALE = 1.1

def window(n, x, y):
    outward = -1 if n in (0, 2) else 1          # he walks out of the house's side he is nearer
    side_hair = [S + "side_hair_" + k for k in "abc"]
    front_hair = [BROS + "hair_" + k for k in "abc"]
    p = f"StageBox/win{n}/"
    comp = {"type": "CharaAbcBrosWindow", "windowNum": n,
            "frontHairSps": front_hair, "sideHairSps": side_hair,
            "windowBox": p + "windowBox", "frontBody": p + "frontBody", "frontHearImg": p + "frontBody/Hair",
            "frontPaper": p + "frontPaper", "frontPaperNoise": p + "frontPaper/noise",
            "frontHand": p + "frontHand", "frontArwWhite": p + "frontPaper/arwWhite",
            "frontArwColor": p + "frontPaper/arwColor", "frontArwFungi": p + "frontHand/fungi",
            "arwScreen": p + "arwScreen", "sideHearImg": p + "SideWay/sideBody/Hair",
            "sideBody": p + "SideWay/sideBody", "sideLine": p + "SideWay/sideLine",
            "markCross": p + "markCross", "firedLighter": p + "firedLighter", "heatArea": p + "heatArea"}
    head = HEAD_SCALE * 100
    children = [
        art("room", 10, **INSIDE),
        obj("Tv", [0, 30], children=[art("tv", 11, **INSIDE)]),
        obj("arwScreen", [0, 30], [sprite("arw_screen", 12, **INSIDE)], scale=100),
        obj("SideWay", [0, 0], scale=[outward, 1], children=[
            obj("sideBody", [0, -10], [{"type": "TweenAssistance", "usePosition": True,
                                        "startPosition": [0, -10, 0], "endPosition": [250, -10, 0]}],
                [art("bust_side", 13, scale=head, **INSIDE),
                 {"name": "Hair", "scale": head, "components": [sprite("side_hair_a", 14, **INSIDE)]}]),
            obj("sideLine", [0, 20], children=[art("side_line", 15, **INSIDE)])]),
        obj("frontBody", [0, -10], children=[
            art("bust_front", 15, scale=head, **INSIDE),
            art(BROS + "face_normal", 16, scale=head, objname="Face", **INSIDE),
            art(BROS + "hair_a", 17, scale=head, objname="Hair", **INSIDE)]),
        obj("frontPaper", [0, PAPER_Y], children=[
            art("paper", 18, **INSIDE),
            obj("arwWhite", [0, 0], [sprite("arw_paper", 19, **INSIDE)], scale=100),
            obj("arwColor", [0, 0], children=[art("arw_color", 19, **INSIDE)]),
            obj("noise", [0, 0], children=[art("paper_noise", 20, material="Multiply")])]),
        obj("frontHand", [0, -45], children=[
            art("hand", 21, **INSIDE),
            obj("fungi", [0, 0], children=[art("fungi", 20, scale=130, **INSIDE)])]),
        obj("windowBox", [0, 115], [{"type": "TweenAssistance", "inactiveOnAwake": False,
                                     "autoInactiveOnComplete": False, "useScale": True,
                                     "startScale": [1, 1, 1], "endScale": [1, 0.07, 1]}],
            [art(f"blind_{n}", 24, **INSIDE)],
            _="The blind: down is shut, squashed up under the frame's top is open."),
        obj("Mask", [0, 0], [{"type": "SpriteMask", "sprite": S + "mask"}], scale=100),
        art("frame", 25),
        obj("heatArea", [0, PAPER_Y], [{"type": "BoxCollider2D", "size": [150, 100], "isTrigger": True}],
            _="The lighter's drop target: the paper of the third window."),
        obj("firedLighter", [-40, -118], [
            {"type": "ItemObject", "itemType": "Fire", "itemSp": S + "lighter"},
            {"type": "TweenAssistance", "usePosition": True, "startPosition": [-40, -118, 0], "endPosition": [40, -118, 0],
             "useRotation": True, "startEulerAngles": [0, 0, 12], "endEulerAngles": [0, 0, -12]}],
            [art("lighter_fire", 28)],
            _="The window's own lighter, swung under the paper; it goes back into the box."),
        obj("markCross", [0, 0], [sprite("cross", 27),
                                  {"type": "TweenAssistance", "useScale": True, "startScale": [30, 30, 1],
                                   "endScale": [100, 100, 1], "useColor": 1, "startAlpha": 0, "endAlpha": 1}],
            scale=100),
    ]
    return obj(f"win{n}", [x, y], [
        {"type": "BoxCollider2D", "size": [272, 262], "isTrigger": True},
        {"type": "PointerTarget", "click": f"ScStageA10.TouchWin({n})"}, comp], children)

THROWN = [("throwBox", "throw_box", -40), ("throwFuton", "throw_futon", 80), ("throwCase", "throw_case", 200)]

box_children = [
    {"name": "pombo", "extend": True, "position": [-420, 38]},
    {"name": "StageEnd", "extend": True, "position": [900, 0]},
    obj("GroundL", [-650, -50], [{"type": "BoxCollider2D", "size": [1100, 100], "friction": 0.6}],
        _="The pavement up to the trench; its right side is the trench's near wall."),
    obj("TrenchBottom", [80, -165], [{"type": "BoxCollider2D", "size": [360, 110], "friction": 0.6}],
        _="The trench is 360 wide and 110 deep: the three things thrown in fill it to the brim."),
    obj("GroundR", [980, -50], [{"type": "BoxCollider2D", "size": [1440, 100], "friction": 0.6}]),
    obj("Trench", [-100, 0], children=[art("trench", 2)]),
    obj("House", [-330, 0], children=[art("house", 1)],
        _="The wall spans x -330..500; its shop window's sill is at y 96..118, its door x 230..380."),
    obj("Mailbox", [150, 130], children=[art("mailbox", 5)]),
    obj("itemRedCard", [150, 196], [
        {"type": "BoxCollider2D", "size": [100, 80], "isTrigger": True},
        {"type": "PointerTarget", "click": "ItemController.touch_item('StageBox/itemRedCard')"},
        {"type": "ItemObject", "itemType": "RedCard", "itemSp": S + "red_card", "itemDragSp": S + "red_card_drag",
         "dragImgScale": 2.8}],
        [art("red_card", 4)], rotation=10,
        _="Sticking out of the mailbox; carried, it is a filter the stage is seen through."),
    obj("itemLighter", [-140, 150], [
        {"type": "BoxCollider2D", "size": [80, 110], "isTrigger": True},
        {"type": "PointerTarget", "click": "ItemController.touch_item('StageBox/itemLighter')"},
        {"type": "ItemObject", "itemType": "Fire", "itemSp": S + "lighter"}],
        [art("lighter", 4)], _="Standing on the shop window's sill."),
    obj("Intercom", [430, 160], [
        {"type": "BoxCollider2D", "size": [90, 130], "isTrigger": True},
        {"type": "PointerTarget", "click": "ScStageA10.TouchBell"}],
        [art("intercom", 5),
         obj("bellLine", [0, 0], [sprite("bell_line", 6),
                                  {"type": "TweenAssistance", "useScale": True, "startScale": [70, 70, 1],
                                   "endScale": [125, 125, 1], "useColor": 1, "startAlpha": 1, "endAlpha": 0.15}],
             scale=100)]),
]
for n, (x, y) in enumerate(WINDOWS):
    box_children.append(window(n, x, y))
for name, sp, x in THROWN:
    box_children.append(obj(name, [x, -55], [{"type": "BoxCollider2D", "size": [118, 110], "friction": 0.6}],
                            [art(sp, 30)]))

hints = [
    {"en": "Try to touch the window \nin the direction \nthe arrow (or mushroom) \nis pointing!",
     "ja": "矢印（やキノコ）が\n指している方向の窓を\nタッチしてみよう！",
     "zh": "試著摸摸看\n箭頭（或香菇）\n所指方向的窗戶吧！",
     "es": "¡Toca la ventana \nhacia la que apunta \nla flecha (o la seta)!",
     "ko": "화살표(나 버섯)가\n가리키는 방향의 창문을\n터치해 보세요!"},
    {"en": "Try using a lighter \non white paper?",
     "ja": "白い紙にライターを\n使ってみると？",
     "zh": "在白紙上\n用打火機試試看？",
     "es": "¿Y si usas el mechero \nen el papel blanco?",
     "ko": "하얀 종이에 라이터를\n사용해 보면 어떨까요?"},
    {"en": "What if I ring the intercom \nat the entrance of the building \nat a certain time?",
     "ja": "たて物の入口のインターホンを\nあるタイミングで\n鳴らしてみると？",
     "zh": "在某個時機\n按下大樓入口的\n對講機會怎麼樣呢？",
     "es": "¿Y si toco el interfono \nde la entrada del edificio \nen el momento justo?",
     "ko": "건물 입구의 인터폰을\n어떤 타이밍에\n울려 보면 어떨까요?"},
    {"en": "If you look at the red underlay \nover a certain mark?",
     "ja": "赤い下じきを\nあるマークに重ねて見ると？",
     "zh": "把紅色墊板\n疊在某個記號上\n看看會怎樣？",
     "es": "¿Y si miras cierta marca \na través de la lámina roja?",
     "ko": "빨간 책받침을\n어떤 표시에 겹쳐 보면?"},
]

scene = {
    "prefab": "StageRoot",
    "_": "Stage A10: a trench in front of a house with four windows. Each right window's brother shows the next one; the sixth throws the box, the futon and the case into the trench for the hero.",
    "components": [
        {"type": "HintController", "hints": hints},
        {"type": "ScStageA10",
         "wins": [f"StageBox/win{n}" for n in range(4)],
         "throwObj": [f"StageBox/{name}" for name, _, _ in THROWN],
         "bellLine": "StageBox/Intercom/bellLine"},
    ],
    "children": [{"name": "StageBox", "extend": True, "position": [0, -420], "children": box_children}],
}
dst = "assets/scenes/StageA10.json"
open(dst, "w").write(dumps(scene) + "\n")
print("wrote", dst)
