# Writes assets/sprites/stages/A10/a10.svg: the props of stage A10 -- the house with four windows
# (each: the room, the screen on its wall, the blind, the frame, the mask of its opening, the
# cross of a wrong window), the brothers' busts from the front and the side (their front hair
# and faces come from characters/abcbros), the clues (the paper and its arrows, the red
# scribbles, the fist with the mushroom pointer, the screen's arrow), the lighter, the red
# underlay, the door phone and its ringing lines, the trench and the three things thrown into it.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
WALL, WALL_L, WALL_D = "#fff1cf", "#e0bf8c", "#f6dfad"
BRICK = "#f1d39c"
CORNICE, CORNICE_L = "#4fa6a0", "#35807b"
FRAME, FRAME_L = "#fffdf5", "#c9a98a"
ROOM, ROOM_D = "#8fa3c7", "#7388b0"
SKIN, SKIN_L = "#ffd9b8", "#dd9c78"
SHIRT, SHIRT_L = "#ffe07a", "#d9a93a"
EYE = "#3b2a33"
DOOR, DOOR_L = "#b97a56", "#8e5a40"
SOIL, SOIL_D, SOIL_L = "#8a5d43", "#6d4633", "#a9795a"
# The red underlay and what it lets through: the paper's scribbles and decoys are reds that go
# the colour of the paper under it, the true arrow is a blue that turns dark. The scribbles are
# drawn multiplied, like ink over ink, so where they cross the arrow it stays dark.
CARD = "#ff1010"
SCRIBBLE = ["#ff8a8a", "#ff6f7d", "#ffa3a3", "#ff7a5c", "#ff94b4"]
TRUE_ARW = "#98b2f2"
OPEN_W, OPEN_H = 240, 230          # the window opening
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

def arrow(length, shaft, head_w, head_l, fill, stroke=None, sw=0):
    """An arrow pointing right, centred on the origin."""
    x0, x1 = -length / 2, length / 2
    xs = x1 - head_l
    d = (f"M{x0},{-shaft/2} L{xs},{-shaft/2} L{xs},{-head_w/2} L{x1},0 L{xs},{head_w/2} L{xs},{shaft/2} "
         f"L{x0},{shaft/2} Z")
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} stroke-linejoin="round"/>'

# ---- the house: origin at the bottom left of its wall, 830 wide, 1120 tall ----
HW, HH = 830, 1120
house = f'''<rect x="0" y="-{HH}" width="{HW}" height="{HH}" fill="{WALL}" stroke="{WALL_L}" stroke-width="{W}"/>
<rect x="0" y="-44" width="{HW}" height="44" fill="{WALL_D}" stroke="{WALL_L}" stroke-width="{W}"/>
<rect x="-16" y="-{HH + 44}" width="{HW + 32}" height="52" rx="10" fill="{CORNICE}" stroke="{CORNICE_L}" stroke-width="{W}"/>
<path d="M8,-{HH + 28} L{HW - 8},-{HH + 28}" stroke="#8fd1ca" stroke-width="7" stroke-linecap="round"/>
<rect x="-10" y="-420" width="{HW + 20}" height="26" rx="8" fill="{CORNICE}" stroke="{CORNICE_L}" stroke-width="{W}"/>'''
# a few bricks, out of the windows' way
for x, y in [(30, -250), (60, -280), (700, -330), (760, -360), (40, -760), (70, -730), (390, -740), (420, -770),
             (760, -1000), (730, -1030), (390, -1060), (40, -1060), (770, -700)]:
    house += f'<rect x="{x}" y="{y}" width="44" height="18" rx="6" fill="{BRICK}"/>'
