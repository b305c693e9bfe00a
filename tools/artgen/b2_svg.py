# Writes assets/sprites/stages/B2/b2.svg: stage B2's mound of soil, its flying clods, the
# gymnast's springy stand on a tree stump, the big jump button and a fern. Run from the
# repository root.
import os, sys, math; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 4
SOIL, SOIL_L, SOIL_D, SOIL_H = "#a8734a", "#6e4a30", "#8c5d3b", "#c99668"
GRASS, GRASS_L = "#7cc35f", "#4a8f42"
BARK, BARK_L, BARK_H = "#9b6a3a", "#6e4a27", "#c08a57"
WOOD, WOOD_L, WOOD_H = "#f0b25c", "#b87a2c", "#ffd58f"
METAL, METAL_L = "#c7d0da", "#7b8794"
BTN, BTN_L, BTN_H = "#ff7a59", "#c44a2f", "#ffb29c"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- the mound: 240 wide and 160 high, bottom centre at the pivot ----
m = f'<path d="M-130,0 C-120,-60 -80,-150 -10,-160 C60,-166 110,-90 130,0 Z" fill="{SOIL}" stroke="{SOIL_L}" stroke-width="{W}" stroke-linejoin="round"/>'
m += f'<path d="M-100,-40 C-80,-90 -40,-130 0,-136" fill="none" stroke="{SOIL_H}" stroke-width="8" stroke-linecap="round" opacity="0.8"/>'
for x, y, r in ((-60, -40, 9), (20, -90, 8), (60, -36, 10), (-20, -20, 6), (90, -20, 6), (-30, -110, 6)):
    m += f'<ellipse cx="{x}" cy="{y}" rx="{r + 3}" ry="{r}" fill="{SOIL_D}"/>'
m += f'<ellipse cx="36" cy="-130" rx="16" ry="11" fill="#b9b3a8" stroke="#8a847a" stroke-width="3"/>'
for x, y in ((-40, -150), (-8, -162), (26, -160)):
    m += f'<path d="M{x},{y + 6} C{x - 6},{y - 10} {x - 2},{y - 18} {x},{y - 22} C{x + 4},{y - 14} {x + 8},{y - 8} {x + 8},{y + 6} Z" fill="{GRASS}" stroke="{GRASS_L}" stroke-width="3" stroke-linejoin="round"/>'
part("mound", m, 280, 200, 140, 190)

# ---- a clod of soil for the burst ----
part("clod", f'<path d="M-14,-4 C-12,-14 4,-16 12,-8 C18,0 12,12 0,13 C-12,13 -18,6 -14,-4 Z" fill="{SOIL}" stroke="{SOIL_L}" stroke-width="3" stroke-linejoin="round"/>'
     f'<circle cx="-3" cy="-4" r="3" fill="{SOIL_H}"/>', 40, 36, 20, 18)

# ---- the stand: a tree stump 160 high with a springboard on two coils; the board's top at
# 180 above the pivot (the stump's foot) ----
s = f'<ellipse cx="0" cy="0" rx="110" ry="14" fill="#3f7a3a" opacity="0.3"/>'
s += f'<path d="M-80,0 C-70,-30 -66,-110 -70,-150 L70,-150 C66,-110 70,-30 80,0 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="{W}" stroke-linejoin="round"/>'
s += f'<path d="M-40,-20 C-36,-60 -36,-100 -40,-140 M10,-10 C14,-50 12,-100 8,-140 M46,-24 C50,-60 48,-100 44,-140" fill="none" stroke="{BARK_L}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
s += f'<ellipse cx="0" cy="-150" rx="72" ry="16" fill="{BARK_H}" stroke="{BARK_L}" stroke-width="{W}"/>'
s += f'<ellipse cx="0" cy="-150" rx="40" ry="8" fill="none" stroke="{BARK_L}" stroke-width="3" opacity="0.6"/>'
for x in (-40, 40):
    for k in range(3):
        y = -154 - k * 7
        s += f'<ellipse cx="{x}" cy="{y}" rx="14" ry="4" fill="none" stroke="{METAL_L}" stroke-width="5"/>'
        s += f'<ellipse cx="{x}" cy="{y}" rx="14" ry="4" fill="none" stroke="{METAL}" stroke-width="2.5"/>'
s += f'<rect x="-86" y="-184" width="172" height="16" rx="8" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
s += f'<path d="M-74,-178 L70,-178" stroke="{WOOD_H}" stroke-width="4" stroke-linecap="round"/>'
part("stand", s, 240, 210, 120, 196)

# ---- the button: a big round push button on a leafy plate ----
b = f'<circle cx="0" cy="8" r="104" fill="#5a9a4c" opacity="0.35"/>'
b += f'<circle cx="0" cy="0" r="100" fill="#fff8e8" stroke="{BARK_L}" stroke-width="6"/>'
b += f'<circle cx="0" cy="8" r="74" fill="{BTN_L}"/>'
b += f'<circle cx="0" cy="0" r="74" fill="{BTN}" stroke="{BTN_L}" stroke-width="{W}"/>'
b += f'<path d="M-44,-30 C-34,-48 -14,-58 6,-58" fill="none" stroke="{BTN_H}" stroke-width="10" stroke-linecap="round"/>'
# a little jumping figure: up arrow over a springboard
b += f'<path d="M0,-40 L30,-6 L12,-6 L12,26 L-12,26 L-12,-6 L-30,-6 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'
b += f'<path d="M-34,42 L34,42" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>'
part("button", b, 220, 220, 110, 110)

# ---- a fern for the roadside ----
f = ''
for a, l in ((-60, 90), (-30, 110), (0, 120), (30, 110), (60, 90)):
    r = math.radians(a - 90)
    x, y = l * math.cos(r), l * math.sin(r)
    f += f'<path d="M0,0 Q{x * 0.4 - 10},{y * 0.6} {x:.0f},{y:.0f} Q{x * 0.6 + 10},{y * 0.4} 0,0 Z" fill="{GRASS}" stroke="{GRASS_L}" stroke-width="3.5" stroke-linejoin="round"/>'
part("fern", f, 220, 140, 110, 130)

write_sheet(os.path.join("assets", "sprites", "stages", "B2", "b2.svg"), cells, 1000,
            "Stage B2: the mound of soil and its clods, the springy stand on a stump, the jump button and a fern.")
