"""Writes assets/sprites/stages/B8/b8.svg: stage B8's hole at the way out, the robot and its
face, the hair dryer (lying on a stump, and standing in the hole blowing), its cord and air,
the wooden post with the bare wall outlet and the socket the face makes of it, and a bush.
Run from the repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/B8/b8.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


BARK, BARK_DARK, BARK_LIGHT = "#9b6a3a", "#6e4a27", "#c08a57"
LEAF, LEAF2, LEAF3, LEAF_LINE = "#6dbb5f", "#7fc96e", "#92d47f", "#4a8f42"
EARTH, EARTH_DARK, EARTH_DEEP = "#8a5a34", "#5e3b20", "#4a2e18"
METAL, METAL_DARK, METAL_LIGHT = "#b7c3cf", "#6f7e8e", "#dde5ec"
SCREEN, SCREEN_DARK, GLOW = "#2f3d4f", "#1c2532", "#7ff0c8"
DRYER, DRYER_DARK, DRYER_LIGHT = "#f27c8c", "#c1505f", "#ffb3bd"
PLATE, PLATE_LINE = "#fbf8f0", "#b9b3a2"

# The hole at the way out, 180 wide and 160 deep (origin at its top middle).
sprite("hole", 120, 20, f"""
<path d="M-96,0 L-96,150 C-96,160 -88,166 -78,166 L78,166 C88,166 96,160 96,150 L96,0 Z" fill="{EARTH_DARK}" stroke="{EARTH_DEEP}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-84,14 L-84,146 C-84,152 -80,154 -74,154 L74,154 C80,154 84,152 84,146 L84,14 Z" fill="{EARTH_DEEP}"/>
<circle cx="-50" cy="70" r="6" fill="{EARTH}"/><circle cx="30" cy="110" r="5" fill="{EARTH}"/><circle cx="60" cy="44" r="4" fill="{EARTH}"/>
<path d="M-100,0 L100,0" stroke="#5fae52" stroke-width="10" stroke-linecap="round"/>""")

# The robot, 220 wide and 440 high, standing on its feet (origin between them). Its head
# has an empty frame where the face sits, at (0, -350).
sprite("robot", 380, 470, f"""
<ellipse cx="0" cy="4" rx="110" ry="12" fill="{LEAF_LINE}" opacity="0.3"/>
<rect x="-70" y="-70" width="44" height="74" rx="14" fill="{METAL_DARK}"/>
<rect x="26" y="-70" width="44" height="74" rx="14" fill="{METAL_DARK}"/>
<rect x="-84" y="-16" width="66" height="22" rx="11" fill="#56626f"/>
<rect x="18" y="-16" width="66" height="22" rx="11" fill="#56626f"/>
<path d="M-92,-190 C-130,-170 -140,-130 -132,-96" stroke="{METAL_DARK}" stroke-width="34" stroke-linecap="round" fill="none"/>
<path d="M-92,-190 C-130,-170 -140,-130 -132,-96" stroke="{METAL}" stroke-width="24" stroke-linecap="round" fill="none"/>
<circle cx="-132" cy="-90" r="20" fill="{METAL_LIGHT}" stroke="{METAL_DARK}" stroke-width="5"/>
<path d="M92,-190 C130,-170 140,-130 132,-96" stroke="{METAL_DARK}" stroke-width="34" stroke-linecap="round" fill="none"/>
<path d="M92,-190 C130,-170 140,-130 132,-96" stroke="{METAL}" stroke-width="24" stroke-linecap="round" fill="none"/>
<circle cx="132" cy="-90" r="20" fill="{METAL_LIGHT}" stroke="{METAL_DARK}" stroke-width="5"/>
<rect x="-100" y="-230" width="200" height="170" rx="36" fill="{METAL}" stroke="{METAL_DARK}" stroke-width="6"/>
<rect x="-60" y="-196" width="120" height="70" rx="16" fill="{METAL_LIGHT}" stroke="{METAL_DARK}" stroke-width="4"/>
<circle cx="-30" cy="-161" r="12" fill="#ef6f5e"/><circle cx="4" cy="-161" r="12" fill="#f3c13f"/><circle cx="36" cy="-161" r="9" fill="#5fae52"/>
<path d="M-80,-96 L80,-96" stroke="{METAL_DARK}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>
<rect x="-22" y="-258" width="44" height="34" rx="8" fill="{METAL_DARK}"/>
<rect x="-100" y="-430" width="200" height="176" rx="44" fill="{METAL}" stroke="{METAL_DARK}" stroke-width="6"/>
<rect x="-72" y="-400" width="144" height="104" rx="22" fill="#8896a4" stroke="{METAL_DARK}" stroke-width="4"/>
<path d="M-86,-418 C-70,-426 -40,-428 -20,-426" stroke="#ffffff" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.7"/>
<path d="M0,-430 L0,-470" stroke="{METAL_DARK}" stroke-width="8" stroke-linecap="round"/>
<circle cx="0" cy="-474" r="14" fill="#ef6f5e" stroke="#b8473a" stroke-width="4"/>
<circle cx="-108" cy="-344" r="14" fill="{METAL_LIGHT}" stroke="{METAL_DARK}" stroke-width="5"/>
<circle cx="108" cy="-344" r="14" fill="{METAL_LIGHT}" stroke="{METAL_DARK}" stroke-width="5"/>""")

FACE_FRAME = f'<rect x="-66" y="-48" width="132" height="96" rx="20" fill="{SCREEN}" stroke="{SCREEN_DARK}" stroke-width="6"/>'
# The robot's face, a little screen 132 by 96 with a happy look (origin at its middle).
sprite("face", 820, 80, f"""
{FACE_FRAME}
<ellipse cx="-28" cy="-8" rx="12" ry="15" fill="{GLOW}"/><ellipse cx="28" cy="-8" rx="12" ry="15" fill="{GLOW}"/>
<circle cx="-24" cy="-13" r="4" fill="#ffffff"/><circle cx="32" cy="-13" r="4" fill="#ffffff"/>
<path d="M-18,20 Q0,34 18,20" stroke="{GLOW}" stroke-width="6" stroke-linecap="round" fill="none"/>
<path d="M-56,-36 C-48,-42 -36,-42 -28,-42" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.5" fill="none"/>""")

