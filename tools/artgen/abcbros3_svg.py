# Writes assets/sprites/characters/abcbros3/abcbros3.svg: the parts of the walking brothers A, B
# and C (assets/skeletons/abcbros3.json). They face the viewer's left; a brother walking right is
# mirrored, so B's and C's letters also come drawn mirrored, to read rightly then. The legs and
# arms hang down from their joints, the torso stands on the hips, the head and everything on it
# are centred on the head, the letter badges on their own middle.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 4
SKIN, SKIN_L, CHEEK = "#ffd9b8", "#dd9c78", "#ff9aa8"
PANTS, PANTS_L = "#4f6fb8", "#34508f"
SHOE, SHOE_L = "#7a4a2e", "#54301c"
INK = "#3b2a33"
SHIRTS = {"a": ("#ff8f7a", "#cf5a48", "#ffb8a8"), "b": ("#7fb8ff", "#3f7fd0", "#b8d8ff"), "c": ("#8ad67a", "#4f9a45", "#bfeaae")}
MARKS = {"a": ("#ff6b6b", "#c94545"), "b": ("#4f9dff", "#2f6fc0"), "c": ("#43c08a", "#2b8a60")}
LETTERS = {"a": "M-9,10 L0,-11 L9,10 M-5,3 L5,3",
           "b": "M-7,-11 L-7,11 M-7,-11 L1,-11 C10,-11 10,-1 1,-1 L-7,-1 M1,-1 C12,-1 12,11 1,11 L-7,11",
           "c": "M8,-7 C4,-13 -9,-13 -9,0 C-9,13 4,13 8,7"}
LEG, ARM, TORSO, HEAD_R = 36, 44, 60, 40
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# A leg from the hip joint down: a short trouser leg and a shoe pointing the way he faces.
part("leg", f'''<path d="M-13,-6 C-13,-12 13,-12 13,-6 L12,{LEG - 10} L-12,{LEG - 10} Z" fill="{PANTS}" stroke="{PANTS_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-22,{LEG + 2} C-24,{LEG - 10} -12,{LEG - 14} 0,{LEG - 13} L10,{LEG - 13} C14,{LEG - 13} 15,{LEG - 6} 14,{LEG + 2} Z" fill="{SHOE}" stroke="{SHOE_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,{LEG - 7} C-12,{LEG - 10} -6,{LEG - 10} -2,{LEG - 9}" fill="none" stroke="#a4714f" stroke-width="3" stroke-linecap="round"/>''', 50, LEG + 22, 25, 14)

# An arm from the shoulder down: a sleeve and a round hand.
def arm(shirt):
    fill, line, _ = shirt
    return (f'<path d="M-10,-4 L-9,{ARM - 10} L9,{ARM - 10} L10,-4 Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<path d="M-14,-10 C-14,-18 14,-18 14,-10 L13,14 L-13,14 Z" fill="{fill}" stroke="{line}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="{ARM - 4}" r="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>')

# The torso on the hips: a round shirt over the top of the trousers.
def torso(shirt):
    fill, line, hi = shirt
    return (f'<path d="M-36,4 C-38,-6 -38,-20 -36,-34 C-33,-52 -20,-{TORSO} 0,-{TORSO} C20,-{TORSO} 33,-52 36,-34 C38,-20 38,-6 36,4 Z" fill="{PANTS}" stroke="{PANTS_L}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<path d="M-37,-8 C-38,-20 -38,-26 -36,-34 C-33,-52 -20,-{TORSO} 0,-{TORSO} C20,-{TORSO} 33,-52 36,-34 C38,-26 38,-20 37,-8 C20,-2 -20,-2 -37,-8 Z" fill="{fill}" stroke="{line}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<path d="M-24,-46 C-18,-52 -10,-55 -2,-56" fill="none" stroke="{hi}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M-14,-{TORSO - 2} C-8,-{TORSO - 10} 8,-{TORSO - 10} 14,-{TORSO - 2}" fill="none" stroke="{line}" stroke-width="3" stroke-linecap="round"/>')

# The head, turned a little to the viewer's left: the ear at the back, a nose at the front.
part("head", f'''<ellipse cx="30" cy="2" rx="9" ry="12" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<ellipse cx="0" cy="0" rx="{HEAD_R + 2}" ry="{HEAD_R}" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>
<path d="M30,-4 C34,0 34,6 30,8" fill="none" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>''', 110, 100, 50, 50)

def eyes(dx=0):
    return (f'<ellipse cx="{-24 + dx}" cy="-4" rx="5" ry="7" fill="{INK}"/><ellipse cx="{0 + dx}" cy="-4" rx="5" ry="7" fill="{INK}"/>'
            f'<circle cx="{-25.5 + dx}" cy="-6.5" r="2" fill="#fff"/><circle cx="{-1.5 + dx}" cy="-6.5" r="2" fill="#fff"/>')