# the shop window on the left of the ground floor, its sill carries the lighter
house += f'''<rect x="60" y="-330" width="260" height="220" rx="10" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="{W}"/>
<rect x="76" y="-314" width="228" height="190" rx="6" fill="#cfe9f2"/>
<path d="M110,-290 L150,-250 M250,-300 L290,-262 M120,-200 L146,-174" stroke="#ffffff" stroke-width="10" stroke-linecap="round" opacity="0.8"/>
<path d="M76,-314 L304,-314 L304,-290 C282,-274 260,-274 238,-290 C216,-274 194,-274 172,-290 C150,-274 128,-274 106,-290 C96,-283 86,-283 76,-290 Z" fill="#ff9a8a" stroke="#d9705f" stroke-width="4" stroke-linejoin="round"/>
<rect x="48" y="-118" width="284" height="22" rx="8" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="{W}"/>'''
# the entrance: door with a little canopy, house number
house += f'''<rect x="560" y="-262" width="150" height="262" rx="12" fill="{DOOR}" stroke="{DOOR_L}" stroke-width="{W}"/>
<rect x="580" y="-240" width="110" height="90" rx="8" fill="#cfe9f2" stroke="{DOOR_L}" stroke-width="4"/>
<rect x="580" y="-130" width="110" height="100" rx="8" fill="#a86a48" stroke="{DOOR_L}" stroke-width="4"/>
<circle cx="688" cy="-120" r="8" fill="#ffd35c" stroke="#c99a2a" stroke-width="3"/>
<path d="M540,-276 L730,-276 L716,-312 L554,-312 Z" fill="{CORNICE}" stroke="{CORNICE_L}" stroke-width="{W}" stroke-linejoin="round"/>
<rect x="614" y="-362" width="42" height="34" rx="8" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>
<path d="M628,-354 L628,-336 M640,-354 L640,-336" stroke="{CORNICE_L}" stroke-width="5" stroke-linecap="round"/>'''
part("house", house, HW + 40, HH + 60, 20, HH + 50)

# ---- the trench in the pavement: origin at its top left, 360 wide, 110 deep ----
trench = f'''<path d="M0,0 L0,104 C0,110 4,114 10,114 L350,114 C356,114 360,110 360,104 L360,0 Z" fill="{SOIL}" stroke="{SOIL_D}" stroke-width="{W}" stroke-linejoin="round"/>
<rect x="4" y="0" width="352" height="22" fill="{SOIL_D}" opacity="0.55"/>
<circle cx="60" cy="70" r="6" fill="{SOIL_L}"/><circle cx="150" cy="90" r="5" fill="{SOIL_L}"/>
<circle cx="240" cy="60" r="7" fill="{SOIL_L}"/><circle cx="310" cy="92" r="5" fill="{SOIL_L}"/>
<circle cx="110" cy="44" r="4" fill="{SOIL_L}"/>'''
for x0 in (-14, 346):
    # the striped edges of the works
    trench += f'<rect x="{x0}" y="-10" width="28" height="16" rx="5" fill="#ffffff" stroke="#d9705f" stroke-width="3"/>'
    trench += f'<path d="M{x0 + 6},-10 L{x0 + 12},6 M{x0 + 16},-10 L{x0 + 22},6" stroke="#ff7a5c" stroke-width="5"/>'
part("trench", trench, 400, 140, 20, 16)

# ---- the three things thrown out at the end: origin at their centre, 120 x 110 ----
box = f'''<rect x="-58" y="-55" width="116" height="110" rx="8" fill="#d9a066" stroke="#a8713f" stroke-width="{W}"/>
<path d="M-58,-40 L58,-40" stroke="#a8713f" stroke-width="4"/>
<rect x="-14" y="-55" width="28" height="110" fill="#f1d9a8" opacity="0.8"/>
<path d="M-40,10 L-20,10 M-40,22 L-26,22" stroke="#a8713f" stroke-width="5" stroke-linecap="round"/>'''
part("throw_box", box, 130, 120, 65, 60)
futon = f'''<rect x="-58" y="-55" width="116" height="110" rx="26" fill="#8ec8ff" stroke="#4f8fd0" stroke-width="{W}"/>
<path d="M-58,-18 L58,-18 M-58,18 L58,18" stroke="#4f8fd0" stroke-width="4"/>
<circle cx="-30" cy="0" r="5" fill="#ffffff"/><circle cx="0" cy="0" r="5" fill="#ffffff"/><circle cx="30" cy="0" r="5" fill="#ffffff"/>
<circle cx="-15" cy="-36" r="4" fill="#ffffff"/><circle cx="15" cy="-36" r="4" fill="#ffffff"/>
<circle cx="-15" cy="36" r="4" fill="#ffffff"/><circle cx="15" cy="36" r="4" fill="#ffffff"/>'''
part("throw_futon", futon, 130, 120, 65, 60)
case = f'''<rect x="-58" y="-55" width="116" height="110" rx="12" fill="#ff7d6e" stroke="#c9503f" stroke-width="{W}"/>
<path d="M-24,-55 L-24,55 M24,-55 L24,55" stroke="#c9503f" stroke-width="5"/>
<rect x="-12" y="-10" width="24" height="20" rx="4" fill="#ffd35c" stroke="#c99a2a" stroke-width="3"/>
<path d="M-46,-44 L-36,-44" stroke="#ffb3a8" stroke-width="6" stroke-linecap="round"/>'''
part("throw_case", case, 130, 120, 65, 60)

