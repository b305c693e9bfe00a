# Writes assets/sprites/characters/gymnast2/gymnast2.svg: one sprite per body part, each drawn
# in its standing pose around its joint (the sprite's pivot).
import os

SKIN, SKIN_L = "#ffd9b8", "#dd9c78"
HAIR, HAIR_L = "#5b3a2f", "#3c241c"
LEO, LEO_L, LEO_D = "#ff6f86", "#d4475f", "#ff9fb0"
TRIM = "#ffd35c"
PANT, PANT_L, STRIPE = "#eef3ff", "#8f9cc4", "#2f3b6b"
W = 4  # outline width

cells = []  # (id, svg-in-local-coords, cell width, cell height, pivot in cell)

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- torso: leotard from the hip joint (0,0) up to the neck (0,-122), facing right ----
torso = f'''
<path d="M-31,0 C-35,-30 -36,-70 -30,-100 C-26,-118 -12,-126 2,-126 C18,-126 30,-116 33,-98 C37,-74 38,-34 33,0 C33,20 -31,20 -31,0 Z"
      fill="{LEO}" stroke="{LEO_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-8,-124 C-4,-112 10,-112 14,-124" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-33,-42 C-10,-58 14,-74 36,-96" fill="none" stroke="{TRIM}" stroke-width="9" stroke-linecap="round"/>
<path d="M-34,-24 C-10,-40 16,-56 37,-76" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.9"/>
<path d="M-20,-104 C-14,-114 -6,-118 2,-119" fill="none" stroke="{LEO_D}" stroke-width="6" stroke-linecap="round"/>
'''
part("torso", torso, 100, 150, 50, 136)

# ---- pelvis: the pants' waist, over the hip joint ----
pelvis = f'''
<ellipse cx="0" cy="6" rx="36" ry="28" fill="{PANT}" stroke="{PANT_L}" stroke-width="{W}"/>
<path d="M-34,-6 C-12,-12 12,-12 34,-6" fill="none" stroke="{LEO_L}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
'''
part("pelvis", pelvis, 90, 70, 45, 24)

# ---- legs: thigh from the hip joint down to the knee (0,92); shin from the knee to the sole ----
def thigh(striped):
    s = f'<path d="M-21,-8 C-23,30 -21,70 -19,92 C-19,116 19,116 19,92 C21,70 23,30 21,-8 Z" fill="{PANT}" stroke="{PANT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    if striped:
        for y in (18, 48, 78):
            s += f'<path d="M-20.5,{y} L20.5,{y} L20,{y+13} L-20,{y+13} Z" fill="{STRIPE}"/>'
        s += f'<path d="M-21,-8 C-23,30 -21,70 -19,92 C-19,116 19,116 19,92 C21,70 23,30 21,-8 Z" fill="none" stroke="{PANT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += '<path d="M-10,4 C-12,30 -11,56 -9,80" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
    return s

def shin(striped):
    s = ''
    leg = "M-18,-2 C-19,24 -18,50 -19,72 L19,72 C18,50 19,24 18,-2 C18,-22 -18,-22 -18,-2 Z"
    s += f'<path d="{leg}" fill="{PANT}"/>'
    if striped:
        for y in (10, 38):
            s += f'<path d="M-18.5,{y} L18.5,{y} L18.5,{y+12} L-18.5,{y+12} Z" fill="{STRIPE}"/>'
    s += f'<path d="{leg}" fill="none" stroke="{PANT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += f'<path d="M-19,62 L19,62" stroke="{PANT_L}" stroke-width="3" stroke-linecap="round"/>'
    return s

part("thigh", thigh(True), 60, 120, 30, 14)
part("thigh_plain", thigh(False), 60, 120, 30, 14)
part("shin", shin(True), 50, 100, 24, 24)
part("shin_plain", shin(False), 50, 100, 24, 24)
# The foot hangs from the ankle (the pivot) and points forward; its heel rounds the joint.
part("foot", f'''<path d="M12,-2 C24,-4 36,0 38,8 C39,14 32,18 20,18 L-8,18 C-16,18 -18,10 -14,2 C-10,-6 4,-4 12,-2 Z"
      fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M26,4 C30,6 32,9 32,12" fill="none" stroke="{SKIN_L}" stroke-width="2.5" stroke-linecap="round" opacity="0.7"/>''', 70, 40, 24, 14)

