# Writes assets/sprites/stages/B1/b1.svg: the props of stage B1 -- the climbing wall and its
# painted spots, the four balls, the limb sign with its white circles, a stump, a tree, a bush.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 4
WOOD, WOOD_L, WOOD_D, WOOD_H = "#d9a066", "#a8703d", "#c48a52", "#ecc08a"
BALLS = [("#ff6b6b", "#c94848"), ("#4f9dff", "#2f6fc4"), ("#ffcf3f", "#d19a1a"), ("#5ccc6a", "#33944a")]
LEAF, LEAF_L, LEAF_H = "#79c267", "#4f9445", "#a6dc8e"
BARK, BARK_L = "#9a6a3f", "#6e4526"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- the wall: a plank board on two posts, bottom centre at the pivot ----
WW, WH = 560, 620
wall = f'<rect x="-{WW//2 - 30}" y="-20" width="34" height="20" fill="{WOOD_L}"/><rect x="{WW//2 - 64}" y="-20" width="34" height="20" fill="{WOOD_L}"/>'
wall += f'<rect x="-{WW//2}" y="-{WH}" width="{WW}" height="{WH - 16}" rx="26" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>'
for i in range(1, 6):
    yy = -WH + i * (WH - 16) / 6
    wall += f'<path d="M-{WW//2 - 6},{yy:.0f} L{WW//2 - 6},{yy:.0f}" stroke="{WOOD_D}" stroke-width="4" stroke-linecap="round"/>'
