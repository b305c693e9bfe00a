"""Writes assets/sprites/stages/C6/c6.svg: stage C6's alpaca in parts for its skeleton (the
woolly body, legs, tail, the shorn neck in two pieces, the head), the wool tufts the clippers
shear and their flakes, the strawberry, the wooden box with its hammer and fragments, the
clippers, the dish, the hammer lying on its ledge and the pit the alpaca stands in. Run from
the repository root. SVG y points down: "up" in the game is negative y here."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/C6/c6.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


WOOL, WOOL_SHADE, WOOL_LINE = "#fff6e6", "#f1dfc2", "#d8bd94"
SKIN, SKIN_LINE = "#efcf9f", "#c99d68"
FACE, DARK, PINK = "#f8e6c8", "#3b2a33", "#f39a9a"
HOOF = "#8a6a4a"
ROCK, ROCK_DARK, ROCK_LIGHT, PIT = "#4f6b94", "#3a5275", "#6c88b0", "#1c2a42"
WOOD, WOOD_DARK, WOOD_LIGHT = "#d79a5a", "#a86d37", "#eab77d"
RED, RED_DARK, LEAF = "#ef4f5e", "#c4313f", "#5fb85a"


def cloud(cx, cy, r, n=7, fill=WOOL, line=WOOL_LINE):
    """A round puff of wool: a ring of bumps around a disc."""
    import math
    bumps = []
    for i in range(n):
        a = 2 * math.pi * i / n
        bumps.append(f'<circle cx="{cx + 0.62 * r * math.cos(a):.1f}" cy="{cy + 0.62 * r * math.sin(a):.1f}" r="{0.46 * r:.1f}"/>')
    return (f'<g fill="{fill}" stroke="{line}" stroke-width="6">{"".join(bumps)}</g>'
            f'<circle cx="{cx}" cy="{cy}" r="{0.7 * r:.1f}" fill="{fill}"/>'
            f'<path d="M{cx - 0.3 * r:.1f},{cy - 0.15 * r:.1f} q{0.15 * r:.1f},{-0.18 * r:.1f} {0.3 * r:.1f},0" '
            f'stroke="{WOOL_SHADE}" stroke-width="6" fill="none" stroke-linecap="round"/>')


# Body: 480 x 190, origin at its middle; the flat top of the back is 90 above the middle, and
# that is where the hero rolls once the alpaca is fed.
body = ['<path d="M-240,-20 C-240,-80 -200,-92 -150,-92 L150,-92 C200,-92 240,-80 240,-20 L240,30 '
        'C240,80 200,96 150,96 L-150,96 C-200,96 -240,80 -240,30 Z" '
        f'fill="{WOOL}" stroke="{WOOL_LINE}" stroke-width="7" stroke-linejoin="round"/>']
for i, x in enumerate(range(-190, 200, 76)):
    body.append(f'<path d="M{x - 22},{60 - 18 * (i % 2)} q22,-22 44,0" stroke="{WOOL_SHADE}" stroke-width="7" fill="none" stroke-linecap="round"/>')
for x in range(-200, 220, 60):
    body.append(f'<circle cx="{x}" cy="92" r="20" fill="{WOOL}" stroke="{WOOL_LINE}" stroke-width="5"/>')
body.append(f'<path d="M-236,0 L236,0" stroke="{WOOL}" stroke-width="1"/>')
sprite("body", 300, 150, "".join(body))

sprite("leg", 600, 60, f"""
<rect x="-26" y="0" width="52" height="150" rx="22" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="6"/>
<rect x="-30" y="132" width="60" height="30" rx="12" fill="{HOOF}"/>""")
sprite("leg_back", 700, 60, f"""
<rect x="-26" y="0" width="52" height="150" rx="22" fill="{SKIN_LINE}" stroke="#b08552" stroke-width="6"/>
<rect x="-30" y="132" width="60" height="30" rx="12" fill="#6f5239"/>""")
sprite("tail", 800, 80, cloud(0, 0, 44, 6))

# The neck in two pieces, drawn along the bone's length (x to the right), origin at its base.
for name, ox, length in (("neck1", 900, 250), ("neck2", 900, 200)):
    sprite(name, ox, 100 if name == "neck1" else 260, f"""
