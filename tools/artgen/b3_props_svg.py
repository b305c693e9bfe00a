# Writes assets/sprites/stages/B3/b3.svg and assets/sprites/stages/B101/b101.svg: the props of the
# two stages where the walking brothers fall into holes -- the yellow buttons (left and right, up
# and pressed looks come from tinting), the hamburger that pops up on the side they walk to, the
# holes in the path, the rock at the right end of the path, the wooden board the buttons sit on,
# some scenery, and for B101 the shallow middle hole and the badges telling who is in a hole.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
YEL, YEL_L, YEL_D, YEL_H = "#ffd23f", "#d19a1a", "#f0b825", "#fff0a8"
EARTH, EARTH_L, EARTH_D = "#6b4529", "#4a2e19", "#573820"
WOOD, WOOD_L, WOOD_H = "#d9a066", "#8e5a32", "#ecc08a"
ROCK, ROCK_L, ROCK_H = "#a9a59c", "#75716a", "#cfcbc2"
GRASS, GRASS_L = "#79c267", "#4f9445"
LEAF, LEAF_L, LEAF_H = "#79c267", "#4f9445", "#a6dc8e"
MARKS = {"a": ("#ff6b6b", "#c94545"), "b": ("#4f9dff", "#2f6fc0"), "c": ("#43c08a", "#2b8a60")}
LETTERS = {"a": "M-9,10 L0,-11 L9,10 M-5,3 L5,3",
           "b": "M-7,-11 L-7,11 M-7,-11 L1,-11 C10,-11 10,-1 1,-1 L-7,-1 M1,-1 C12,-1 12,11 1,11 L-7,11",
           "c": "M8,-7 C4,-13 -9,-13 -9,0 C-9,13 4,13 8,7"}

def button(direction):
    # A round yellow push button on its collar, a white arrow pointing the way.
    s = 1 if direction == "right" else -1
    arrow = f"M{-30 * s},-22 L{4 * s},-22 L{4 * s},-46 L{44 * s},0 L{4 * s},46 L{4 * s},22 L{-30 * s},22 Z"
    return (f'<circle r="96" fill="#8e5a32" stroke="#5e3a1e" stroke-width="{W}"/>'
            f'<circle cy="8" r="80" fill="{YEL_D}" stroke="{YEL_L}" stroke-width="{W}"/>'
            f'<circle r="80" fill="{YEL}" stroke="{YEL_L}" stroke-width="{W}"/>'
            f'<path d="M-50,-44 C-36,-60 -14,-68 8,-66" fill="none" stroke="{YEL_H}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="{arrow}" fill="#ffffff" stroke="{YEL_L}" stroke-width="4" stroke-linejoin="round"/>')

HAMBURGER = f'''<path d="M-62,-4 C-62,-50 62,-50 62,-4 Z" fill="#f2a541" stroke="#b8701d" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-30,-30 L-26,-27 M-6,-36 L-2,-33 M20,-30 L24,-27 M-18,-18 L-14,-15 M10,-20 L14,-17" stroke="#fff4d6" stroke-width="5" stroke-linecap="round"/>
<path d="M-66,0 C-50,12 -40,-2 -26,10 C-12,20 -4,2 10,12 C24,22 34,2 48,12 C56,16 62,8 66,2 L66,-4 L-66,-4 Z" fill="#7ccf5a" stroke="#4f9445" stroke-width="4" stroke-linejoin="round"/>
<rect x="-62" y="4" width="124" height="22" rx="11" fill="#8a4b2e" stroke="#5e2f1a" stroke-width="{W}"/>
<path d="M-58,26 L-50,36 L-40,26 Z M40,26 L50,36 L58,26 Z" fill="#ffd23f" stroke="#d19a1a" stroke-width="3" stroke-linejoin="round"/>
<path d="M-60,28 C-60,50 60,50 60,28 Z" fill="#f2a541" stroke="#b8701d" stroke-width="{W}" stroke-linejoin="round"/>'''

def hole(width, depth):
    # The pit in the path: its top edge at the pivot, the dark earth going down.
    w2 = width / 2
    return (f'<path d="M{-w2},0 L{-w2},{depth - 14} C{-w2},{depth} {-w2 + 14},{depth} {-w2 + 14},{depth} L{w2 - 14},{depth} C{w2},{depth} {w2},{depth - 14} {w2},{depth - 14} L{w2},0 Z" fill="{EARTH}" stroke="{EARTH_L}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<path d="M{-w2 + 10},6 L{-w2 + 10},{depth - 16} M{w2 - 10},6 L{w2 - 10},{depth - 16}" stroke="{EARTH_D}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M{-w2 + 18},{depth - 12} L{w2 - 18},{depth - 12}" stroke="{EARTH_D}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M{-w2 - 8},-2 C{-w2},-10 {-w2 + 6},-4 {-w2 + 2},4 Z M{w2 + 8},-2 C{w2},-10 {w2 - 6},-4 {w2 - 2},4 Z" fill="{GRASS}" stroke="{GRASS_L}" stroke-width="3"/>')

