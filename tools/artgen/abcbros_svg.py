# Writes assets/sprites/characters/abcbros/abcbros.svg: the balloon brothers' shared body and,
# per brother, hair and letter mark; two faces (normal, hit). Every part pivots on the body's
# centre, so the parts stack on one point.
import os
SKIN, SKIN_L = "#ffd9b8", "#dd9c78"
HAIR, HAIR_L = "#4e3429", "#33211a"
EYE = "#3b2a33"
W = 4
cells = []
def part(pid, body, w=170, h=230, px=85, py=130):
    cells.append((pid, body, w, h, px, py))

# Head centre (0,-34), radius 40; shirt below; arms up to a string knot at (0,-112); little legs.
body = f'''
<rect x="-44" y="-104" width="20" height="52" rx="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" transform="rotate(24 -34 -60)"/>
<rect x="24" y="-104" width="20" height="52" rx="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" transform="rotate(-24 34 -60)"/>
<circle cx="-14" cy="-110" r="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<circle cx="14" cy="-110" r="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<rect x="-28" y="40" width="20" height="42" rx="10" fill="#4f6fb8" stroke="#34508f" stroke-width="{W}"/>
<rect x="8" y="40" width="20" height="42" rx="10" fill="#4f6fb8" stroke="#34508f" stroke-width="{W}"/>
<ellipse cx="-20" cy="84" rx="15" ry="9" fill="#ffffff" stroke="#9aa6c0" stroke-width="{W}"/>
<ellipse cx="20" cy="84" rx="15" ry="9" fill="#ffffff" stroke="#9aa6c0" stroke-width="{W}"/>
<path d="M-42,22 C-46,-4 -30,-18 0,-18 C30,-18 46,-4 42,22 C40,46 22,54 0,54 C-22,54 -40,46 -42,22 Z" fill="#ffe07a" stroke="#d9a93a" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-40,34 C-24,44 24,44 40,34" fill="none" stroke="#4f6fb8" stroke-width="9" stroke-linecap="round"/>
<circle cx="0" cy="-34" r="40" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<ellipse cx="-40" cy="-32" rx="7" ry="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<ellipse cx="40" cy="-32" rx="7" ry="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<circle cx="0" cy="-34" r="37.5" fill="{SKIN}"/>
'''
part("body", body)

def hair(kind):
    if kind == "a":   # a spiky tuft
        return f'''<path d="M-38,-40 C-40,-66 -22,-78 0,-78 C22,-78 40,-66 38,-40 C30,-52 22,-56 12,-56 L16,-66 L4,-58 L0,-70 L-8,-57 L-18,-64 L-16,-54 C-26,-52 -32,-48 -38,-40 Z
  M-6,-76 L-2,-92 L6,-77 Z M6,-77 L18,-90 L16,-74 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="{W}" stroke-linejoin="round"/>'''
    if kind == "b":   # a neat bowl cut
        return f'''<path d="M-41,-30 C-44,-64 -26,-80 0,-80 C26,-80 44,-64 41,-30 L34,-30 C32,-42 30,-48 26,-52 L-26,-52 C-30,-48 -32,-42 -34,-30 Z"
  fill="#7a4a2e" stroke="#54301c" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-20,-70 C-8,-76 8,-76 20,-70" fill="none" stroke="#a4714f" stroke-width="5" stroke-linecap="round"/>'''
    if kind == "c":   # curls and a cowlick
        curls = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c76b3a" stroke="#8f4522" stroke-width="{W}"/>'
                        for x, y, r in [(-30, -52, 13), (-16, -66, 14), (2, -70, 14), (20, -64, 14), (32, -50, 12)])
        return curls + f'<path d="M2,-82 C-2,-96 12,-102 16,-92" fill="none" stroke="#8f4522" stroke-width="5" stroke-linecap="round"/>'
for k in "abc":
    part("hair_" + k, hair(k))

# Letters drawn as strokes (no font needed), on a round badge at the chest.
LETTERS = {
    "a": ("#ff6b6b", "#c94545", "M-9,10 L0,-11 L9,10 M-5,3 L5,3"),
    "b": ("#4f9dff", "#2f6fc0", "M-7,-11 L-7,11 M-7,-11 L1,-11 C10,-11 10,-1 1,-1 L-7,-1 M1,-1 C12,-1 12,11 1,11 L-7,11"),
    "c": ("#43c08a", "#2b8a60", "M8,-7 C4,-13 -9,-13 -9,0 C-9,13 4,13 8,7"),
}
for k, (fill, line, d) in LETTERS.items():
    part("mark_" + k, f'''<g transform="translate(0 18)"><circle r="19" fill="{fill}" stroke="{line}" stroke-width="{W}"/>
<path d="{d}" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/></g>''')

cheeks = '<ellipse cx="-24" cy="-22" rx="8" ry="5" fill="#ff7d95" opacity="0.5"/><ellipse cx="24" cy="-22" rx="8" ry="5" fill="#ff7d95" opacity="0.5"/>'
part("face_normal", cheeks + f'''
<ellipse cx="-13" cy="-36" rx="5" ry="7" fill="{EYE}"/><ellipse cx="13" cy="-36" rx="5" ry="7" fill="{EYE}"/>
<circle cx="-14.5" cy="-38.5" r="2" fill="#fff"/><circle cx="11.5" cy="-38.5" r="2" fill="#fff"/>
<path d="M-9,-20 Q0,-10 9,-20 Z" fill="#c2415a" stroke="{EYE}" stroke-width="3" stroke-linejoin="round"/>''')
# The hit face leans to one side (sweat on the right, mouth pulled right), so the flips read as a head shake.
part("face_hit", cheeks + f'''
<path d="M-20,-42 L-9,-36 L-20,-30" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M17,-43 L8,-36 L17,-29" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M-4,-18 Q2,-24 8,-18 Q13,-13 18,-19" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M30,-50 C34,-44 37,-40 37,-36 C37,-32 34,-30 30,-30 C26,-30 23,-32 23,-36 C23,-40 26,-44 30,-50 Z" fill="#9edcff" stroke="#4fa6d8" stroke-width="3" stroke-linejoin="round"/>''')

x = y = 0; row_h = 0; out = []; SHEET_W = 720
for pid, b, w, h, px, py in cells:
    if x + w > SHEET_W:
        x = 0; y += row_h; row_h = 0
    cx, cy = x + px, y + py
    out.append(f'  <g id="{pid}" data-sprite="" data-origin="{cx} {cy}">\n    <g transform="translate({cx} {cy})">{b}</g>\n  </g>')
    x += w + 10; row_h = max(row_h, h + 10)
H = y + row_h
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_W}" height="{H}" viewBox="0 0 {SHEET_W} {H}" data-sheet="true">
  <!-- The balloon brothers A, B and C: one body with both hands up on the balloon string, and per
       brother his hair and letter badge; a normal and a hit face. All parts pivot on the body's centre. -->
''' + "\n".join(out) + "\n</svg>\n"
dst = "assets/sprites/characters/abcbros/abcbros.svg"
os.makedirs(os.path.dirname(dst), exist_ok=True)
open(dst, "w").write(svg)
print("wrote", dst)
