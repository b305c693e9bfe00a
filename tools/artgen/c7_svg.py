"""Writes assets/sprites/stages/C7/c7.svg: stage C7's maze wheel (origin at its hub; the
corridor, the entrance and exit tunnels cut into the wooden disc), its exit gate, the hub's
circle, the arrow button, the cave floors with the hamster's burrow, the burrow's mask, the pit
and the hamster's parts for its skeleton. SVG y points down: the wheel's upper half is at
negative y. Run from the repository root."""

OUT = "assets/sprites/stages/C7/c7.svg"
parts = []


def sprite(name, ox, oy, body):
    parts.append(f'  <g id="{name}" data-sprite="" data-origin="{ox} {oy}">\n'
                 f'    <g transform="translate({ox} {oy})">{body}</g>\n  </g>')


ROCK, ROCK_L, ROCK_H, ROCK_D = "#6f8bc0", "#41598a", "#9bb4e0", "#56709f"
WOOD, WOOD_D, WOOD_H = "#f2b867", "#c98a3c", "#ffd89a"
CORRIDOR, CORRIDOR_D = "#fff1d6", "#ead2a6"
FUR, FUR_D, BELLY, PINK = "#f4a64a", "#c97b2a", "#fff3df", "#ff9aa8"
R = 290

# The wheel: a wooden disc; the corridor (an upside-down U round the hub) and both tunnels are
# cut in, light, so the hero's way reads at a glance.
corr = ("M-180,-180 L180,-180 L180,180 L68,180 L68,-68 L-68,-68 L-68,180 L-180,180 Z")
wheel = [f'<circle r="{R}" fill="{WOOD}" stroke="{WOOD_D}" stroke-width="14"/>',
         f'<circle r="{R - 30}" fill="none" stroke="{WOOD_H}" stroke-width="6" opacity="0.6"/>']
for a in range(0, 360, 30):
    wheel.append(f'<circle r="9" cx="0" cy="{-(R - 15)}" fill="{WOOD_D}" transform="rotate({a})"/>')
wheel.append(f'<path d="{corr}" fill="{CORRIDOR}" stroke="{WOOD_D}" stroke-width="6" stroke-linejoin="round"/>')
# Tunnels: to the left of the bottom-left cell (entrance), to the right of the bottom-right (exit).
wheel.append(f'<rect x="-{R - 4}" y="92" width="{R - 180 + 8}" height="88" fill="{CORRIDOR}"/>'
             f'<rect x="176" y="92" width="{R - 180}" height="88" fill="{CORRIDOR}"/>')
wheel.append(f'<path d="M-{R - 6},92 L-182,92 M-{R - 6},180 L-182,180 M182,92 L{R - 6},92 M182,180 L{R - 6},180" '
             f'stroke="{WOOD_D}" stroke-width="6"/>')
# The hub block with its axle plate.
wheel.append(f'<rect x="-62" y="-62" width="124" height="236" rx="18" fill="{WOOD_D}" opacity="0.35"/>'
             f'<circle r="62" fill="{WOOD_H}" stroke="{WOOD_D}" stroke-width="6"/>')
sprite("wheel", 320, 320, "".join(wheel))

sprite("gate", 700, 100, f'<rect x="-8" y="-44" width="16" height="88" rx="6" fill="{WOOD_D}"/>'
       f'<circle cx="0" cy="-28" r="4" fill="{WOOD_H}"/><circle cx="0" cy="28" r="4" fill="{WOOD_H}"/>')
sprite("hub_circle", 700, 300, f'<circle r="52" fill="#ffffff" opacity="0.55"/>'
       f'<circle r="52" fill="none" stroke="{FUR_D}" stroke-width="7" stroke-dasharray="16 10" stroke-linecap="round"/>')
# The arrow button: a round badge pointing right (the left button is this one mirrored).
sprite("arrow", 700, 480, f'<circle r="70" fill="{ROCK_L}"/><circle r="62" fill="#ffffff"/>'
       f'<path d="M-26,-30 L22,0 L-26,30 Z" fill="{FUR}" stroke="{FUR_D}" stroke-width="8" stroke-linejoin="round"/>')