# The face on the wall outlet, a socket: its eyes are the two slots a plug goes into.
sprite("socket", 820, 220, f"""
<rect x="-74" y="-56" width="148" height="112" rx="24" fill="{PLATE}" stroke="{PLATE_LINE}" stroke-width="5"/>
{FACE_FRAME}
<rect x="-34" y="-26" width="12" height="30" rx="5" fill="{SCREEN_DARK}" stroke="{GLOW}" stroke-width="3"/>
<rect x="22" y="-26" width="12" height="30" rx="5" fill="{SCREEN_DARK}" stroke="{GLOW}" stroke-width="3"/>
<path d="M-18,22 Q0,34 18,22" stroke="{GLOW}" stroke-width="6" stroke-linecap="round" fill="none"/>""")

# The bare outlet: a plate with an empty box and two loose wires, waiting for its cover
# (origin at its middle).
sprite("outlet", 820, 370, f"""
<rect x="-74" y="-56" width="148" height="112" rx="24" fill="{PLATE}" stroke="{PLATE_LINE}" stroke-width="5"/>
<rect x="-54" y="-38" width="108" height="76" rx="12" fill="#4b4f58" stroke="#33363d" stroke-width="4"/>
<path d="M-20,30 C-24,10 -10,0 -16,-14" stroke="#ef6f5e" stroke-width="6" stroke-linecap="round" fill="none"/>
<path d="M18,30 C22,12 8,2 16,-12" stroke="#5aa7d8" stroke-width="6" stroke-linecap="round" fill="none"/>
<circle cx="-58" cy="-42" r="5" fill="{PLATE_LINE}"/><circle cx="58" cy="42" r="5" fill="{PLATE_LINE}"/>""")

# The wooden post the outlet is fixed to, 300 high (origin at its foot).
sprite("post", 1040, 340, f"""
<ellipse cx="0" cy="4" rx="46" ry="10" fill="{LEAF_LINE}" opacity="0.3"/>
<path d="M-26,0 L-24,-290 C-24,-300 -16,-306 0,-306 C16,-306 24,-300 24,-290 L26,0 Z" fill="{BARK}" stroke="{BARK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-6,-20 L-4,-270" stroke="{BARK_LIGHT}" stroke-width="6" stroke-linecap="round"/>
<path d="M8,-120 q6,8 0,16 M-10,-200 q-6,8 0,16" stroke="{BARK_DARK}" stroke-width="4" stroke-linecap="round" fill="none"/>""")

