"""The watering pot that stages A2 and A8 share: one drawing, as found, as an item, and tipped
while carried with water falling from its rose. Imported by a2_svg.py and a8_svg.py."""

POT, POT_L, POT_H = "#59b8d9", "#2f87a8", "#bfe8f5"
WATER, WATER_L = "#8fd3f4", "#4fa6d6"
W = 5


def pot_shape():
    # A watering can, its centre at the origin: a round-shouldered body, a top handle, a spout
    # rising to the right with a rose at its mouth (at (60, -26)).
    s = f'<path d="M-18,-44 C-18,-64 18,-64 18,-44" fill="none" stroke="{POT_L}" stroke-width="10" stroke-linecap="round"/>'
    s += f'<path d="M-18,-44 C-18,-64 18,-64 18,-44" fill="none" stroke="{POT}" stroke-width="5" stroke-linecap="round"/>'
    s += f'<path d="M-44,-10 C-58,-10 -62,10 -44,18" fill="none" stroke="{POT_L}" stroke-width="12" stroke-linecap="round"/>'
    s += f'<path d="M-44,-10 C-58,-10 -62,10 -44,18" fill="none" stroke="{POT}" stroke-width="6" stroke-linecap="round"/>'
    s += f'<path d="M26,14 L56,-20" stroke="{POT_L}" stroke-width="18" stroke-linecap="round"/>'
    s += f'<path d="M26,14 L56,-20" stroke="{POT}" stroke-width="8" stroke-linecap="round"/>'
    s += f'<path d="M50,-34 L66,-18 L72,-32 C70,-40 60,-42 50,-34 Z" fill="{POT}" stroke="{POT_L}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<path d="M-38,-30 C-38,-44 38,-44 38,-30 L38,30 C38,38 32,42 24,42 L-24,42 C-32,42 -38,38 -38,30 Z" fill="{POT}" stroke="{POT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += f'<path d="M-38,-14 L38,-14" stroke="{POT_L}" stroke-width="4" opacity="0.6"/>'
    s += f'<path d="M-26,-4 C-28,10 -26,22 -20,30" fill="none" stroke="{POT_H}" stroke-width="7" stroke-linecap="round"/>'
    s += f'<circle cx="10" cy="14" r="9" fill="{POT_H}" opacity="0.8"/>'
    return s


def pot_tipped():
    # Carried, the can tips forward and water falls from its rose. A stage waters what lies
    # under a point 20 x 3 design pixels right of and below the carried picture's centre, times
    # the item's dragImgScale: the stream is drawn around it.
    mx, my = -50 + 68, -28 + 10  # the rose's mouth
    s = f'<g transform="translate(-50 -28) rotate(34)">{pot_shape()}</g>'
    for x, y in ((mx - 6, my + 4), (mx + 6, my + 12), (mx - 2, my + 22), (mx + 14, my + 24), (mx + 8, my + 36),
                 (mx + 24, my + 38), (mx + 18, my + 52), (mx + 34, my + 50)):
        s += (f'<path d="M{x},{y} C{x - 5},{y + 8} {x - 5},{y + 14} {x},{y + 14} C{x + 5},{y + 14} {x + 5},{y + 8} {x},{y} Z" '
              f'fill="{WATER}" stroke="{WATER_L}" stroke-width="2.5"/>')
    return s
