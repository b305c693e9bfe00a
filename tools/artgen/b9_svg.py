"""Writes assets/sprites/stages/B9/b9.svg: stage B9's rocks, the paper bag, the lemon with the
bee's head, stripes and wings, the two flowers and the stalk a picked one leaves, the stump
the soda stands on, the line on the gymnast's back and the two stripe items. Run from the
repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/B9/b9.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


ROCK, ROCK_DARK, ROCK_LIGHT = "#a7a69a", "#77766b", "#c9c8bc"
MOSS, MOSS_LINE = "#7fc96e", "#4a8f42"
PAPER, PAPER_DARK, PAPER_LIGHT = "#d9b07a", "#a77c48", "#ecd0a4"
LEMON, LEMON_DARK, LEMON_LIGHT = "#ffd94a", "#d9a916", "#fff3a6"
BEE_DARK = "#2e2a33"
WING, WING_LINE = "#e6f6ff", "#8cc3e0"
STEM, STEM_DARK = "#5fae52", "#3f7d36"
PETAL, PETAL_LINE, CORE = "#fff6fb", "#e7a9c6", "#ffc94a"
BARK, BARK_DARK, BARK_LIGHT = "#9b6a3a", "#6e4a27", "#c08a57"
NAVY, SUIT, SUIT_LINE = "#2f3b6b", "#eef3ff", "#8f9cc4"

# The big rock the bag sits on, 180 wide and 116 high (origin at its foot's middle).
sprite("rock_big", 120, 150, f"""
<ellipse cx="0" cy="2" rx="96" ry="10" fill="{MOSS_LINE}" opacity="0.3"/>
<path d="M-88,0 C-96,-40 -80,-96 -30,-112 C10,-122 60,-112 80,-80 C96,-52 94,-20 88,0 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-60,-70 C-50,-92 -26,-102 -4,-104" stroke="{ROCK_LIGHT}" stroke-width="9" stroke-linecap="round" fill="none"/>
<path d="M20,-40 C36,-44 50,-38 58,-26 M-40,-24 C-30,-30 -18,-30 -8,-24" stroke="{ROCK_DARK}" stroke-width="5" stroke-linecap="round" fill="none" opacity="0.6"/>
<path d="M-86,-8 C-70,-22 -50,-20 -40,-8 C-30,-18 -12,-16 -4,-4 L-86,-2 Z" fill="{MOSS}" stroke="{MOSS_LINE}" stroke-width="4" stroke-linejoin="round"/>""")

# The rock the second flower hides behind, 150 wide and 124 high (origin at its foot's middle).
sprite("rock_small", 330, 150, f"""
<ellipse cx="0" cy="2" rx="80" ry="9" fill="{MOSS_LINE}" opacity="0.3"/>
<path d="M-74,0 C-80,-52 -52,-118 -4,-124 C46,-128 76,-70 74,0 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-46,-84 C-34,-104 -16,-112 4,-112" stroke="{ROCK_LIGHT}" stroke-width="9" stroke-linecap="round" fill="none"/>
<path d="M16,-30 C30,-36 44,-30 50,-18" stroke="{ROCK_DARK}" stroke-width="5" stroke-linecap="round" fill="none" opacity="0.6"/>
<path d="M30,-4 C40,-18 58,-18 70,-6 L72,-2 Z" fill="{MOSS}" stroke="{MOSS_LINE}" stroke-width="4" stroke-linejoin="round"/>""")

# The paper bag, 96 wide and 120 high, folded over at the top. Origin at its bottom right
# corner: it tips over about that corner, its mouth to the right.
sprite("bag", 580, 150, f"""
<path d="M-96,0 L-90,-104 L-6,-104 L0,0 Z" fill="{PAPER}" stroke="{PAPER_DARK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-92,-104 L-88,-122 L-8,-122 L-4,-104 Z" fill="{PAPER_LIGHT}" stroke="{PAPER_DARK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-70,-104 L-66,-94 L-58,-104 M-40,-104 L-36,-94 L-28,-104" stroke="{PAPER_DARK}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M-80,-80 C-80,-50 -78,-30 -76,-12" stroke="{PAPER_LIGHT}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M-60,-52 C-48,-62 -32,-62 -22,-52 C-30,-42 -50,-42 -60,-52 Z" fill="{LEMON}" stroke="{LEMON_DARK}" stroke-width="4" opacity="0.9"/>""")

# The lemon, 68 wide and 92 tall, upright (origin at its middle): the bee's front is its top.
LEMON_BODY = f"""
<path d="M0,-46 C8,-46 10,-40 14,-38 C30,-32 36,-14 36,0 C36,18 28,34 12,40 C8,42 6,46 0,46 C-6,46 -8,42 -12,40 C-28,34 -36,18 -36,0 C-36,-14 -30,-32 -14,-38 C-10,-40 -8,-46 0,-46 Z" fill="{LEMON}" stroke="{LEMON_DARK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-22,-20 C-26,-10 -26,2 -24,10" stroke="{LEMON_LIGHT}" stroke-width="7" stroke-linecap="round" fill="none"/>
<circle cx="14" cy="16" r="2.5" fill="{LEMON_DARK}"/><circle cx="20" cy="4" r="2" fill="{LEMON_DARK}"/>"""
sprite("lemon", 720, 80, LEMON_BODY)

# The bee's stripes across the lemon (same origin as the lemon).
sprite("bee_border", 820, 80, f"""
<path d="M-35,-8 C-20,-4 20,-4 35,-8 L35,6 C20,10 -20,10 -35,6 Z" fill="{BEE_DARK}"/>
<path d="M-31,18 C-18,22 18,22 31,18 L27,30 C14,34 -14,34 -27,30 Z" fill="{BEE_DARK}"/>""")

# The bee's head over the lemon's top tip, with eyes and feelers, and the sting under its
# bottom tip (same origin as the lemon).
sprite("bee_head", 920, 110, f"""
<path d="M4,54 L0,66 L-4,54 Z" fill="{BEE_DARK}" stroke="{BEE_DARK}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-10,-68 C-14,-80 -22,-86 -30,-86 M10,-68 C14,-80 22,-86 30,-86" stroke="{BEE_DARK}" stroke-width="4" stroke-linecap="round" fill="none"/>
<circle cx="-30" cy="-86" r="6" fill="{BEE_DARK}"/><circle cx="30" cy="-86" r="6" fill="{BEE_DARK}"/>
<ellipse cx="0" cy="-52" rx="26" ry="22" fill="{BEE_DARK}"/>
<circle cx="-10" cy="-56" r="7" fill="#ffffff"/><circle cx="10" cy="-56" r="7" fill="#ffffff"/>
<circle cx="-9" cy="-55" r="3.5" fill="{BEE_DARK}"/><circle cx="11" cy="-55" r="3.5" fill="{BEE_DARK}"/>
<path d="M-7,-44 C-3,-40 3,-40 7,-44" stroke="#ffffff" stroke-width="3" stroke-linecap="round" fill="none"/>""")

# A wing, its root at the origin and spreading up and to the left (the right wing is this one
# mirrored in the scene): a petal of the flower.
sprite("wing", 1080, 110, f"""
<path d="M0,0 C-20,-6 -50,-26 -56,-48 C-60,-64 -44,-70 -30,-60 C-14,-48 -2,-24 0,0 Z" fill="{WING}" stroke="{WING_LINE}" stroke-width="4" stroke-linejoin="round" opacity="0.95"/>
<path d="M-6,-10 C-18,-22 -30,-36 -38,-52" stroke="{WING_LINE}" stroke-width="3" stroke-linecap="round" fill="none"/>""")


def flower(with_blossom):
    stem = f"""