# The tree stump the dryer lies on, 170 wide and 120 high (origin at its foot).
sprite("stump", 1240, 180, f"""
<ellipse cx="0" cy="4" rx="96" ry="12" fill="{LEAF_LINE}" opacity="0.3"/>
<path d="M-80,0 C-70,-40 -72,-90 -70,-110 L70,-110 C72,-90 70,-40 80,0 Z" fill="{BARK}" stroke="{BARK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<ellipse cx="0" cy="-110" rx="70" ry="18" fill="#e2b57c" stroke="{BARK_DARK}" stroke-width="6"/>
<ellipse cx="0" cy="-110" rx="40" ry="9" fill="none" stroke="{BARK_LIGHT}" stroke-width="4"/>
<path d="M-40,-20 C-36,-50 -38,-70 -36,-90" stroke="{BARK_LIGHT}" stroke-width="6" stroke-linecap="round" fill="none"/>""")


def dryer():
    # Nozzle to the left, handle down; the origin is the middle of the drum.
    return f"""
<path d="M-40,-30 L-96,-22 C-104,-20 -104,20 -96,22 L-40,30 Z" fill="{DRYER_DARK}" stroke="{DRYER_DARK}" stroke-width="4" stroke-linejoin="round"/>
<rect x="-108" y="-26" width="16" height="52" rx="6" fill="#5b5f6a"/>
<path d="M10,30 L0,112 C-2,122 24,126 30,116 L44,30 Z" fill="{DRYER}" stroke="{DRYER_DARK}" stroke-width="5" stroke-linejoin="round"/>
<rect x="6" y="58" width="22" height="12" rx="6" fill="#ffffff" opacity="0.8"/>
<circle cx="20" cy="0" r="58" fill="{DRYER}" stroke="{DRYER_DARK}" stroke-width="6"/>
<circle cx="30" cy="0" r="30" fill="{DRYER_LIGHT}" stroke="{DRYER_DARK}" stroke-width="4"/>
<path d="M18,-14 L42,14 M18,14 L42,-14 M30,-18 L30,18" stroke="{DRYER_DARK}" stroke-width="4" stroke-linecap="round"/>
<path d="M-10,-46 C4,-56 24,-58 40,-52" stroke="#ffffff" stroke-width="7" stroke-linecap="round" fill="none" opacity="0.7"/>"""


# The dryer as it lies on the stump (origin at the middle of its drum).
sprite("dryer", 1240, 380, dryer())
# The dryer standing in the hole, nozzle up, handle to the left (origin at the middle of its
# drum; the handle's tip, where the cord leaves, is at (-120, -5)).
sprite("dryer_up", 1600, 200, f'<g transform="translate(0 -20) rotate(90)">{dryer()}</g>')

# The cord, 10 wide and 100 long (origin at its root; stretched along y).
sprite("cord", 1965, 300, """
<path d="M0,0 L0,-100" stroke="#3b3f48" stroke-width="10" stroke-linecap="round"/>""")

# The air blowing up, 170 wide and 340 high (origin at its middle, so a flip in y keeps it in
# place and only swaps the gusts).
gusts = "".join(
    f'<path d="M{x},{y0} C{x-18},{y0-40} {x+18},{y0-80} {x},{y0-120}" stroke="#ffffff" stroke-width="{w}" stroke-linecap="round" fill="none" opacity="{o}"/>'
    for x, y0, w, o in [(-56, 160, 10, 0.85), (-20, 110, 12, 0.9), (22, 170, 10, 0.8), (56, 120, 9, 0.75),
                        (-40, -10, 9, 0.7), (6, -30, 11, 0.85), (46, 20, 8, 0.7)])
sprite("air", 1850, 200, f"""
<path d="M-60,170 C-80,60 -90,-60 -84,-170 L84,-170 C90,-60 80,60 60,170 Z" fill="#cfeefc" opacity="0.45"/>
{gusts}""")

# A bush for the foreground (origin at its foot).
sprite("bush", 1460, 520, f"""
<ellipse cx="-46" cy="-38" rx="52" ry="40" fill="{LEAF}" stroke="{LEAF_LINE}" stroke-width="5"/>
<ellipse cx="36" cy="-44" rx="58" ry="46" fill="{LEAF2}" stroke="{LEAF_LINE}" stroke-width="5"/>
<ellipse cx="-2" cy="-66" rx="44" ry="36" fill="{LEAF3}" stroke="{LEAF_LINE}" stroke-width="5"/>
<circle cx="-28" cy="-48" r="7" fill="#f3c13f"/><circle cx="46" cy="-36" r="7" fill="#f3c13f"/><circle cx="8" cy="-76" r="7" fill="#f3c13f"/>""")

sheet.write(OUT, 2000, 560, "Stage B8, written by tools/artgen/b8_svg.py.")
