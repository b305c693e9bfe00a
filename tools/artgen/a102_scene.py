# Writes assets/scenes/StageA102.json: the shop, the man and the aiming area are taken from
# StageA5.json (one look for both watermelon stages), the planter, the pit and the mushrooms
# are laid out here. Run from the repository root: python3 tools/artgen/a102_scene.py
import json
import sys

sys.path.insert(0, "tools/artgen")
from compact_json import dumps

a5 = json.load(open("assets/scenes/StageA5.json"))
box = a5["children"][0]["children"]


def from_a5(name):
    part = next(c for c in box if c.get("name") == name)
    return json.loads(json.dumps(part).replace("ScStageA5.", "ScStageA102."))


A = "stages/A102/a102.svg#"
shop, man, knife, ctrl = from_a5("Shop"), from_a5("man"), from_a5("Knife"), from_a5("ControllArea")
shop["position"] = [140, 352]
man["position"] = [-300, 578]
knife["position"] = [-430, 610]

hints = a5["components"][0]["hints"][:3] + [{
    "en": "What happens when \nyou hit a mushroom \nwith a watermelon seed?",
    "ja": "スイカの種を\nキノコにぶつけると？",
    "zh": "用西瓜籽\n打中香菇的話\n會怎麼樣呢？",
    "es": "¿Qué pasa si \ngolpeas una seta \ncon una semilla de sandía?",
    "ko": "수박씨로\n버섯을 맞히면\n어떻게 될까요?"}]
script = dict(a5["components"][1])
script["type"] = "ScStageA102"
del script["heapPos"], script["seedCover"]
script["itemKnife"] = "StageBox/Knife"
script["fungus"] = [{"ta": f"StageBox/Planter/fungi{i}"} for i in range(6)]
script["groundFungus"] = [f"StageBox/Pit/Spot{i}" for i in range(3)]
script["bakuhatsu"] = "StageBox/Flash"


def art(sprite, order, scale=100):
    return {"name": "Art", "scale": scale, "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]}


def ground(name, x0, x1, top, h=70):
    return {"name": name, "position": [(x0 + x1) / 2, top - h / 2],
            "components": [{"type": "BoxCollider2D", "size": [x1 - x0, h], "friction": 0.6}]}


# Six holes 96 apart. In its hole a mushroom's cap stays behind the planter's box (170 to 296 up); up, its foot
# stands on the soil.
fungi = [{
    "name": f"fungi{i}", "position": [70 + i * 96, 180],
    "components": [
        {"type": "PolygonCollider2D", "points": [[-26, 0], [26, 0], [66, 42], [50, 90], [0, 110], [-50, 90], [-66, 42]],
         "isTrigger": True},
        {"type": "TweenAssistance", "inactiveOnAwake": False, "autoInactiveOnComplete": False, "usePosition": True,
         "startPosition": [70 + i * 96, 180, 0], "endPosition": [70 + i * 96, 296, 0]}],
    "children": [art(A + "fungus", 2)]} for i in range(6)]

road = ground("s10_ground_w200", -1200, -110, 0)
road["_"] = "The road up to the pit. Seeds that reach the road vanish."
scene = {
    "prefab": "StageRoot",
    "_": ("Stage A102: the man on his balcony (left), the fruit shop on its stone base (right), the planter with "
          "six mushroom holes between them, the pit in the hero's way that three knocked-out mushrooms bridge. "
          "Written by tools/artgen/a102_scene.py."),
    "components": [{"type": "HintController", "hints": hints}, script],
    "children": [{
        "name": "StageBox", "extend": True, "position": [0, -420],
        "children": [
            {"name": "pombo", "extend": True, "position": [-420, 38]},
            {"name": "StageEnd", "extend": True, "position": [900, 0]},
            road,
            ground("s10_ground_w200", 250, 1200, 0),
            ground("s10_ground_w200", -110, 250, -200, 40),
            ground("PitWallL", -160, -110, -70, 130),
            ground("PitWallR", 250, 300, -70, 130),
            {"name": "House", "position": [-160, 0], "children": [
                art("stages/A5/a5.svg#house", 0, [-100, 100]),
                {"name": "Railing", "position": [-384, 492], "children": [art("stages/A5/a5.svg#railing", 9)]}]},
            {"name": "ShopBase", "position": [140, 0], "children": [art(A + "shop_plinth", 1)]},
            shop,
            {"name": "Pit", "position": [-110, 0],
             "_": "The spots the knocked-out mushrooms land on: their caps side by side, level with the road.",
             "children": [art(A + "pit", 1)] + [
                 {"name": f"Spot{i}", "position": [60 + i * 120, -110],
                  "components": [{"type": "BoxCollider2D", "size": [132, 24], "offset": [0, 98], "friction": 0.6}],
                  "children": [art(A + "fungus_tall", 3)]} for i in range(3)]},
            {"name": "Planter", "position": [-150, 0],
             "_": "On its legs above the road: the hero rolls under it.",
             "children": [art(A + "planter", 3),
                          {"name": "s10_ground_w200", "layer": "Ignore Raycast", "position": [310, 233],
                           "components": [{"type": "BoxCollider2D", "size": [620, 126], "isTrigger": True}],
                           "_": "Seeds that miss stop at the planter."}] + fungi},
            {"name": "Flash", "position": [0, 0, -5], "scale": 100,
             "components": [{"type": "SpriteRenderer", "sprite": A + "flash", "sortingOrder": 12},
                            {"type": "TweenAssistance", "useScale": True, "startScale": [40, 40, 1],
                             "endScale": [140, 140, 1]}]},
            {"prefab": "SuicaSeed", "name": "Seed", "position": [-300, 750]},
            knife, man, ctrl]}]}

open("assets/scenes/StageA102.json", "w").write(dumps(scene) + "\n")
print("wrote assets/scenes/StageA102.json")