<path d="M0,0 C-6,-60 6,-120 0,-188" stroke="{STEM_DARK}" stroke-width="12" stroke-linecap="round" fill="none"/>
<path d="M0,0 C-6,-60 6,-120 0,-188" stroke="{STEM}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M0,-70 C16,-88 36,-92 50,-84 C36,-66 16,-62 0,-70 Z" fill="{STEM}" stroke="{STEM_DARK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M0,-120 C-16,-136 -36,-138 -48,-130 C-34,-114 -14,-112 0,-120 Z" fill="{STEM}" stroke="{STEM_DARK}" stroke-width="4" stroke-linejoin="round"/>"""
    if not with_blossom:
        return stem + f'\n<circle cx="0" cy="-190" r="8" fill="{STEM}" stroke="{STEM_DARK}" stroke-width="4"/>'
    petals = "".join(
        f'<ellipse cx="0" cy="-30" rx="17" ry="30" transform="translate(0 -214) rotate({a})" fill="{PETAL}" stroke="{PETAL_LINE}" stroke-width="4"/>'
        for a in range(0, 360, 60))
    return stem + petals + f"""
<circle cx="0" cy="-214" r="18" fill="{CORE}" stroke="#e09a2a" stroke-width="4"/>
<circle cx="-5" cy="-219" r="5" fill="#fff1b8"/>"""


# A flower 280 tall and the stalk it leaves once picked (origin at the stem's foot).
sprite("flower", 1250, 300, flower(True))
sprite("flower_stalk", 1400, 300, flower(False))

# The flower as an item: the blossom alone (origin at its middle).
sprite("flower_item", 1560, 90, "".join(
    f'<ellipse cx="0" cy="-30" rx="17" ry="30" transform="rotate({a})" fill="{PETAL}" stroke="{PETAL_LINE}" stroke-width="4"/>'
    for a in range(0, 360, 60)) + f'<circle cx="0" cy="0" r="18" fill="{CORE}" stroke="#e09a2a" stroke-width="4"/>')

# The stump the soda stands on, 110 wide and 66 high (origin at its foot's middle).
sprite("stump", 120, 320, f"""
<ellipse cx="0" cy="2" rx="64" ry="9" fill="{MOSS_LINE}" opacity="0.3"/>
<path d="M-50,0 C-46,-20 -46,-44 -48,-58 L48,-58 C46,-44 46,-20 50,0 Z" fill="{BARK}" stroke="{BARK_DARK}" stroke-width="5" stroke-linejoin="round"/>
<ellipse cx="0" cy="-58" rx="50" ry="12" fill="{BARK_LIGHT}" stroke="{BARK_DARK}" stroke-width="5"/>
<ellipse cx="0" cy="-58" rx="26" ry="6" fill="none" stroke="{BARK}" stroke-width="3"/>
<path d="M-26,-40 C-26,-26 -24,-14 -22,-4 M20,-44 C22,-30 22,-18 24,-6" stroke="{BARK_DARK}" stroke-width="4" stroke-linecap="round" fill="none" opacity="0.6"/>""")

# The line that shows on her back once she has drunk: a navy stripe 96 long, lying along the
# spine (origin at its middle).
sprite("back_line", 330, 300, f"""
<path d="M-48,0 C-30,-5 -14,5 0,0 C14,-5 30,5 48,0" stroke="#ffffff" stroke-width="18" stroke-linecap="round" fill="none" opacity="0.8"/>
<path d="M-48,0 C-30,-5 -14,5 0,0 C14,-5 30,5 48,0" stroke="{NAVY}" stroke-width="11" stroke-linecap="round" fill="none"/>""")

# The two stripes as items: the back's single wavy line and the pants' three stripes on a
# patch of her suit (origin at the middle).
sprite("line_item", 500, 300, f"""
<path d="M-40,0 C-26,-12 -12,12 0,0 C12,-12 26,12 40,0" stroke="{NAVY}" stroke-width="14" stroke-linecap="round" fill="none"/>""")
sprite("stripes_item", 640, 300, f"""
<rect x="-40" y="-44" width="80" height="88" rx="16" fill="{SUIT}" stroke="{SUIT_LINE}" stroke-width="5"/>
<rect x="-38" y="-28" width="76" height="12" fill="{NAVY}"/><rect x="-38" y="-4" width="76" height="12" fill="{NAVY}"/><rect x="-38" y="20" width="76" height="12" fill="{NAVY}"/>
<rect x="-40" y="-44" width="80" height="88" rx="16" fill="none" stroke="{SUIT_LINE}" stroke-width="5"/>""")

sheet.write(OUT, 1700, 420, "Stage B9, written by tools/artgen/b9_svg.py.")
