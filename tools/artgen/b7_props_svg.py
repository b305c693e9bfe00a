# Writes assets/sprites/stages/B7/b7.svg: the props of stage B7 -- the stretching man (shoes,
# the four stretchy lines, pants, shirt, face, eyes, hat), the pit he stands in, the fountain,
# the vase on its rock shelf, the rocks overhead and a few bushes.
#
# Geometry the stage script and scene rely on (canvas units, y up):
# - every line is pivoted at its base and 312.5 tall: a local y scale of 1 spans 312.5 units;
# - the shoes are pivoted in their middle, where the leg lines start; the pants halfway up,
#   where the body line starts: the leg lines meet them 19 left and 41 right of the pivot
#   (their middle is 11 right of it);
# - the shirt, face and eyes are pivoted at their middle; the hem is 60 below the shirt's
#   middle, the collar 58 above it, the chin 50 below the face's middle;
# - the hat is pivoted at its brim's bottom middle, 176 wide and 60 tall (the hero's bridge);
# - the pit is 180 wide and 700 deep, pivoted at its top middle (the ground's surface).
import math, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 4
SKIN, SKIN_L, SKIN_D, CHEEK = "#f8cfa6", "#c98b5e", "#eab48a", "#f59a8a"
PANTS, PANTS_L, PANTS_H = "#5ec46a", "#2f8a3e", "#8ddc8f"
SHIRT, SHIRT_L, SHIRT_H = "#ff8a5c", "#cc5a33", "#ffb48f"
SHOE, SHOE_L, SHOE_H = "#8a5a34", "#5a3518", "#b07d52"
HAT, HAT_L, HAT_H, BAND = "#f6d57e", "#c49a3c", "#fff0b8", "#e9654f"
HAIR = "#6e4526"
ROCK, ROCK_L, ROCK_H, ROCK_D = "#b3ada1", "#7f786c", "#d3cec3", "#8f897d"
STONE, STONE_L, STONE_H = "#c7c0b2", "#8a8375", "#e2dccf"
WATER, WATER_L, WATER_H = "#8fd6f6", "#4fa8d8", "#e2f6ff"
VASE, VASE_L, VASE_H = "#5fa8d3", "#336f99", "#a8d6ef"
DIRT, DIRT_D, DIRT_DD, UNDER = "#b98a4b", "#8a5c26", "#6e4511", "#845516"
GRASS, GRASS_L, GRASS_H = "#8cc063", "#6f9f45", "#a5d47a"
LEAF, LEAF_L, LEAF_H = "#79c267", "#4f9445", "#a6dc8e"
LINE_SPAN = 312.5
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# ---- the four lines: tubes from the base up, a soft cap at the far end ----
def line(width, fill, edge):
    r = width / 2
    return (f'<path d="M{-r},0 L{-r},{-LINE_SPAN + r} Q{-r},{-LINE_SPAN} 0,{-LINE_SPAN} Q{r},{-LINE_SPAN} {r},{-LINE_SPAN + r} L{r},0 Z" '
            f'fill="{fill}" stroke="{edge}" stroke-width="3"/>'
            f'<path d="M{-r * 0.45:.1f},-8 L{-r * 0.45:.1f},{-LINE_SPAN + 14}" stroke="#ffffff" stroke-width="{max(3, width * 0.16):.1f}" '
            f'stroke-linecap="round" opacity="0.35"/>')
part("line_leg", line(24, SKIN, SKIN_L), 30, int(LINE_SPAN) + 4, 15, int(LINE_SPAN) + 2)
part("line_body", line(62, SKIN, SKIN_L), 68, int(LINE_SPAN) + 4, 34, int(LINE_SPAN) + 2)
part("line_neck", line(32, SKIN, SKIN_L), 38, int(LINE_SPAN) + 4, 19, int(LINE_SPAN) + 2)
part("line_head", line(54, SKIN, SKIN_L), 60, int(LINE_SPAN) + 4, 30, int(LINE_SPAN) + 2)

