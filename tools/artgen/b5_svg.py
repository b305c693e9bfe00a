"""Writes assets/sprites/stages/B5/b5.svg: stage B5's hole in the path, the black weight, the
catcher crouching and the catcher risen with the catch, the ball, the burst at the catch, and
the tree whose branch holds a weight. Run from the repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/B5/b5.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


BARK, BARK_DARK, BARK_LIGHT = "#9b6a3a", "#6e4a27", "#c08a57"
LEAF, LEAF2, LEAF3, LEAF_LINE = "#6dbb5f", "#7fc96e", "#92d47f", "#4a8f42"
EARTH, EARTH_DARK, EARTH_DEEP = "#8a5a34", "#5e3b20", "#4a2e18"
IRON, IRON_LINE, IRON_LIGHT = "#2e2f36", "#16171b", "#5a5c66"
SKIN, SKIN_LINE = "#f6d2b0", "#c99873"
SHIRT, SHIRT_LINE = "#f4f1e8", "#b9b3a2"
TEAM, TEAM_DARK = "#3f9a6b", "#2a6e4b"
PAD, PAD_DARK = "#3e4d66", "#2a3447"
MITT, MITT_DARK, MITT_LIGHT = "#c77b3b", "#8e5224", "#e3a469"

# The hole through the grass and earth, 350 wide and 124 deep (origin at its top middle).
sprite("hole", 200, 20, f"""
<path d="M-178,0 L-178,112 C-178,122 -170,128 -160,128 L160,128 C170,128 178,122 178,112 L178,0 Z" fill="{EARTH_DARK}" stroke="{EARTH_DEEP}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-166,14 L-166,108 C-166,114 -162,116 -156,116 L156,116 C162,116 166,114 166,108 L166,14 Z" fill="{EARTH_DEEP}"/>
<circle cx="-100" cy="60" r="6" fill="{EARTH}"/><circle cx="40" cy="88" r="5" fill="{EARTH}"/><circle cx="120" cy="44" r="4" fill="{EARTH}"/>
<path d="M-182,0 L182,0" stroke="#5fae52" stroke-width="10" stroke-linecap="round"/>""")

# The black weight, 112 square (origin at its middle): iron with a rounded bevel and a handle.
WEIGHT = f"""
<rect x="-56" y="-56" width="112" height="112" rx="16" fill="{IRON}" stroke="{IRON_LINE}" stroke-width="5"/>
<rect x="-42" y="-42" width="84" height="84" rx="10" fill="none" stroke="{IRON_LIGHT}" stroke-width="4" opacity="0.8"/>
<path d="M-38,-30 C-34,-38 -26,-42 -16,-42" stroke="#8d909c" stroke-width="6" stroke-linecap="round" fill="none"/>
<circle cx="30" cy="30" r="5" fill="{IRON_LIGHT}"/>"""
sprite("weight", 480, 80, WEIGHT)


def catcher_head(cx, cy):
    return f"""
<circle cx="{cx}" cy="{cy}" r="34" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="4"/>
<path d="M{cx-36},{cy-6} C{cx-36},{cy-40} {cx+36},{cy-40} {cx+36},{cy-6} Z" fill="{TEAM}" stroke="{TEAM_DARK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M{cx+28},{cy-10} C{cx+44},{cy-10} {cx+56},{cy-4} {cx+56},{cy+2}" stroke="{TEAM_DARK}" stroke-width="8" stroke-linecap="round" fill="none"/>
<circle cx="{cx-14}" cy="{cy+4}" r="4.5" fill="#2b2b2b"/>
<circle cx="{cx-22}" cy="{cy+16}" r="6" fill="#f2a3a3" opacity="0.6"/>
<path d="M{cx-24},{cy+22} q8,6 16,0" stroke="#b96a36" stroke-width="3" stroke-linecap="round" fill="none"/>
<path d="M{cx-40},{cy-6} L{cx-40},{cy+24} C{cx-40},{cy+34} {cx-30},{cy+38} {cx-20},{cy+38} M{cx-40},{cy+4} L{cx-22},{cy+4} M{cx-40},{cy+18} L{cx-22},{cy+18} M{cx-30},{cy-6} L{cx-30},{cy+36}" stroke="#8a919b" stroke-width="5" stroke-linecap="round" fill="none"/>"""


def mitt(cx, cy, open_up=False):
    turn = -70 if open_up else -10
    return f"""
