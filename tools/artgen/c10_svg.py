"""Writes assets/sprites/stages/C10/c10.svg: stage C10's props: the wooden box with its hammer
and fragments, the three keys, the case with its lid and record, the record player with its
tone arm, the note bubble, the bird cage, the padlocks, the garage with its shutter, the car
with its wheels, smoke and sparkles, the shelves and the barrier post at the right. Run from
the repository root. SVG y points down: "up" in the game is negative y here."""

OUT = "assets/sprites/stages/C10/c10.svg"
parts = []
cell = [0]


def sprite(name, w, h, ox, oy, body):
    """A sprite in its own cell of the sheet, origin (ox, oy) inside a w x h cell."""
    x0 = cell[0]
    cell[0] += w + 20
    parts.append(f'  <g id="{name}" data-sprite="" data-origin="{x0 + ox} {oy}">\n'
                 f'    <g transform="translate({x0 + ox} {oy})">{body}</g>\n  </g>')


WOOD, WOOD_DARK, WOOD_LIGHT = "#d79a5a", "#a86d37", "#eab77d"
ROCK, ROCK_DARK, ROCK_LIGHT = "#4f6b94", "#3a5275", "#6c88b0"
STEEL, STEEL_DARK, STEEL_LIGHT = "#b7c2d0", "#5d6878", "#dde4ee"
RED, RED_DARK = "#ef4f5e", "#c4313f"
GREEN, GREEN_DARK = "#5fc46a", "#3a8f45"
SILVER, SILVER_DARK = "#d9e1ea", "#8592a3"
GOLD, GOLD_DARK = "#ffcf3f", "#c9951c"
TEAL, TEAL_DARK = "#47b8c9", "#2d8493"
CREAM = "#fff6e6"

# The wooden box, 190 square, origin at the middle of its foot.
sprite("box", 220, 230, 110, 220,
       f'<rect x="-95" y="-190" width="190" height="190" rx="16" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="8"/>'
       f'<path d="M-80,-175 L80,-15 M80,-175 L-80,-15" stroke="{WOOD_DARK}" stroke-width="10" stroke-linecap="round"/>'
       f'<path d="M-78,-150 L-40,-150" stroke="{WOOD_LIGHT}" stroke-width="8" stroke-linecap="round"/>'
       f'<g fill="{WOOD_DARK}"><circle cx="-72" cy="-170" r="6"/><circle cx="72" cy="-170" r="6"/>'
       '<circle cx="-72" cy="-20" r="6"/><circle cx="72" cy="-20" r="6"/></g>')
frags = [
    "M-40,-34 L36,-40 L30,30 L-34,36 Z", "M-36,-30 L42,-26 L34,28 L-40,34 Z", "M-30,-40 L30,-30 L40,36 L-36,28 Z",
    "M-42,-26 L30,-36 L36,30 L-28,38 Z", "M-34,-36 L40,-30 L28,34 L-40,30 Z", "M-38,-28 L34,-40 L40,24 L-30,36 Z",
]
for i, d in enumerate(frags):
    sprite(f"frag{i}", 100, 100, 50, 50,
           f'<path d="{d}" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="6" stroke-linejoin="round"/>'
           f'<path d="M-20,-6 L20,-10" stroke="{WOOD_LIGHT}" stroke-width="8" stroke-linecap="round"/>')
HAMMER = (f'<rect x="-9" y="-150" width="18" height="150" rx="8" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="5"/>'
          f'<rect x="-46" y="-196" width="92" height="52" rx="12" fill="#8a97a8" stroke="{STEEL_DARK}" stroke-width="6"/>'
          f'<path d="M-36,-184 L30,-184" stroke="{STEEL}" stroke-width="6" stroke-linecap="round"/>')
sprite("hammer", 110, 210, 55, 205, HAMMER)
sprite("hammer_item", 210, 110, 105, 55, f'<g transform="rotate(-90) translate(0 98)">{HAMMER}</g>')


def key(fill, line):
    """A key lying to the right, origin at its middle."""
    return (f'<circle cx="-40" cy="0" r="28" fill="{fill}" stroke="{line}" stroke-width="7"/>'
            f'<circle cx="-40" cy="0" r="10" fill="#ffffff" stroke="{line}" stroke-width="5"/>'
            f'<path d="M-12,-9 L58,-9 L58,9 L-12,9 Z" fill="{fill}" stroke="{line}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M36,8 L36,26 M52,8 L52,22" stroke="{line}" stroke-width="10" stroke-linecap="round"/>'
            f'<path d="M-52,-14 q8,-8 18,-6" stroke="#ffffff" stroke-width="5" fill="none" stroke-linecap="round" opacity="0.7"/>')


sprite("key0", 150, 80, 70, 35, key(GREEN, GREEN_DARK))
sprite("key1", 150, 80, 70, 35, key(SILVER, SILVER_DARK))
sprite("key2", 150, 80, 70, 35, key(GOLD, GOLD_DARK))


