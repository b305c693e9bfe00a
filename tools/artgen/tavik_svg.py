# Writes assets/sprites/stages/A6/tavik.svg: the parts of the man at the window of stage A6
# (assets/skeletons/tavik.json). Drawn upright: the torso from its bone's origin at the sill,
# the head and its faces centred on the head, the arm parts hanging down from their joints.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
SKIN, SKIN_L, CHEEK = "#ffd9b8", "#dd9c78", "#ffa7a0"
SHIRT, SHIRT_L, SHIRT_H = "#7fb6e0", "#4f86b3", "#a9d0ee"
HAIR, HAIR_L, INK = "#6b4a3a", "#523628", "#3b2a33"
UPPER, FORE = 80, 80
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# The torso: shoulders at 80 over the sill, its foot 14 under it (hidden by the sill).
part("torso", f'''<path d="M-60,8 L-60,-50 C-60,-74 -44,-88 -20,-90 L20,-90 C44,-88 60,-74 60,-50 L60,8 Z"
      fill="{SHIRT}" stroke="{SHIRT_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-22,-89 L0,-62 L22,-89" fill="#ffffff" stroke="{SHIRT_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M0,-62 L0,10" stroke="{SHIRT_L}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>
<circle cx="0" cy="-40" r="4" fill="#ffffff"/><circle cx="0" cy="-16" r="4" fill="#ffffff"/>
<path d="M-46,-60 C-40,-72 -30,-78 -18,-80" fill="none" stroke="{SHIRT_H}" stroke-width="7" stroke-linecap="round"/>
<path d="M-12,-96 L12,-96 L12,-84 L-12,-84 Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>''', 140, 120, 70, 100)

# The head, centred: ears, a bald crown with hair at the sides, big brows and a moustache.
part("head", f'''<circle cx="-46" cy="4" r="12" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="46" cy="4" r="12" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<ellipse cx="0" cy="0" rx="46" ry="48" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-46,-4 C-50,-30 -40,-44 -28,-46 C-30,-34 -32,-20 -38,-6 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M46,-4 C50,-30 40,-44 28,-46 C30,-34 32,-20 38,-6 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-14,-40 C-6,-46 8,-46 14,-42" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>
<path d="M-30,-18 C-24,-24 -14,-24 -8,-20 M8,-20 C14,-24 24,-24 30,-18" fill="none" stroke="{HAIR}" stroke-width="7" stroke-linecap="round"/>
<path d="M0,2 C-2,8 -2,12 2,14" fill="none" stroke="{SKIN_L}" stroke-width="4" stroke-linecap="round"/>
<circle cx="-28" cy="16" r="7" fill="{CHEEK}" opacity="0.7"/><circle cx="28" cy="16" r="7" fill="{CHEEK}" opacity="0.7"/>''', 130, 120, 65, 60)

# Eyes, centred on the head.
part("eyes_open", f'<circle cx="-17" cy="-6" r="6" fill="{INK}"/><circle cx="17" cy="-6" r="6" fill="{INK}"/>'
     f'<circle cx="-15" cy="-8" r="2" fill="#ffffff"/><circle cx="19" cy="-8" r="2" fill="#ffffff"/>', 60, 30, 30, 15)
part("eyes_closed", f'<path d="M-23,-5 C-19,0 -15,0 -11,-5 M11,-5 C15,0 19,0 23,-5" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>', 60, 30, 30, 15)
part("eyes_wide", f'<circle cx="-17" cy="-7" r="9" fill="#ffffff" stroke="{INK}" stroke-width="3"/><circle cx="17" cy="-7" r="9" fill="#ffffff" stroke="{INK}" stroke-width="3"/>'
     f'<circle cx="-19" cy="-6" r="4" fill="{INK}"/><circle cx="15" cy="-6" r="4" fill="{INK}"/>', 60, 36, 30, 18)

# Mouths, centred on the head, each under the moustache.
MOUSTACHE = f'<path d="M-2,20 C-10,14 -26,16 -30,26 C-20,24 -10,26 0,24 C10,26 20,24 30,26 C26,16 10,14 2,20 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="3" stroke-linejoin="round"/>'
part("mouth_smile", f'<path d="M-12,30 C-6,36 6,36 12,30" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>' + MOUSTACHE, 70, 50, 35, 10)
part("mouth_open", f'<ellipse cx="0" cy="34" rx="15" ry="12" fill="#a4473f" stroke="{INK}" stroke-width="4"/><path d="M-8,40 C-4,44 4,44 8,40" fill="#ef7f8f"/>' + MOUSTACHE, 70, 60, 35, 10)
part("mouth_full", f'''<circle cx="-34" cy="22" r="18" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="34" cy="22" r="18" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="-34" cy="22" r="8" fill="{CHEEK}" opacity="0.8"/><circle cx="34" cy="22" r="8" fill="{CHEEK}" opacity="0.8"/>
<path d="M-8,32 L8,32" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>''' + MOUSTACHE, 110, 60, 55, 10)
part("mouth_chew", f'''<circle cx="-32" cy="24" r="15" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="32" cy="24" r="15" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="-32" cy="24" r="7" fill="{CHEEK}" opacity="0.8"/><circle cx="32" cy="24" r="7" fill="{CHEEK}" opacity="0.8"/>
<path d="M-8,30 C-4,36 4,36 8,30" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>''' + MOUSTACHE, 110, 60, 55, 10)

# Arm parts, hanging down from their joint.
part("upper_arm", f'<path d="M-17,-6 C-17,-16 17,-16 17,-6 L15,{UPPER} C15,{UPPER + 12} -15,{UPPER + 12} -15,{UPPER} Z" fill="{SHIRT}" stroke="{SHIRT_L}" stroke-width="{W}" stroke-linejoin="round"/>', 50, UPPER + 30, 25, 16)
part("forearm", f'<path d="M-12,-4 C-12,-14 12,-14 12,-4 L10,{FORE} C10,{FORE + 8} -10,{FORE + 8} -10,{FORE} Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>'
     f'<path d="M-13,-2 L13,-2" stroke="{SHIRT_L}" stroke-width="6" stroke-linecap="round"/>', 40, FORE + 24, 20, 16)
part("hand", f'<circle r="16" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/><path d="M-8,-12 C-4,-4 -4,4 -8,12" fill="none" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>', 44, 44, 22, 22)

write_sheet("assets/sprites/stages/A6/tavik.svg", cells, 700, """The man at the window of stage A6. Torso from its foot at the sill, head, eyes and mouths
       centred on the head, arm parts hanging down from their joints.""")