# ---- a window: every part centred on the opening's centre ----
ox, oy = OPEN_W / 2, OPEN_H / 2
room = f'''<rect x="{-ox}" y="{-oy}" width="{OPEN_W}" height="{OPEN_H}" fill="{ROOM}"/>
<rect x="{-ox}" y="{oy - 60}" width="{OPEN_W}" height="60" fill="{ROOM_D}"/>
<path d="M{-ox},{oy - 60} L{ox},{oy - 60}" stroke="#6579a0" stroke-width="4"/>
<rect x="{ox - 54}" y="{-oy + 26}" width="30" height="40" rx="6" fill="#f7d774" opacity="0.9"/>
<path d="M{ox - 39},{-oy} L{ox - 39},{-oy + 26}" stroke="#5f7497" stroke-width="3"/>'''
part("room", room, OPEN_W + 10, OPEN_H + 10, ox + 5, oy + 5)
# The screen on his wall: 112 x 80 behind his head (the frame's corners peek out beside it).
part("tv", f'''<rect x="-60" y="-44" width="120" height="88" rx="12" fill="#4a4f63" stroke="#2f3343" stroke-width="{W}"/>
<rect x="-50" y="-34" width="100" height="68" rx="6" fill="#1f5f66"/>
<path d="M-30,52 L30,52" stroke="#2f3343" stroke-width="6" stroke-linecap="round"/>''', 130, 112, 65, 50)
part("arw_screen", arrow(66, 14, 34, 24, "#b6ff6a", "#7fd13b", 3), 80, 44, 40, 22)
# The brother from the front: the same frame as the balloon brothers' parts (origin at his body's
# centre, head of radius 40 at (0, -34)), so their faces and hair sit on him.
bust = f'''<path d="M-52,96 C-56,40 -40,-10 0,-10 C40,-10 56,40 52,96 Z" fill="{SHIRT}" stroke="{SHIRT_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-20,-8 L0,14 L20,-8" fill="none" stroke="{SHIRT_L}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="0" cy="-34" r="40" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<ellipse cx="-40" cy="-32" rx="7" ry="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<ellipse cx="40" cy="-32" rx="7" ry="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<circle cx="0" cy="-34" r="37.5" fill="{SKIN}"/>'''
part("bust_front", bust, 130, 240, 65, 110)
# From the side, facing right: eye, nose, an arm swinging.
side = f'''<path d="M-40,96 C-44,40 -30,-10 4,-10 C34,-10 46,40 42,96 Z" fill="{SHIRT}" stroke="{SHIRT_L}" stroke-width="{W}" stroke-linejoin="round"/>
<rect x="-6" y="0" width="22" height="64" rx="11" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4" transform="rotate(-28 5 6)"/>
<circle cx="2" cy="-34" r="40" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<path d="M38,-38 C50,-36 50,-26 38,-24" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="-8" cy="-32" rx="7" ry="10" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="3"/>
<ellipse cx="22" cy="-38" rx="5" ry="7" fill="{EYE}"/><circle cx="20.5" cy="-40.5" r="2" fill="#fff"/>
<ellipse cx="24" cy="-20" rx="7" ry="4" fill="#ff7d95" opacity="0.5"/>
<path d="M26,-12 Q32,-10 36,-14" fill="none" stroke="{EYE}" stroke-width="3" stroke-linecap="round"/>'''
part("bust_side", side, 130, 240, 65, 110)

