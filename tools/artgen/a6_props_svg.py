# Writes assets/sprites/stages/A6/a6.svg: the props of stage A6 -- the orange tree, its orange
# and its long branch, the house with the sliding window (frame, sill, panes, the window's
# mask, the branch jammed in its track), the hole in the pavement, a bush and the menu note.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
BARK, BARK_L, BARK_H = "#b5795a", "#8e5a40", "#d19a78"
LEAF, LEAF_M, LEAF_L, LEAF_H = "#5fae6e", "#6dbb7a", "#3f8a52", "#a6dfae"
ORANGE, ORANGE_L, ORANGE_H = "#ffa23a", "#e07a1f", "#ffd08a"
WALL, WALL_L, WALL_D = "#ffe3cc", "#e3b08f", "#f5cfb2"
ROOF, ROOF_L = "#e9846a", "#c4604a"
FRAME, FRAME_L = "#fffdf5", "#c9a98a"
GLASS = "#cfeeea"
ROOM, ROOM_D = "#7d9bb0", "#5f7d93"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- the tree: origin at the foot of its trunk; the orange hangs at (210, 690) above it ----
tree = f'''<ellipse cx="0" cy="4" rx="70" ry="12" fill="{LEAF_L}" opacity="0.3"/>
<path d="M-30,0 L-20,-500 L20,-500 L30,0 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-8,-30 L-4,-440" stroke="{BARK_H}" stroke-width="6" stroke-linecap="round"/>
<path d="M0,-430 L-90,-540 M6,-420 L120,-560 M0,-470 L30,-600" stroke="{BARK_L}" stroke-width="16" stroke-linecap="round"/>
<path d="M190,-700 C200,-706 208,-716 210,-736" fill="none" stroke="{BARK_L}" stroke-width="7" stroke-linecap="round"/>'''
for cx, cy, r, c in [(-120, -600, 110, LEAF), (150, -610, 105, LEAF), (20, -560, 120, LEAF),
                     (-100, -740, 120, LEAF_M), (130, -750, 115, LEAF_M), (20, -820, 110, LEAF_M),
                     (10, -690, 120, LEAF_M)]:
    tree += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" stroke="{LEAF_L}" stroke-width="{W}"/>'
# Inner shading hides the strokes where the clumps meet, so the crown reads as one.
tree += f'<circle cx="15" cy="-680" r="150" fill="{LEAF_M}"/>'
tree += f'''<path d="M-60,-880 C-20,-910 40,-906 70,-884" fill="none" stroke="{LEAF_H}" stroke-width="10" stroke-linecap="round"/>
<path d="M-200,-660 C-200,-700 -180,-740 -150,-760" fill="none" stroke="{LEAF_H}" stroke-width="9" stroke-linecap="round"/>
<path d="M200,-700 C214,-690 222,-676 224,-660" fill="none" stroke="{LEAF_H}" stroke-width="8" stroke-linecap="round"/>'''
for x, y in [(-60, -640), (70, -600), (-20, -760), (100, -700), (-140, -700), (40, -820), (-80, -560)]:
    tree += (f'<g transform="translate({x} {y})"><circle r="9" fill="#ffffff"/><circle r="4" fill="#ffd35c"/></g>')
tree += f'<path d="M186,-706 q16,-26 40,-22 q-10,24 -40,22 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="4" stroke-linejoin="round"/>'
part("tree", tree, 520, 960, 260, 945)

# ---- the orange: centred, radius 50, stalk and leaf on top ----
orange = f'''<circle r="50" fill="{ORANGE}" stroke="{ORANGE_L}" stroke-width="{W}"/>
<path d="M-30,-22 C-24,-36 -10,-42 4,-42" fill="none" stroke="{ORANGE_H}" stroke-width="9" stroke-linecap="round"/>
<circle cx="-18" cy="6" r="3" fill="{ORANGE_L}" opacity="0.5"/><circle cx="12" cy="18" r="3" fill="{ORANGE_L}" opacity="0.5"/>
<circle cx="24" cy="-6" r="3" fill="{ORANGE_L}" opacity="0.5"/>
<path d="M0,-48 L2,-60" stroke="{BARK_L}" stroke-width="6" stroke-linecap="round"/>
<path d="M2,-58 q20,-18 40,-8 q-16,18 -40,8 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="4" stroke-linejoin="round"/>'''
part("orange", orange, 130, 140, 65, 75)

