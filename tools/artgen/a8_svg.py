# Writes assets/sprites/stages/A8/a8.svg: stage A8's ditch with its planting notch, the plant's
# parts (stalk segment, leaves, bud, sprout leaves), the watering pot (as found, as an item and
# tipped while carried) and a bench. Run from the repository root.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet
from watering_pot import pot_shape, pot_tipped

W = 4
STEM, STEM_L, STEM_H = "#6cc257", "#3f8a3a", "#a3e08a"
LEAF, LEAF_L, LEAF_H = "#7fd06a", "#3f8a3a", "#b4eb9c"
BUD, BUD_L, BUD_H = "#ff8fb1", "#d25a82", "#ffc4d6"
SOIL, SOIL_L, SOIL_D = "#9a6b48", "#6e4a30", "#7d5438"
STONE, STONE_L, STONE_H = "#d9d2c3", "#a79f8e", "#eee9dd"
WATER, WATER_L = "#8fd3f4", "#4fa6d8"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- the ditch: its near edge at the pivot, 760 wide, 260 deep; the planting notch in the
# near corner, 55 below the road, where the plant's root sits (40 right of the pivot) ----
DW, DD = 640, 260
d = f'<path d="M0,-2 L0,{DD} L{DW},{DD} L{DW},-2 Z" fill="#5b6470"/>'
d += f'<path d="M0,{DD - 70} C120,{DD - 84} 260,{DD - 62} 380,{DD - 76} C500,{DD - 88} 640,{DD - 66} {DW},{DD - 78} L{DW},{DD} L0,{DD} Z" fill="{WATER}" opacity="0.9"/>'
d += f'<path d="M60,{DD - 60} C90,{DD - 64} 120,{DD - 64} 150,{DD - 60} M420,{DD - 66} C460,{DD - 70} 500,{DD - 70} 540,{DD - 66}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'
for x in (0, DW):
    d += f'<rect x="{x - 14}" y="-6" width="28" height="{DD + 6}" rx="6" fill="{STONE}" stroke="{STONE_L}" stroke-width="{W}"/>'
    for k in range(4):
        d += f'<path d="M{x - 12},{40 + k * 60} L{x + 12},{40 + k * 60}" stroke="{STONE_L}" stroke-width="3"/>'
# the notch: a little bed of soil at the near wall, its surface 55 down
d += f'<path d="M6,55 C20,44 64,44 82,55 L82,86 L6,86 Z" fill="{SOIL}" stroke="{SOIL_L}" stroke-width="{W}" stroke-linejoin="round"/>'
d += f'<path d="M-14,86 L96,86 L96,104 L-14,104 Z" fill="{STONE}" stroke="{STONE_L}" stroke-width="{W}" stroke-linejoin="round"/>'
for x, y in ((24, 66), (46, 74), (66, 64)):
    d += f'<circle cx="{x}" cy="{y}" r="4" fill="{SOIL_D}"/>'
part("ditch", d, DW + 40, DD + 20, 20, 10)

# ---- the plant: a stalk segment (64 between joints, drawn 84 long so neighbours overlap),
# pivot at its lower joint, pointing up ----
seg = f'<rect x="-18" y="-86" width="36" height="96" rx="18" fill="{STEM}" stroke="{STEM_L}" stroke-width="{W}"/>'
seg += f'<path d="M-8,-74 L-8,-4" stroke="{STEM_H}" stroke-width="6" stroke-linecap="round"/>'
part("stalk", seg, 50, 110, 25, 96)

def leaf(sx, size=1.0):
    k = size
    s = f'<path d="M0,0 C{sx * 18 * k},{-30 * k} {sx * 56 * k},{-40 * k} {sx * 90 * k},{-30 * k} C{sx * 70 * k},{-4 * k} {sx * 30 * k},{8 * k} 0,0 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += f'<path d="M{sx * 8 * k},{-4 * k} C{sx * 30 * k},{-16 * k} {sx * 54 * k},{-22 * k} {sx * 76 * k},{-26 * k}" fill="none" stroke="{LEAF_L}" stroke-width="3" stroke-linecap="round"/>'
    s += f'<path d="M{sx * 24 * k},{-22 * k} C{sx * 34 * k},{-28 * k} {sx * 46 * k},{-30 * k} {sx * 56 * k},{-30 * k}" fill="none" stroke="{LEAF_H}" stroke-width="4" stroke-linecap="round"/>'
    return s

part("leaf_l", leaf(-1), 110, 60, 100, 46)
part("leaf_r", leaf(1), 110, 60, 10, 46)
# the bud at the top, pivot at its stem
bud = f'<path d="M0,6 C-30,-4 -40,-40 -26,-66 C-18,-82 -6,-92 0,-100 C6,-92 18,-82 26,-66 C40,-40 30,-4 0,6 Z" fill="{BUD}" stroke="{BUD_L}" stroke-width="{W}" stroke-linejoin="round"/>'
bud += f'<path d="M0,2 C-10,-20 -10,-60 0,-94 M0,2 C10,-20 10,-60 0,-94" fill="none" stroke="{BUD_L}" stroke-width="3" opacity="0.7"/>'
bud += f'<path d="M-16,-60 C-18,-44 -14,-30 -8,-20" fill="none" stroke="{BUD_H}" stroke-width="6" stroke-linecap="round"/>'
bud += f'<path d="M-4,8 C-26,6 -38,-8 -40,-20 C-24,-20 -10,-12 0,-2 Z M4,8 C26,6 38,-8 40,-20 C24,-20 10,-12 0,-2 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="3.5" stroke-linejoin="round"/>'
part("bud", bud, 100, 120, 50, 108)

# ---- the watering pot (shared with A2): as found and as an item, and tipped while carried ----
part("pot", pot_shape(), 150, 120, 70, 64)
part("pot_drag", pot_tipped(), 180, 170, 90, 85)

# ---- a park bench for the pot to stand on, its feet at the pivot ----
WOOD, WOOD_L, WOOD_H = "#e0a86a", "#a8703d", "#f2c891"
IRON = "#3f5a66"
b = f'<path d="M-110,0 L-100,-60 M110,0 L100,-60 M-90,0 L-84,-40 M90,0 L84,-40" stroke="{IRON}" stroke-width="10" stroke-linecap="round"/>'
b += f'<rect x="-130" y="-76" width="260" height="24" rx="10" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
b += f'<path d="M-116,-70 L110,-70" stroke="{WOOD_H}" stroke-width="5" stroke-linecap="round"/>'
b += f'<path d="M-104,-76 L-110,-150 M104,-76 L110,-150" stroke="{IRON}" stroke-width="9" stroke-linecap="round"/>'
b += f'<rect x="-126" y="-168" width="252" height="22" rx="10" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
b += f'<rect x="-126" y="-130" width="252" height="20" rx="9" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
part("bench", b, 280, 190, 140, 180)

write_sheet(os.path.join("assets", "sprites", "stages", "A8", "a8.svg"), cells, 1200,
            "Stage A8: the ditch with its planting notch, the plant's parts, the watering pot and the bench.")
