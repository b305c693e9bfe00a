# Writes the sheets of the number-plate stages: assets/sprites/stages/A3/a3.svg (the painted
# controller, the walls, the wheel stops, wheels, smoke and the hit flash, and A3's van) and
# assets/sprites/stages/A101/a101.svg (A101's van with its own plate and colour).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
PAINT, PAINT_L = "#fbf7ea", "#d9d2bd"      # road paint
PAD, PAD_L = "#3e8f8b", "#2c6a67"           # the controller's body, street teal
INK = "#2f3a45"

def van(body, body_l, stripe, plate):
    # Origin at the middle of the body's floor; the wheels hang below it (separate sprites).
    return f'''
<path d="M-185,-8 L-185,-276 C-185,-286 -178,-292 -168,-292 L64,-292 C72,-292 76,-286 76,-278 L76,-8 Z"
      fill="{body}" stroke="{body_l}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M76,-8 L76,-176 L134,-176 C148,-176 156,-170 162,-158 L184,-100 C186,-94 186,-88 186,-80 L186,-8 Z"
      fill="{body}" stroke="{body_l}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M96,-160 L132,-160 C140,-160 144,-156 148,-148 L166,-104 L96,-104 Z" fill="#cfeeea" stroke="{body_l}" stroke-width="4" stroke-linejoin="round"/>
<path d="M108,-112 L126,-150" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.85"/>
<path d="M-185,-150 L76,-150" stroke="{stripe}" stroke-width="22"/>
<path d="M-185,-124 L76,-124" stroke="#ffffff" stroke-width="8" opacity="0.8"/>
<path d="M-168,-276 L60,-276" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.45"/>
<path d="M-40,-250 L-40,-40" stroke="{body_l}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>
<rect x="-36" y="-150" width="10" height="26" rx="4" fill="{body_l}" opacity="0.7"/>
<rect x="170" y="-62" width="20" height="22" rx="8" fill="#ffe27a" stroke="#d9a23a" stroke-width="3"/>
<rect x="-194" y="-40" width="30" height="30" rx="8" fill="#ff8a7a" stroke="#c4493d" stroke-width="3"/>
<rect x="-190" y="-20" width="382" height="20" rx="10" fill="#7b8591" stroke="#5b6470" stroke-width="4"/>
<g>
  <rect x="-162" y="-96" width="118" height="56" rx="10" fill="#ffffff" stroke="{INK}" stroke-width="5"/>
  <rect x="-154" y="-88" width="102" height="40" rx="6" fill="none" stroke="#9fb0c0" stroke-width="2.5"/>
  <text x="-103" y="-53" text-anchor="middle" font-family="Noto Sans CJK JP" font-weight="bold" font-size="40" letter-spacing="3" fill="{INK}">{plate}</text>
</g>'''

wheel = f'''<circle r="40" fill="#4a4f5c" stroke="#33363f" stroke-width="5"/>
<circle r="20" fill="#e6e9ee" stroke="#9aa3ad" stroke-width="4"/>
<circle cx="0" cy="-9" r="3.5" fill="#9aa3ad"/><circle cx="0" cy="9" r="3.5" fill="#9aa3ad"/>
<circle cx="-9" cy="0" r="3.5" fill="#9aa3ad"/><circle cx="9" cy="0" r="3.5" fill="#9aa3ad"/>'''

smoke = '''<g fill="#f1f1ee" stroke="#c9c9c2" stroke-width="4">
<circle cx="-34" cy="8" r="30"/><circle cx="30" cy="10" r="32"/><circle cx="0" cy="-18" r="38"/>
</g><circle cx="-8" cy="-30" r="12" fill="#ffffff" opacity="0.9"/>'''