for i in range(6):
    yy = -WH + (i + 0.5) * (WH - 16) / 6
    for xx in (-(WW // 2 - 26), WW // 2 - 26):
        wall += f'<circle cx="{xx}" cy="{yy:.0f}" r="5" fill="{WOOD_L}"/>'
    wall += f'<path d="M{-150 + 90 * (i % 3)},{yy - 14:.0f} q30,-6 60,0" fill="none" stroke="{WOOD_H}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
wall += f'<path d="M-{WW//2 - 14},-{WH - 20} C-{WW//2 - 14},-{WH - 8} -{WW//2 - 30},-{WH - 4} -{WW//2 - 40},-{WH - 4} L{WW//2 - 40},-{WH - 4}" fill="none" stroke="{WOOD_H}" stroke-width="6" stroke-linecap="round"/>'
part("wall", wall, WW + 10, WH + 10, WW // 2 + 5, WH + 5)

# ---- painted spots on the wall: a splash of each ball colour with a hold in the middle ----
def splash(c, l):
    pts = []
    import math
    for k in range(12):
        a = k * math.pi / 6
        r = 34 if k % 2 == 0 else 27
        pts.append(f"{r*math.cos(a):.1f},{r*math.sin(a):.1f}")
    return (f'<polygon points="{" ".join(pts)}" fill="{c}" stroke="{l}" stroke-width="3" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="0" r="13" fill="{l}"/><circle cx="-4" cy="-4" r="4" fill="#ffffff" opacity="0.5"/>')
for n, (c, l) in enumerate(BALLS):
    part(f"spot_{n}", splash(c, l), 76, 76, 38, 38)

# ---- balls ----
def ball(c, l):
    return (f'<circle cx="0" cy="0" r="34" fill="{c}" stroke="{l}" stroke-width="{W}"/>'
            f'<path d="M-33,4 C-14,14 14,14 33,4" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.85"/>'
            f'<ellipse cx="-12" cy="-15" rx="10" ry="7" fill="#ffffff" opacity="0.6" transform="rotate(-30 -12 -15)"/>')
for n, (c, l) in enumerate(BALLS):
    part(f"ball_{n}", ball(c, l), 76, 76, 38, 38)

# ---- a white painted circle, a little rough like paint ----
part("circle", '<circle cx="0" cy="0" r="40" fill="#ffffff" fill-opacity="0.18" stroke="#ffffff" stroke-width="9"/>'
     '<path d="M30,-30 q8,10 6,22" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.8"/>', 100, 100, 50, 50)

# ---- the limb sign: a board on a post with a figure from behind; the scene puts the circles on
# her hands, (+-62, 590) from the sign's foot, and her feet, (+-52, 260) ----
SW, SH, SB = 236, 480, 190   # width, height of the board, height of its bottom edge over the floor
sign = f'<rect x="-12" y="-{SB + 10}" width="24" height="{SB + 10}" fill="{WOOD_L}" stroke="{BARK_L}" stroke-width="3"/>'
sign += f'<rect x="-{SW//2}" y="-{SB + SH}" width="{SW}" height="{SH}" rx="22" fill="#5e7d4a" stroke="{WOOD_L}" stroke-width="10"/>'
fy = -SB  # figure coordinates from the board's bottom
hx, hy, fx, fy2, ny, hipy = 62, fy - 400, 52, fy - 70, fy - 300, fy - 190
fig = '#ffffff'
sign += (f'<g fill="none" stroke="{fig}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round" opacity="0.9">'
         f'<path d="M-{hx},{hy} L0,{ny + 20} L{hx},{hy}"/><path d="M0,{ny} L0,{hipy}"/>'
         f'<path d="M-{fx},{fy2} L0,{hipy} L{fx},{fy2}"/></g>'
         f'<circle cx="0" cy="{ny - 34}" r="26" fill="{fig}" opacity="0.9"/>')
part("sign", sign, SW + 20, SB + SH + 20, SW // 2 + 10, SB + SH + 10)

# ---- a tree stump ----
part("stump", f'''<path d="M-46,0 C-44,-30 -42,-60 -40,-84 L40,-84 C42,-60 44,-30 46,0 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<ellipse cx="0" cy="-84" rx="40" ry="12" fill="{WOOD_H}" stroke="{BARK_L}" stroke-width="{W}"/>
<ellipse cx="0" cy="-84" rx="22" ry="6" fill="none" stroke="{WOOD_D}" stroke-width="3"/>
<path d="M-22,-60 L-22,-20 M14,-66 L14,-30" stroke="{BARK_L}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>''', 110, 110, 55, 100)

# ---- a tree with a low branch that holds a ball (a nest of leaves at (60, -780)) ----
tree = f'''<path d="M-34,0 C-26,-200 -26,-500 -22,-760 L22,-760 C26,-500 26,-200 34,0 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M14,-640 C40,-680 60,-720 70,-752" fill="none" stroke="{BARK_L}" stroke-width="20" stroke-linecap="round"/>
<path d="M14,-640 C40,-680 60,-720 70,-752" fill="none" stroke="{BARK}" stroke-width="12" stroke-linecap="round"/>
<path d="M-6,-120 L-6,-60 M8,-380 L8,-300" stroke="{BARK_L}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>
<circle cx="-10" cy="-860" r="120" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}"/>
<circle cx="-90" cy="-800" r="70" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}"/>
<circle cx="-20" cy="-920" r="70" fill="{LEAF_H}" opacity="0.6"/>
<path d="M26,-746 C40,-730 96,-730 110,-746" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>'''
part("tree", tree, 280, 1000, 140, 990)

part("bush", f'''<path d="M-80,0 C-96,-30 -76,-66 -44,-60 C-40,-96 10,-106 24,-72 C50,-92 92,-66 80,-30 C96,-20 94,0 80,0 Z"
      fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-40,-40 q12,-14 26,-6 M18,-48 q14,-12 28,0" fill="none" stroke="{LEAF_H}" stroke-width="6" stroke-linecap="round"/>''', 200, 120, 100, 112)

write_sheet("assets/sprites/stages/B1/b1.svg", cells, 1100, """Stage B1: the climbing wall with its painted spots (colour numbers 0 red, 1 blue, 2 yellow,
       3 green), the balls of those colours, the limb sign and its white circles, and the scenery
       around them. Pivots: floor props at their bottom centre, spots, balls and circles centred.""")
