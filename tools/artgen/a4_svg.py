# Writes assets/sprites/stages/A4/a4.svg: the props of stage A4 -- the fruit shop with its
# sash window and flat roof, the house with the roof garden, the grass the strawberries hide
# in, the crate and the bench the plates stand on, a plate, a strawberry and the ball.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
WALL, WALL_L, WALL_D = "#ffe3cc", "#e3b08f", "#f5cfb2"
WALL2, WALL2_L, WALL2_D = "#d9eef0", "#8fb8bf", "#c1e0e4"
ROOF, ROOF_L = "#e9846a", "#c4604a"
FRAME, FRAME_L = "#fffdf5", "#c9a98a"
GLASS, GLASS_H = "#cfeeea", "#ffffff"
ROOM, ROOM_D = "#7d9bb0", "#5f7d93"
WOOD, WOOD_L, WOOD_H = "#d9a06b", "#a8703f", "#f0c592"
LEAF, LEAF_M, LEAF_L, LEAF_H = "#5fae6e", "#6dbb7a", "#3f8a52", "#a6dfae"
SOIL, SOIL_L = "#9a6a4c", "#744c34"
BERRY, BERRY_L, BERRY_H = "#ff5d6c", "#d63b4e", "#ffa3ab"
PLATE, PLATE_L, PLATE_D = "#ffffff", "#b9c4cf", "#e8eef3"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- the fruit shop: origin at the bottom left of its wall, 340 wide; the flat roof he lands
# on is 540 up. The window's opening is x 60..280, y 220..420: the lower sash covers 220..320,
# the upper pane 320..420. ----
SW, SH = 340, 540
shop = f'''<rect x="0" y="-{SH}" width="{SW}" height="{SH}" fill="{WALL}" stroke="{WALL_L}" stroke-width="{W}"/>
<rect x="-10" y="-{SH + 26}" width="{SW + 20}" height="30" rx="8" fill="{ROOF}" stroke="{ROOF_L}" stroke-width="{W}"/>
<path d="M4,-{SH + 12} L{SW - 4},-{SH + 12}" stroke="#ffa597" stroke-width="6" stroke-linecap="round"/>
<rect x="0" y="-40" width="{SW}" height="40" fill="{WALL_D}" stroke="{WALL_L}" stroke-width="{W}"/>
<rect x="54" y="-426" width="232" height="212" rx="6" fill="{ROOM}"/>
<rect x="54" y="-426" width="232" height="40" fill="{ROOM_D}"/>
<rect x="70" y="-236" width="200" height="16" rx="4" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="4"/>
<circle cx="100" cy="-250" r="14" fill="#ffa23a" stroke="#e07a1f" stroke-width="4"/>
<circle cx="236" cy="-252" r="16" fill="#b6e07a" stroke="#7fae45" stroke-width="4"/>
<path d="M20,-190 L320,-190 L320,-120 L20,-120 Z" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M36,-170 L304,-170" stroke="{WOOD_H}" stroke-width="6" stroke-linecap="round"/>'''
# The fruit on the stall under the window.
for i, (c, cl) in enumerate([("#ffa23a", "#e07a1f"), ("#ff5d6c", "#d63b4e"), ("#b6e07a", "#7fae45"),
                              ("#ffd35c", "#d9a62a"), ("#ffa23a", "#e07a1f"), ("#ff5d6c", "#d63b4e")]):
    x = 50 + i * 48
    shop += f'<circle cx="{x}" cy="-200" r="20" fill="{c}" stroke="{cl}" stroke-width="4"/>'
shop += f'<path d="M20,-120 L40,-40 M320,-120 L300,-40" stroke="{WOOD_L}" stroke-width="10" stroke-linecap="round"/>'
# The striped awning over the window and the sign: a strawberry on a board.
awning = ""
for i in range(7):
    x = 30 + i * 40
    awning += f'<path d="M{x},-470 L{x + 40},-470 L{x + 40},-436 C{x + 40},-422 {x},-422 {x},-436 Z" fill="{"#ff8f7a" if i % 2 == 0 else "#ffffff"}" stroke="{ROOF_L}" stroke-width="4" stroke-linejoin="round"/>'
shop += awning
shop += f'''<rect x="120" y="-520" width="100" height="42" rx="12" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>
<path d="M170,-486 C150,-496 152,-514 170,-510 C188,-514 190,-496 170,-486 Z" fill="{BERRY}" stroke="{BERRY_L}" stroke-width="3"/>
<path d="M162,-512 L170,-506 L178,-512" fill="none" stroke="{LEAF_L}" stroke-width="4" stroke-linecap="round"/>'''
part("shop", shop, SW + 40, SH + 50, 20, SH + 36)

