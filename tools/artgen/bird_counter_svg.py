# Writes the art of the point-counter stages: assets/sprites/stages/B10/b10.svg (the question
# button, the counter board and its bar, the "+1" numbers, the stone and its chips, the pecking
# bird's parts, the sprite bird with its wing, the burst), and assets/sprites/stages/B102/b102.svg
# (the wooden box, its hammer and fragments, the phone at rest and buzzing, the hammer item,
# the star pop-up).
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
INK = "#3b2a33"
BIRD, BIRD_L, BIRD_H, BEAK, BEAK_L = "#6cc0e5", "#3f8fb8", "#b8e6f7", "#ffb347", "#d9822b"
BTN, BTN_L, BTN_H, BASE, BASE_L = "#ff7a59", "#c94a2e", "#ffb49c", "#8e9aa6", "#5c6670"
WOOD, WOOD_L, WOOD_D, WOOD_H = "#d9a066", "#8e5a32", "#b97c45", "#ecc08a"
STONE, STONE_L, STONE_H, STONE_D = "#a9a3a0", "#6f6865", "#cfcac6", "#8c8582"
GOLD, GOLD_L = "#ffcf3f", "#d19a1a"
GREEN, GREEN_L = "#79c267", "#4f9445"

def qmark(color, outline, s=1.0):
    return (f'<g transform="scale({s})"><path d="M-17,-16 C-17,-40 19,-42 19,-18 C19,-2 2,-2 2,12" fill="none" stroke="{outline}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="2" cy="32" r="12" fill="{outline}"/>'
            f'<path d="M-17,-16 C-17,-40 19,-42 19,-18 C19,-2 2,-2 2,12" fill="none" stroke="{color}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<circle cx="2" cy="32" r="7.5" fill="{color}"/></g>')

cells = []
def part(pid, body, w, h, px, py, extra=""):
    cells.append((pid, body, w, h, px, py) if not extra else (pid, body, w, h, px, py))

# ---- the question button: a round red cap on a grey stand, its foot at the pivot ----
btn = f'''<rect x="-70" y="-46" width="140" height="46" rx="12" fill="{BASE}" stroke="{BASE_L}" stroke-width="{W}"/>
<path d="M-56,-34 L40,-34" stroke="#b9c2cb" stroke-width="6" stroke-linecap="round"/>
<ellipse cx="0" cy="-60" rx="62" ry="20" fill="{BTN_L}"/>
<path d="M-62,-60 L-62,-96 A62,50 0 0 1 62,-96 L62,-60 A62,20 0 0 1 -62,-60 Z" fill="{BTN}" stroke="{BTN_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-40,-118 C-30,-134 -6,-140 12,-138" stroke="{BTN_H}" stroke-width="8" stroke-linecap="round" fill="none"/>
<g transform="translate(2 -96)">{qmark("#ffffff", BTN_L, 0.8)}</g>'''
part("button", btn, 150, 160, 75, 150)

