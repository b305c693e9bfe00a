"""Writes assets/sprites/characters/bird/bird.svg: the flapping bird shared by the stages that
have one, a round little songbird facing left, and its wing drawn apart so it can beat about
the shoulder. Run from the repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/characters/bird/bird.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


BLUE, BLUE_DARK, BLUE_LIGHT = "#5aa7d8", "#37739c", "#8ccaf0"
BELLY = "#fff3d6"
BEAK, BEAK_DARK = "#f5b23d", "#c7851c"

# The body with its wing folded, about 110 wide and 96 high, standing on its feet (origin between the feet).
sprite("bird_body", 80, 120, f"""
<path d="M24,-52 C40,-56 62,-70 70,-60 C62,-52 50,-44 36,-40 Z" fill="{BLUE_DARK}" stroke="{BLUE_DARK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-6,-4 L-10,4 M8,-4 L4,4 M-16,4 L-2,4 M-2,4 L12,4" stroke="{BEAK_DARK}" stroke-width="5" stroke-linecap="round"/>
<ellipse cx="0" cy="-46" rx="46" ry="42" fill="{BLUE}" stroke="{BLUE_DARK}" stroke-width="5"/>
<path d="M-34,-30 C-30,-8 20,-4 30,-26 C20,-20 -20,-18 -34,-30 Z" fill="{BELLY}"/>
<ellipse cx="-6" cy="-22" rx="26" ry="14" fill="{BELLY}"/>
<path d="M-42,-60 L-64,-52 L-42,-44 Z" fill="{BEAK}" stroke="{BEAK_DARK}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="-22" cy="-62" r="6" fill="#2b2b2b"/><circle cx="-24" cy="-64" r="2" fill="#ffffff"/>
<circle cx="-30" cy="-44" r="6" fill="#f2a3a3" opacity="0.6"/>
<path d="M4,-52 C14,-64 36,-66 46,-54 C40,-40 24,-32 6,-36 C0,-40 0,-48 4,-52 Z" fill="{BLUE_LIGHT}" stroke="{BLUE_DARK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-10,-84 C-6,-96 6,-98 10,-88" stroke="{BLUE_DARK}" stroke-width="5" stroke-linecap="round" fill="none"/>
<path d="M-18,-76 C-8,-84 8,-84 16,-78" stroke="{BLUE_LIGHT}" stroke-width="6" stroke-linecap="round" fill="none"/>""")

# The wing, folded flat along the back at rest and beating about its root (origin at the
# shoulder; the wing points right, back over the tail).
sprite("bird_wing", 200, 80, f"""
<path d="M0,0 C10,-26 44,-40 66,-30 C56,-20 52,-10 60,-2 C44,6 22,10 0,0 Z" fill="{BLUE_LIGHT}" stroke="{BLUE_DARK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M18,-10 C30,-18 42,-20 52,-18" stroke="{BLUE_DARK}" stroke-width="3" stroke-linecap="round" fill="none"/>""")

sheet.write(OUT, 300, 160, "The flapping bird, written by tools/artgen/bird_svg.py.")