NOSE = f'<path d="M-38,4 C-44,6 -44,12 -37,12" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>'
BLUSH = f'<ellipse cx="-30" cy="14" rx="7" ry="4.5" fill="{CHEEK}" opacity="0.6"/><ellipse cx="10" cy="14" rx="7" ry="4.5" fill="{CHEEK}" opacity="0.6"/>'
part("face_normal", BLUSH + eyes() + NOSE + f'<path d="M-20,18 Q-13,25 -6,18" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>', 90, 60, 50, 26)
# Seeing where to go: eyes wide, mouth round.
part("face_wow", BLUSH + f'<circle cx="-24" cy="-4" r="7.5" fill="#fff" stroke="{INK}" stroke-width="3"/><circle cx="0" cy="-4" r="7.5" fill="#fff" stroke="{INK}" stroke-width="3"/>'
     f'<circle cx="-26" cy="-4" r="3.5" fill="{INK}"/><circle cx="-2" cy="-4" r="3.5" fill="{INK}"/>' + NOSE +
     f'<ellipse cx="-13" cy="21" rx="5" ry="6" fill="#c2415a" stroke="{INK}" stroke-width="3"/>', 90, 60, 50, 26)
# Bumped: squeezed eyes, a wobbly mouth, a drop of sweat at the back of the head.
part("face_hit", BLUSH + f'''<path d="M-30,-10 L-20,-4 L-30,2" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>
<path d="M6,-10 L-4,-4 L6,2" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round" stroke-linejoin="round"/>''' + NOSE +
     f'''<path d="M-24,20 Q-19,15 -14,20 Q-9,25 -4,20" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>
<path d="M22,-30 C26,-24 29,-20 29,-16 C29,-12 26,-10 22,-10 C18,-10 15,-12 15,-16 C15,-20 18,-24 22,-30 Z" fill="#9edcff" stroke="#4fa6d8" stroke-width="3" stroke-linejoin="round"/>''', 90, 80, 50, 40)

# A: a spiky tuft. B: a round felt hat with a band. C: curls and a cowlick.
part("hair_a", f'''<path d="M-42,-6 C-46,-36 -26,-46 0,-46 C26,-46 46,-36 42,-2 C34,-16 26,-22 16,-22 L20,-32 L6,-24 L2,-36 L-8,-23 L-18,-30 L-17,-20 C-28,-18 -36,-14 -42,-6 Z
  M-6,-44 L-2,-60 L6,-45 Z M6,-45 L18,-58 L16,-42 Z" fill="#4e3429" stroke="#33211a" stroke-width="{W}" stroke-linejoin="round"/>''', 100, 80, 50, 62)
part("hat_b", f'''<path d="M-60,-12 C-60,-22 60,-22 60,-12 C60,-4 -60,-4 -60,-12 Z" fill="#5a6b8c" stroke="#3a4762" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-36,-16 C-38,-46 -24,-58 0,-58 C24,-58 38,-46 36,-16 Z" fill="#6f82a8" stroke="#3a4762" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-36,-24 C-20,-20 20,-20 36,-24 L37,-16 C20,-12 -20,-12 -37,-16 Z" fill="#ffcf3f" stroke="#d19a1a" stroke-width="3" stroke-linejoin="round"/>
<path d="M-24,-44 C-18,-50 -10,-53 -2,-53" fill="none" stroke="#97a8cc" stroke-width="5" stroke-linecap="round"/>''', 130, 70, 65, 62)
curls = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c76b3a" stroke="#8f4522" stroke-width="{W}"/>'
                for x, y, r in [(34, -14, 12), (24, -30, 14), (6, -38, 14), (-14, -36, 14), (-30, -24, 12)])
part("hair_c", curls + '<path d="M4,-50 C0,-64 14,-70 18,-60" fill="none" stroke="#8f4522" stroke-width="5" stroke-linecap="round"/>', 100, 90, 50, 72)

for k, shirt in SHIRTS.items():
    part("torso_" + k, torso(shirt), 90, TORSO + 20, 45, TORSO + 8)
    part("arm_" + k, arm(shirt), 36, ARM + 30, 18, 18)

# Letter badges; B and C also mirrored.
for k, (fill, line) in MARKS.items():
    for mirrored in (False, True):
        if mirrored and k == "a":
            continue
        flip = ' transform="scale(-1 1)"' if mirrored else ""
        part("mark_" + k + ("_m" if mirrored else ""),
             f'<circle r="15" fill="{fill}" stroke="{line}" stroke-width="{W}"/><g{flip}><path d="{LETTERS[k]}" fill="none" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round" transform="scale(0.8)"/></g>',
             40, 40, 20, 20)

write_sheet("assets/sprites/characters/abcbros3/abcbros3.svg", cells, 520, """The walking brothers A, B and C, facing the viewer's left. Legs and arms hang from their
       joints, the torso stands on the hips, the head and what is on it are centred on the head; B's and C's
       letters also come mirrored, for when a brother walks to the right.""")