ROCK_ART = f'''<path d="M-84,0 C-92,-40 -80,-120 -40,-170 C-16,-196 30,-196 54,-170 C84,-136 92,-60 86,0 Z" fill="{ROCK}" stroke="{ROCK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-44,-150 C-28,-170 -4,-178 18,-174" fill="none" stroke="{ROCK_H}" stroke-width="10" stroke-linecap="round"/>
<path d="M30,-110 C40,-90 42,-70 40,-50 M-30,-80 C-40,-60 -44,-40 -40,-20" fill="none" stroke="{ROCK_L}" stroke-width="5" stroke-linecap="round"/>
<path d="M-70,-4 C-60,-24 -40,-24 -30,-4 Z M20,-4 C30,-28 60,-28 70,-4 Z" fill="{GRASS}" stroke="{GRASS_L}" stroke-width="4" stroke-linejoin="round"/>'''

BOARD = f'''<rect x="-430" y="-130" width="860" height="260" rx="40" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W + 1}"/>
<path d="M-400,-40 L400,-40 M-400,44 L400,44" stroke="#c98f58" stroke-width="6" stroke-linecap="round"/>
<path d="M-390,-104 L-120,-104" stroke="{WOOD_H}" stroke-width="9" stroke-linecap="round"/>
<circle cx="-396" cy="-96" r="8" fill="{WOOD_L}"/><circle cx="396" cy="-96" r="8" fill="{WOOD_L}"/>
<circle cx="-396" cy="96" r="8" fill="{WOOD_L}"/><circle cx="396" cy="96" r="8" fill="{WOOD_L}"/>'''

BUSH = f'''<path d="M-80,0 C-96,-30 -70,-60 -40,-50 C-34,-84 20,-90 30,-56 C60,-70 96,-40 80,0 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-36,-40 C-30,-56 -14,-64 2,-62" fill="none" stroke="{LEAF_H}" stroke-width="7" stroke-linecap="round"/>'''
MUSHROOM = f'''<path d="M-8,0 L-6,-22 L6,-22 L8,0 Z" fill="#fff4e0" stroke="#c9a98a" stroke-width="4" stroke-linejoin="round"/>
<path d="M-26,-20 C-26,-44 26,-44 26,-20 Z" fill="#ff6b5e" stroke="#c94540" stroke-width="4" stroke-linejoin="round"/>
<circle cx="-10" cy="-30" r="4" fill="#ffffff"/><circle cx="8" cy="-34" r="5" fill="#ffffff"/><circle cx="16" cy="-24" r="3" fill="#ffffff"/>'''
FLOWERS = "".join(f'<path d="M{x},0 L{x},-{h}" stroke="{GRASS_L}" stroke-width="4" stroke-linecap="round"/>'
                  f'<circle cx="{x}" cy="-{h}" r="9" fill="{c}" stroke="#ffffff" stroke-width="3"/><circle cx="{x}" cy="-{h}" r="3.5" fill="#ffcf3f"/>'
                  for x, h, c in ((-22, 30, "#ff9ac2"), (0, 40, "#ffb347"), (22, 28, "#b89cff")))

def badge(k, inside):
    fill, line = MARKS[k]
    if not inside:
        # Still on the path: a dashed empty ring with a pale letter.
        return (f'<circle r="40" fill="#fffdf2" stroke="#b8ad94" stroke-width="4" stroke-dasharray="10 7"/>'
                f'<path d="{LETTERS[k]}" fill="none" stroke="#cfc6b0" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" transform="scale(1.9)"/>')
    return (f'<circle r="40" fill="{fill}" stroke="{line}" stroke-width="{W}"/>'
            f'<path d="{LETTERS[k]}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" transform="scale(1.9)"/>'
            f'<circle cx="28" cy="-28" r="15" fill="#ffffff" stroke="{line}" stroke-width="4"/>'
            f'<path d="M21,-28 L26,-22 L35,-34" fill="none" stroke="{line}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')

def common():
    return [("btn_left", button("left"), 200, 200, 100, 100), ("btn_right", button("right"), 200, 200, 100, 100),
            ("hamburger", HAMBURGER, 140, 100, 70, 50), ("rock", ROCK_ART, 190, 200, 95, 195),
            ("board", BOARD, 870, 270, 435, 135), ("bush", BUSH, 200, 100, 100, 95),
            ("mushroom", MUSHROOM, 60, 50, 30, 46), ("flowers", FLOWERS, 70, 55, 35, 52)]

write_sheet("assets/sprites/stages/B3/b3.svg", common() + [("hole", hole(300, 176), 330, 190, 165, 10)], 1000,
            "Stage B3: the yellow buttons, the hamburger, the hole three brothers wide (300), the rock, the board and scenery.")
b101 = common() + [("hole_deep", hole(115, 176), 140, 190, 70, 10), ("hole_shallow", hole(115, 162), 140, 176, 70, 10)]
for k in "abc":
    b101 += [(f"badge_{k}", badge(k, False), 90, 90, 45, 45), (f"badge_{k}_in", badge(k, True), 96, 96, 45, 51)]
write_sheet("assets/sprites/stages/B101/b101.svg", b101, 1000,
            "Stage B101: the yellow buttons, the hamburger, two deep holes and a shallow one, the badges of who is in a hole, the rock, the board and scenery.")