# ---- the long branch: origin at its thick end, pointing left, 270 long ----
stick = f'''<path d="M0,-7 C-90,-8 -180,-6 -262,-3 C-268,-2 -268,4 -262,5 C-180,7 -90,8 0,9 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-150,-4 C-170,-20 -186,-30 -206,-34" fill="none" stroke="{BARK_L}" stroke-width="7" stroke-linecap="round"/>
<path d="M-206,-34 q-30,-20 -52,-2 q26,16 52,2 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-262,0 q-26,-22 -50,-4 q24,20 50,4 Z" fill="{LEAF_M}" stroke="{LEAF_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-110,6 q-12,24 -36,26 q6,-24 36,-26 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-40,-2 L-240,0" stroke="{BARK_H}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'''
part("stick", stick, 330, 80, 320, 40)

# ---- the branch jammed in the window's track: centred, 116 long ----
part("window_stick", f'''<path d="M-58,-6 L58,-4 C62,-4 62,6 58,6 L-58,7 C-62,7 -62,-6 -58,-6 Z" fill="{BARK}" stroke="{BARK_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M30,-4 q10,-22 34,-24 q-6,22 -34,24 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-50,0 L44,0" stroke="{BARK_H}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>''', 140, 60, 70, 36)

# ---- the house: origin at the bottom left of its wall; the window opening is x 64..284,
# y 280..480 above the origin, with the room seen through it ----
HW, HH = 340, 760
house = f'''<rect x="0" y="-{HH}" width="{HW}" height="{HH}" fill="{WALL}" stroke="{WALL_L}" stroke-width="{W}"/>
<rect x="0" y="-40" width="{HW}" height="40" fill="{WALL_D}" stroke="{WALL_L}" stroke-width="{W}"/>
<path d="M-30,-{HH} L{HW + 10},-{HH} L{HW + 10},-{HH + 90} L40,-{HH + 90} Z" fill="{ROOF}" stroke="{ROOF_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-30,-{HH} L{HW + 10},-{HH}" stroke="{ROOF_L}" stroke-width="10" stroke-linecap="round"/>
<path d="M60,-{HH + 60} L{HW},-{HH + 60}" stroke="#ffa597" stroke-width="6" stroke-linecap="round"/>
<rect x="58" y="-488" width="232" height="214" fill="{ROOM}"/>
<rect x="58" y="-488" width="232" height="40" fill="{ROOM_D}"/>
<path d="M240,-488 C236,-420 250,-360 262,-276 L290,-276 L290,-488 Z" fill="#f7d774" opacity="0.9"/>
<rect x="150" y="-600" width="48" height="34" rx="8" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>
<path d="M162,-583 L186,-583" stroke="{FRAME_L}" stroke-width="5" stroke-linecap="round"/>'''
for y in (-130, -180, -650, -700):
    house += f'<path d="M20,{y} L60,{y} M290,{y + 20} L320,{y + 20}" stroke="{WALL_D}" stroke-width="6" stroke-linecap="round"/>'
part("house", house, HW + 60, HH + 110, 35, HH + 100)

# ---- the window frame, centred on the opening (220 x 200): the rattle moves everything on it ----
frame = (f'<path d="M-128,-118 L128,-118 L128,118 L-128,118 Z M-110,-100 L-110,100 L110,100 L110,-100 Z" '
         f'fill="{FRAME}" fill-rule="evenodd" stroke="{FRAME_L}" stroke-width="{W}" stroke-linejoin="round"/>')