# ---- arms: upper arm from the shoulder down to the elbow (0,62); forearm to the hand ----
upper = f'''
<rect x="-13" y="-10" width="26" height="78" rx="13" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-13,-2 C-13,-14 13,-14 13,-2 L13,10 C4,14 -4,14 -13,10 Z" fill="{LEO}" stroke="{LEO_L}" stroke-width="3" stroke-linejoin="round"/>
'''
part("upper_arm", upper, 40, 100, 20, 16)
fore = f'''
<rect x="-11.5" y="-8" width="23" height="62" rx="11.5" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<circle cx="1" cy="62" r="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-9,48 L11,48" stroke="{TRIM}" stroke-width="6" stroke-linecap="round"/>
'''
part("forearm", fore, 40, 100, 20, 12)

# ---- head: neck at the pivot, the face looks right ----
head = f'''
<rect x="-11" y="-22" width="22" height="28" rx="8" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<circle cx="6" cy="-66" r="54" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<ellipse cx="-24" cy="-60" rx="11" ry="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-21,-62 C-26,-66 -26,-54 -21,-56" fill="none" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>
<path d="M-48,-64 C-52,-104 -22,-126 8,-124 C40,-122 62,-100 60,-72 C50,-88 36,-94 22,-92 C30,-86 30,-80 26,-76
         C16,-90 0,-94 -12,-90 C-14,-80 -20,-74 -28,-74 C-36,-74 -40,-68 -40,-58 C-44,-58 -47,-60 -48,-64 Z"
      fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,-110 C-2,-118 16,-118 30,-110" fill="none" stroke="#8a5e4f" stroke-width="6" stroke-linecap="round"/>
<circle cx="-36" cy="-96" r="9" fill="{LEO}" stroke="{LEO_L}" stroke-width="3"/>
'''
part("head", head, 150, 160, 72, 136)

ponytail = f'''
<path d="M0,0 C-14,4 -30,18 -34,40 C-38,62 -30,80 -22,92 C-36,84 -46,66 -46,44 C-46,16 -24,-4 0,-8 Z"
      fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,14 C-26,26 -30,44 -28,60" fill="none" stroke="#8a5e4f" stroke-width="4" stroke-linecap="round"/>
'''
part("ponytail", ponytail, 70, 120, 56, 16)

# ---- faces: drawn over the head, same pivot ----
EYE = "#3b2a33"
def face(kind):
    cheeks = '<ellipse cx="-2" cy="-44" rx="10" ry="6" fill="#ff7d95" opacity="0.45"/><ellipse cx="50" cy="-46" rx="8" ry="6" fill="#ff7d95" opacity="0.45"/>'
    if kind == "normal":
        return cheeks + f'''
<ellipse cx="12" cy="-62" rx="6" ry="8.5" fill="{EYE}"/><ellipse cx="40" cy="-62" rx="5.5" ry="8.5" fill="{EYE}"/>
<circle cx="10" cy="-65" r="2.4" fill="#fff"/><circle cx="38" cy="-65" r="2.4" fill="#fff"/>
<path d="M4,-76 Q12,-80 19,-77" fill="none" stroke="{HAIR_L}" stroke-width="3" stroke-linecap="round"/>
<path d="M33,-77 Q40,-80 47,-76" fill="none" stroke="{HAIR_L}" stroke-width="3" stroke-linecap="round"/>
<path d="M18,-42 Q27,-33 36,-42" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>'''
    if kind == "sip":
        return cheeks.replace('opacity="0.45"', 'opacity="0.7"') + f'''
<path d="M6,-62 Q12,-68 18,-62" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M34,-62 Q40,-68 46,-62" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<ellipse cx="30" cy="-40" rx="5" ry="4.5" fill="#c2415a" stroke="{EYE}" stroke-width="2.5"/>'''
    if kind == "ouch":
        return cheeks + f'''
<path d="M6,-68 L16,-62 L6,-56" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M46,-68 L36,-62 L46,-56" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M16,-40 Q21,-45 26,-40 Q31,-35 36,-40" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>'''
    if kind == "cry":
        return cheeks + f'''
<path d="M6,-66 Q12,-60 18,-66" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M34,-66 Q40,-60 46,-66" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M10,-60 C8,-52 12,-46 14,-40" fill="none" stroke="#7fd0ff" stroke-width="5" stroke-linecap="round"/>
<path d="M42,-60 C44,-52 42,-46 44,-40" fill="none" stroke="#7fd0ff" stroke-width="5" stroke-linecap="round"/>
<path d="M18,-36 Q27,-48 36,-36 Z" fill="#c2415a" stroke="{EYE}" stroke-width="3" stroke-linejoin="round"/>'''
    raise ValueError(kind)

