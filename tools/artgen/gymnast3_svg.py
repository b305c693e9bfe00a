# Writes assets/sprites/characters/gymnast3/gymnast3.svg: the climbing and jumping gymnast, one
# sprite per body part drawn standing and facing right around its joint (the sprite's pivot).
# Two outfits share the sheet: the boy's blue singlet and long white trousers, the girl's
# coral leotard with bare legs and a ponytail; the skeleton's skins pick them.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

SKIN, SKIN_L = "#ffd9b8", "#dd9c78"
HAIR, HAIR_L, HAIR_H = "#4a3328", "#2f1f18", "#7a5646"
OUTFITS = {
    "boy": ("#4f8de0", "#2f62a8", "#8fbcf2", "#ffd35c"),
    "girl": ("#ff7f6b", "#d4544a", "#ffb2a4", "#ffffff"),
}
PANT, PANT_L = "#f4f6ff", "#8f9cc4"
W = 4
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- torso: from the hip joint (0,0) up to the neck (0,-122) ----
for name, (c, l, d, trim) in OUTFITS.items():
    torso = f'''
<path d="M-30,0 C-35,-30 -36,-70 -31,-100 C-27,-118 -12,-126 2,-126 C18,-126 31,-116 34,-98 C38,-72 38,-34 32,0 C32,20 -30,20 -30,0 Z"
      fill="{c}" stroke="{l}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-12,-125 C-6,-108 14,-108 18,-125" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-31,-12 C-10,-22 12,-22 33,-12" fill="none" stroke="{trim}" stroke-width="8" stroke-linecap="round"/>
<path d="M-20,-100 C-14,-112 -6,-116 2,-117" fill="none" stroke="{d}" stroke-width="6" stroke-linecap="round"/>
<path d="M18,-86 C22,-70 22,-54 18,-40" fill="none" stroke="{d}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'''
    if name == "boy":
        torso += f'<circle cx="4" cy="-70" r="14" fill="{trim}" stroke="{l}" stroke-width="3"/><path d="M-2,-70 L10,-70 M4,-76 L4,-64" stroke="{l}" stroke-width="3" stroke-linecap="round"/>'
    else:
        torso += f'<path d="M-33,-46 C-10,-60 14,-76 36,-96" fill="none" stroke="{trim}" stroke-width="7" stroke-linecap="round" opacity="0.9"/>'
    part("torso_" + name, torso, 100, 150, 50, 136)
    pelvis = f'<ellipse cx="0" cy="6" rx="35" ry="27" fill="{PANT if name == "boy" else c}" stroke="{PANT_L if name == "boy" else l}" stroke-width="{W}"/>'
    part("pelvis_" + name, pelvis, 90, 70, 45, 24)
    upper = f'''<rect x="-13" y="-10" width="26" height="78" rx="13" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-13,-2 C-13,-14 13,-14 13,-2 L13,8 C4,12 -4,12 -13,8 Z" fill="{c}" stroke="{l}" stroke-width="3" stroke-linejoin="round"/>'''
    part("upper_arm_" + name, upper, 40, 100, 20, 16)

# ---- legs: thigh from the hip joint down to the knee (0,92); shin from the knee to the sole (0,72) ----
def thigh(fill, line):
    s = f'<path d="M-21,-8 C-23,30 -21,70 -19,92 C-19,116 19,116 19,92 C21,70 23,30 21,-8 Z" fill="{fill}" stroke="{line}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += '<path d="M-10,4 C-12,30 -11,56 -9,80" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    return s

def shin(fill, line, cuff):
    leg = "M-17,-2 C-18,24 -17,50 -18,72 L18,72 C17,50 18,24 17,-2 C17,-22 -17,-22 -17,-2 Z"
    s = f'<path d="{leg}" fill="{fill}" stroke="{line}" stroke-width="{W}" stroke-linejoin="round"/>'
    if cuff:
        s += f'<path d="M-18,62 L18,62" stroke="{line}" stroke-width="3" stroke-linecap="round"/>'
    return s

part("thigh_boy", thigh(PANT, PANT_L), 60, 120, 30, 14)
part("shin_boy", shin(PANT, PANT_L, True), 50, 100, 24, 24)
part("thigh_girl", thigh(SKIN, SKIN_L), 60, 120, 30, 14)
part("shin_girl", shin(SKIN, SKIN_L, False), 50, 100, 24, 24)
part("foot", f'''<path d="M12,-2 C24,-4 36,0 38,8 C39,14 32,18 20,18 L-8,18 C-16,18 -18,10 -14,2 C-10,-6 4,-4 12,-2 Z"
      fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>''', 70, 40, 24, 14)
part("forearm", f'''<rect x="-11.5" y="-8" width="23" height="62" rx="11.5" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<circle cx="1" cy="62" r="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-9,46 L11,46" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>''', 40, 100, 20, 12)

