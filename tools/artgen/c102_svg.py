"""Writes assets/sprites/stages/C102/c102.svg: stage C102's stone ramp with its three holes cut
to the three melons (small, middle-sized, big), and the highlights drawn on the melons. The ramp
rises 6 degrees to the right from its foot; a hole is as deep as its melon below the hole's
right rim, so each melon lies level with the rim the next melon rolls in from, and each left
rim is lower than the melon beside it: nothing sticks in a hole's corner. The numbers are the
scene's (StageBox units, y up); SVG y points down. Run from the repository root."""
import math

OUT = "assets/sprites/stages/C102/c102.svg"
ROCK, ROCK_L, ROCK_H, ROCK_D = "#6f8bc0", "#4b6497", "#9db3de", "#56709f"
HOLE, HOLE_EDGE = "#1c2646", "#2c3a66"

FOOT, RIGHT_END = -250, 560
K = math.tan(math.radians(6))
# (centre, half width, melon diameter), left to right.
HOLES = [(-170, 35, 66), (-40, 46, 88), (120, 52, 100)]


def slope(x):
    return max(0.0, (x - FOOT) * K)


def ramp():
    # Ramp origin: the foot of the slope at floor level; the sheet's origin is put there.
    pts = [(FOOT - 10, 0), (FOOT, 0)]
    for cx, hw, _ in HOLES:
        pts += [(cx - hw, slope(cx - hw)), (cx - hw, 0), (cx + hw, 0), (cx + hw, slope(cx + hw))]
    pts += [(RIGHT_END, slope(RIGHT_END)), (RIGHT_END, 0)]
    body = " ".join(f"{x:.1f},{-y:.1f}" for x, y in pts)
    # The body sinks into the floor below it: no outline along its foot.
    out = [f'<polygon points="{body}" fill="{ROCK}"/>']
    # Each stretch of stone between the holes: a dark rim and a lit band along its top, as the
    # cave floor's own edge is drawn.
    edges, x0 = [], FOOT
    for cx, hw, _ in HOLES:
        edges.append((x0, cx - hw))
        x0 = cx + hw
    edges.append((x0, RIGHT_END))
    for a, b in edges:
        out.append(f'<path d="M{a:.1f},{-slope(a):.1f} L{b:.1f},{-slope(b):.1f}" '
                   f'stroke="{ROCK_L}" stroke-width="6" stroke-linecap="round"/>')
        out.append(f'<path d="M{a + 5:.1f},{-slope(a) + 7:.1f} L{b - 5:.1f},{-slope(b) + 7:.1f}" '
                   f'stroke="{ROCK_H}" stroke-width="8" stroke-linecap="round"/>')
    # Stones laid in the ramp, in rows under its top.
    for row, depth in enumerate((22, 46)):
        for i, x in enumerate(range(FOOT + 60 + 35 * row, RIGHT_END - 30, 74)):
            top = slope(x) - depth
            if top < 8 or any(abs(x - cx) < hw + 26 for cx, hw, _ in HOLES):
                continue
            out.append(f'<rect x="{x - 26}" y="{-top - 9:.1f}" width="52" height="18" rx="9" fill="{ROCK_D}" opacity="0.55"/>')
    # The holes: dark shafts from the rims down to their bottoms, below the floor line too.
    for cx, hw, d in HOLES:
        bottom = slope(cx + hw) - d
        l, r = cx - hw, cx + hw
        out.append(f'<path d="M{l},{-slope(l):.1f} L{l},{-bottom - 10:.1f} Q{l},{-bottom:.1f} {l + 10},{-bottom:.1f} '
                   f'L{r - 10},{-bottom:.1f} Q{r},{-bottom:.1f} {r},{-bottom - 10:.1f} L{r},{-slope(r):.1f} Z" fill="{HOLE}"/>')
        out.append(f'<path d="M{l + 3},{-slope(l) + 2:.1f} L{l + 3},{-bottom - 10:.1f} Q{l + 3},{-bottom - 3:.1f} {l + 12},{-bottom - 3:.1f}" '
                   f'fill="none" stroke="{HOLE_EDGE}" stroke-width="6" stroke-linecap="round"/>')
        out.append(f'<path d="M{cx - hw * 0.5:.1f},{-bottom - 5:.1f} q{hw * 0.25:.1f},-7 {hw * 0.5:.1f},0 '
                   f'M{cx + hw * 0.15:.1f},{-bottom - 5:.1f} q{hw * 0.2:.1f},-6 {hw * 0.4:.1f},0" '
                   f'fill="none" stroke="{HOLE_EDGE}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(out)


parts = []


def sprite(name, ox, oy, body):
    parts.append(f'  <g id="{name}" data-sprite="" data-origin="{ox} {oy}">\n'
                 f'    <g transform="translate({ox} {oy})">{body}</g>\n  </g>')


sprite("ramp", 270, 110, ramp())

svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="840" height="190" viewBox="0 0 840 190" data-sheet="true">\n'
       '  <!-- Stage C102: the stone ramp and its three holes (written by tools/artgen/c102_svg.py).\n'
       '       The ramp\'s origin is its foot at floor level. -->\n'
       + "\n".join(parts) + "\n</svg>\n")
open(OUT, "w").write(svg)