# ---- shoes: pivot in the middle, where the leg line starts; the sole 22 below it ----
def shoe(flip):
    s = -1 if flip else 1
    return (f'<g transform="translate({-13 * s} -14)">'
            f'<path d="M{-26 * s},-2 L{-26 * s},{30} L{40 * s},{30} C{52 * s},30 {52 * s},8 {36 * s},4 C{22 * s},0 {14 * s},-4 {12 * s},-8 L{-14 * s},-8 Z" '
            f'fill="{SHOE}" stroke="{SHOE_L}" stroke-width="{W}" stroke-linejoin="round"/>'
            f'<rect x="{min(-28 * s, 44 * s)}" y="28" width="72" height="8" rx="4" fill="{SHOE_L}"/>'
            f'<path d="M{4 * s},-2 L{20 * s},6 M{0 * s},6 L{16 * s},14" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            f'<ellipse cx="{28 * s}" cy="12" rx="8" ry="4" fill="{SHOE_H}" opacity="0.8"/>'
            f'<ellipse cx="0" cy="-6" rx="13" ry="5" fill="{SHOE_L}"/></g>')
part("shoe_l", shoe(True), 90, 52, 45, 26)
part("shoe_r", shoe(False), 90, 52, 45, 26)

# ---- pants: pivot halfway up, 11 left of their middle ----
C = 11
pants = (f'<g transform="translate(0 61)">'
         f'<path d="M{C - 58},0 L{C - 54},-96 Q{C - 54},-122 {C - 30},-122 L{C + 30},-122 Q{C + 54},-122 {C + 54},-96 L{C + 58},0 '
         f'L{C + 6},0 L{C},-64 L{C - 6},0 Z" fill="{PANTS}" stroke="{PANTS_L}" stroke-width="{W}" stroke-linejoin="round"/>'
         f'<rect x="{C - 54}" y="-122" width="108" height="18" rx="8" fill="{PANTS_L}"/>'
         f'<rect x="{C - 12}" y="-120" width="24" height="14" rx="4" fill="#f2d35c" stroke="#b89020" stroke-width="2"/>'
         f'<path d="M{C - 42},-92 L{C - 44},-14 M{C + 42},-92 L{C + 44},-14" stroke="{PANTS_H}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
         f'<path d="M{C - 58},-6 L{C - 6},-6 M{C + 6},-6 L{C + 58},-6" stroke="{PANTS_L}" stroke-width="4"/>'
         f'<path d="M{C + 18},-86 q10,10 22,0" fill="none" stroke="{PANTS_L}" stroke-width="3" stroke-linecap="round"/></g>')
part("pants", pants, 140, 132, 70 - C, 66)

# ---- shirt: pivot in the middle; hem 60 below, collar 58 above ----
shirt = (f'<path d="M-44,60 L-44,-20 L-62,-6 L-82,-38 L-40,-64 Q-20,-50 0,-50 Q20,-50 40,-64 L82,-38 L62,-6 L44,-20 L44,60 Z" '
         f'fill="{SHIRT}" stroke="{SHIRT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
         f'<path d="M-22,-57 Q0,-36 22,-57" fill="none" stroke="{SHIRT_L}" stroke-width="5" stroke-linecap="round"/>'
         f'<path d="M-44,22 L44,22 M-44,38 L44,38" stroke="{SHIRT_H}" stroke-width="7" opacity="0.9"/>'
         f'<path d="M-32,-30 L-32,10" stroke="{SHIRT_H}" stroke-width="6" stroke-linecap="round" opacity="0.7"/>'
         f'<circle cx="0" cy="-20" r="4" fill="{SHIRT_L}"/><circle cx="0" cy="0" r="4" fill="{SHIRT_L}"/>')
part("shirt", shirt, 176, 138, 88, 68)

# ---- face: pivot in the middle, radius 60; the chin 50 below; eyes shut until the eye shows ----
face = (f'<ellipse cx="-60" cy="4" rx="12" ry="16" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
        f'<ellipse cx="60" cy="4" rx="12" ry="16" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
        f'<ellipse cx="0" cy="0" rx="58" ry="56" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
        f'<path d="M-40,-36 Q-10,-62 34,-44 Q14,-52 -8,-44 Q-24,-40 -40,-36 Z" fill="{HAIR}"/>'
        f'<path d="M-30,-8 q8,-8 16,0 M14,-8 q8,-8 16,0" fill="none" stroke="#4a3020" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M-32,-22 q10,-6 18,-2 M14,-24 q10,-4 18,2" fill="none" stroke="{HAIR}" stroke-width="5" stroke-linecap="round"/>'
        f'<ellipse cx="0" cy="8" rx="9" ry="11" fill="{SKIN_D}"/>'
        f'<path d="M-30,22 Q-16,14 0,22 Q16,14 30,22 Q22,34 0,28 Q-22,34 -30,22 Z" fill="{HAIR}"/>'
        f'<path d="M-10,38 Q0,44 10,38" fill="none" stroke="#a4533a" stroke-width="4" stroke-linecap="round"/>'
        f'<ellipse cx="-38" cy="14" rx="9" ry="6" fill="{CHEEK}" opacity="0.6"/>'
        f'<ellipse cx="38" cy="14" rx="9" ry="6" fill="{CHEEK}" opacity="0.6"/>')