<rect x="-40" y="-46" width="{length + 70}" height="92" rx="44" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="6"/>
<path d="M10,-16 L{length - 10},-16" stroke="#f7dfb8" stroke-width="10" stroke-linecap="round"/>""")

# The head, drawn upright and facing right, origin where it sits on the neck.
sprite("head", 1400, 200, f"""
<path d="M-40,-96 C-54,-150 -40,-176 -26,-180 C-12,-168 -8,-130 -12,-96 Z" fill="{FACE}" stroke="{SKIN_LINE}" stroke-width="6" stroke-linejoin="round"/>
<path d="M4,-100 C0,-156 18,-180 32,-180 C42,-164 38,-126 28,-96 Z" fill="{FACE}" stroke="{SKIN_LINE}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-26,-166 C-20,-150 -18,-130 -20,-110" stroke="{PINK}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M24,-166 C26,-150 24,-130 20,-112" stroke="{PINK}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M-70,-40 C-70,-100 -30,-120 10,-120 C60,-120 86,-90 92,-50 C120,-44 140,-20 140,6 C140,34 116,48 84,48 L-20,48 C-54,48 -70,20 -70,-40 Z" fill="{FACE}" stroke="{SKIN_LINE}" stroke-width="7" stroke-linejoin="round"/>
<circle cx="40" cy="-40" r="12" fill="{DARK}"/><circle cx="44" cy="-45" r="4" fill="#ffffff"/>
<path d="M20,-66 q16,-10 32,-2" stroke="{DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<ellipse cx="18" cy="-8" rx="18" ry="10" fill="{PINK}" opacity="0.7"/>
<path d="M122,0 q-6,8 -2,14" stroke="{DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>
<path d="M96,30 q18,8 34,-2" stroke="{DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>""")

# A tuft of wool (radius about 60) and a flake for the burst.
sprite("tuft", 1700, 100, cloud(0, 0, 64))
sprite("tuft_small", 1850, 100, cloud(0, 0, 52, 6))
sprite("flake", 1950, 60, f'<circle cx="-6" cy="0" r="12" fill="{WOOL}" stroke="{WOOL_LINE}" stroke-width="3"/>'
                          f'<circle cx="8" cy="-4" r="10" fill="{WOOL}" stroke="{WOOL_LINE}" stroke-width="3"/>')

# The strawberry, origin at its middle.
STRAW = (f'<path d="M0,40 C-30,30 -40,0 -36,-14 C-32,-30 -16,-34 0,-28 C16,-34 32,-30 36,-14 C40,0 30,30 0,40 Z" '
         f'fill="{RED}" stroke="{RED_DARK}" stroke-width="5" stroke-linejoin="round"/>'
         '<g fill="#ffe27a"><circle cx="-14" cy="-6" r="3"/><circle cx="6" cy="-10" r="3"/><circle cx="18" cy="4" r="3"/>'
         '<circle cx="-8" cy="12" r="3"/><circle cx="8" cy="20" r="3"/><circle cx="-20" cy="8" r="2.5"/></g>'
         f'<path d="M-20,-30 L-6,-24 L0,-40 L6,-24 L20,-30 L10,-20 L-10,-20 Z" fill="{LEAF}" stroke="#3f8c3b" stroke-width="4" stroke-linejoin="round"/>')
sprite("strawberry", 2050, 70, STRAW)

# The wooden box (origin at the middle of its foot), 180 wide and 180 tall.
BOX = (f'<rect x="-90" y="-180" width="180" height="180" rx="16" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="8"/>'
       f'<path d="M-82,-120 L82,-120 M-82,-60 L82,-60" stroke="{WOOD_DARK}" stroke-width="6"/>'
       f'<path d="M-70,-168 L70,-12 M70,-168 L-70,-12" stroke="{WOOD_LIGHT}" stroke-width="12" stroke-linecap="round"/>'
       f'<g fill="{WOOD_DARK}"><circle cx="-72" cy="-162" r="6"/><circle cx="72" cy="-162" r="6"/>'
       '<circle cx="-72" cy="-18" r="6"/><circle cx="72" cy="-18" r="6"/></g>')
sprite("box", 2250, 220, BOX)
# Six fragments, each about a third of the box, origin at its middle.
frags = [
    "M-40,-34 L36,-40 L30,30 L-34,36 Z", "M-36,-30 L42,-26 L34,28 L-40,34 Z", "M-30,-40 L30,-30 L40,36 L-36,28 Z",
    "M-42,-26 L30,-36 L36,30 L-28,38 Z", "M-34,-36 L40,-30 L28,34 L-40,30 Z", "M-38,-28 L34,-40 L40,24 L-30,36 Z",
]
for i, d in enumerate(frags):
    sprite(f"frag{i}", 2400 + 100 * i, 60,
           f'<path d="{d}" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="6" stroke-linejoin="round"/>'
           f'<path d="M-20,-6 L20,-10" stroke="{WOOD_LIGHT}" stroke-width="8" stroke-linecap="round"/>')

