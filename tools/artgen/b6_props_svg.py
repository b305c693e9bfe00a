# Writes assets/sprites/stages/B6/b6.svg: the props of stage B6 -- the block of two cells (the
# bird sits on the left one, the right one waits for the question mark), the bird, the question
# mark over it and the one put on the block, the holes in the path and the logs that fill them,
# the standing log that grows out of the block, the log lying by the path, and the scenery.
import math, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
BRICK, BRICK_L, BRICK_D, BRICK_H = "#ec9a5f", "#b8643a", "#d9824a", "#ffc290"
SLOT, SLOT_L = "#ffe6c7", "#d9a066"
GOLD, GOLD_L, GOLD_H = "#ffcf3f", "#d19a1a", "#fff0a8"
WOOD, WOOD_L, WOOD_D, WOOD_H, RING = "#d9a066", "#8e5a32", "#b97c45", "#ecc08a", "#f4d6a6"
EARTH, EARTH_L, EARTH_D = "#7a5233", "#55371f", "#5e3d24"
GRASS, GRASS_L = "#79c267", "#4f9445"
BIRD, BIRD_L, BIRD_H, BEAK, BEAK_L = "#6cc0e5", "#3f8fb8", "#b8e6f7", "#ffb347", "#d9822b"
INK = "#3b2a33"
LEAF, LEAF_L, LEAF_H = "#79c267", "#4f9445", "#a6dc8e"
BARK, BARK_L = "#9a6a3f", "#6e4526"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

def qmark(color, outline, s=1.0):
    # A bold question mark centred on (0, 0), about 64 * s tall.
    return (f'<g transform="scale({s})"><path d="M-17,-16 C-17,-40 19,-42 19,-18 C19,-2 2,-2 2,12" fill="none" stroke="{outline}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="2" cy="32" r="12" fill="{outline}"/>'
            f'<path d="M-17,-16 C-17,-40 19,-42 19,-18 C19,-2 2,-2 2,12" fill="none" stroke="{color}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="2" cy="32" r="7.5" fill="{color}"/></g>')

# ---- the block: two cells of 120, centred. The left is brick, the right an empty frame ----
C = 120
block = f'<rect x="-{C}" y="-{C//2}" width="{2*C}" height="{C}" rx="18" fill="{BRICK}" stroke="{BRICK_L}" stroke-width="{W + 1}"/>'
block += f'<path d="M-{C - 8},-{C//2 - 8} L-12,-{C//2 - 8}" stroke="{BRICK_H}" stroke-width="7" stroke-linecap="round"/>'
for y in (-20, 20):
    block += f'<path d="M-{C - 6},{y} L-4,{y}" stroke="{BRICK_D}" stroke-width="5" stroke-linecap="round"/>'
for x, y0, y1 in ((-80, -54, -20), (-30, -54, -20), (-104, -20, 20), (-55, -20, 20), (-14, -20, 20), (-80, 20, 54), (-30, 20, 54)):
    block += f'<path d="M{x},{y0 + 3} L{x},{y1 - 3}" stroke="{BRICK_D}" stroke-width="5" stroke-linecap="round"/>'