# The floors, origin at the top of their inner edge; the left one has the burrow cut in: a
# shaft from the surface down to a round chamber where the hamster sits.
def floor(width, left):
    x0 = -width if left else 0
    return (f'<rect x="{x0}" y="0" width="{width}" height="420" fill="{ROCK}"/>'
            f'<rect x="{x0}" y="0" width="{width}" height="18" fill="{ROCK_H}"/>'
            f'<path d="M{x0},18 L{x0 + width},18" stroke="{ROCK_D}" stroke-width="4"/>'
            + "".join(f'<ellipse cx="{x0 + 60 + i * 130}" cy="{120 + 70 * (i % 3)}" rx="34" ry="18" fill="{ROCK_D}" opacity="0.6"/>'
                      for i in range(width // 130)))


burrow_at = -310  # the burrow's shaft, from the left floor's inner edge (x = -227 from the hub)
sprite("floor_left", 1650, 20, floor(850, True))
sprite("floor_right", 1350, 500, floor(700, False))
# Burrow backdrop (drawn over the floor: dark earth), origin at the shaft's top.
burrow = "M-32,0 L-32,50 C-100,52 -110,150 -60,160 L60,160 C110,150 100,52 32,50 L32,0 Z"
sprite("burrow", 1000, 980, f'<path d="{burrow}" fill="#2c3756" stroke="{ROCK_D}" stroke-width="6" stroke-linejoin="round"/>'
       '<ellipse cx="0" cy="150" rx="70" ry="10" fill="#222b44"/>')
# The mask the hamster is seen through: the burrow and the ground above it.
sprite("burrow_mask", 1300, 1200, f'<path d="M-140,-200 L140,-200 L140,0 L32,0 L32,50 C100,52 110,150 60,160 '
       'L-60,160 C-110,150 -100,52 -32,50 L-32,0 L-140,0 Z" fill="#ffffff"/>')
# The pit under the wheel, origin at the middle of its floor ("ground_hole").
sprite("pit", 400, 1100, f'<rect x="-240" y="0" width="480" height="120" fill="#2c3756"/>'
       '<path d="M-240,0 L240,0" stroke="#222b44" stroke-width="8"/>'
       + "".join(f'<path d="M{x},0 L{x + 14},-22 L{x + 28},0 Z" fill="#222b44"/>' for x in range(-230, 230, 44)))

# Hamster parts (origin at each part's joint), about 120 long, facing right.
sprite("ham_body", 1600, 1300, f'<ellipse cx="0" cy="-36" rx="62" ry="40" fill="{FUR}" stroke="{FUR_D}" stroke-width="5"/>'
       f'<ellipse cx="8" cy="-22" rx="36" ry="20" fill="{BELLY}"/>'
       f'<circle cx="-60" cy="-40" r="9" fill="{FUR}" stroke="{FUR_D}" stroke-width="4"/>')
sprite("ham_head", 1800, 1300, f'<circle cx="0" cy="-30" r="40" fill="{FUR}" stroke="{FUR_D}" stroke-width="5"/>'
       f'<circle cx="-14" cy="-66" r="14" fill="{FUR}" stroke="{FUR_D}" stroke-width="5"/><circle cx="-14" cy="-66" r="6" fill="{PINK}"/>'
       f'<ellipse cx="18" cy="-16" rx="20" ry="16" fill="{BELLY}"/>'
       f'<circle cx="14" cy="-38" r="6" fill="#3b2a33"/><circle cx="16" cy="-40" r="2" fill="#ffffff"/>'
       f'<circle cx="38" cy="-22" r="6" fill="{PINK}"/><ellipse cx="4" cy="-20" rx="8" ry="5" fill="{PINK}" opacity="0.7"/>')
sprite("ham_leg", 1950, 1300, f'<ellipse cx="0" cy="8" rx="11" ry="14" fill="{FUR_D}"/><ellipse cx="4" cy="18" rx="12" ry="6" fill="{PINK}"/>')

# The whole hamster in one picture, for the item box (origin between its feet).
sprite("hamster_icon", 1750, 1430, f'<g transform="translate(28 -12)"><ellipse cx="0" cy="8" rx="11" ry="14" fill="{FUR_D}"/></g>'
       f'<g transform="translate(-30 -12)"><ellipse cx="0" cy="8" rx="11" ry="14" fill="{FUR_D}"/></g>'
       f'<g transform="translate(0 -8)"><ellipse cx="0" cy="-36" rx="62" ry="40" fill="{FUR}" stroke="{FUR_D}" stroke-width="5"/>'
       f'<ellipse cx="8" cy="-22" rx="36" ry="20" fill="{BELLY}"/></g>'
       f'<g transform="translate(46 -30)"><circle cx="0" cy="-30" r="40" fill="{FUR}" stroke="{FUR_D}" stroke-width="5"/>'
       f'<circle cx="-14" cy="-66" r="14" fill="{FUR}" stroke="{FUR_D}" stroke-width="5"/><circle cx="-14" cy="-66" r="6" fill="{PINK}"/>'
       f'<ellipse cx="18" cy="-16" rx="20" ry="16" fill="{BELLY}"/>'
       f'<circle cx="14" cy="-38" r="6" fill="#3b2a33"/><circle cx="16" cy="-40" r="2" fill="#ffffff"/>'
       f'<circle cx="38" cy="-22" r="6" fill="{PINK}"/></g>')

with open(OUT, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="2100" height="1460" viewBox="0 0 2100 1460" data-sheet="true">\n')
    f.write("  <!-- Stage C7, written by tools/artgen/c7_svg.py. -->\n")
    f.write("\n".join(parts))
    f.write("\n</svg>\n")