def side_hair(kind):
    if kind == "a":   # the spiky tuft, swept back
        return f'''<path d="M-40,-30 C-44,-62 -26,-78 2,-78 C26,-78 42,-64 40,-44 C30,-52 22,-54 14,-54 L10,-60 L0,-52 L-10,-60 L-14,-48 C-22,-44 -30,-38 -40,-30 Z
  M-20,-74 L-34,-90 L-8,-79 Z M-4,-78 L-10,-96 L8,-79 Z" fill="#4e3429" stroke="#33211a" stroke-width="{W}" stroke-linejoin="round"/>'''
    if kind == "b":   # the bowl cut from the side
        return f'''<path d="M-38,-18 C-46,-60 -28,-80 2,-80 C28,-80 44,-64 42,-44 L28,-46 C20,-50 12,-52 2,-52 C-8,-50 -14,-44 -20,-30 L-22,-18 Z"
  fill="#7a4a2e" stroke="#54301c" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-18,-70 C-4,-76 10,-76 22,-70" fill="none" stroke="#a4714f" stroke-width="5" stroke-linecap="round"/>'''
    curls = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c76b3a" stroke="#8f4522" stroke-width="{W}"/>'
                    for x, y, r in [(-34, -40, 13), (-24, -60, 14), (-6, -70, 14), (14, -66, 13), (30, -54, 11)])
    return curls + '<path d="M-4,-82 C-8,-96 6,-102 10,-92" fill="none" stroke="#8f4522" stroke-width="5" stroke-linecap="round"/>'
for k in "abc":
    part("side_hair_" + k, side_hair(k), 130, 240, 65, 110)
# The motion lines behind him as he sets off.
part("side_line", '''<path d="M-30,-40 L-70,-40 M-24,-10 L-80,-10 M-30,20 L-66,20" stroke="#ffffff" stroke-width="8" stroke-linecap="round" opacity="0.9"/>''',
     100, 80, 85, 50)

# The paper on the glass, 150 x 100; the arrows on it are 92 long.
part("paper", f'''<rect x="-75" y="-50" width="150" height="100" rx="4" fill="#ffffff" stroke="#d6d0c4" stroke-width="3"/>
<rect x="-24" y="-60" width="48" height="18" rx="3" fill="#fff3a6" opacity="0.85" transform="rotate(-4)"/>''', 170, 130, 85, 65)
part("arw_paper", arrow(92, 20, 50, 34, "#ffffff"), 100, 56, 50, 28)
part("arw_color", arrow(92, 20, 50, 34, TRUE_ARW), 100, 56, 50, 28)
# Red scribbles and decoy arrows over the true one: by eye a muddle, through the card all paper.
noise = ""
# Decoy arrows in lilacs and pinks, near the true arrow's blue by eye, all but white to the card.
DECOYS = ["#efb6f5", "#f7b0d8", "#e4bcff", "#ffb3c7"]
for i, (x, y, a) in enumerate([(-36, -18, 180), (34, 20, 90), (-30, 22, -45), (36, -20, 135)]):
    noise += f'<g transform="translate({x} {y}) rotate({-a})">{arrow(80, 18, 44, 30, DECOYS[i])}</g>'
import random
rng = random.Random(10)
for i in range(52):
    x, y = rng.uniform(-64, 64), rng.uniform(-40, 40)
    dx, dy = rng.uniform(-30, 30), rng.uniform(-24, 24)
    c = SCRIBBLE[i % 5]
    noise += (f'<path d="M{x - dx:.1f},{y - dy:.1f} Q{x + rng.uniform(-20, 20):.1f},{y + rng.uniform(-20, 20):.1f} '
              f'{x + dx:.1f},{y + dy:.1f}" fill="none" stroke="{c}" stroke-width="{rng.choice([5, 6, 7])}" stroke-linecap="round"/>')
