"""Writes assets/sprites/stages/C1/c1.svg: stage C1's lamp (a beam with two shades hanging
from the cave's roof, the first one lit), the second light that comes on when the cord snaps,
the cord and its knob (drawn for the skeleton assets/skeletons/lightcode.json), the seven
papers that burst out and lie across the chasm, and the chasm with its walls. Run from the
repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/C1/c1.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


WOOD, WOOD_DARK, WOOD_LIGHT = "#c8874f", "#8e5a30", "#e0a66e"
BRASS, BRASS_DARK = "#f2b544", "#c98a22"
TEAL, TEAL_DARK, CORAL, CORAL_DARK = "#47a39f", "#2f7a77", "#ef6f5e", "#c4493d"
WARM, WARM_LIGHT = "#ffd447", "#fff3b0"
ROCK, ROCK_DARK, ROCK_EDGE = "#4f6b94", "#3a5275", "#2a3b56"
SHADE_X = 130  # each shade's middle, either side of the cord

defs = f"""  <defs>
    <radialGradient id="c1_glow_warm">
      <stop offset="0" stop-color="{WARM_LIGHT}" stop-opacity="0.65"/>
      <stop offset="0.5" stop-color="{WARM}" stop-opacity="0.25"/>
      <stop offset="1" stop-color="{WARM}" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="c1_beam" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{WARM_LIGHT}" stop-opacity="0.45"/>
      <stop offset="1" stop-color="{WARM_LIGHT}" stop-opacity="0"/>
    </linearGradient>
  </defs>"""


def shade(x, color, dark):
    """A bell shade hanging from the beam at x: its stem, its dome and its rim."""
    return (f'<rect x="{x - 7}" y="10" width="14" height="34" rx="5" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"/>'
            f'<path d="M{x - 70},118 C{x - 70},70 {x - 40},40 {x},40 C{x + 40},40 {x + 70},70 {x + 70},118 Z" '
            f'fill="{color}" stroke="{dark}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M{x - 44},86 C{x - 40},68 {x - 26},56 {x - 10},52" stroke="#ffffff" stroke-width="8" '
            f'stroke-linecap="round" fill="none" opacity="0.45"/>'
            f'<rect x="{x - 78}" y="112" width="156" height="16" rx="8" fill="{dark}"/>')


def bulb(x, fill, stroke):
    return f'<ellipse cx="{x}" cy="136" rx="26" ry="20" fill="{fill}" stroke="{stroke}" stroke-width="5"/>'


# The fixture, origin where the cord leaves the beam's middle: the wires up to the roof, the
# beam, the lit shade on the left and the dark one on the right (its bulb off).
fixture = [f'<path d="M-150,-12 L-150,-420 M150,-12 L150,-420" stroke="{ROCK_EDGE}" stroke-width="6"/>',
           f'<circle cx="-150" cy="-18" r="9" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"/>'
           f'<circle cx="150" cy="-18" r="9" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"/>',
           bulb(-SHADE_X, WARM_LIGHT, BRASS), bulb(SHADE_X, "#d8dde6", "#9aa6b8"),
           shade(-SHADE_X, TEAL, TEAL_DARK), shade(SHADE_X, CORAL, CORAL_DARK),
           f'<rect x="-200" y="-22" width="400" height="34" rx="17" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="7"/>',
           f'<path d="M-180,-10 L-60,-10" stroke="{WOOD_LIGHT}" stroke-width="6" stroke-linecap="round"/>',
           f'<circle cx="0" cy="4" r="12" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="5"/>']
sprite("fixture", 300, 500, "".join(fixture))

# The first light's warm glow under its shade (origin as the fixture's).
sprite("glow1", 800, 500, f'<ellipse cx="{-SHADE_X}" cy="200" rx="200" ry="170" fill="url(#c1_glow_warm)"/>'
       f'{bulb(-SHADE_X, WARM_LIGHT, BRASS)}')

# The second light: its bulb lit, a wide glow and a beam down onto the chasm (origin as the
# fixture's). It draws over the dark bulb, under its shade.
sprite("light2", 1400, 300, f'<path d="M{SHADE_X - 70},128 L{SHADE_X + 70},128 L{SHADE_X + 260},1000 L{SHADE_X - 520},1000 Z" '
       f'fill="url(#c1_beam)"/>'
       f'<ellipse cx="{SHADE_X}" cy="190" rx="260" ry="220" fill="url(#c1_glow_warm)"/>'
       f'<path d="M{SHADE_X - 40},156 L{SHADE_X - 64},188 M{SHADE_X},160 L{SHADE_X},198 M{SHADE_X + 40},156 L{SHADE_X + 64},188" '
       f'stroke="{WARM}" stroke-width="7" stroke-linecap="round"/>')

# The second light's bulb, lit, with its shade's rim over it again (origin as the fixture's):
# it draws over the fixture's dark bulb.
sprite("bulb_lit", 1900, 400, f'{bulb(SHADE_X, WARM_LIGHT, BRASS)}'
       f'<ellipse cx="{SHADE_X - 8}" cy="132" rx="9" ry="6" fill="#ffffff" opacity="0.8"/>'
       f'<rect x="{SHADE_X - 78}" y="112" width="156" height="16" rx="8" fill="{CORAL_DARK}"/>')

# The cord, 260 long from its origin to the right (the skeleton's bone points it down and
# stretches it along its length), and the knob, origin at its top.
cord = [f'<rect x="0" y="-4" width="260" height="8" rx="4" fill="#f7efe0" stroke="#b9a27c" stroke-width="2"/>']
for x in range(10, 260, 20):
    cord.append(f'<path d="M{x},-4 L{x + 8},4" stroke="#c9b48e" stroke-width="2.5"/>')
sprite("cord", 1900, 100, "".join(cord))
sprite("knob", 2300, 100, f"""
<rect x="-9" y="0" width="18" height="16" rx="5" fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"/>
<path d="M-26,44 C-26,22 -14,12 0,12 C14,12 26,22 26,44 L30,78 C30,90 20,96 0,96 C-20,96 -30,90 -30,78 Z" fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-14,36 C-12,28 -6,24 2,22" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.5"/>
<path d="M-28,66 L28,66" stroke="{CORAL_DARK}" stroke-width="5" stroke-linecap="round"/>""")

# The papers: sheets 112 wide seen a little from above, origin at the middle of the face the
# hero rolls on. Seven colours, each with its own writing.
PAPERS = [("#ffffff", "#9fb3cf"), ("#fff4c2", "#d9b94a"), ("#ffd9e3", "#e08aa2"), ("#d9f5ea", "#6cbf9f"),
          ("#dbeaff", "#7d9fd6"), ("#f0e1ff", "#a88ad6"), ("#ffe7cc", "#e0a15c")]
for i, (face, edge) in enumerate(PAPERS):
    lines = "".join(f'<path d="M{-40 + 6 * ((i + k) % 3)},{4 + 7 * k} L{30 - 10 * ((i * 2 + k) % 3)},{4 + 7 * k}" '
                    f'stroke="{edge}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>' for k in range(3))
    body = (f'<path d="M-56,0 L56,0 L56,26 C56,30 53,32 49,32 L-49,32 C-53,32 -56,30 -56,26 Z" fill="{edge}"/>'
            f'<path d="M-56,-2 L40,-2 L56,10 L56,24 L-56,24 Z" fill="{face}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M40,-2 L40,10 L56,10" fill="{edge}" opacity="0.6"/>' + lines)
    sprite(f"paper_{i}", 100 + 160 * i, 1100, body)

# The chasm between the floors, 520 wide (origin at the middle of its rim), and its two walls
# (origins at the top of each rim).
sprite("chasm", 1600, 1200, f"""
<rect x="-260" y="0" width="520" height="250" fill="#1c2a42"/>
<path d="M-260,0 L260,0" stroke="{ROCK_EDGE}" stroke-width="8"/>
<circle cx="-120" cy="130" r="5" fill="#6c88b0" opacity="0.5"/><circle cx="90" cy="190" r="4" fill="#6c88b0" opacity="0.5"/>
<circle cx="30" cy="80" r="3" fill="#c7a6ff" opacity="0.6"/><circle cx="-40" cy="210" r="3" fill="#9ff3f0" opacity="0.6"/>""")
sprite("chasm_left", 2000, 1100, f"""
<path d="M-60,0 L0,0 L14,60 L4,140 L20,260 L-60,260 Z" fill="{ROCK_DARK}" stroke="{ROCK_EDGE}" stroke-width="6" stroke-linejoin="round"/>""")
sprite("chasm_right", 2150, 1100, f"""
<path d="M60,0 L0,0 L-12,70 L-2,150 L-18,260 L60,260 Z" fill="{ROCK_DARK}" stroke="{ROCK_EDGE}" stroke-width="6" stroke-linejoin="round"/>""")

# A rock with a crystal on the far side.
sprite("rock", 2400, 1300, f"""
<path d="M-90,0 C-90,-50 -64,-96 -14,-104 C36,-110 80,-80 92,-30 L96,0 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-56,-56 C-40,-80 -16,-90 8,-90" stroke="#6c88b0" stroke-width="8" stroke-linecap="round" fill="none"/>
<path d="M30,-96 L44,-150 L60,-100 Z" fill="#9ff3f0" stroke="#47a39f" stroke-width="4" stroke-linejoin="round"/>
<path d="M52,-92 L70,-128 L78,-90 Z" fill="#c7f7f4" stroke="#47a39f" stroke-width="4" stroke-linejoin="round"/>""")

sheet.write(OUT, 2600, 1500, "Stage C1, written by tools/artgen/c1_svg.py.", defs=defs)