# ---- the counter board: a wooden sign on two posts; centred on the text line ----
BW, BH = 860, 300
board = f'''<rect x="-{BW//2}" y="-{BH//2}" width="{BW}" height="{BH}" rx="30" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W + 1}"/>
<rect x="-{BW//2 - 22}" y="-{BH//2 - 22}" width="{BW - 44}" height="{BH - 44}" rx="20" fill="#fff6e6" stroke="{WOOD_D}" stroke-width="4"/>
<path d="M-{BW//2 - 40},-{BH//2 - 10} L{BW//2 - 120},-{BH//2 - 10}" stroke="{WOOD_H}" stroke-width="6" stroke-linecap="round"/>
<circle cx="-{BW//2 - 14}" cy="-{BH//2 - 14}" r="6" fill="{WOOD_L}"/><circle cx="{BW//2 - 14}" cy="-{BH//2 - 14}" r="6" fill="{WOOD_L}"/>
<circle cx="-{BW//2 - 14}" cy="{BH//2 - 14}" r="6" fill="{WOOD_L}"/><circle cx="{BW//2 - 14}" cy="{BH//2 - 14}" r="6" fill="{WOOD_L}"/>
<path d="M-40,-36 L40,-36" stroke="none"/>'''
part("board", board, BW + 12, BH + 12, BW // 2 + 6, BH // 2 + 6)
# the bar's groove, 740 x 52, centred
part("bar_back", f'<rect x="-370" y="-26" width="740" height="52" rx="26" fill="#e7d7bf" stroke="{WOOD_D}" stroke-width="4"/>', 748, 60, 374, 30)
# the slash between the total and the denominator
part("slash", f'<path d="M18,-44 L-18,44" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>', 50, 100, 25, 50)

# ---- the "+1" pop-up number, a Mark: a bright badge, centred ----
def badge(text_paths, fill, line):
    return (f'<circle r="52" fill="{fill}" stroke="{line}" stroke-width="{W}"/>'
            f'<circle cx="-14" cy="-18" r="14" fill="#ffffff" opacity="0.45"/>' + text_paths)
plus1 = (f'<path d="M-32,0 L-8,0 M-20,-12 L-20,12" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>'
         f'<path d="M8,-16 L20,-28 L20,28" fill="none" stroke="#ffffff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>')
part("plus1", badge(plus1, GREEN, GREEN_L), 116, 116, 58, 58)
part("star", f'<path d="M0,-54 L14,-18 L52,-16 L22,8 L32,46 L0,24 L-32,46 L-22,8 L-52,-16 L-14,-18 Z" fill="{GOLD}" stroke="{GOLD_L}" stroke-width="{W}" stroke-linejoin="round"/>'
     f'<path d="M-14,2 L14,2 M0,-12 L0,16" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>', 116, 112, 58, 58)

# ---- the stone in the way: its foot at the pivot, 200 wide ----
stone = f'''<path d="M-100,0 C-108,-60 -80,-130 -20,-140 C40,-150 96,-110 104,-50 C108,-20 104,-6 100,0 Z" fill="{STONE}" stroke="{STONE_L}" stroke-width="{W + 1}" stroke-linejoin="round"/>
<path d="M-60,-100 C-40,-122 -10,-128 16,-126" stroke="{STONE_H}" stroke-width="10" stroke-linecap="round" fill="none"/>
<path d="M30,-70 L52,-40 L40,-14 M-40,-40 L-20,-24" stroke="{STONE_D}" stroke-width="5" stroke-linecap="round" fill="none"/>'''
part("stone", stone, 220, 160, 110, 150)
part("chip", f'<path d="M-16,-10 L4,-18 L18,-2 L8,16 L-12,12 Z" fill="{STONE}" stroke="{STONE_L}" stroke-width="4" stroke-linejoin="round"/>', 44, 44, 22, 22)

# ---- the pecking bird's parts (skeleton regions); it faces right ----
part("bird_body", f'''<path d="M-78,-6 L-112,-30 L-104,2 Z" fill="{BIRD_L}" stroke="{BIRD_L}" stroke-width="4" stroke-linejoin="round"/>
<ellipse cx="0" cy="0" rx="74" ry="58" fill="{BIRD}" stroke="{BIRD_L}" stroke-width="{W}"/>
<ellipse cx="14" cy="18" rx="42" ry="30" fill="{BIRD_H}"/>''', 200, 130, 118, 64)
part("bird_wing", f'<path d="M30,-6 C10,-30 -40,-30 -62,-4 C-40,14 0,20 30,-6 Z" fill="{BIRD_L}" stroke="{BIRD_L}" stroke-width="3" stroke-linejoin="round"/>'
     f'<path d="M-20,-6 L-46,-2 M0,-8 L-30,4" stroke="{BIRD}" stroke-width="4" stroke-linecap="round"/>', 100, 56, 66, 30)
part("bird_head", f'''<path d="M44,-8 L86,2 L44,14 Z" fill="{BEAK}" stroke="{BEAK_L}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="0" cy="0" r="48" fill="{BIRD}" stroke="{BIRD_L}" stroke-width="{W}"/>
<path d="M-14,-46 C-16,-62 -2,-66 2,-54 C6,-66 20,-62 14,-46" fill="{BIRD}" stroke="{BIRD_L}" stroke-width="4" stroke-linejoin="round"/>
<circle cx="18" cy="-10" r="8" fill="{INK}"/><circle cx="21" cy="-13" r="3" fill="#ffffff"/>
<circle cx="12" cy="14" r="8" fill="#ffa7a0" opacity="0.7"/>''', 150, 130, 54, 70)
part("bird_leg", f'<path d="M0,0 L0,46 M0,46 L16,52 M0,46 L-10,54" stroke="{BEAK_L}" stroke-width="6" stroke-linecap="round" fill="none"/>', 40, 64, 14, 4)

# ---- the sprite bird for the fly-off: the same bird whole, its middle at the pivot, and its wing ----
whole = (f'<g transform="translate(0 -10)">' + cells[-4][1] + '</g>' +
         f'<g transform="translate(60 -70)">' + cells[-2][1] + '</g>')
part("bird_fly", whole, 260, 210, 120, 130)
part("bird_fly_wing", f'<path d="M0,0 C-10,-40 -50,-70 -90,-60 C-70,-30 -40,-6 0,0 Z" fill="{BIRD_L}" stroke="{BIRD_L}" stroke-width="3" stroke-linejoin="round"/>'
     f'<path d="M-30,-20 L-60,-44 M-16,-10 L-46,-22" stroke="{BIRD}" stroke-width="4" stroke-linecap="round"/>', 110, 80, 98, 70)

# ---- the burst where the beak strikes ----
burst = '<path d="M0,-46 L10,-16 L40,-30 L22,-2 L46,14 L14,14 L16,46 L0,20 L-16,46 L-14,14 L-46,14 L-22,-2 L-40,-30 L-10,-16 Z" fill="#fff2a8" stroke="#f4b23c" stroke-width="4" stroke-linejoin="round"/>'
part("burst", burst, 100, 100, 50, 50)

write_sheet("assets/sprites/stages/B10/b10.svg", cells, 1100, """Point-counter stages: the question button, the counter board, its bar groove and slash,
       the pop-up badges, the stone and its chips, the pecking bird's parts, the sprite bird and
       its wing, the burst. Pivots: the button, stone and bird parts as the skeleton needs them;
       the rest centred.""")

# ---- B102: the wooden box, the hammer, fragments, the phone ----
cells = []
BOX = 180
box = f'''<rect x="-{BOX//2}" y="-{BOX}" width="{BOX}" height="{BOX}" rx="14" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W + 1}"/>
<path d="M-{BOX//2 - 6},-{BOX - 30} L{BOX//2 - 6},-{BOX - 30} M-{BOX//2 - 6},-30 L{BOX//2 - 6},-30" stroke="{WOOD_L}" stroke-width="5"/>
<path d="M-{BOX//2 - 16},-{BOX - 40} L{BOX//2 - 16},-40 M{BOX//2 - 16},-{BOX - 40} L-{BOX//2 - 16},-40" stroke="{WOOD_D}" stroke-width="14" stroke-linecap="round"/>
<path d="M-{BOX//2 - 14},-{BOX - 12} L{BOX//2 - 40},-{BOX - 12}" stroke="{WOOD_H}" stroke-width="6" stroke-linecap="round"/>
<circle cx="-{BOX//2 - 14}" cy="-{BOX - 14}" r="5" fill="{WOOD_L}"/><circle cx="{BOX//2 - 14}" cy="-{BOX - 14}" r="5" fill="{WOOD_L}"/>
<circle cx="-{BOX//2 - 14}" cy="-14" r="5" fill="{WOOD_L}"/><circle cx="{BOX//2 - 14}" cy="-14" r="5" fill="{WOOD_L}"/>'''
part("box", box, BOX + 12, BOX + 12, BOX // 2 + 6, BOX + 6)
frag_shapes = ["M-40,-20 L30,-26 L38,14 L-34,22 Z", "M-22,-34 L26,-20 L18,30 L-30,24 Z", "M-36,-12 L10,-30 L40,4 L-6,28 Z",
               "M-30,-30 L30,-30 L22,26 L-24,30 Z", "M-44,-10 L36,-18 L44,10 L-40,16 Z", "M-18,-36 L24,-30 L30,36 L-24,30 Z"]
for i, d in enumerate(frag_shapes):
    part(f"frag{i}", f'<path d="{d}" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}" stroke-linejoin="round"/>'
         f'<path d="M-16,-6 L14,-10" stroke="{WOOD_D}" stroke-width="5" stroke-linecap="round"/>', 100, 80, 50, 40)
# the hammer swinging: its grip end at the pivot, the head up the handle (pointing up)
hammer = f'''<rect x="-9" y="-150" width="18" height="150" rx="8" fill="{WOOD}" stroke="{WOOD_L}" stroke-width="{W}"/>
<rect x="-50" y="-196" width="100" height="56" rx="12" fill="{BASE}" stroke="{BASE_L}" stroke-width="{W}"/>
<path d="M-38,-184 L30,-184" stroke="#c6ced6" stroke-width="7" stroke-linecap="round"/>'''
part("hammer", hammer, 112, 210, 56, 204)
# the hammer lying on the ground (the pick-up), centred
part("hammer_item", f'<g transform="rotate(-90) translate(0 76)">' + hammer + '</g>', 214, 112, 107, 56)
# the phone: at rest, and buzzing with lines either side; centred, the same size
def phone(lit):
    screen = "#9fe0ff" if lit else "#5a6b7a"
    body = (f'<rect x="-40" y="-70" width="80" height="140" rx="16" fill="#3c4654" stroke="#232a33" stroke-width="{W}"/>'
            f'<rect x="-30" y="-54" width="60" height="96" rx="6" fill="{screen}"/>'
            f'<circle cx="0" cy="56" r="6" fill="#8a96a3"/>'
            f'<path d="M-20,-44 L6,-44" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.5"/>')
    if lit:
        body = (f'<path d="M-58,-40 L-64,-20 L-54,0 L-64,20 L-58,40 M58,-40 L64,-20 L54,0 L64,20 L58,40" fill="none" stroke="#ff8a3d" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<path d="M-76,-24 L-82,0 L-76,24 M76,-24 L82,0 L76,24" fill="none" stroke="#ffb347" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
                f'<g transform="rotate(-6)">{body}</g>')
    return body
part("phone", phone(False), 180, 156, 90, 78)
part("phone_vibe", phone(True), 180, 156, 90, 78)
write_sheet("assets/sprites/stages/B102/b102.svg", cells, 1000, """Stage B102: the wooden box (its foot at the pivot), its fragments (centred), the hammer
       (its grip at the pivot, head up) and the hammer lying as a pick-up, the phone at rest and
       buzzing (centred, one size).""")