for i in range(30):
    x, y = rng.uniform(-66, 66), rng.uniform(-42, 42)
    noise += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.uniform(4, 8):.1f}" fill="{SCRIBBLE[(i + 2) % 5]}"/>'
part("paper_noise", noise, 170, 120, 85, 60)
# His fist held up with the mushroom on a stick; the pointer turns about the fist.
part("hand", f'''<path d="M44,96 C40,60 22,30 4,10" fill="none" stroke="{SHIRT_L}" stroke-width="30" stroke-linecap="round"/>
<path d="M44,96 C40,60 22,30 4,10" fill="none" stroke="{SHIRT}" stroke-width="22" stroke-linecap="round"/>
<circle cx="0" cy="0" r="17" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>
<path d="M-8,-6 L8,-6 M-8,2 L8,2" stroke="{SKIN_L}" stroke-width="3" stroke-linecap="round"/>''', 90, 140, 30, 30)
part("fungi", f'''<rect x="4" y="-5" width="42" height="10" rx="5" fill="#c9a27a" stroke="#8e6a48" stroke-width="3"/>
<path d="M46,-30 C68,-30 80,-14 80,0 C80,14 68,30 46,30 C41,30 41,-30 46,-30 Z" fill="#ff6b6b" stroke="#c94545" stroke-width="4" stroke-linejoin="round"/>
<rect x="36" y="-11" width="14" height="22" rx="5" fill="#fff6e6" stroke="#c9a98a" stroke-width="3"/>
<circle cx="62" cy="-12" r="6" fill="#ffffff"/><circle cx="68" cy="9" r="5" fill="#ffffff"/><circle cx="56" cy="14" r="3.5" fill="#ffffff"/>''',
     100, 70, 10, 35)

# The blind: origin at the top of the opening, hanging down over it; rolled up, it is squashed.
BLINDS = [("#ffe08a", "#d9b24a"), ("#a8d8ff", "#6aa6d8"), ("#ffb8c8", "#d97f96"), ("#b8ecc4", "#6fbf84")]
for i, (c, cl) in enumerate(BLINDS):
    blind = f'<rect x="{-ox}" y="0" width="{OPEN_W}" height="{OPEN_H}" fill="{c}"/>'
    for y in range(28, OPEN_H, 30):
        blind += f'<path d="M{-ox},{y} L{ox},{y}" stroke="{cl}" stroke-width="4"/>'
    blind += f'<rect x="{-ox}" y="{OPEN_H - 16}" width="{OPEN_W}" height="16" fill="{cl}"/>'
    blind += f'<path d="M0,{OPEN_H - 8} L0,{OPEN_H + 0}" stroke="{cl}" stroke-width="3"/>'
    part(f"blind_{i}", blind, OPEN_W + 10, OPEN_H + 10, ox + 5, 0)
fw = 16
frame = f'''<path fill-rule="evenodd" d="M{-ox - fw},{-oy - fw} L{ox + fw},{-oy - fw} L{ox + fw},{oy + fw} L{-ox - fw},{oy + fw} Z
 M{-ox},{-oy} L{-ox},{oy} L{ox},{oy} L{ox},{-oy} Z" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="{W}" stroke-linejoin="round"/>
<rect x="{-ox - fw - 4}" y="{-oy - fw - 18}" width="{OPEN_W + 2 * fw + 8}" height="26" rx="10" fill="{CORNICE}" stroke="{CORNICE_L}" stroke-width="{W}"/>
<rect x="{-ox - fw - 14}" y="{oy + fw - 6}" width="{OPEN_W + 2 * fw + 28}" height="24" rx="8" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="{W}"/>'''
part("frame", frame, OPEN_W + 2 * fw + 40, OPEN_H + 2 * fw + 60, ox + fw + 20, oy + fw + 32)
part("mask", f'<rect x="{-ox}" y="{-oy}" width="{OPEN_W}" height="{OPEN_H}" fill="#ffffff"/>', OPEN_W + 4, OPEN_H + 4, ox + 2, oy + 2)
part("cross", '''<path d="M-70,-50 L-50,-70 L0,-20 L50,-70 L70,-50 L20,0 L70,50 L50,70 L0,20 L-50,70 L-70,50 L-20,0 Z" fill="#ff5a5a" stroke="#ffffff" stroke-width="10" stroke-linejoin="round"/>''',
     170, 170, 85, 85)

