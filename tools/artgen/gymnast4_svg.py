# Writes assets/sprites/stages/B1/gymnast4.svg: the posing gymnast of the forest wall, seen from
# behind (she faces the wall), one sprite per body part drawn around its joint (the pivot).
# Her look follows the drinking gymnast's (gymnast_svg.py): same skin, hair, leotard and pants.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

SKIN, SKIN_L = "#ffd9b8", "#dd9c78"
HAIR, HAIR_L, HAIR_H = "#5b3a2f", "#3c241c", "#8a5e4f"
LEO, LEO_L, LEO_D = "#ff6f86", "#d4475f", "#ff9fb0"
TRIM = "#ffd35c"
PANT, PANT_L, STRIPE = "#eef3ff", "#8f9cc4", "#2f3b6b"
EYE = "#3b2a33"
W = 4

TORSO, UPPER, FORE, THIGH, SHIN = 132, 88, 84, 118, 114

cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- torso from behind: hip joint at (0,0) up to the neck; the leotard's open back ----
T = TORSO
part("torso", f'''
<path d="M-34,0 C-38,-{T*0.3:.0f} -40,-{T*0.6:.0f} -36,-{T*0.82:.0f} C-32,-{T+4} -14,-{T+6} 0,-{T+6} C14,-{T+6} 32,-{T+4} 36,-{T*0.82:.0f}
         C40,-{T*0.6:.0f} 38,-{T*0.3:.0f} 34,0 C34,20 -34,20 -34,0 Z" fill="{LEO}" stroke="{LEO_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,-{T-2} C-20,-{T*0.75:.0f} -12,-{T*0.55:.0f} 0,-{T*0.48:.0f} C12,-{T*0.55:.0f} 20,-{T*0.75:.0f} 16,-{T-2} Z"
      fill="{SKIN}" stroke="{LEO_L}" stroke-width="3" stroke-linejoin="round"/>
<path d="M0,-{T*0.46:.0f} L0,-8" stroke="{LEO_L}" stroke-width="3" stroke-linecap="round" opacity="0.45"/>
<path d="M-37,-{T*0.34:.0f} C-12,-{T*0.42:.0f} 12,-{T*0.42:.0f} 37,-{T*0.34:.0f}" fill="none" stroke="{TRIM}" stroke-width="8" stroke-linecap="round"/>
<path d="M-26,-{T*0.86:.0f} C-22,-{T*0.96:.0f} -14,-{T+1} -8,-{T+2}" fill="none" stroke="{LEO_D}" stroke-width="6" stroke-linecap="round"/>
''', 100, T + 40, 50, T + 14)

part("pelvis", f'''
<ellipse cx="0" cy="4" rx="37" ry="27" fill="{PANT}" stroke="{PANT_L}" stroke-width="{W}"/>
<path d="M-35,-8 C-12,-14 12,-14 35,-8" fill="none" stroke="{LEO_L}" stroke-width="3" stroke-linecap="round" opacity="0.6"/>
<path d="M0,-10 L0,26" stroke="{PANT_L}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>''', 90, 66, 45, 26)

# ---- legs (drawn pointing down): thigh from the hip joint to the knee, shin to the ankle ----
def limb(length, r0, r1, fill, line, stripes=(), sheen=True):
    d = (f"M-{r0},-4 C-{r0+2},{length*0.35:.0f} -{r1+1},{length*0.7:.0f} -{r1},{length} "
         f"C-{r1},{length+r1*1.2:.0f} {r1},{length+r1*1.2:.0f} {r1},{length} "
         f"C{r1+1},{length*0.7:.0f} {r0+2},{length*0.35:.0f} {r0},-4 C{r0},-{r0*1.1:.0f} -{r0},-{r0*1.1:.0f} -{r0},-4 Z")
    s = f'<path d="{d}" fill="{fill}"/>'
    for y0 in stripes:
        s += f'<rect x="-{r0+3}" y="{y0}" width="{2*r0+6}" height="12" fill="{STRIPE}"/>'
    if stripes:
        s = f'<clipPath id="c{len(cells)}"><path d="{d}"/></clipPath><g clip-path="url(#c{len(cells)})">{s}</g>'
    s += f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{W}" stroke-linejoin="round"/>'
    if sheen:
        s += f'<path d="M-{r0*0.45:.0f},6 C-{r0*0.5:.0f},{length*0.35:.0f} -{r1*0.45:.0f},{length*0.6:.0f} -{r1*0.4:.0f},{length*0.8:.0f}" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.6"/>'
    return s

part("thigh", limb(THIGH, 22, 18, PANT, PANT_L, (24, 58, 92)), 60, THIGH + 46, 30, 26)
part("shin", limb(SHIN, 18, 14, PANT, PANT_L, (20, 56)), 50, SHIN + 40, 25, 22)
# The foot from behind: the heel and sole of a gym slipper under the ankle.
part("foot", f'''<path d="M-15,-4 C-20,4 -20,18 -14,24 C-8,30 8,30 14,24 C20,18 20,4 15,-4 Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-14,16 C-8,22 8,22 14,16" fill="none" stroke="{LEO}" stroke-width="6" stroke-linecap="round"/>''', 50, 44, 25, 12)