<g transform="translate({cx} {cy}) rotate({turn})">
<ellipse cx="0" cy="0" rx="40" ry="36" fill="{MITT}" stroke="{MITT_DARK}" stroke-width="5"/>
<path d="M-36,-6 C-30,-30 -8,-38 12,-34" stroke="{MITT_LIGHT}" stroke-width="6" stroke-linecap="round" fill="none"/>
<ellipse cx="-4" cy="4" rx="20" ry="18" fill="{MITT_DARK}" opacity="0.55"/>
<path d="M28,-24 L40,-34 M34,-10 L48,-14" stroke="{MITT_DARK}" stroke-width="5" stroke-linecap="round"/>
</g>"""


# The catcher crouching in his spot, facing left (origin on the ground under his middle).
sprite("catcher_crouch", 760, 300, f"""
<ellipse cx="0" cy="4" rx="96" ry="12" fill="{LEAF_LINE}" opacity="0.3"/>
<path d="M-30,-4 L-36,-64 L20,-78" stroke="{SHIRT_LINE}" stroke-width="36" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M-30,-4 L-36,-64 L20,-78" stroke="{SHIRT}" stroke-width="28" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M40,-4 L52,-60 L22,-78" stroke="{SHIRT_LINE}" stroke-width="36" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<path d="M40,-4 L52,-60 L22,-78" stroke="{SHIRT}" stroke-width="28" stroke-linecap="round" stroke-linejoin="round" fill="none"/>
<rect x="-50" y="-14" width="40" height="16" rx="8" fill="#3a2a1e"/>
<rect x="24" y="-14" width="40" height="16" rx="8" fill="#3a2a1e"/>
<path d="M-40,-72 C-46,-110 -30,-150 6,-152 C40,-154 60,-120 54,-78 C40,-66 -20,-62 -40,-72 Z" fill="{SHIRT}" stroke="{SHIRT_LINE}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-32,-82 C-36,-112 -24,-140 0,-142 L6,-84 C-8,-80 -22,-80 -32,-82 Z" fill="{PAD}" stroke="{PAD_DARK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-26,-104 L2,-106 M-28,-124 L0,-126" stroke="{PAD_DARK}" stroke-width="4" stroke-linecap="round"/>
<path d="M30,-78 L36,-146" stroke="{TEAM}" stroke-width="8" stroke-linecap="round"/>
<path d="M-20,-130 C-44,-124 -62,-116 -74,-104" stroke="{SHIRT_LINE}" stroke-width="26" stroke-linecap="round" fill="none"/>
<path d="M-20,-130 C-44,-124 -62,-116 -74,-104" stroke="{SHIRT}" stroke-width="18" stroke-linecap="round" fill="none"/>
{mitt(-92, -104)}
{catcher_head(-6, -182)}""")

# The catcher risen with the catch: a step to the left, the mitt up where the ball lands
# (origin where the crouching catcher's is, so the two poses swap in place).
sprite("catcher_stand", 1060, 360, f"""
<ellipse cx="-60" cy="4" rx="80" ry="12" fill="{LEAF_LINE}" opacity="0.3"/>
<path d="M-90,-4 L-76,-96" stroke="{SHIRT_LINE}" stroke-width="36" stroke-linecap="round" fill="none"/>
<path d="M-90,-4 L-76,-96" stroke="{SHIRT}" stroke-width="28" stroke-linecap="round" fill="none"/>
<path d="M-20,-4 L-44,-96" stroke="{SHIRT_LINE}" stroke-width="36" stroke-linecap="round" fill="none"/>
<path d="M-20,-4 L-44,-96" stroke="{SHIRT}" stroke-width="28" stroke-linecap="round" fill="none"/>
<rect x="-112" y="-14" width="40" height="16" rx="8" fill="#3a2a1e"/>
<rect x="-30" y="-14" width="40" height="16" rx="8" fill="#3a2a1e"/>
<path d="M-100,-96 C-104,-150 -92,-196 -60,-198 C-28,-200 -16,-156 -20,-96 C-40,-86 -80,-86 -100,-96 Z" fill="{SHIRT}" stroke="{SHIRT_LINE}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-94,-104 C-98,-150 -86,-186 -62,-188 L-62,-100 C-74,-98 -86,-100 -94,-104 Z" fill="{PAD}" stroke="{PAD_DARK}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-90,-132 L-64,-132 M-92,-156 L-64,-156" stroke="{PAD_DARK}" stroke-width="4" stroke-linecap="round"/>
<path d="M-28,-176 C-10,-150 6,-130 10,-108" stroke="{SHIRT_LINE}" stroke-width="26" stroke-linecap="round" fill="none"/>
<path d="M-28,-176 C-10,-150 6,-130 10,-108" stroke="{SHIRT}" stroke-width="18" stroke-linecap="round" fill="none"/>
<circle cx="10" cy="-106" r="12" fill="{SKIN}" stroke="{SKIN_LINE}" stroke-width="3"/>
<path d="M-84,-180 C-100,-206 -112,-226 -118,-240" stroke="{SHIRT_LINE}" stroke-width="26" stroke-linecap="round" fill="none"/>
<path d="M-84,-180 C-100,-206 -112,-226 -118,-240" stroke="{SHIRT}" stroke-width="18" stroke-linecap="round" fill="none"/>
{mitt(-124, -250, True)}
{catcher_head(-62, -228)}
<path d="M-30,-268 l8,-14 M-12,-256 l14,-6 M-40,-284 l2,-16" stroke="#f3b63f" stroke-width="5" stroke-linecap="round"/>""")

# The ball, 150 across (origin at its middle): white with red seams. It lies on the ground
# small and flies from the finger, shrinking into the mitt.
sprite("ball", 1340, 100, """
<circle r="72" fill="#fbfaf5" stroke="#b9b3a2" stroke-width="6"/>
<path d="M-44,-56 C-18,-30 -18,30 -44,56 M44,-56 C18,-30 18,30 44,56" stroke="#e05a4e" stroke-width="6" stroke-linecap="round" fill="none"/>
<path d="M-40,-40 l-10,4 M-32,-22 l-11,2 M-30,0 l-11,0 M-32,22 l-11,-2 M-40,40 l-10,-4 M40,-40 l10,4 M32,-22 l11,2 M30,0 l11,0 M32,22 l11,-2 M40,40 l10,-4" stroke="#e05a4e" stroke-width="4" stroke-linecap="round"/>
<path d="M-46,-30 C-40,-46 -28,-56 -14,-60" stroke="#ffffff" stroke-width="8" stroke-linecap="round" fill="none"/>""")

# The burst at the catch (origin at its middle), a yellow star with a white heart.
star = " ".join(f"{'M' if i == 0 else 'L'}{x:.1f},{y:.1f}" for i, (x, y) in enumerate(
    ((80 if i % 2 == 0 else 44) * __import__('math').cos(__import__('math').pi * i / 8),
     (80 if i % 2 == 0 else 44) * __import__('math').sin(__import__('math').pi * i / 8)) for i in range(16))) + " Z"
sprite("burst", 1340, 300, f"""
<path d="{star}" fill="#ffd55a" stroke="#f3a93f" stroke-width="6" stroke-linejoin="round"/>
<circle r="30" fill="#fff6d6"/>""")

# The tree at the left, its branch reaching right with a flat knot for the weight to sit on
# (origin at the trunk's foot).
leaves = "".join(
    f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{LEAF_LINE}" stroke-width="5"/>'
    for x, y, r, c in [(-70, -760, 110, LEAF), (40, -820, 110, LEAF2), (-10, -900, 90, LEAF3), (120, -740, 80, LEAF),
                       (-150, -660, 76, LEAF2)])
sprite("tree", 260, 1260, f"""
<ellipse cx="0" cy="4" rx="70" ry="12" fill="{LEAF_LINE}" opacity="0.3"/>
<path d="M-40,0 C-32,-200 -30,-480 -26,-700 L26,-700 C30,-480 32,-200 40,0 Z" fill="{BARK}" stroke="{BARK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-8,-40 C-6,-200 -6,-400 -4,-620" stroke="{BARK_LIGHT}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M14,-560 C70,-580 120,-590 200,-588" stroke="{BARK_DARK}" stroke-width="34" stroke-linecap="round" fill="none"/>
<path d="M14,-560 C70,-580 120,-590 200,-588" stroke="{BARK}" stroke-width="22" stroke-linecap="round" fill="none"/>
<path d="M96,-596 C110,-640 130,-650 150,-648" stroke="{LEAF_LINE}" stroke-width="6" stroke-linecap="round" fill="none"/>
<ellipse cx="154" cy="-650" rx="16" ry="9" fill="{LEAF2}" stroke="{LEAF_LINE}" stroke-width="4"/>
{leaves}
<path d="M-130,-800 C-110,-850 -70,-880 -30,-884" stroke="#b6e4a6" stroke-width="8" stroke-linecap="round" fill="none"/>""")

# A low bush for the foreground (origin at its foot).
sprite("bush", 620, 620, f"""
<ellipse cx="-50" cy="-40" rx="56" ry="44" fill="{LEAF}" stroke="{LEAF_LINE}" stroke-width="5"/>
<ellipse cx="40" cy="-46" rx="62" ry="50" fill="{LEAF2}" stroke="{LEAF_LINE}" stroke-width="5"/>
<ellipse cx="0" cy="-70" rx="48" ry="40" fill="{LEAF3}" stroke="{LEAF_LINE}" stroke-width="5"/>
<circle cx="-30" cy="-50" r="7" fill="#ef6f5e"/><circle cx="50" cy="-38" r="7" fill="#ef6f5e"/><circle cx="10" cy="-80" r="7" fill="#ef6f5e"/>""")

sheet.write(OUT, 1500, 1300, "Stage B5, written by tools/artgen/b5_svg.py.")
