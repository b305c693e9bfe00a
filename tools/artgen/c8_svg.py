# Writes stage C8's two sheets, run from the repository root:
#   assets/sprites/stages/C8/fans.svg: the fans' parts (legs, shirts with the A, B and C
#     badges, head, two faces, three hair styles, arms, hands, three penlights);
#   assets/sprites/stages/C8/c8.svg: the big balloon, the stand, the pit, the barrier, the
#     pillar, the rock column, the penlight pick-up and the dancing note.
# Arm parts lie along +x from their pivot (the joint), as their bones point; the rest pivot on
# the bone's origin: legs on the hip, the shirt on the hip, the head parts on the head's centre.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

SKIN, SKIN_L = "#ffd9b8", "#dd9c78"
EYE = "#3b2a33"
W = 4
PEN = {"a": ("#ff7aa8", "#d94c7f"), "b": ("#58c8ff", "#2f8fc9"), "c": ("#7ef29a", "#3fb060")}
SHIRT = {"a": ("#ff8a7a", "#d45f52"), "b": ("#6f9cf0", "#4a6fc0"), "c": ("#5fcca2", "#3fa57f")}
LETTER = {"a": "M-8,9 L0,-10 L8,9 M-4.5,3 L4.5,3",
          "b": "M-6,-10 L-6,10 M-6,-10 L1,-10 C9,-10 9,-1 1,-1 L-6,-1 M1,-1 C11,-1 11,10 1,10 L-6,10",
          "c": "M7,-6 C4,-12 -8,-12 -8,0 C-8,12 4,12 7,6"}
ROCK, ROCK_DARK, ROCK_LIGHT = "#4f6b94", "#3a5275", "#6c88b0"

fan = []
def part(pid, body, w, h, px, py):
    fan.append((pid, body, w, h, px, py))

# Legs hang from the hip (the pivot) to the shoes 62 below.
part("legs", f'''
<rect x="-26" y="-4" width="20" height="56" rx="10" fill="#4f5f8f" stroke="#34406b" stroke-width="{W}"/>
<rect x="6" y="-4" width="20" height="56" rx="10" fill="#4f5f8f" stroke="#34406b" stroke-width="{W}"/>
<ellipse cx="-18" cy="56" rx="16" ry="9" fill="#ffffff" stroke="#9aa6c0" stroke-width="{W}"/>
<ellipse cx="18" cy="56" rx="16" ry="9" fill="#ffffff" stroke="#9aa6c0" stroke-width="{W}"/>''', 80, 80, 40, 10)

# The shirt stands on the hip: a rounded tee up to the shoulders 96 above, with short sleeves.
for k, (fill, line) in SHIRT.items():
    part("shirt_" + k, f'''
<path d="M-40,4 C-44,-30 -46,-64 -40,-84 C-34,-96 -18,-100 0,-100 C18,-100 34,-96 40,-84 C46,-64 44,-30 40,4 C20,10 -20,10 -40,4 Z"
  fill="{fill}" stroke="{line}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-14,-98 C-10,-88 10,-88 14,-98" fill="none" stroke="{line}" stroke-width="{W}" stroke-linecap="round"/>
<path d="M-38,-6 C-18,0 18,0 38,-6" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.55"/>''',
         100, 120, 50, 108)
    part("mark_" + k, f'''<circle r="17" fill="#ffffff" stroke="{line}" stroke-width="{W}"/>
<path d="{LETTER[k]}" fill="none" stroke="{line}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>''',
         44, 44, 22, 22)

part("head", f'''
<ellipse cx="-45" cy="4" rx="8" ry="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<ellipse cx="45" cy="4" rx="8" ry="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<circle r="44" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>''', 120, 100, 60, 50)

cheeks = ('<ellipse cx="-26" cy="12" rx="9" ry="5.5" fill="#ff7d95" opacity="0.5"/>'
          '<ellipse cx="26" cy="12" rx="9" ry="5.5" fill="#ff7d95" opacity="0.5"/>')
part("face_normal", cheeks + f'''
<ellipse cx="-14" cy="-2" rx="5" ry="7" fill="{EYE}"/><ellipse cx="14" cy="-2" rx="5" ry="7" fill="{EYE}"/>
<circle cx="-15.5" cy="-4.5" r="2" fill="#fff"/><circle cx="12.5" cy="-4.5" r="2" fill="#fff"/>
<path d="M-8,14 Q0,21 8,14" fill="none" stroke="{EYE}" stroke-width="3.5" stroke-linecap="round"/>''', 80, 60, 40, 24)
# Cheering: eyes shut in joy, mouth wide open.
part("face_cheer", cheeks + f'''
<path d="M-21,0 Q-14,-9 -7,0" fill="none" stroke="{EYE}" stroke-width="4" stroke-linecap="round"/>
<path d="M7,0 Q14,-9 21,0" fill="none" stroke="{EYE}" stroke-width="4" stroke-linecap="round"/>
<path d="M-12,9 Q0,9 12,9 Q10,28 0,28 Q-10,28 -12,9 Z" fill="#c2415a" stroke="{EYE}" stroke-width="3" stroke-linejoin="round"/>
<path d="M-6,22 Q0,18 6,22" fill="none" stroke="#ff9db0" stroke-width="3" stroke-linecap="round"/>''', 80, 60, 40, 24)