def star(r1, r2, n, fill, stroke):
    import math
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{r*math.cos(a):.1f},{r*math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="5" stroke-linejoin="round"/>'

flash = star(110, 56, 8, "#ffe27a", "#f2a33a") + star(58, 30, 8, "#ffffff", "#ffd35c")

# The walls that keep the fighter near the van: brick pillars with a cap, origin at the foot.
def pillar(h):
    s = f'<rect x="-24" y="-{h}" width="48" height="{h}" rx="6" fill="#e98f6e" stroke="#b8614a" stroke-width="{W}"/>'
    for i, y in enumerate(range(-h + 30, -10, 30)):
        s += f'<path d="M-22,{y} L22,{y}" stroke="#b8614a" stroke-width="3" opacity="0.7"/>'
        x = -6 if i % 2 else 8
        s += f'<path d="M{x},{y} L{x},{y+30}" stroke="#b8614a" stroke-width="3" opacity="0.7"/>'
    s += f'<rect x="-32" y="-{h+18}" width="64" height="22" rx="8" fill="#f4e4c8" stroke="#c7ab82" stroke-width="{W}"/>'
    return s

# A wheel stop in the parking bay, origin at the middle of its foot: a gentle hump.
hump = f'''<path d="M-44,0 C-30,0 -22,-12 0,-12 C22,-12 30,0 44,0 Z" fill="#ffd35c" stroke="#c99a2c" stroke-width="4" stroke-linejoin="round"/>
<path d="M-20,-10 L-12,0 M0,-12 L8,0 M20,-10 L26,-2" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity="0.75"/>'''

# The controller painted on the road: a body outline, the cross pad, and two punch buttons.
pad_body = f'''<path d="M-470,-150 C-470,-190 -440,-210 -400,-210 L400,-210 C440,-210 470,-190 470,-150 L470,120 C470,180 430,210 370,210
  C300,210 260,170 200,170 L-200,170 C-260,170 -300,210 -370,210 C-430,210 -470,180 -470,120 Z"
  fill="{PAD}" fill-opacity="0.55" stroke="{PAINT}" stroke-width="10" stroke-linejoin="round" stroke-dasharray="34 14"/>'''
cross = f'''<path d="M-62,-190 L62,-190 L62,-62 L190,-62 L190,62 L62,62 L62,190 L-62,190 L-62,62 L-190,62 L-190,-62 L-62,-62 Z"
  fill="{PAINT}" stroke="{PAINT_L}" stroke-width="6" stroke-linejoin="round"/>
<circle r="34" fill="{PAINT_L}" opacity="0.6"/>
<g fill="{PAD}"><path d="M0,-160 L32,-112 L-32,-112 Z"/><path d="M0,160 L32,112 L-32,112 Z"/>
<path d="M-160,0 L-112,32 L-112,-32 Z"/><path d="M160,0 L112,32 L112,-32 Z"/></g>'''

def fist(s, col):
    return (f'<g transform="scale({s})"><rect x="-30" y="-24" width="60" height="48" rx="18" fill="#ffd6b0" stroke="{col}" stroke-width="6"/>'
            f'<path d="M-14,-24 L-14,4 M4,-24 L4,4 M20,-22 L20,2" stroke="{col}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M-30,6 C-40,6 -44,20 -36,26 L-20,26" fill="#ffd6b0" stroke="{col}" stroke-width="6" stroke-linejoin="round"/></g>')

def button(fill, stroke, s, spark):
    out = f'''<circle r="86" fill="{PAINT}" stroke="{PAINT_L}" stroke-width="6"/>
<circle r="70" fill="{fill}" stroke="{stroke}" stroke-width="6"/>
<path d="M-44,-30 C-34,-48 -14,-58 6,-58" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.6"/>''' + fist(s, stroke)
    if spark:
        out += f'<g stroke="#ffffff" stroke-width="6" stroke-linecap="round"><path d="M40,-40 L54,-54"/><path d="M48,-12 L66,-14"/><path d="M16,-48 L20,-66"/></g>'
    return out

strong_btn = button("#ef5b5b", "#b83d45", 1.05, True)
weak_btn = button("#ffd35c", "#c99a2c", 0.7, False)

common = [
    ("wheel", wheel, 100, 100, 50, 50),
    ("smoke", smoke, 150, 110, 75, 60),
    ("flash", flash, 240, 240, 120, 120),
    ("wall", pillar(320), 80, 360, 40, 348),
    ("wheel_stop", hump, 100, 24, 50, 16),
    ("pad_body", pad_body, 960, 440, 480, 220),
    ("cross", cross, 400, 400, 200, 200),
    ("btn_strong", strong_btn, 190, 190, 95, 95),
    ("btn_weak", weak_btn, 190, 190, 95, 95),
]

if __name__ == "__main__":
    write_sheet("assets/sprites/stages/A3/a3.svg",
                [("van", van("#ff9f6b", "#cc6a3f", "#47a39f", "3121"), 400, 310, 195, 298)] + common, 1000,
                "Stage A3 (and the props A101 shares), drawn by tools/artgen/a3_svg.py: the van with its plate 3121 "
                "(origin at the middle of its floor), wheels, smoke, the hit flash, the walls and wheel stops "
                "(origin at the foot), and the controller painted on the road.")
    write_sheet("assets/sprites/stages/A101/a101.svg",
                [("van", van("#7fb4ec", "#4a7fb8", "#ffd35c", "6321"), 400, 310, 195, 298)], 420,
                "Stage A101, drawn by tools/artgen/a3_svg.py: the blue van with its plate 6321 (origin at the middle of its floor).")