block += f'<path d="M0,-{C//2 - 4} L0,{C//2 - 4}" stroke="{BRICK_L}" stroke-width="5"/>'
block += f'<rect x="14" y="-{C//2 - 14}" width="{C - 28}" height="{C - 28}" rx="14" fill="{SLOT}" stroke="{SLOT_L}" stroke-width="4" stroke-dasharray="10 8"/>'
for cx, cy in ((-C + 14, -C//2 + 14), (-C + 14, C//2 - 14), (C - 14, -C//2 + 14), (C - 14, C//2 - 14)):
    block += f'<circle cx="{cx}" cy="{cy}" r="5" fill="{BRICK_L}"/>'
part("block", block, 2 * C + 14, C + 14, C + 7, C // 2 + 7)

# ---- the question mark put on the block's right cell: a gold face over the empty frame ----
part("block_hatena", f'<rect x="-52" y="-52" width="104" height="104" rx="16" fill="{GOLD}" stroke="{GOLD_L}" stroke-width="{W}"/>'
     f'<path d="M-40,-40 L20,-40" stroke="{GOLD_H}" stroke-width="7" stroke-linecap="round"/>' + qmark("#ffffff", GOLD_L, 0.95), 116, 116, 58, 58)

# ---- the question mark over the bird: a little cloud with the mark in it ----
bubble = f'<path d="M-40,44 L-48,62 L-24,50 Z" fill="#ffffff" stroke="{BIRD_L}" stroke-width="4" stroke-linejoin="round"/>'
bubble += f'<circle r="52" fill="#ffffff" stroke="{BIRD_L}" stroke-width="{W}"/>'
bubble += f'<path d="M-40,44 L-46,58 L-26,48" fill="#ffffff"/>' + qmark("#ff8a3d", "#c95a1d", 1.0)
part("hatena", bubble, 124, 136, 62, 62)

# ---- the bird, standing: its feet at the pivot, facing the viewer's left ----
bird = f'''<path d="M-8,0 L-8,-14 M10,0 L10,-14" stroke="{BEAK_L}" stroke-width="5" stroke-linecap="round"/>
<path d="M-16,0 L0,0 M2,0 L18,0" stroke="{BEAK_L}" stroke-width="5" stroke-linecap="round"/>
<path d="M34,-40 L62,-52 L58,-30 Z" fill="{BIRD_L}" stroke="{BIRD_L}" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="0" cy="-46" rx="44" ry="38" fill="{BIRD}" stroke="{BIRD_L}" stroke-width="{W}"/>
<ellipse cx="-6" cy="-34" rx="26" ry="20" fill="{BIRD_H}"/>
<path d="M10,-56 C30,-60 40,-44 30,-30 C20,-34 12,-42 10,-56 Z" fill="{BIRD_L}" opacity="0.55"/>
<circle cx="-18" cy="-58" r="6" fill="{INK}"/><circle cx="-16" cy="-60" r="2" fill="#ffffff"/>
<path d="M-40,-50 L-58,-44 L-40,-38 Z" fill="{BEAK}" stroke="{BEAK_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-6,-82 C-8,-94 4,-98 6,-88 C10,-96 20,-92 14,-82" fill="{BIRD}" stroke="{BIRD_L}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="-28" cy="-44" r="6" fill="#ffa7a0" opacity="0.7"/>'''
part("bird", bird, 130, 110, 62, 102)

# ---- a hole in the path: the pivot on the ground line at its middle, 180 wide, 100 deep ----
HW, HD = 180, 100
hole = f'<path d="M-{HW//2},-2 L-{HW//2},{HD - 16} C-{HW//2},{HD - 4} -{HW//2 - 10},{HD} -{HW//2 - 20},{HD} L{HW//2 - 20},{HD} C{HW//2 - 10},{HD} {HW//2},{HD - 4} {HW//2},{HD - 16} L{HW//2},-2 Z" fill="{EARTH_D}" stroke="{EARTH_L}" stroke-width="6" stroke-linejoin="round"/>'
hole += f'<path d="M-{HW//2 - 6},{HD - 26} C-40,{HD - 40} 40,{HD - 40} {HW//2 - 6},{HD - 26} L{HW//2 - 6},{HD - 10} L-{HW//2 - 6},{HD - 10} Z" fill="{EARTH}" opacity="0.8"/>'
hole += f'<circle cx="-40" cy="40" r="5" fill="{EARTH}"/><circle cx="30" cy="26" r="4" fill="{EARTH}"/><circle cx="56" cy="56" r="5" fill="{EARTH}"/>'
for sx in (-1, 1):
    x = sx * (HW // 2)
    hole += f'<path d="M{x - 14 * sx},-4 q{6 * sx},16 {18 * sx},18 q-2,-12 {6 * sx},-20 Z" fill="{GRASS}" stroke="{GRASS_L}" stroke-width="3" stroke-linejoin="round"/>'
part("hole", hole, HW + 20, HD + 16, HW // 2 + 10, 8)

# ---- a log lying along the hole's length, seen from the side: centred, 172 x 88 ----
def side_log(L, D):
    r = D / 2
    return (f'<rect x="-{L/2}" y="-{r}" width="{L}" height="{D}" rx="{r * 0.5}" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
            f'<path d="M-{L/2 - 22},-{r - 14} L{L/2 - 40},-{r - 14}" stroke="{WOOD_H}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M-{L/2 - 30},{r * 0.2:.0f} L{L/2 - 60},{r * 0.2:.0f} M-{L/2 - 60},{r * 0.55:.0f} L{L/2 - 30},{r * 0.55:.0f}" stroke="{WOOD_D}" stroke-width="4" stroke-linecap="round"/>'
            f'<ellipse cx="{L/2 - r * 0.45:.1f}" cy="0" rx="{r * 0.45:.1f}" ry="{r - 3}" fill="{RING}" stroke="{WOOD_L}" stroke-width="4"/>'
            f'<ellipse cx="{L/2 - r * 0.45:.1f}" cy="0" rx="{r * 0.25:.1f}" ry="{r * 0.55:.1f}" fill="none" stroke="{WOOD_D}" stroke-width="3"/>'
            f'<circle cx="{L/2 - r * 0.45:.1f}" cy="0" r="3" fill="{WOOD_D}"/>')

# The filled hole: the pit behind, the log in it, its top flush with the path (pivot on the ground line).
filled = hole
filled += f'<g transform="translate(0 {HD/2 + 2})">' + side_log(HW - 6, HD - 4) + '</g>'
part("hole_log", filled, HW + 20, HD + 16, HW // 2 + 10, 8)

# ---- the log lying by the path, and the picture of a log in the box: centred ----
part("log", side_log(168, 68), 180, 80, 90, 40)

# ---- the log growing out of the block: standing, its foot at the pivot, 78 x 132 ----
LW, LH = 78, 132
stand = (f'<rect x="-{LW//2}" y="-{LH}" width="{LW}" height="{LH}" rx="14" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
         f'<path d="M-{LW//2 - 14},-{LH - 26} L-{LW//2 - 14},-16" stroke="{WOOD_H}" stroke-width="7" stroke-linecap="round"/>'
         f'<path d="M6,-{LH - 36} L6,-30 M20,-{LH - 60} L20,-12" stroke="{WOOD_D}" stroke-width="4" stroke-linecap="round"/>'
         f'<ellipse cx="0" cy="-{LH}" rx="{LW//2 - 2}" ry="13" fill="{RING}" stroke="{WOOD_L}" stroke-width="4"/>'
         f'<ellipse cx="0" cy="-{LH}" rx="{LW//4}" ry="6" fill="none" stroke="{WOOD_D}" stroke-width="3"/>'
         f'<path d="M{LW//2 - 6},-60 q18,-6 22,-24 q-18,2 -22,14 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="3" stroke-linejoin="round"/>')
part("log_stand", stand, LW + 40, LH + 26, LW // 2 + 6, LH + 2)

# ---- scenery: a stump, a bush, mushrooms, a tree ----
part("stump", f'''<path d="M-46,0 C-44,-30 -42,-60 -40,-84 L40,-84 C42,-60 44,-30 46,0 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<ellipse cx="0" cy="-84" rx="40" ry="12" fill="{WOOD_H}" stroke="{BARK_L}" stroke-width="{W}"/>
<ellipse cx="0" cy="-84" rx="22" ry="6" fill="none" stroke="{WOOD_D}" stroke-width="3"/>
<path d="M-22,-60 L-22,-20 M14,-66 L14,-30" stroke="{BARK_L}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>''', 110, 110, 55, 100)
part("bush", f'''<path d="M-80,0 C-96,-30 -76,-66 -44,-60 C-40,-96 10,-106 24,-72 C50,-92 92,-66 80,-30 C96,-20 94,0 80,0 Z"
      fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-40,-40 q12,-14 26,-6 M18,-48 q14,-12 28,0" fill="none" stroke="{LEAF_H}" stroke-width="6" stroke-linecap="round"/>''', 200, 120, 100, 112)
part("mushroom", f'''<path d="M-8,0 L-6,-24 L6,-24 L8,0 Z" fill="#fff4e0" stroke="#d9b48a" stroke-width="3" stroke-linejoin="round"/>
<path d="M-26,-20 C-26,-44 26,-44 26,-20 Z" fill="#ff6b6b" stroke="#c94848" stroke-width="4" stroke-linejoin="round"/>
<circle cx="-10" cy="-30" r="4" fill="#ffffff"/><circle cx="8" cy="-34" r="3" fill="#ffffff"/><circle cx="14" cy="-24" r="3" fill="#ffffff"/>''', 64, 56, 32, 50)
tree = f'''<path d="M-30,0 C-24,-160 -22,-380 -18,-560 L18,-560 C22,-380 24,-160 30,0 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-4,-100 L-4,-40 M8,-300 L8,-220" stroke="{BARK_L}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>
<circle cx="-70" cy="-600" r="100" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}"/>
<circle cx="70" cy="-620" r="110" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}"/>
<circle cx="0" cy="-720" r="110" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}"/>
<circle cx="0" cy="-640" r="120" fill="{LEAF}"/>
<path d="M-40,-780 C-10,-806 40,-800 60,-780" fill="none" stroke="{LEAF_H}" stroke-width="10" stroke-linecap="round"/>
<path d="M-150,-600 C-150,-640 -130,-670 -104,-684" fill="none" stroke="{LEAF_H}" stroke-width="9" stroke-linecap="round"/>'''
part("tree", tree, 380, 850, 190, 840)

write_sheet("assets/sprites/stages/B6/b6.svg", cells, 1100, """Stage B6: the block, its bird and the question marks, the holes and their logs, the log that
       grows out of the block, and the scenery. Pivots: the block, the marks and the lying log
       centred; the bird, the standing log and floor props at their foot; the holes on the
       ground line at their middle.""")
