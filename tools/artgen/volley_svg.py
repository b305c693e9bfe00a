# Writes assets/sprites/stages/A4/volley.svg: the parts of the volleyball players of stage A4
# (assets/skeletons/volley.json), seen from the side, facing right. The torso stands on its
# bone's origin at the hip, the head and its faces are centred on the head, limbs hang down
# from their joints. The jersey parts come in the two teams' colours (the skins).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
SKIN, SKIN_L, CHEEK = "#ffd9b8", "#dd9c78", "#ffa7a0"
HAIR, HAIR_L, INK = "#5a3d30", "#432c22", "#3b2a33"
SHORTS, SHORTS_L = "#4d5a7a", "#37425c"
SOCK, SHOE, SHOE_L = "#ffffff", "#f0f3f7", "#9aa6b8"
TEAMS = {
    "orange": ("#ff9a4a", "#d9702a", "#ffc48f"),
    "blue": ("#5fb0e8", "#3c83b8", "#a9d7f5"),
}
TORSO, UPPER, FORE, THIGH, SHIN = 112, 54, 50, 64, 62
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

for team, (J, J_L, J_H) in TEAMS.items():
    # Jersey from the hip up to the shoulders, a stripe and the number's dot on the back.
    part(f"torso_{team}", f'''<path d="M-34,6 L-38,-{TORSO - 30} C-38,-{TORSO - 4} -22,-{TORSO + 8} 0,-{TORSO + 8} C22,-{TORSO + 8} 38,-{TORSO - 4} 36,-{TORSO - 30} L32,6 Z"
      fill="{J}" stroke="{J_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-36,-52 L34,-52" stroke="#ffffff" stroke-width="9" stroke-linecap="round"/>
<path d="M-20,-{TORSO - 12} C-14,-{TORSO - 2} 10,-{TORSO - 2} 18,-{TORSO - 12}" fill="none" stroke="{J_H}" stroke-width="7" stroke-linecap="round"/>
<circle cx="-20" cy="-80" r="9" fill="#ffffff" opacity="0.9"/>''', 90, TORSO + 30, 45, TORSO + 14)
    part(f"upper_arm_{team}", f'<path d="M-17,-8 C-17,-20 17,-20 17,-8 L14,{UPPER} C14,{UPPER + 12} -14,{UPPER + 12} -14,{UPPER} Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>'
         f'<path d="M-18,-8 C-18,-22 18,-22 18,-8 L17,14 L-17,14 Z" fill="{J}" stroke="{J_L}" stroke-width="{W}" stroke-linejoin="round"/>', 46, UPPER + 34, 23, 22)
    # A sweatband over the hair, its knot at the back.
    part(f"band_{team}", f'''<path d="M-44,-16 C-30,-30 30,-30 44,-16 L42,-4 C28,-16 -28,-16 -42,-4 Z" fill="{J}" stroke="{J_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-44,-12 C-58,-18 -64,-8 -62,2 M-44,-10 C-56,-2 -58,8 -52,14" fill="none" stroke="{J_L}" stroke-width="6" stroke-linecap="round"/>''', 120, 50, 66, 32)

# Shorts round the hip.
part("shorts", f'<path d="M-36,-14 L36,-14 L40,30 L4,34 L0,18 L-4,34 L-40,30 Z" fill="{SHORTS}" stroke="{SHORTS_L}" stroke-width="{W}" stroke-linejoin="round"/>', 90, 60, 45, 20)

# The head, centred, facing right: short hair at the back, an ear, a nose.
part("head", f'''<circle cx="0" cy="0" r="46" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-46,6 C-52,-30 -26,-54 6,-50 C30,-48 44,-34 46,-18 C28,-30 4,-28 -10,-22 C-18,-6 -24,8 -36,16 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="-8" cy="8" r="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<path d="M44,2 C54,6 54,14 44,16" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4" stroke-linecap="round"/>
<circle cx="26" cy="22" r="8" fill="{CHEEK}" opacity="0.7"/>''', 120, 110, 60, 56)
part("eyes_open", f'<circle cx="28" cy="-4" r="6" fill="{INK}"/><circle cx="30" cy="-6" r="2" fill="#ffffff"/>', 60, 60, 5, 25)
part("eyes_happy", f'<path d="M21,-2 C25,-10 31,-10 35,-2" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>', 60, 60, 5, 25)
part("mouth_smile", f'<path d="M26,28 C32,32 38,30 42,24" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>', 60, 60, 5, 10)
part("mouth_open", f'<ellipse cx="34" cy="28" rx="9" ry="10" fill="#a4473f" stroke="{INK}" stroke-width="4"/><path d="M29,33 C32,36 36,36 39,33" fill="#ef7f8f"/>', 60, 60, 5, 10)
part("mouth_full", f'''<circle cx="24" cy="24" r="16" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="24" cy="24" r="7" fill="{CHEEK}" opacity="0.8"/>
<path d="M34,30 L44,28" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>''', 60, 60, 5, 10)
part("mouth_chew", f'''<circle cx="24" cy="26" r="13" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="24" cy="26" r="6" fill="{CHEEK}" opacity="0.8"/>
<path d="M34,28 C38,32 42,30 44,26" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>''', 60, 60, 5, 10)

# Limbs, hanging down from their joints.
part("forearm", f'<path d="M-12,-6 C-12,-16 12,-16 12,-6 L10,{FORE} C10,{FORE + 8} -10,{FORE + 8} -10,{FORE} Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>', 36, FORE + 26, 18, 18)
part("hand", f'<circle r="15" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/><path d="M-6,-10 C-2,-4 -2,4 -6,10" fill="none" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>', 40, 40, 20, 20)
part("thigh", f'<path d="M-17,-8 C-17,-20 17,-20 17,-8 L15,{THIGH} C15,{THIGH + 14} -15,{THIGH + 14} -15,{THIGH} Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>', 44, THIGH + 34, 22, 22)
part("shin", f'''<path d="M-13,-8 C-13,-18 13,-18 13,-8 L12,{SHIN} L-12,{SHIN} Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-14,{SHIN - 26} L14,{SHIN - 26} L13,{SHIN + 2} L-13,{SHIN + 2} Z" fill="{SOCK}" stroke="#c9d2de" stroke-width="4" stroke-linejoin="round"/>
<path d="M-14,{SHIN - 16} L14,{SHIN - 16}" stroke="#ff8f7a" stroke-width="4"/>''', 36, SHIN + 26, 18, 20)
part("knee", f'<ellipse rx="18" ry="15" fill="#ffffff" stroke="#c9d2de" stroke-width="4"/>', 42, 36, 21, 18)
part("shoe", f'<path d="M-16,-8 C-16,-18 10,-18 18,-8 C30,-6 36,2 34,10 L-16,10 Z" fill="{SHOE}" stroke="{SHOE_L}" stroke-width="{W}" stroke-linejoin="round"/>'
     f'<path d="M-14,6 L32,6" stroke="#ff8f7a" stroke-width="4" stroke-linecap="round"/>', 60, 36, 20, 20)
part("shadow", '<ellipse rx="60" ry="10" fill="#3b2a33" opacity="0.15"/>', 130, 26, 65, 13)

write_sheet("assets/sprites/stages/A4/volley.svg", cells, 760, """The volleyball players of stage A4, from the side, facing right. Torso from the hip,
       head and faces centred on the head, limbs hanging from their joints; jersey parts per team.""")