part("window_frame", frame, 270, 250, 135, 125)
# The sill, drawn over him: he leans on it.
part("window_sill", f'''<rect x="-142" y="-2" width="284" height="26" rx="8" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="{W}"/>
<path d="M-130,18 L130,18" stroke="{FRAME_L}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>''', 300, 40, 150, 8)
# One pane, 112 x 200, centred: a frame round tinted glass with two glints.
pane = f'''<rect x="-56" y="-100" width="112" height="200" fill="{GLASS}" fill-opacity="0.5"/>
<path d="M-30,-70 L-10,-90 M-36,-40 L4,-80 M20,60 L40,40" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.8"/>
<path d="M-56,-100 L56,-100 L56,100 L-56,100 Z M-46,-90 L-46,90 L46,90 L46,-90 Z" fill="{FRAME}" fill-rule="evenodd" stroke="{FRAME_L}" stroke-width="4" stroke-linejoin="round"/>'''
part("window_pane", pane, 122, 210, 61, 105)
part("window_handle", f'<rect x="-5" y="-18" width="10" height="36" rx="5" fill="#b0b8c0" stroke="#7d868f" stroke-width="3"/>', 20, 46, 10, 23)
# The opening, opaque: where the man shows while the glass is in front of him.
part("window_mask", '<rect x="-110" y="-100" width="220" height="200" fill="#ffffff"/>', 230, 210, 115, 105)

# ---- the hole in the pavement: 110 wide, 92 deep, top left corner at the origin ----
hole = f'''<path d="M-6,0 L116,0 L116,84 C116,90 112,96 106,96 L4,96 C-2,96 -6,90 -6,84 Z" fill="#8a6450" stroke="#5e4433" stroke-width="5" stroke-linejoin="round"/>
<path d="M4,10 L106,10 L106,84 C106,86 104,88 102,88 L8,88 C6,88 4,86 4,84 Z" fill="#6b4a3a"/>
<path d="M4,76 L106,76 L106,84 C106,86 104,88 102,88 L8,88 C6,88 4,86 4,84 Z" fill="#5e4433"/>
<circle cx="26" cy="40" r="5" fill="#7d5a46"/><circle cx="80" cy="58" r="5" fill="#7d5a46"/><circle cx="60" cy="26" r="4" fill="#7d5a46"/>
<path d="M-6,0 L116,0" stroke="#d6cbb2" stroke-width="6" stroke-linecap="round"/>'''
part("hole", hole, 140, 110, 10, 6)

# ---- a bush and a planter box, floor props with their origin at the bottom centre ----
part("bush", f'''<path d="M-90,0 C-106,-34 -84,-72 -50,-66 C-44,-104 12,-114 28,-78 C56,-100 102,-72 90,-34 C106,-22 104,0 90,0 Z"
      fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-44,-44 q12,-14 26,-6 M20,-52 q14,-12 28,0" fill="none" stroke="{LEAF_H}" stroke-width="6" stroke-linecap="round"/>''', 220, 130, 110, 120)
planter = f'<rect x="-80" y="-50" width="160" height="50" rx="10" fill="{ROOF}" stroke="{ROOF_L}" stroke-width="{W}"/>'
for x, c in [(-50, "#ef7f8f"), (0, "#ffd35c"), (50, "#ef7f8f")]:
    planter += (f'<path d="M{x},-50 L{x},-80" stroke="{LEAF_L}" stroke-width="5"/>'
                f'<circle cx="{x}" cy="-88" r="14" fill="{c}" stroke="#c4604a" stroke-width="3"/><circle cx="{x}" cy="-88" r="5" fill="#fff1b8"/>')
part("planter", planter, 180, 120, 90, 110)

# ---- the note next to the menu button: a speech bubble whose tail points right ----
part("note", f'''<path d="M-170,-100 L170,-100 C184,-100 190,-94 190,-80 L190,-34 L214,-20 L190,-6 L190,80 C190,94 184,100 170,100 L-170,100 C-184,100 -190,94 -190,80 L-190,-80 C-190,-94 -184,-100 -170,-100 Z"
      fill="#fffdf5" stroke="#c9a98a" stroke-width="6" stroke-linejoin="round"/>''', 420, 210, 200, 105)

write_sheet("assets/sprites/stages/A6/a6.svg", cells, 1200, """Stage A6: the orange tree (origin at the foot of its trunk), the orange (centred), the long
       branch (origin at its thick end), the house (origin at the bottom left of its wall), the
       window's frame, sill, pane, handle and mask (centred on the opening), the branch jammed in
       the window, the hole in the pavement (top left corner), a bush, a planter and the note.""")