# The window frame, drawn over the sash: origin at the opening's bottom left.
part("window_frame", f'''<path d="M-12,12 L232,12 L232,-212 L-12,-212 Z M0,0 L220,0 L220,-200 L0,-200 Z" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4" fill-rule="evenodd" stroke-linejoin="round"/>
<rect x="-22" y="4" width="264" height="16" rx="6" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>''', 280, 240, 30, 224)
# The upper pane, fixed: origin at the opening's bottom left.
part("window_upper", f'''<rect x="4" y="-196" width="212" height="94" fill="{GLASS}" fill-opacity="0.55" stroke="{FRAME_L}" stroke-width="4"/>
<path d="M30,-180 L60,-180 M26,-166 L44,-166" stroke="{GLASS_H}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>''', 230, 110, 5, 200)
# The lower sash: origin at its bottom middle; it slides up 100 over the upper pane.
part("window_sash", f'''<rect x="-108" y="-102" width="216" height="102" rx="4" fill="{GLASS}" fill-opacity="0.6" stroke="{FRAME_L}" stroke-width="6"/>
<rect x="-108" y="-108" width="216" height="14" rx="4" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>
<path d="M-80,-80 L-40,-80 M-84,-64 L-62,-64" stroke="{GLASS_H}" stroke-width="6" stroke-linecap="round" opacity="0.85"/>
<rect x="-14" y="-14" width="28" height="8" rx="4" fill="{FRAME_L}"/>''', 230, 120, 115, 112)

# ---- the house with the roof garden: origin at the bottom left of its wall, 460 wide, its
# roof 520 up; the garden's soil and grass stand on the roof. ----
HW, HH = 460, 520
house = f'''<rect x="0" y="-{HH}" width="{HW}" height="{HH}" fill="{WALL2}" stroke="{WALL2_L}" stroke-width="{W}"/>
<rect x="0" y="-40" width="{HW}" height="40" fill="{WALL2_D}" stroke="{WALL2_L}" stroke-width="{W}"/>
<rect x="-8" y="-{HH + 14}" width="{HW + 16}" height="20" rx="6" fill="{WALL2_D}" stroke="{WALL2_L}" stroke-width="{W}"/>
<rect x="-8" y="-{HH + 64}" width="{HW + 16}" height="54" rx="10" fill="{SOIL}" stroke="{SOIL_L}" stroke-width="{W}"/>'''
for x in (40, 250):
    house += f'''<rect x="{x}" y="-420" width="150" height="130" rx="10" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>
<rect x="{x + 12}" y="-408" width="126" height="106" rx="6" fill="{GLASS}"/>
<path d="M{x + 75},-408 L{x + 75},-302 M{x + 12},-355 L{x + 138},-355" stroke="{FRAME}" stroke-width="8"/>
<path d="M{x + 24},-392 L{x + 50},-392" stroke="{GLASS_H}" stroke-width="6" stroke-linecap="round"/>
<rect x="{x - 6}" y="-298" width="162" height="14" rx="6" fill="{FRAME}" stroke="{FRAME_L}" stroke-width="4"/>'''
house += f'''<rect x="172" y="-220" width="116" height="180" rx="14" fill="#7fb6e0" stroke="#4f86b3" stroke-width="{W}"/>
<circle cx="264" cy="-130" r="7" fill="#ffd35c" stroke="#d9a62a" stroke-width="3"/>
<rect x="156" y="-44" width="148" height="10" rx="5" fill="{WALL2_L}"/>'''
part("house", house, HW + 30, HH + 80, 15, HH + 70)

# The roof garden's grass, in front of the buried strawberries: origin at its bottom left on
# the soil, 476 wide.
grass = f'<path d="M0,0 L0,-40'
x = 0
while x < 476:
    grass += f' C{x + 6},-56 {x + 14},-60 {x + 17},-44 C{x + 22},-60 {x + 30},-58 {x + 34},-40'
    x += 34
grass += f' L476,0 Z" fill="{LEAF_M}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>'
grass += f'<path d="M10,-24 C60,-30 120,-28 170,-22 M290,-26 C340,-30 400,-28 460,-22" fill="none" stroke="{LEAF_H}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
for fx in (40, 150, 330, 440):
    grass += f'<g transform="translate({fx} -46)"><circle r="8" fill="#ffffff"/><circle r="3.5" fill="#ffd35c"/></g>'
part("grass", grass, 490, 80, 6, 70)

# Where a strawberry is buried: a little mound of loose earth, and its leaves peeping out of
# it (gone once the strawberry is out). Both from the middle of the mound's foot.
part("mound", f'''<path d="M-50,0 C-44,-22 -20,-30 0,-30 C20,-30 44,-22 50,0 Z" fill="{SOIL}" stroke="{SOIL_L}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="-26" cy="-10" r="3" fill="{SOIL_L}"/><circle cx="18" cy="-16" r="3" fill="{SOIL_L}"/>''', 120, 40, 60, 34)
part("mound_leaves", f'''<path d="M-4,-28 C-18,-46 -30,-44 -34,-38 C-24,-36 -14,-32 -4,-28 Z M4,-28 C18,-46 30,-44 34,-38 C24,-36 14,-32 4,-28 Z M0,-28 C-4,-44 0,-54 4,-58 C8,-48 6,-38 0,-28 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="3" stroke-linejoin="round"/>''', 80, 70, 40, 62)