part("face", face, 156, 126, 78, 62)

# ---- the eyes, open and glancing right; mirrored in x they glance left. Pivot between them ----
eyes = ''
for x in (-22, 22):
    eyes += (f'<ellipse cx="{x}" cy="0" rx="14" ry="13" fill="{SKIN}"/>'
             f'<ellipse cx="{x}" cy="0" rx="11" ry="12" fill="#ffffff" stroke="#4a3020" stroke-width="3"/>'
             f'<circle cx="{x + 4}" cy="1" r="6" fill="#3a2418"/><circle cx="{x + 6}" cy="-2" r="2" fill="#ffffff"/>')
part("eyes", eyes, 76, 32, 38, 16)

# ---- hat: a flat-topped boater; pivot at the brim's bottom middle, 176 x 60 ----
hat = (f'<path d="M-86,0 Q-88,-14 -62,-16 L62,-16 Q88,-14 86,0 Z" fill="{HAT}" stroke="{HAT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
       f'<path d="M-58,-14 L-56,-56 Q-56,-60 -50,-60 L50,-60 Q56,-60 56,-56 L58,-14 Z" fill="{HAT}" stroke="{HAT_L}" stroke-width="{W}" stroke-linejoin="round"/>'
       f'<rect x="-57" y="-32" width="114" height="16" fill="{BAND}"/>'
       f'<path d="M-50,-52 L50,-52" stroke="{HAT_H}" stroke-width="5" stroke-linecap="round"/>'
       f'<path d="M-46,-44 L-46,-36 M-30,-44 L-30,-36 M-14,-44 L-14,-36 M2,-44 L2,-36 M18,-44 L18,-36 M34,-44 L34,-36" stroke="{HAT_L}" stroke-width="2" opacity="0.5"/>'
       f'<path d="M-74,-6 L74,-6" stroke="{HAT_H}" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
       f'<path d="M26,-32 l10,-8 l6,10 z" fill="#ffffff" opacity="0.85"/>')
part("hat", hat, 186, 70, 93, 64)

# ---- the pit: 180 x 700 under the ground line, with grass lips and a soil floor ----
PW, PD = 180, 700
pit = (f'<rect x="{-PW / 2}" y="-4" width="{PW}" height="{PD + 4}" fill="{DIRT_DD}"/>'
       f'<rect x="{-PW / 2}" y="0" width="{PW}" height="{PD}" fill="{DIRT_D}" opacity="0.55"/>'
       f'<rect x="{-PW / 2}" y="0" width="22" height="{PD}" fill="#000000" opacity="0.18"/>'
       f'<rect x="{PW / 2 - 22}" y="0" width="22" height="{PD}" fill="#000000" opacity="0.12"/>')
for i, (x, y, r) in enumerate([(-44, 90, 9), (30, 170, 7), (-20, 260, 11), (48, 330, 8), (-52, 420, 7), (10, 480, 10), (-30, 560, 8), (52, 610, 9), (20, 70, 6)]):
    pit += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.1f}" fill="{DIRT}" opacity="0.35"/>'
pit += (f'<rect x="{-PW / 2}" y="{PD}" width="{PW}" height="60" fill="{UNDER}"/>'
        f'<path d="M{-PW / 2},{PD} Q{-PW / 4},{PD - 10} 0,{PD} Q{PW / 4},{PD - 10} {PW / 2},{PD} Z" fill="{UNDER}"/>'
        f'<ellipse cx="-40" cy="{PD + 18}" rx="12" ry="7" fill="{DIRT_D}"/><ellipse cx="34" cy="{PD + 30}" rx="9" ry="6" fill="{DIRT_D}"/>')