# The hammer, head up, origin at the end of its handle (where the swing turns).
HAMMER = (f'<rect x="-9" y="-150" width="18" height="150" rx="8" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="5"/>'
          '<rect x="-46" y="-196" width="92" height="52" rx="12" fill="#8a97a8" stroke="#5d6878" stroke-width="6"/>'
          '<path d="M-36,-184 L30,-184" stroke="#b7c2d0" stroke-width="6" stroke-linecap="round"/>')
sprite("hammer", 2450, 400, HAMMER)
# The hammer lying on its side, as a pick-up and in the item box (origin at its middle).
sprite("hammer_item", 2650, 300, f'<g transform="rotate(-90) translate(0 98)">{HAMMER}</g>')

# The clippers, lying with their blades to the right (origin at the middle).
sprite("clipper", 2850, 300, f"""
<path d="M-70,-22 C-90,-22 -96,22 -70,22 L-10,10 L-10,-10 Z" fill="#3fa3d8" stroke="#2a78a6" stroke-width="6" stroke-linejoin="round"/>
<path d="M-70,4 C-90,10 -92,40 -66,40 L-8,14 Z" fill="#3fa3d8" stroke="#2a78a6" stroke-width="6" stroke-linejoin="round"/>
<path d="M-14,-12 L70,-20 C80,-20 84,-12 76,-6 L-10,6 Z" fill="#d8dfe8" stroke="#7c8796" stroke-width="5" stroke-linejoin="round"/>
<path d="M-14,2 L70,18 C80,20 82,10 74,6 L-10,-6 Z" fill="#c5ced9" stroke="#7c8796" stroke-width="5" stroke-linejoin="round"/>
<circle cx="-12" cy="0" r="9" fill="#ffd447" stroke="#d9a23a" stroke-width="4"/>""")

# The dish, origin at the middle of its foot.
sprite("dish", 3050, 300, f"""
<ellipse cx="0" cy="-14" rx="92" ry="20" fill="#ffffff" stroke="#9fb6cf" stroke-width="6"/>
<path d="M-86,-14 C-70,8 70,8 86,-14" fill="#e6eef7" stroke="#9fb6cf" stroke-width="6"/>
<ellipse cx="0" cy="-16" rx="60" ry="11" fill="#eef4fb"/>
<path d="M-60,-20 q60,-10 120,0" stroke="#7cc0e8" stroke-width="5" fill="none"/>""")

# The ledge the hammer waits on (origin at the middle of its top).
sprite("ledge", 3250, 300, f"""
<path d="M-150,0 L150,0 C160,20 130,60 80,80 C30,100 -40,96 -90,70 C-130,50 -160,24 -150,0 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="7" stroke-linejoin="round"/>
<path d="M-130,6 L130,6" stroke="{ROCK_LIGHT}" stroke-width="8" stroke-linecap="round"/>
<path d="M-60,50 q30,14 70,4" stroke="{ROCK_DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>""")

# The pit, 500 wide and 300 deep (origin at the middle of its rim), and its two walls
# (origins at the top of each rim).
sprite("pit", 3300, 600, f"""
<rect x="-250" y="0" width="500" height="300" fill="{PIT}"/>
<path d="M-250,296 L250,296" stroke="#2a3b56" stroke-width="10"/>
<circle cx="-150" cy="150" r="5" fill="{ROCK_LIGHT}" opacity="0.5"/><circle cx="120" cy="220" r="4" fill="{ROCK_LIGHT}" opacity="0.5"/>
<circle cx="40" cy="80" r="3" fill="#c7a6ff" opacity="0.6"/>""")
sprite("pit_left", 3700, 600, f"""
<path d="M-70,0 L0,0 L12,70 L2,160 L16,300 L-70,300 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="6" stroke-linejoin="round"/>""")
sprite("pit_right", 3800, 600, f"""
<path d="M70,0 L0,0 L-12,80 L-2,170 L-18,300 L70,300 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="6" stroke-linejoin="round"/>""")

sheet.write(OUT, 3900, 950, "Stage C6, written by tools/artgen/c6_svg.py.")
print("wrote", OUT)