# ---- arms (drawn pointing down): upper arm with the leotard's cap sleeve; forearm with the hand ----
part("upper_arm", limb(UPPER, 13, 12, SKIN, SKIN_L, (), False) + f'''
<path d="M-14,-4 C-14,-17 14,-17 14,-4 L14,14 C5,18 -5,18 -14,14 Z" fill="{LEO}" stroke="{LEO_L}" stroke-width="3" stroke-linejoin="round"/>''',
     40, UPPER + 36, 20, 20)
part("forearm", limb(FORE, 12, 10, SKIN, SKIN_L, (), False) + f'''
<path d="M-10,{FORE-14} L10,{FORE-14}" stroke="{TRIM}" stroke-width="6" stroke-linecap="round"/>
<circle cx="0" cy="{FORE+4}" r="15" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-8,{FORE+10} C-4,{FORE+14} 4,{FORE+14} 8,{FORE+10}" fill="none" stroke="{SKIN_L}" stroke-width="2.5" stroke-linecap="round"/>''',
     40, FORE + 40, 20, 16)

# ---- heads: neck at the pivot. From behind: all hair, a bun with a scrunchie, both ears ----
neck = f'<rect x="-12" y="-24" width="24" height="30" rx="9" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
ears = ''.join(f'<ellipse cx="{x}" cy="-62" rx="10" ry="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>' for x in (-52, 52))
bun = f'''<circle cx="0" cy="-128" r="26" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}"/>
<path d="M-14,-136 C-6,-146 8,-146 14,-138" fill="none" stroke="{HAIR_H}" stroke-width="5" stroke-linecap="round"/>
<ellipse cx="0" cy="-106" rx="20" ry="8" fill="{LEO}" stroke="{LEO_L}" stroke-width="3"/>'''
part("head", neck + ears + bun + f'''
<circle cx="0" cy="-62" r="52" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}"/>
<path d="M-30,-96 C-14,-108 14,-108 30,-96" fill="none" stroke="{HAIR_H}" stroke-width="6" stroke-linecap="round"/>
<path d="M0,-112 C-4,-86 -6,-56 0,-22 M0,-112 C4,-86 6,-56 0,-22" fill="none" stroke="{HAIR_L}" stroke-width="3" stroke-linecap="round" opacity="0.55"/>
<path d="M-40,-30 C-30,-16 30,-16 40,-30" fill="none" stroke="{HAIR_L}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>''', 150, 170, 75, 158)

# Looking back over her left shoulder at whoever bumped her: the face turned to the left.
part("head_look", neck + bun.replace('cx="0" cy="-128"', 'cx="14" cy="-126"').replace('cx="0" cy="-106"', 'cx="12" cy="-106"') + f'''
<circle cx="0" cy="-62" r="52" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<ellipse cx="36" cy="-60" rx="10" ry="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M-44,-78 C-46,-104 -20,-118 6,-116 C34,-114 54,-96 52,-66 C52,-44 44,-26 30,-16 C34,-30 34,-44 28,-54
         C26,-72 14,-84 -6,-86 C-22,-86 -36,-82 -44,-78 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-10,-106 C6,-112 24,-108 38,-96" fill="none" stroke="{HAIR_H}" stroke-width="6" stroke-linecap="round"/>
<ellipse cx="-24" cy="-60" rx="6" ry="9" fill="{EYE}"/><circle cx="-26" cy="-63" r="2.4" fill="#fff"/>
<path d="M-34,-78 Q-26,-84 -16,-80" fill="none" stroke="{HAIR_L}" stroke-width="3" stroke-linecap="round"/>
<ellipse cx="-30" cy="-36" rx="6" ry="7" fill="#c2415a" stroke="{EYE}" stroke-width="2.5"/>
<ellipse cx="-6" cy="-44" rx="9" ry="6" fill="#ff7d95" opacity="0.5"/>''', 150, 170, 75, 158)

part("sweat", f'''<path d="M0,-16 C6,-6 12,2 12,8 C12,15 6,19 0,19 C-6,19 -12,15 -12,8 C-12,2 -6,-6 0,-16 Z"
      fill="#9edcff" stroke="#4fa6d8" stroke-width="3" stroke-linejoin="round"/>
<ellipse cx="-4" cy="8" rx="3" ry="5" fill="#ffffff" opacity="0.8"/>''', 40, 50, 20, 22)
part("shock", f'''<g fill="none" stroke="#4a3a55" stroke-width="5" stroke-linecap="round">
<path d="M-4,-6 L-16,-26"/><path d="M-12,4 L-34,-4"/><path d="M-10,16 L-30,22"/></g>''', 50, 60, 40, 32)

write_sheet("assets/sprites/stages/B1/gymnast4.svg", cells, 620, """The posing gymnast, seen from behind: one sprite per body part, each pivoting on its
       joint; "head_look" is her face turned back over her left shoulder.""")