def padlock(fill, line):
    """A padlock, origin at the middle of its body."""
    return (f'<path d="M-24,-20 L-24,-42 C-24,-70 24,-70 24,-42 L24,-20" fill="none" stroke="{STEEL_DARK}" stroke-width="11" stroke-linecap="round"/>'
            f'<rect x="-38" y="-24" width="76" height="62" rx="14" fill="{fill}" stroke="{line}" stroke-width="7"/>'
            f'<circle cx="0" cy="2" r="8" fill="{line}"/><path d="M0,4 L0,22" stroke="{line}" stroke-width="7" stroke-linecap="round"/>')


sprite("padlock0", 100, 120, 50, 70, padlock(GREEN, GREEN_DARK))
sprite("padlock1", 100, 120, 50, 70, padlock(SILVER, SILVER_DARK))
sprite("padlock2", 100, 120, 50, 70, padlock(GOLD, GOLD_DARK))

# The case: body 240 x 130, origin at the middle of its foot; the lid hinges at its back edge.
sprite("case", 260, 150, 130, 140,
       f'<rect x="-120" y="-130" width="240" height="130" rx="18" fill="{RED}" stroke="{RED_DARK}" stroke-width="8"/>'
       f'<path d="M-100,-100 L100,-100" stroke="#ff8a94" stroke-width="8" stroke-linecap="round"/>'
       f'<rect x="-30" y="-142" width="60" height="20" rx="8" fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="5"/>')
sprite("case_inside", 260, 60, 130, 50,
       f'<rect x="-112" y="-40" width="224" height="40" rx="10" fill="#5a2630"/>')
# The lid, origin at its left hinge.
sprite("case_lid", 270, 80, 10, 60,
       f'<rect x="0" y="-40" width="244" height="46" rx="16" fill="{RED}" stroke="{RED_DARK}" stroke-width="8"/>'
       f'<path d="M20,-24 L220,-24" stroke="#ff8a94" stroke-width="7" stroke-linecap="round"/>')
# The record, origin at its middle.
RECORD = ('<circle r="80" fill="#2e2838" stroke="#17131e" stroke-width="6"/>'
          '<circle r="62" fill="none" stroke="#4a4258" stroke-width="4"/><circle r="46" fill="none" stroke="#4a4258" stroke-width="4"/>'
          f'<circle r="26" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="4"/><circle r="5" fill="#17131e"/>'
          '<path d="M-50,-40 q20,-16 44,-20" stroke="#8d84a0" stroke-width="6" fill="none" stroke-linecap="round"/>')
sprite("record", 180, 180, 90, 90, RECORD)
# The record lying on the player's platter, seen from the side a little.
sprite("record_flat", 200, 70, 100, 35,
       '<ellipse rx="92" ry="24" fill="#2e2838" stroke="#17131e" stroke-width="5"/>'
       f'<ellipse rx="30" ry="8" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="3"/>'
       '<path d="M-60,-10 q30,-8 60,-10" stroke="#8d84a0" stroke-width="5" fill="none" stroke-linecap="round"/>')
# The record player: 300 x 120, origin at the middle of its foot; a horn at the back left.
sprite("player", 320, 330, 160, 320,
       f'<path d="M-110,-120 L-130,-250 C-170,-260 -190,-300 -140,-300 C-90,-300 -60,-270 -90,-250 L-80,-120 Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="7" stroke-linejoin="round"/>'
       f'<rect x="-150" y="-120" width="300" height="120" rx="20" fill="{TEAL}" stroke="{TEAL_DARK}" stroke-width="8"/>'
       f'<rect x="-130" y="-100" width="260" height="20" rx="8" fill="#7fd6e2"/>'
       f'<circle cx="110" cy="-50" r="14" fill="{CREAM}" stroke="{TEAL_DARK}" stroke-width="5"/>'
       f'<circle cx="-100" cy="-50" r="10" fill="{RED}" stroke="{RED_DARK}" stroke-width="4"/>')