# ---- head: the neck at the pivot, the face looks right ----
part("head", f'''<rect x="-11" y="-22" width="22" height="28" rx="8" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<circle cx="6" cy="-66" r="54" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<ellipse cx="-24" cy="-60" rx="11" ry="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-21,-62 C-26,-66 -26,-54 -21,-56" fill="none" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>''', 150, 160, 72, 136)
part("hair_boy", f'''<path d="M-46,-66 C-54,-100 -30,-128 4,-126 C26,-128 44,-120 52,-108 L62,-112 C58,-96 60,-90 56,-80
     C46,-94 30,-98 16,-96 L20,-106 C8,-98 -4,-96 -14,-94 C-16,-84 -22,-78 -30,-78 C-38,-78 -40,-70 -40,-60 Z"
     fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-20,-112 C-6,-120 12,-120 26,-114" fill="none" stroke="{HAIR_H}" stroke-width="6" stroke-linecap="round"/>''', 150, 160, 72, 136)
part("hair_girl", f'''<path d="M-48,-64 C-52,-104 -22,-126 8,-124 C40,-122 62,-100 60,-72 C50,-88 36,-94 22,-92 C30,-86 30,-80 26,-76
     C16,-90 0,-94 -12,-90 C-14,-80 -20,-74 -28,-74 C-36,-74 -40,-68 -40,-58 C-44,-58 -47,-60 -48,-64 Z"
     fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,-110 C-2,-118 16,-118 30,-110" fill="none" stroke="{HAIR_H}" stroke-width="6" stroke-linecap="round"/>
<circle cx="-38" cy="-94" r="9" fill="{OUTFITS['girl'][0]}" stroke="{OUTFITS['girl'][1]}" stroke-width="3"/>''', 150, 160, 72, 136)
part("ponytail", f'''<path d="M0,0 C-14,4 -30,18 -34,40 C-38,62 -30,80 -22,92 C-36,84 -46,66 -46,44 C-46,16 -24,-4 0,-8 Z"
      fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,14 C-26,26 -30,44 -28,60" fill="none" stroke="{HAIR_H}" stroke-width="4" stroke-linecap="round"/>''', 70, 120, 56, 16)

# ---- faces, over the head with the same pivot ----
EYE = "#3b2a33"
CHEEKS = '<ellipse cx="-2" cy="-44" rx="10" ry="6" fill="#ff7d95" opacity="0.45"/><ellipse cx="50" cy="-46" rx="8" ry="6" fill="#ff7d95" opacity="0.45"/>'
faces = {
    "normal": f'''<ellipse cx="12" cy="-62" rx="6" ry="8.5" fill="{EYE}"/><ellipse cx="40" cy="-62" rx="5.5" ry="8.5" fill="{EYE}"/>
<circle cx="10" cy="-65" r="2.4" fill="#fff"/><circle cx="38" cy="-65" r="2.4" fill="#fff"/>
<path d="M4,-77 Q12,-81 19,-78" fill="none" stroke="{HAIR_L}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M33,-78 Q40,-81 47,-77" fill="none" stroke="{HAIR_L}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M18,-42 Q27,-33 36,-42" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>''',
    "strain": f'''<path d="M5,-68 L17,-62 L5,-56" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M46,-68 L35,-62 L46,-56" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<rect x="16" y="-46" width="22" height="10" rx="4" fill="#ffffff" stroke="{EYE}" stroke-width="3"/>
<path d="M27,-46 L27,-36" stroke="{EYE}" stroke-width="2"/>''',
    "surprise": f'''<circle cx="12" cy="-63" r="9" fill="#ffffff" stroke="{EYE}" stroke-width="3"/><circle cx="40" cy="-63" r="8.5" fill="#ffffff" stroke="{EYE}" stroke-width="3"/>
<circle cx="13" cy="-63" r="4" fill="{EYE}"/><circle cx="41" cy="-63" r="4" fill="{EYE}"/>
<path d="M3,-82 Q12,-88 20,-84" fill="none" stroke="{HAIR_L}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M32,-84 Q40,-88 48,-82" fill="none" stroke="{HAIR_L}" stroke-width="3.5" stroke-linecap="round"/>
<ellipse cx="27" cy="-38" rx="7" ry="8" fill="#c2415a" stroke="{EYE}" stroke-width="3"/>''',
    "happy": f'''<path d="M6,-60 Q12,-68 18,-60" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M34,-60 Q40,-68 46,-60" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M16,-44 Q27,-28 38,-44 Z" fill="#c2415a" stroke="{EYE}" stroke-width="3" stroke-linejoin="round"/>''',
}
for k, f in faces.items():
    part("face_" + k, CHEEKS + f, 150, 160, 72, 136)

# ---- effects ----
part("sweat", '''<path d="M0,-16 C6,-6 12,2 12,8 C12,15 6,19 0,19 C-6,19 -12,15 -12,8 C-12,2 -6,-6 0,-16 Z"
      fill="#9edcff" stroke="#4fa6d8" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="-4" cy="8" rx="3" ry="5" fill="#ffffff" opacity="0.8"/>''', 40, 50, 20, 22)
part("shock", '''<g fill="none" stroke="#4a3a55" stroke-width="5" stroke-linecap="round">
<path d="M4,-6 L16,-26"/><path d="M12,4 L34,-4"/><path d="M10,16 L30,22"/></g>''', 50, 60, 10, 32)

write_sheet(os.path.join("assets", "sprites", "characters", "gymnast3", "gymnast3.svg"), cells, 900,
            "The climbing and jumping gymnast: one sprite per body part, standing and facing right, each pivoting on its joint; the boy's and the girl's outfits.")