# Hair over the head's top half, one style per fan.
part("hair_a", f'''<path d="M-44,-6 C-48,-34 -30,-50 0,-50 C30,-50 48,-34 44,-6 C36,-20 26,-24 14,-24 L18,-34 L5,-26 L0,-40 L-9,-25 L-21,-33 L-18,-22 C-30,-20 -38,-14 -44,-6 Z
  M-7,-48 L-2,-66 L7,-49 Z M7,-49 L21,-63 L18,-45 Z" fill="#4e3429" stroke="#33211a" stroke-width="{W}" stroke-linejoin="round"/>''',
     110, 90, 55, 70)
part("hair_b", f'''<path d="M-47,4 C-50,-34 -30,-52 0,-52 C30,-52 50,-34 47,4 L39,4 C37,-10 34,-16 30,-20 L-30,-20 C-34,-16 -37,-10 -39,4 Z"
  fill="#7a4a2e" stroke="#54301c" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-22,-40 C-9,-47 9,-47 22,-40" fill="none" stroke="#a4714f" stroke-width="5" stroke-linecap="round"/>''', 110, 80, 55, 60)
part("hair_c", "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c76b3a" stroke="#8f4522" stroke-width="{W}"/>'
                       for x, y, r in [(-34, -20, 14), (-19, -36, 16), (1, -41, 16), (22, -34, 16), (36, -18, 13)])
     + '<path d="M2,-55 C-2,-70 12,-76 16,-66" fill="none" stroke="#8f4522" stroke-width="5" stroke-linecap="round"/>',
     110, 90, 55, 80)

# Arms along +x from the joint; the hand is a round mitten on the forearm's end.
part("upper_arm", f'<rect x="-10" y="-11" width="62" height="22" rx="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>',
     76, 30, 12, 15)
part("forearm", f'<rect x="-9" y="-10" width="56" height="20" rx="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>',
     70, 28, 11, 14)
part("hand", f'<circle r="13" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>', 34, 34, 17, 17)
# A penlight held in the fist: the grip in the hand, the glowing tube beyond it along +x.
for k, (light, line) in PEN.items():
    part("pen_" + k, f'''
<rect x="10" y="-17" width="78" height="34" rx="17" fill="{light}" opacity="0.35"/>
<rect x="-10" y="-7" width="26" height="14" rx="5" fill="#5a5f73" stroke="#3d4152" stroke-width="3"/>
<rect x="14" y="-9" width="66" height="18" rx="9" fill="{light}" stroke="{line}" stroke-width="3"/>
<rect x="22" y="-4" width="48" height="6" rx="3" fill="#ffffff" opacity="0.8"/>''', 104, 40, 14, 20)

write_sheet("assets/sprites/stages/C8/fans.svg", fan, 720,
            "Stage C8's fans: legs on the hip, a shirt per fan with its letter badge, the head with two faces and three "
            "hair styles, arm parts lying along +x from their joints, and a penlight per fan.")

props = []
def prop(pid, body, w, h, px, py):
    props.append((pid, body, w, h, px, py))

# The big balloon, radius 105, pivoting on its centre; the knot hangs below.
prop("balloon", '''
<path d="M0,100 L-9,113 L9,113 Z" fill="#d9a12f" stroke="#b07d1c" stroke-width="3" stroke-linejoin="round"/>
<circle r="104" fill="#ffd45c" stroke="#d9a12f" stroke-width="5"/>
<path d="M0,-104 C-40,-60 -40,60 0,104 C40,60 40,-60 0,-104 Z" fill="#ff9b6a" stroke="#d9a12f" stroke-width="4" stroke-linejoin="round"/>
<path d="M-104,0 C-60,-26 60,-26 104,0" fill="none" stroke="#d9a12f" stroke-width="4" opacity="0.6"/>
<ellipse cx="-46" cy="-52" rx="16" ry="30" fill="#ffffff" opacity="0.55" transform="rotate(38 -46 -52)"/>
<circle cx="-20" cy="-80" r="7" fill="#ffffff" opacity="0.6"/>''', 230, 250, 115, 115)

# The stand the fans stand on: 645 wide, its top 130 over the road; pivot at its front's foot, left end.
STAND_W, STAND_H = 645, 130
stand = [f'<rect x="0" y="{-STAND_H}" width="{STAND_W}" height="{STAND_H}" rx="10" fill="#7a5aa8" stroke="#553c80" stroke-width="6"/>',
         f'<rect x="0" y="{-STAND_H}" width="{STAND_W}" height="22" rx="10" fill="#a07ccc" stroke="#553c80" stroke-width="6"/>']
for i, x in enumerate(range(40, STAND_W - 20, 90)):
    stand.append(f'<circle cx="{x}" cy="{-STAND_H / 2 + 8}" r="11" fill="{"#ffd45c" if i % 2 else "#8ff0ee"}" opacity="0.9"/>')