# The tone arm, origin at its pivot, pointing left.
sprite("needle", 200, 60, 180, 30,
       f'<circle r="16" fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="5"/>'
       f'<path d="M0,0 L-120,-6 L-150,10" fill="none" stroke="{STEEL_DARK}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
# The bubble and the note in it, origin at the middle.
sprite("bubble", 160, 160, 80, 80,
       '<circle r="66" fill="#e9f7ff" fill-opacity="0.75" stroke="#9fd4f0" stroke-width="6"/>'
       '<path d="M-40,-28 q12,-20 34,-26" stroke="#ffffff" stroke-width="9" fill="none" stroke-linecap="round"/>')
sprite("note", 100, 120, 50, 60,
       '<ellipse cx="-12" cy="30" rx="20" ry="15" fill="#9a62d8" transform="rotate(-20 -12 30)"/>'
       '<path d="M6,26 L6,-40 C22,-30 34,-20 30,-2" fill="none" stroke="#9a62d8" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
# The cage, origin at the middle of its foot: 200 wide, 230 high, a ring on top.
bars = "".join(f'<path d="M{x},-200 L{x},-14" stroke="{STEEL_DARK}" stroke-width="7" stroke-linecap="round"/>' for x in range(-70, 90, 35))
sprite("cage", 240, 290, 120, 280,
       f'<circle cx="0" cy="-250" r="18" fill="none" stroke="{STEEL_DARK}" stroke-width="7"/>'
       f'<path d="M-90,-190 C-90,-250 90,-250 90,-190" fill="none" stroke="{STEEL_DARK}" stroke-width="9" stroke-linecap="round"/>'
       f'{bars}<path d="M-96,-200 L96,-200" stroke="{STEEL_DARK}" stroke-width="10" stroke-linecap="round"/>'
       f'<rect x="-104" y="-20" width="208" height="20" rx="8" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="6"/>')
sprite("bird_line", 120, 100, 60, 50,
       '<path d="M-40,-30 L-10,-10 M-46,6 L-12,6 M-40,40 L-10,22" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
# A shelf board on the cave wall, 560 long, origin at the middle of its top.
sprite("shelf", 580, 90, 290, 10,
       f'<rect x="-280" y="0" width="560" height="30" rx="12" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="7"/>'
       f'<path d="M-200,30 L-170,80 L-140,30 M140,30 L170,80 L200,30" fill="{WOOD_DARK}" stroke="{WOOD_DARK}" stroke-width="6" stroke-linejoin="round"/>')
# The garage: 330 wide, 430 high, origin at the middle of its foot.
sprite("garage", 360, 480, 180, 470,
       f'<path d="M-175,0 L-175,-400 L0,-460 L175,-400 L175,0 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="8" stroke-linejoin="round"/>'
       f'<rect x="-150" y="-380" width="300" height="380" fill="#1c2a42"/>'
       f'<path d="M-150,-2 L150,-2" stroke="#2a3b56" stroke-width="8"/>')
slats = "".join(f'<path d="M-146,{y} L146,{y}" stroke="#9aa6b6" stroke-width="6" stroke-linecap="round"/>' for y in range(-350, -10, 40))
sprite("shutter", 320, 400, 160, 390,
       f'<rect x="-150" y="-380" width="300" height="380" rx="6" fill="{STEEL_LIGHT}" stroke="{STEEL_DARK}" stroke-width="7"/>{slats}'
       f'<rect x="-40" y="-30" width="80" height="18" rx="8" fill="{STEEL_DARK}"/>')
# The car, facing right, origin at the middle of its foot (wheels drawn separately).
sprite("car", 340, 220, 170, 200,
       f'<path d="M-150,-40 C-150,-90 -120,-100 -80,-100 L-40,-150 C-30,-162 40,-162 56,-150 L90,-100 C130,-100 150,-80 150,-40 L150,-30 C150,-22 142,-20 134,-20 L-134,-20 C-142,-20 -150,-22 -150,-30 Z" fill="{RED}" stroke="{RED_DARK}" stroke-width="8" stroke-linejoin="round"/>'
       f'<path d="M-30,-138 L44,-138 L70,-104 L-56,-104 Z" fill="#bfe8f7" stroke="{RED_DARK}" stroke-width="5" stroke-linejoin="round"/>'
       f'<circle cx="138" cy="-66" r="9" fill="{GOLD}"/><path d="M-120,-64 L120,-64" stroke="#ff8a94" stroke-width="7" stroke-linecap="round"/>')
sprite("tire", 100, 100, 50, 50,
       '<circle r="38" fill="#2e2838" stroke="#17131e" stroke-width="6"/>'
       f'<circle r="16" fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="4"/>'
       f'<path d="M0,-16 L0,16 M-16,0 L16,0" stroke="{STEEL_DARK}" stroke-width="5"/>')
sprite("smoke", 200, 140, 100, 70,
       '<g fill="#e8edf3" stroke="#b9c3d0" stroke-width="5"><circle cx="-40" cy="10" r="34"/><circle cx="10" cy="-14" r="40"/>'
       '<circle cx="50" cy="16" r="30"/></g><circle cx="8" cy="6" r="30" fill="#e8edf3"/>')
sprite("star", 100, 100, 50, 50,
       f'<path d="M0,-42 L11,-11 L42,0 L11,11 L0,42 L-11,11 L-42,0 L-11,-11 Z" fill="{GOLD}" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>')
# The barrier post at the right: 90 wide, 300 high, red and white.
stripes = "".join(f'<rect x="-42" y="{y}" width="84" height="34" fill="{RED}"/>' for y in range(-250, -20, 70))
sprite("barrier", 120, 340, 60, 330,
       f'<rect x="-42" y="-300" width="84" height="300" rx="18" fill="#ffffff"/>{stripes}'
       f'<rect x="-42" y="-300" width="84" height="300" rx="18" fill="none" stroke="{RED_DARK}" stroke-width="7"/>')
# The hole in the floor at the right, shown from the start.
sprite("hole", 220, 60, 110, 30, '<ellipse rx="100" ry="22" fill="#1c2a42" stroke="#2a3b56" stroke-width="6"/>')

with open(OUT, "w") as f:
    f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{cell[0]}" height="500" viewBox="0 0 {cell[0]} 500" data-sheet="true">\n')
    f.write("  <!-- Stage C10, written by tools/artgen/c10_svg.py. -->\n")
    f.write("\n".join(parts))
    f.write("\n</svg>\n")
