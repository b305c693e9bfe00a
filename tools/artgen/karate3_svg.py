# Writes assets/sprites/stages/B6/karate3.svg: the parts of the karate man of stage B6
# (assets/skeletons/karate3.json), seen from the front. The torso stands on its bone's origin
# at the hips, the head and its faces are centred on the head, the limbs hang down from their
# joints (the fist and the foot at the far end of the forearm and the shin).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
SKIN, SKIN_L, CHEEK = "#ffd9b8", "#dd9c78", "#ffa7a0"
GI, GI_L, GI_S = "#fffdf7", "#b9b0a0", "#ece6da"
BELT, BELT_H = "#3b2a33", "#5a4550"
BAND, BAND_L = "#ff6b6b", "#c94848"
HAIR, HAIR_L, INK = "#3b2a33", "#241920", "#3b2a33"
TORSO_H, THIGH, SHIN, UPPER, FORE = 112, 80, 75, 60, 55
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# The jacket, from the hips up to the shoulders, with its lapels and the black belt.
part("torso", f'''<path d="M-52,12 L-56,-80 C-56,-104 -40,-{TORSO_H} -18,-{TORSO_H} L18,-{TORSO_H} C40,-{TORSO_H} 56,-104 56,-80 L52,12 Z"
      fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,-{TORSO_H - 2} L12,-30 M16,-{TORSO_H - 2} L-6,-48" fill="none" stroke="{GI_L}" stroke-width="5" stroke-linecap="round"/>
<path d="M-16,-{TORSO_H - 2} L0,-76 L16,-{TORSO_H - 2} Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-40,-90 C-36,-100 -28,-104 -18,-106" fill="none" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>
<path d="M-44,-30 C-40,-20 -40,-10 -42,0 M40,-40 C44,-30 44,-16 42,-6" fill="none" stroke="{GI_S}" stroke-width="5" stroke-linecap="round"/>
<rect x="-55" y="-12" width="110" height="20" rx="6" fill="{BELT}" stroke="{HAIR_L}" stroke-width="3"/>
<path d="M-6,-4 L-26,30 L-14,32 L0,4 Z M6,-4 L22,30 L34,26 L10,-2 Z" fill="{BELT}" stroke="{HAIR_L}" stroke-width="3" stroke-linejoin="round"/>
<rect x="-10" y="-14" width="20" height="22" rx="6" fill="{BELT_H}" stroke="{HAIR_L}" stroke-width="3"/>''', 130, TORSO_H + 60, 65, TORSO_H + 10)

# The head, centred: spiky hair over the headband, ears.
part("head", f'''<circle cx="-44" cy="6" r="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<circle cx="44" cy="6" r="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<ellipse cx="0" cy="2" rx="44" ry="46" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-46,-8 C-52,-40 -30,-58 -8,-56 L-14,-70 L6,-58 L14,-72 L22,-54 C44,-54 54,-34 46,-8 C38,-26 20,-36 0,-36 C-20,-36 -38,-26 -46,-8 Z"
      fill="{HAIR}" stroke="{HAIR_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-45,-20 C-20,-30 20,-30 45,-20 L45,-8 C20,-18 -20,-18 -45,-8 Z" fill="{BAND}" stroke="{BAND_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M42,-16 C56,-20 66,-14 74,-4 C62,-6 54,-8 46,-8 Z M42,-12 C54,-6 60,4 62,16 C52,8 46,2 42,-4 Z" fill="{BAND}" stroke="{BAND_L}" stroke-width="3" stroke-linejoin="round"/>
<circle cx="-26" cy="18" r="7" fill="{CHEEK}" opacity="0.7"/><circle cx="26" cy="18" r="7" fill="{CHEEK}" opacity="0.7"/>
<path d="M0,4 C-2,10 -2,13 2,14" fill="none" stroke="{SKIN_L}" stroke-width="4" stroke-linecap="round"/>''', 160, 160, 75, 85)

# Eyes under determined brows, centred on the head; closed for the blink.
BROWS = f'<path d="M-28,-10 L-8,-4 M28,-10 L8,-4" fill="none" stroke="{HAIR}" stroke-width="6" stroke-linecap="round"/>'
part("eyes_open", BROWS + f'<circle cx="-16" cy="4" r="6" fill="{INK}"/><circle cx="16" cy="4" r="6" fill="{INK}"/>'
     f'<circle cx="-14" cy="2" r="2" fill="#ffffff"/><circle cx="18" cy="2" r="2" fill="#ffffff"/>', 70, 40, 35, 18)
part("eyes_closed", BROWS + f'<path d="M-22,4 C-18,8 -14,8 -10,4 M10,4 C14,8 18,8 22,4" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>', 70, 40, 35, 18)

part("mouth_set", f'<path d="M-10,26 C-4,30 4,30 10,26" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>', 40, 20, 20, 0)
part("mouth_shout", f'<path d="M-14,22 C-14,40 14,40 14,22 Z" fill="#a4473f" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
     f'<path d="M-7,33 C-3,37 3,37 7,33" fill="#ef7f8f"/>', 40, 30, 20, 0)

# Limbs hanging from their joints.
part("thigh", f'<path d="M-22,-8 C-22,-16 22,-16 22,-8 L20,{THIGH} C20,{THIGH + 10} -20,{THIGH + 10} -20,{THIGH} Z" fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>'
     f'<path d="M8,6 C10,30 10,50 6,{THIGH - 6}" fill="none" stroke="{GI_S}" stroke-width="5" stroke-linecap="round"/>', 56, THIGH + 36, 28, 20)
part("shin", f'''<ellipse cx="0" cy="{SHIN + 4}" rx="26" ry="12" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<path d="M-20,-8 C-20,-16 20,-16 20,-8 L23,{SHIN - 10} C23,{SHIN} -23,{SHIN} -23,{SHIN - 10} Z" fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-22,{SHIN - 12} L22,{SHIN - 12}" stroke="{GI_S}" stroke-width="4" stroke-linecap="round"/>''', 62, SHIN + 40, 31, 20)
part("upper_arm", f'<path d="M-18,-6 C-18,-18 18,-18 18,-6 L18,{UPPER} C18,{UPPER + 10} -18,{UPPER + 10} -18,{UPPER} Z" fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>', 46, UPPER + 32, 23, 18)
part("forearm", f'''<path d="M-11,-4 L-11,{FORE - 6} L11,{FORE - 6} L11,-4 Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4" stroke-linejoin="round"/>
<path d="M-20,-12 L20,-12 L17,10 L-17,10 Z" fill="{GI}" stroke="{GI_L}" stroke-width="4" stroke-linejoin="round"/>
<rect x="-20" y="{FORE - 14}" width="40" height="36" rx="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-10,{FORE - 12} L-10,{FORE - 2} M0,{FORE - 12} L0,{FORE} M10,{FORE - 12} L10,{FORE - 2}" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>''', 50, FORE + 40, 25, 16)

write_sheet("assets/sprites/stages/B6/karate3.svg", cells, 560, """The karate man of stage B6, from the front. Torso from the hips, head, eyes and mouths
       centred on the head, limbs hanging down from their joints.""")