# ---- the strawberry: centred, 56 x 66, leaves on top ----
part("strawberry", f'''<path d="M0,34 C-22,30 -30,4 -28,-12 C-26,-26 -12,-24 0,-22 C12,-24 26,-26 28,-12 C30,4 22,30 0,34 Z" fill="{BERRY}" stroke="{BERRY_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-16,-10 C-18,0 -14,10 -8,18" fill="none" stroke="{BERRY_H}" stroke-width="6" stroke-linecap="round"/>
<g fill="#fff3b0"><ellipse cx="-10" cy="-4" rx="2.4" ry="3.4"/><ellipse cx="8" cy="-6" rx="2.4" ry="3.4"/><ellipse cx="16" cy="8" rx="2.4" ry="3.4"/>
<ellipse cx="-2" cy="8" rx="2.4" ry="3.4"/><ellipse cx="-14" cy="12" rx="2.4" ry="3.4"/><ellipse cx="6" cy="20" rx="2.4" ry="3.4"/></g>
<path d="M0,-22 C-10,-34 -24,-32 -26,-26 C-16,-24 -8,-22 0,-22 Z M0,-22 C10,-34 24,-32 26,-26 C16,-24 8,-22 0,-22 Z M0,-20 C-6,-34 -2,-40 2,-42 C6,-34 4,-26 0,-20 Z" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="3.5" stroke-linejoin="round"/>''', 70, 84, 35, 44)

# ---- a plate: origin at the middle of its foot ----
part("plate", f'''<ellipse cx="0" cy="-10" rx="58" ry="14" fill="{PLATE}" stroke="{PLATE_L}" stroke-width="4"/>
<ellipse cx="0" cy="-12" rx="36" ry="7" fill="{PLATE_D}"/>
<path d="M-20,2 L20,2" stroke="{PLATE_L}" stroke-width="6" stroke-linecap="round"/>''', 130, 36, 65, 30)

# ---- the crate the first plate stands on: origin at the middle of its foot, 90 high ----
part("crate", f'''<rect x="-62" y="-90" width="124" height="90" rx="8" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>
<path d="M-62,-60 L62,-60 M-62,-30 L62,-30" stroke="{WOOD_L}" stroke-width="4"/>
<path d="M-50,-78 L-10,-78 M10,-48 L50,-48" stroke="{WOOD_H}" stroke-width="6" stroke-linecap="round"/>
<rect x="-70" y="-94" width="140" height="12" rx="6" fill="{WOOD_H}" stroke="{WOOD_L}" stroke-width="4"/>''', 150, 110, 75, 100)

# ---- the bench for the second plate: origin at the middle of its foot, the seat 110 up ----
part("bench", f'''<path d="M-80,0 L-80,-100 M80,0 L80,-100" stroke="#5b6b7d" stroke-width="12" stroke-linecap="round"/>
<rect x="-104" y="-118" width="208" height="20" rx="8" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>
<path d="M-92,-110 L40,-110" stroke="{WOOD_H}" stroke-width="5" stroke-linecap="round"/>
<path d="M-80,-118 L-80,-170 M80,-118 L80,-170" stroke="#5b6b7d" stroke-width="10" stroke-linecap="round"/>
<rect x="-104" y="-186" width="208" height="20" rx="8" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>
<rect x="-104" y="-154" width="208" height="18" rx="8" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>''', 230, 200, 115, 192)

# ---- the ball: centred, radius 32, its panels curving round it ----
part("ball", f'''<circle r="32" fill="#ffffff" stroke="#5b6b7d" stroke-width="4"/>
<path d="M-30,-10 C-10,-4 10,-14 24,-22 M-18,26 C-14,6 -2,-6 18,-12 M6,31 C10,14 22,2 31,2" fill="none" stroke="#5b6b7d" stroke-width="3.5" stroke-linecap="round"/>
<path d="M-30,-10 C-26,-24 -10,-32 6,-32 C14,-22 20,-22 24,-22 C12,-12 -10,-4 -30,-10 Z" fill="#ffd35c" opacity="0.9"/>
<path d="M6,31 C10,14 22,2 31,2 C30,16 20,28 6,31 Z" fill="#7fb6e0" opacity="0.9"/>''', 76, 76, 38, 38)

write_sheet("assets/sprites/stages/A4/a4.svg", cells, 1100, """Stage A4: the fruit shop and its sash window, the house with the roof garden and its
       grass, a buried strawberry's mound, the strawberry, a plate, the crate, the bench, the ball.""")