# ---- the lighter: lit (held under the paper), and as the pick-up; origin at the body's centre ----
lighter_body = '''<rect x="-16" y="-26" width="32" height="52" rx="8" fill="#43c08a" stroke="#2b8a60" stroke-width="4"/>
<rect x="-14" y="-36" width="28" height="12" rx="3" fill="#c9ced6" stroke="#8a929e" stroke-width="3"/>
<circle cx="6" cy="-30" r="5" fill="#8a929e"/>
<path d="M-8,-14 L-8,14" stroke="#8fe0bb" stroke-width="5" stroke-linecap="round"/>'''
part("lighter", lighter_body, 50, 80, 25, 44)
flame = '''<path d="M-4,-40 C-20,-56 -14,-76 0,-92 C4,-78 18,-70 12,-52 C10,-46 6,-42 -4,-40 Z" fill="#ffb347" stroke="#ff7a2a" stroke-width="4" stroke-linejoin="round"/>
<path d="M-2,-44 C-8,-54 -4,-64 2,-70 C4,-62 10,-56 6,-48 Z" fill="#fff27a"/>'''
part("lighter_fire", lighter_body + flame, 60, 140, 30, 100)

# ---- the red underlay: the card in the scene and the box, and the flat sheet carried as a filter ----
part("red_card", f'''<rect x="-40" y="-30" width="80" height="60" rx="8" fill="{CARD}" stroke="#c41a1a" stroke-width="4" opacity="0.9"/>
<path d="M-28,-18 L-8,-18" stroke="#ffb0b0" stroke-width="6" stroke-linecap="round"/>''', 90, 70, 45, 35)
part("red_card_drag", f'<rect x="-80" y="-60" width="160" height="120" rx="14" fill="{CARD}"/>', 170, 130, 85, 65)

# ---- the door phone and the mailbox ----
part("intercom", f'''<rect x="-28" y="-46" width="56" height="92" rx="12" fill="#e9edf2" stroke="#8a929e" stroke-width="4"/>
<circle cx="0" cy="-20" r="12" fill="#4a4f63"/>
<path d="M-14,4 L14,4 M-14,12 L14,12" stroke="#b5bcc7" stroke-width="3" stroke-linecap="round"/>
<circle cx="0" cy="28" r="11" fill="#ffd35c" stroke="#c99a2a" stroke-width="3"/>''', 70, 104, 35, 52)
part("bell_line", '''<path d="M-52,-30 C-62,-14 -62,14 -52,30 M-66,-44 C-82,-18 -82,18 -66,44 M52,-30 C62,-14 62,14 52,30 M66,-44 C82,-18 82,18 66,44" fill="none" stroke="#ffb347" stroke-width="7" stroke-linecap="round"/>''',
     180, 110, 90, 55)
part("mailbox", f'''<rect x="-40" y="-44" width="80" height="88" rx="10" fill="#ff8a5c" stroke="#d0603a" stroke-width="{W}"/>
<rect x="-26" y="-30" width="52" height="10" rx="5" fill="#7a3a22"/>
<path d="M-20,4 L20,4" stroke="#ffc2a8" stroke-width="5" stroke-linecap="round"/>
<rect x="-8" y="44" width="16" height="30" fill="#c9ced6" stroke="#8a929e" stroke-width="3"/>''', 90, 130, 45, 50)

write_sheet("assets/sprites/stages/A10/a10.svg", cells, 1000,
            "Stage A10: the house with four windows and the brothers' clues, the lighter, the red underlay, the door phone, the trench and what is thrown into it.")