for k in ("normal", "sip", "ouch", "cry"):
    part("face_" + k, face(k), 150, 160, 72, 136)

# ---- effects ----
part("sweat", f'''<path d="M0,-16 C6,-6 12,2 12,8 C12,15 6,19 0,19 C-6,19 -12,15 -12,8 C-12,2 -6,-6 0,-16 Z"
      fill="#9edcff" stroke="#4fa6d8" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="-4" cy="8" rx="3" ry="5" fill="#ffffff" opacity="0.8"/>''', 40, 50, 20, 22)
part("shock", f'''<g fill="none" stroke="#4a3a55" stroke-width="5" stroke-linecap="round">
<path d="M-4,-6 L-16,-26"/><path d="M-12,4 L-34,-4"/><path d="M-10,16 L-30,22"/></g>''', 50, 60, 40, 32)
def bump(r):
    return f'''<path d="M{-r},2 C{-r},{-r*1.5} {r},{-r*1.5} {r},2 Z" fill="#ff8f8f" stroke="#d65a63" stroke-width="{W}" stroke-linejoin="round"/>
<ellipse cx="{-r*0.35}" cy="{-r*0.6}" rx="{r*0.25}" ry="{r*0.16}" fill="#ffffff" opacity="0.7"/>'''
part("bump1", bump(15), 50, 40, 25, 30)
part("bump2", bump(20), 60, 50, 30, 38)

# ---- props for the stage: the dish and the soda with its straw (bending left, to her mouth) ----
part("dish", f'''<ellipse cx="0" cy="-10" rx="70" ry="13" fill="#ffffff" stroke="#9fb3c8" stroke-width="{W}"/>
<ellipse cx="0" cy="-13" rx="44" ry="6" fill="#e3ecf5"/>
<path d="M-30,-2 C-20,6 20,6 30,-2" fill="none" stroke="#9fb3c8" stroke-width="3"/>''', 160, 40, 80, 30)
part("soda", f'''<path d="M-8,-100 L-8,-124 C-8,-132 -12,-136 -20,-136 L-86,-136" fill="none" stroke="#ff5f7a" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M-8,-100 L-8,-124 C-8,-132 -12,-136 -20,-136 L-86,-136" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" stroke-dasharray="6 8"/>
<path d="M-30,-118 L30,-118 L24,-6 C24,-2 20,0 16,0 L-16,0 C-20,0 -24,-2 -24,-6 Z" fill="#d7f3ff" stroke="#7fb6d0" stroke-width="{W}" stroke-linejoin="round" opacity="0.95"/>
<path d="M-27,-92 L27,-92 L23,-8 C23,-5 20,-3 16,-3 L-16,-3 C-20,-3 -23,-5 -23,-8 Z" fill="#8fe0c8"/>
<circle cx="-8" cy="-60" r="5" fill="#ffffff" opacity="0.8"/><circle cx="8" cy="-38" r="4" fill="#ffffff" opacity="0.8"/>
<circle cx="-2" cy="-22" r="3" fill="#ffffff" opacity="0.8"/><circle cx="12" cy="-74" r="3" fill="#ffffff" opacity="0.8"/>
<path d="M-18,-104 L-16,-16" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>
<path d="M-30,-118 L30,-118 L24,-6 C24,-2 20,0 16,0 L-16,0 C-20,0 -24,-2 -24,-6 Z" fill="none" stroke="#7fb6d0" stroke-width="{W}" stroke-linejoin="round"/>''', 100, 190, 60, 184)

# ---- lay the cells out in rows ----
x = y = 0
row_h = 0
out = []
SHEET_W = 760
for pid, body, w, h, px, py in cells:
    if x + w > SHEET_W:
        x = 0; y += row_h; row_h = 0
    cx, cy = x + px, y + py
    out.append(f'  <g id="{pid}" data-sprite="" data-origin="{cx} {cy}">\n    <g transform="translate({cx} {cy})">{body}</g>\n  </g>')
    x += w + 10
    row_h = max(row_h, h + 10)
H = y + row_h
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_W}" height="{H}" viewBox="0 0 {SHEET_W} {H}" data-sheet="true">
  <!-- The drinking gymnast: one sprite per body part, drawn standing and facing right, each
       pivoting on its joint; plus her dish and soda for the stages that serve it. -->
''' + "\n".join(out) + "\n</svg>\n"
dst = "assets/sprites/characters/gymnast2/gymnast2.svg"
os.makedirs(os.path.dirname(dst), exist_ok=True)
open(dst, "w").write(svg)
print("wrote", dst, SHEET_W, H)