# the grass edges on both sides, drawn over the background's grass
for s_ in (-1, 1):
    x0 = s_ * PW / 2
    xl = x0 if s_ > 0 else x0 - 30
    pit += (f'<rect x="{xl}" y="-4" width="30" height="24" fill="{GRASS}"/>'
            f'<rect x="{xl}" y="-4" width="30" height="6" fill="{GRASS_H}"/>'
            f'<path d="M{x0},-4 L{x0},22" stroke="{GRASS_L}" stroke-width="4"/>'
            f'<rect x="{x0 if s_ < 0 else x0 - 10}" y="20" width="10" height="{PD - 20}" fill="{DIRT_D}" opacity="0.6"/>')
part("pit", pit, PW + 80, PD + 70, PW // 2 + 40, 8)

# ---- the fountain: a stone basin (back rim, front bowl), the water column and its splash ----
part("basin_back", f'<ellipse cx="0" cy="-60" rx="74" ry="16" fill="{STONE_L}"/><ellipse cx="0" cy="-58" rx="64" ry="11" fill="{WATER_L}"/>'
     f'<ellipse cx="0" cy="-56" rx="56" ry="7" fill="{WATER}"/>', 160, 40, 80, 76)
part("basin_front", f'<path d="M-78,-62 Q-76,-22 -40,-14 L-28,0 L28,0 L40,-14 Q76,-22 78,-62 Q40,-46 0,-46 Q-40,-46 -78,-62 Z" '
     f'fill="{STONE}" stroke="{STONE_L}" stroke-width="{W}" stroke-linejoin="round"/>'
     f'<path d="M-60,-48 Q-50,-30 -30,-26" fill="none" stroke="{STONE_H}" stroke-width="6" stroke-linecap="round"/>'
     f'<rect x="-34" y="-6" width="68" height="8" rx="4" fill="{STONE_L}"/>', 170, 80, 85, 74)
part("water_column", f'<path d="M-26,0 L-30,-100 L30,-100 L26,0 Z" fill="{WATER}" opacity="0.85"/>'
     f'<path d="M-14,-2 L-16,-98 M10,-2 L12,-98" stroke="{WATER_H}" stroke-width="6" opacity="0.8"/>'
     f'<path d="M-27,0 L-31,-100 M27,0 L31,-100" stroke="{WATER_L}" stroke-width="3" opacity="0.7"/>', 70, 104, 35, 102)
part("water_crown", f'<path d="M-56,4 Q-60,-14 -40,-18 Q-36,-34 -16,-30 Q-6,-44 10,-32 Q30,-38 36,-20 Q58,-18 56,4 Q30,-6 0,-4 Q-30,-6 -56,4 Z" '
     f'fill="{WATER}" stroke="{WATER_L}" stroke-width="3" stroke-linejoin="round" opacity="0.92"/>'
     f'<path d="M-30,-14 q10,-8 20,-2 M10,-18 q10,-6 18,0" fill="none" stroke="{WATER_H}" stroke-width="4" stroke-linecap="round"/>', 124, 56, 62, 46)
part("drop", f'<circle cx="0" cy="0" r="9" fill="{WATER}" stroke="{WATER_L}" stroke-width="2"/><circle cx="-3" cy="-3" r="3" fill="#ffffff" opacity="0.8"/>', 24, 24, 12, 12)

# ---- the vase on its rock shelf ----
part("vase", f'<path d="M-18,-150 L18,-150 L16,-128 Q46,-104 44,-58 Q42,-12 24,0 L-24,0 Q-42,-12 -44,-58 Q-46,-104 -16,-128 Z" '
     f'fill="{VASE}" stroke="{VASE_L}" stroke-width="{W}" stroke-linejoin="round"/>'
     f'<rect x="-24" y="-156" width="48" height="12" rx="6" fill="{VASE}" stroke="{VASE_L}" stroke-width="{W}"/>'
     f'<path d="M-40,-70 Q0,-56 40,-70" fill="none" stroke="#ffffff" stroke-width="7" opacity="0.75"/>'
     f'<path d="M-40,-52 Q0,-38 40,-52" fill="none" stroke="{VASE_L}" stroke-width="4" opacity="0.6"/>'
     f'<path d="M-28,-110 Q-34,-80 -30,-40" fill="none" stroke="{VASE_H}" stroke-width="7" stroke-linecap="round"/>', 100, 166, 50, 162)

def rock_blob(cx, cy, rx, ry, fill=ROCK):
    return (f'<path d="M{cx - rx},{cy} Q{cx - rx},{cy - ry} {cx},{cy - ry} Q{cx + rx},{cy - ry} {cx + rx},{cy} Q{cx + rx},{cy + ry} {cx},{cy + ry} Q{cx - rx},{cy + ry} {cx - rx},{cy} Z" '
            f'fill="{fill}" stroke="{ROCK_L}" stroke-width="{W}" stroke-linejoin="round"/>')

# the shelf: a rock ledge out of the left edge, its top (the vase's floor) at the pivot
shelf = (f'<path d="M-170,-2 L120,-2 Q150,0 146,24 Q138,58 90,62 Q40,70 -10,60 Q-80,76 -130,58 Q-170,50 -170,30 Z" '
         f'fill="{ROCK}" stroke="{ROCK_L}" stroke-width="{W}" stroke-linejoin="round"/>'
         f'<path d="M-160,4 L130,4" stroke="{ROCK_H}" stroke-width="6" stroke-linecap="round"/>'
         f'<path d="M-40,26 q20,10 40,0 M50,34 q14,8 28,0" fill="none" stroke="{ROCK_D}" stroke-width="4" stroke-linecap="round"/>'
         f'<path d="M-170,-2 Q-120,-18 -70,-6 Q-20,-16 30,-4" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="3" opacity="0.95"/>')
part("shelf", shelf, 330, 90, 172, 12)

# the rocks overhead, hung from the top of the screen; the face hides behind the middle ones.
# Pivot at the bottom middle of the crevice the face peeks out of.
rocks = ''
for cx, cy, rx, ry, f in [(-250, -150, 110, 120, ROCK_D), (250, -150, 110, 120, ROCK_D), (-170, -90, 100, 80, ROCK),
                          (170, -90, 100, 80, ROCK), (-80, -60, 80, 70, ROCK), (80, -60, 80, 70, ROCK),
                          (0, -170, 150, 110, ROCK_D), (-300, -60, 70, 60, ROCK), (300, -60, 70, 60, ROCK)]:
    rocks += rock_blob(cx, cy, rx, ry, f)
rocks += (f'<path d="M-44,-2 Q-40,-40 -10,-46 Q10,-52 30,-38 Q46,-24 44,-2 Z" fill="#4d473e"/>'
          f'<path d="M-120,-110 q20,-16 44,-6 M90,-120 q20,-14 40,-2 M-230,-170 q20,-14 40,-4 M210,-176 q18,-12 36,0" '
          f'fill="none" stroke="{ROCK_H}" stroke-width="6" stroke-linecap="round"/>'
          f'<path d="M-150,-60 q10,8 22,4 M130,-56 q12,8 24,2" fill="none" stroke="{ROCK_L}" stroke-width="3" stroke-linecap="round"/>')
for x in (-200, -110, 120, 210):
    rocks += f'<path d="M{x},-14 q-6,30 4,56 q8,-26 2,-56" fill="{LEAF}" stroke="{LEAF_L}" stroke-width="3"/>'
part("rocks", rocks, 760, 330, 380, 50)

# ---- bushes and a flower clump for the ground ----
part("bush", f'''<path d="M-70,0 C-86,-26 -66,-58 -38,-52 C-34,-84 8,-92 20,-62 C44,-80 80,-58 70,-26 C84,-18 82,0 70,0 Z"
      fill="{LEAF}" stroke="{LEAF_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-34,-34 q10,-12 22,-6 M16,-42 q12,-10 24,0" fill="none" stroke="{LEAF_H}" stroke-width="6" stroke-linecap="round"/>''', 180, 104, 90, 98)
flowers = ''
for x, c in ((-26, "#ff8fa3"), (0, "#fff2a8"), (24, "#ffb45c")):
    flowers += (f'<path d="M{x},0 L{x},-34" stroke="{LEAF_L}" stroke-width="4"/>'
                + ''.join(f'<circle cx="{x + 8 * math.cos(a):.1f}" cy="{-38 + 8 * math.sin(a):.1f}" r="6" fill="{c}"/>' for a in [k * math.pi / 2.5 for k in range(5)])
                + f'<circle cx="{x}" cy="-38" r="5" fill="#f0b24a"/>')
part("flowers", flowers, 80, 60, 40, 54)

write_sheet("assets/sprites/stages/B7/b7.svg", cells, 1400, """Stage B7: the stretching man (lines pivoted at their base and 312.5 tall, shoes at the
       ankle, pants at the body line's base, shirt, face and eyes in their middle, the hat at its
       brim's bottom), the pit, the fountain, the vase on its shelf, the rocks overhead, bushes.""")