stand.append(f'<path d="M14,-30 L{STAND_W - 14},-30" stroke="#553c80" stroke-width="4" opacity="0.5"/>')
prop("stand", "".join(stand), STAND_W + 10, STAND_H + 10, 5, STAND_H + 5)

# The pit, 235 wide and 200 deep, its top edge the pivot's line, with crystals at its bottom.
pit = [f'<path d="M0,0 L0,216 L235,216 L235,0" fill="#1f2540" stroke="#141a30" stroke-width="6"/>',
       '<path d="M6,20 L229,20" stroke="#2b3356" stroke-width="10"/>']
for cx, h, c, l in [(30, 40, "#e78ccd", "#b45d9c"), (62, 58, "#8ff0ee", "#3c97a8"), (170, 48, "#ffb3e3", "#b45d9c"), (205, 36, "#8ff0ee", "#3c97a8")]:
    pit.append(f'<path d="M{cx - 14},200 L{cx - 10},{200 - h * 0.7} L{cx},{200 - h} L{cx + 10},{200 - h * 0.7} L{cx + 14},200 Z" '
               f'fill="{c}" stroke="{l}" stroke-width="4" stroke-linejoin="round"/>')
prop("pit", "".join(pit), 245, 226, 5, 5)

# The barrier on the pillar's top: a striped pole, 30 wide and 315 tall; pivot at its foot's middle.
pole = ['<rect x="-15" y="-315" width="30" height="315" rx="15" fill="#ffd447" stroke="#b58b1e" stroke-width="5"/>']
for y in range(-290, -10, 56):
    pole.append(f'<path d="M-13,{y} L13,{y + 22} L13,{y + 44} L-13,{y + 22} Z" fill="#3b3346"/>')
pole.append('<circle cx="0" cy="-318" r="20" fill="#ff6b6b" stroke="#c94545" stroke-width="5"/>')
prop("barrier", "".join(pole), 50, 350, 25, 342)

# The pillar at the stand's end: 25 wide, 255 tall; pivot at its foot's middle.
prop("pillar", '<rect x="-12.5" y="-255" width="25" height="255" rx="8" fill="#a07ccc" stroke="#553c80" stroke-width="5"/>'
     '<path d="M0,-240 L0,-14" stroke="#ffffff" stroke-width="4" opacity="0.35" stroke-linecap="round"/>', 40, 265, 20, 260)

# The rock column hanging from the cave's roof: 140 wide, 1190 tall; pivot at its bottom's middle.
col = [f'<path d="M-70,-1190 L-70,-60 C-70,-10 -40,0 0,0 C40,0 70,-10 70,-60 L70,-1190 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6"/>']
for y, x, r in [(-1000, -20, 22), (-760, 26, 16), (-520, -24, 18), (-300, 18, 14), (-120, -16, 12)]:
    col.append(f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.4}" ry="{r}" fill="{ROCK_LIGHT}" opacity="0.6"/>')
col.append(f'<path d="M-48,-1180 L-48,-80" stroke="{ROCK_LIGHT}" stroke-width="6" opacity="0.5" stroke-linecap="round"/>')
prop("rock_column", "".join(col), 150, 1200, 75, 1195)

# The penlight pick-up, lying along +x, centred.
light, line = PEN["a"]
prop("penlight", f'''
<rect x="-58" y="-22" width="116" height="44" rx="22" fill="{light}" opacity="0.3"/>
<rect x="-50" y="-10" width="32" height="20" rx="6" fill="#5a5f73" stroke="#3d4152" stroke-width="4"/>
<rect x="-22" y="-13" width="72" height="26" rx="13" fill="{light}" stroke="{line}" stroke-width="4"/>
<rect x="-12" y="-6" width="50" height="8" rx="4" fill="#ffffff" opacity="0.8"/>''', 130, 60, 65, 30)

# The dancing note over the fans.
prop("note", '''
<path d="M-6,30 L-6,-44 L40,-56 L40,18" fill="none" stroke="#ffd447" stroke-width="12" stroke-linejoin="round" stroke-linecap="round"/>
<path d="M-6,-44 L40,-56 L40,-36 L-6,-24 Z" fill="#ffd447" stroke="#d9a12f" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="-20" cy="32" rx="20" ry="15" fill="#ffd447" stroke="#d9a12f" stroke-width="4" transform="rotate(-20 -20 32)"/>
<ellipse cx="26" cy="20" rx="20" ry="15" fill="#ffd447" stroke="#d9a12f" stroke-width="4" transform="rotate(-20 26 20)"/>
<path d="M-66,-30 L-58,-10 L-38,-6 L-56,4 L-52,24 L-66,12 L-80,24 L-76,4 L-94,-6 L-74,-10 Z" fill="#ff8ad1" stroke="#c95aa3" stroke-width="3" stroke-linejoin="round"/>''',
     200, 130, 110, 70)

write_sheet("assets/sprites/stages/C8/c8.svg", props, 1000,
            "Stage C8: the big balloon, the fans' stand, the pit with its crystals, the striped barrier, the pillar at "
            "the stand's end, the rock column over the pit's far side, the penlight pick-up and the dancing note.")
