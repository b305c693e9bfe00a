# Writes assets/sprites/characters/karate2/karate2.svg: the karate fighter of the number-plate
# stages, one sprite per body part drawn in its standing pose around its joint (the pivot).
# He faces right; limbs hang down from their joint (the skeleton turns them).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

SKIN, SKIN_L = "#ffd6b0", "#d9966c"
GI, GI_L, GI_S = "#fbfbf7", "#a9b3bd", "#e3e8ee"   # the white suit, its outline and shade
BELT, BELT_L = "#3b3442", "#231e29"
BAND, BAND_L = "#ef5b5b", "#b83d45"                # headband
HAIR, HAIR_L = "#3d2f2a", "#241a17"
EYE = "#2f2630"
W = 4

cells = []
def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# Torso: from the hip joint (0,0) up to the neck (0,-70), a wrapped jacket with the belt.
torso = f'''
<path d="M-30,4 C-33,-20 -34,-48 -28,-66 C-22,-78 22,-78 28,-66 C34,-48 33,-20 30,4 C20,10 -20,10 -30,4 Z"
      fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-14,-72 L10,-30 L22,-70" fill="{SKIN}" stroke="{GI_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-16,-72 L12,-24" fill="none" stroke="{GI_L}" stroke-width="4" stroke-linecap="round"/>
<path d="M-24,-56 C-26,-40 -26,-24 -24,-12" fill="none" stroke="{GI_S}" stroke-width="6" stroke-linecap="round"/>
<rect x="-32" y="-14" width="64" height="16" rx="6" fill="{BELT}" stroke="{BELT_L}" stroke-width="3"/>
<path d="M12,0 L20,20 M16,0 L10,22" stroke="{BELT}" stroke-width="7" stroke-linecap="round"/>
'''
part("torso", torso, 90, 110, 45, 84)

# Pelvis: the trousers' seat over the hip joint.
pelvis = f'''<ellipse cx="0" cy="6" rx="30" ry="20" fill="{GI}" stroke="{GI_L}" stroke-width="{W}"/>'''
part("pelvis", pelvis, 80, 50, 40, 20)

# Thigh: hip joint to the knee (0,44), wide trousers.
thigh = f'''<path d="M-18,-6 C-20,14 -19,34 -17,46 C-16,58 16,58 17,46 C19,34 20,14 18,-6 Z"
      fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-8,4 C-9,20 -8,32 -7,42" fill="none" stroke="{GI_S}" stroke-width="5" stroke-linecap="round"/>'''
part("thigh", thigh, 50, 80, 25, 14)

# Shin: knee to the ankle (0,40), the trouser leg flaring, then the bare foot pointing forward.
shin = f'''<path d="M12,36 C24,34 34,38 36,44 C37,49 31,52 20,52 L-8,52 C-16,52 -17,45 -13,39 C-9,34 2,35 12,36 Z"
      fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,-4 C-17,12 -19,26 -21,38 L21,38 C19,26 17,12 16,-4 C16,-16 -16,-16 -16,-4 Z"
      fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>'''
part("shin", shin, 70, 80, 24, 20)

# Upper arm: shoulder to the elbow (0,36), a wide sleeve.
upper = f'''<path d="M-15,-8 C-17,10 -16,26 -14,40 C-12,48 12,48 14,40 C16,26 17,10 15,-8 C15,-20 -15,-20 -15,-8 Z"
      fill="{GI}" stroke="{GI_L}" stroke-width="{W}" stroke-linejoin="round"/>'''
part("upper_arm", upper, 44, 76, 22, 22)

# Forearm: elbow to the wrist (0,34), sleeve edge then skin.
fore = f'''<rect x="-10" y="-6" width="20" height="42" rx="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-13,-8 L13,-8 L12,12 L-12,12 Z" fill="{GI}" stroke="{GI_L}" stroke-width="3" stroke-linejoin="round"/>'''
part("forearm", fore, 40, 60, 20, 14)

# Fist: centred on the hand bone, knuckles forward (down the arm).
fist = f'''<rect x="-15" y="-13" width="30" height="28" rx="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-8,8 L8,8 M-9,1 L9,1" stroke="{SKIN_L}" stroke-width="2.5" stroke-linecap="round"/>'''
part("fist", fist, 40, 40, 20, 20)

# Head: the neck at the pivot; face looking right; headband tails behind.
head = f'''
<path d="M-34,-54 C-50,-50 -62,-40 -66,-30 M-34,-50 C-48,-40 -54,-28 -54,-16" fill="none" stroke="{BAND}" stroke-width="8" stroke-linecap="round"/>
<rect x="-10" y="-14" width="20" height="20" rx="7" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<circle cx="4" cy="-50" r="42" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<ellipse cx="-26" cy="-46" rx="9" ry="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-38,-52 C-42,-86 -18,-100 6,-98 C30,-96 48,-82 46,-62 C36,-72 20,-76 6,-74 C-6,-74 -18,-68 -24,-62 C-30,-56 -34,-54 -38,-52 Z"
      fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-40,-62 C-14,-74 22,-76 46,-66 L44,-54 C22,-64 -12,-62 -38,-50 Z" fill="{BAND}" stroke="{BAND_L}" stroke-width="3" stroke-linejoin="round"/>
<circle cx="-34" cy="-52" r="6" fill="{BAND}" stroke="{BAND_L}" stroke-width="3"/>
'''
part("head", head, 130, 120, 72, 104)

# Faces, over the head with the same pivot.
def face(kind):
    cheek = '<ellipse cx="0" cy="-30" rx="8" ry="5" fill="#ff8f8f" opacity="0.45"/><ellipse cx="38" cy="-30" rx="6" ry="5" fill="#ff8f8f" opacity="0.45"/>'
    if kind == "normal":
        return cheek + f'''
<path d="M6,-52 L18,-48 M30,-48 L42,-52" stroke="{EYE}" stroke-width="4" stroke-linecap="round"/>
<ellipse cx="13" cy="-40" rx="4" ry="5.5" fill="{EYE}"/><ellipse cx="35" cy="-40" rx="4" ry="5.5" fill="{EYE}"/>
<path d="M18,-22 L32,-22" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>'''
    if kind == "surprise":
        return cheek + f'''
<circle cx="13" cy="-42" r="7" fill="#ffffff" stroke="{EYE}" stroke-width="3"/><circle cx="13" cy="-42" r="2.5" fill="{EYE}"/>
<circle cx="35" cy="-42" r="7" fill="#ffffff" stroke="{EYE}" stroke-width="3"/><circle cx="35" cy="-42" r="2.5" fill="{EYE}"/>
<path d="M6,-56 Q12,-60 18,-57 M30,-57 Q36,-60 42,-56" fill="none" stroke="{EYE}" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="25" cy="-21" rx="6" ry="7" fill="#b8404f" stroke="{EYE}" stroke-width="3"/>'''
    raise ValueError(kind)

part("face_normal", face("normal"), 130, 120, 72, 104)
part("face_surprise", face("surprise"), 130, 120, 72, 104)
# Sweat drops of the surprise, beside the head.
part("sweat", '''<path d="M0,-14 C6,-4 10,2 10,8 C10,14 5,17 0,17 C-5,17 -10,14 -10,8 C-10,2 -6,-4 0,-14 Z"
      fill="#9edcff" stroke="#4fa6d8" stroke-width="3" stroke-linejoin="round"/>''', 30, 40, 15, 20)

if __name__ == "__main__":
    write_sheet("assets/sprites/characters/karate2/karate2.svg", cells, 520,
                "The karate fighter of the number-plate stages, drawn by tools/artgen/karate_svg.py: each part around its joint.")
