# Writes assets/sprites/stages/C3/c3.svg: the props of stage C3 -- the rock ledge the brother
# walks along with its end stones, the three candle holders, the candle unlit and burning, the
# flame alone (on a holder), the brother's lantern, the soft round lights that cut the darkness
# (masks: white in the middle fading out), the darkness itself, and the hamburger.
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet

W = 5
ROCK, ROCK_L, ROCK_H, ROCK_D = "#6f8bc0", "#41598a", "#9bb4e0", "#56709f"
BRASS, BRASS_L, BRASS_H = "#f2c14e", "#b8861d", "#ffe39a"
WAX, WAX_L, WAX_H = "#fff6e6", "#d9c4a3", "#ffffff"
FLAME, FLAME_L, FLAME_C = "#ffb13b", "#ff7a1f", "#fff3a8"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

# The ledge: a shelf of cave rock 1000 long, its walking top at the pivot.
ledge = f'<path d="M-500,0 L500,0 L500,30 C470,62 420,70 380,58 C300,80 220,66 150,74 C60,84 -40,70 -130,78 C-220,86 -300,68 -380,76 C-440,80 -480,64 -500,36 Z" fill="{ROCK}" stroke="{ROCK_L}" stroke-width="{W}" stroke-linejoin="round"/>'
ledge += f'<path d="M-490,10 L490,10" stroke="{ROCK_H}" stroke-width="8" stroke-linecap="round"/>'
ledge += "".join(f'<path d="M{x},26 C{x + 14},34 {x + 30},34 {x + 44},28" fill="none" stroke="{ROCK_D}" stroke-width="5" stroke-linecap="round"/>' for x in (-420, -250, -60, 130, 320))
part("ledge", ledge, 1010, 100, 505, 8)
part("ledge_end", f'''<path d="M-40,0 C-46,-40 -34,-78 -6,-92 C18,-100 38,-78 42,-44 C46,-20 44,-6 40,0 Z" fill="{ROCK}" stroke="{ROCK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-22,-70 C-14,-82 -2,-88 10,-86" fill="none" stroke="{ROCK_H}" stroke-width="7" stroke-linecap="round"/>''', 100, 110, 50, 102)

# A candle holder standing on the ground: a stone foot, a brass dish; the candle stands on the dish at y -96.
part("holder", f'''<path d="M-34,0 C-34,-14 -20,-20 -14,-22 L-12,-80 L12,-80 L14,-22 C20,-20 34,-14 34,0 Z" fill="{ROCK}" stroke="{ROCK_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-6,-74 L-6,-30" stroke="{ROCK_H}" stroke-width="5" stroke-linecap="round"/>
<path d="M-46,-86 C-46,-98 46,-98 46,-86 C46,-76 -46,-76 -46,-86 Z" fill="{BRASS}" stroke="{BRASS_L}" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-30,-90 C-16,-94 0,-94 12,-93" fill="none" stroke="{BRASS_H}" stroke-width="5" stroke-linecap="round"/>''', 110, 110, 55, 104)

def flame(y):
    return (f'<path d="M0,{y - 46} C12,{y - 30} 16,{y - 18} 14,{y - 10} C12,{y} -12,{y} -14,{y - 10} C-16,{y - 20} -10,{y - 32} 0,{y - 46} Z" fill="{FLAME}" stroke="{FLAME_L}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M0,{y - 28} C6,{y - 20} 7,{y - 14} 6,{y - 10} C4,{y - 6} -4,{y - 6} -6,{y - 10} C-7,{y - 16} -4,{y - 22} 0,{y - 28} Z" fill="{FLAME_C}"/>')

def candle(lit):
    body = (f'<rect x="-14" y="-80" width="28" height="80" rx="7" fill="{WAX}" stroke="{WAX_L}" stroke-width="{W}"/>'
            f'<path d="M-6,-70 L-6,-16" stroke="{WAX_H}" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M-14,-72 C-8,-66 -4,-66 0,-72 C2,-60 8,-60 14,-70" fill="none" stroke="{WAX_L}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M0,-80 L0,-92" stroke="#3b2a33" stroke-width="4" stroke-linecap="round"/>')
    return body + (flame(-86) if lit else "")

# The candles stand on their foot at the pivot.
part("candle_unlit", candle(False), 40, 100, 20, 96)
part("candle_lit", candle(True), 40, 140, 20, 136)

# The brother's lantern, hanging from its ring at the pivot.
part("lantern", f'''<path d="M0,0 L0,8" stroke="#3b2a33" stroke-width="4" stroke-linecap="round"/>
<circle cx="0" cy="4" r="6" fill="none" stroke="#3b2a33" stroke-width="4"/>
<path d="M-18,14 L18,14 L14,22 L-14,22 Z" fill="#5a4550" stroke="#3b2a33" stroke-width="4" stroke-linejoin="round"/>
<rect x="-16" y="22" width="32" height="36" rx="8" fill="#ffe39a" stroke="#b8861d" stroke-width="4"/>''' + flame(52).replace('stroke-width="4"', 'stroke-width="3"') + f'''
<path d="M-16,40 L16,40" stroke="#b8861d" stroke-width="3"/>
<path d="M-20,58 L20,58 L16,66 L-16,66 Z" fill="#5a4550" stroke="#3b2a33" stroke-width="4" stroke-linejoin="round"/>''', 50, 80, 25, 8)

# Lights for the masks: white, fading out from the middle.
def glow(r, pid):
    return (f'<defs><radialGradient id="g_{pid}"><stop offset="0" stop-color="#fff" stop-opacity="1"/>'
            f'<stop offset="0.55" stop-color="#fff" stop-opacity="0.95"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
            f'<circle r="{r}" fill="url(#g_{pid})"/>')
part("light_big", glow(260, "big"), 530, 530, 265, 265)
part("light", glow(200, "small"), 410, 410, 205, 205)
# The darkness: one square, scaled over the screen.
part("dark", '<rect x="-50" y="-50" width="100" height="100" fill="#0e1226"/>', 100, 100, 50, 50)

part("hamburger", f'''<path d="M-62,-4 C-62,-50 62,-50 62,-4 Z" fill="#f2a541" stroke="#b8701d" stroke-width="{W}" stroke-linejoin="round"/>
<path d="M-30,-30 L-26,-27 M-6,-36 L-2,-33 M20,-30 L24,-27 M-18,-18 L-14,-15 M10,-20 L14,-17" stroke="#fff4d6" stroke-width="5" stroke-linecap="round"/>
<path d="M-66,0 C-50,12 -40,-2 -26,10 C-12,20 -4,2 10,12 C24,22 34,2 48,12 C56,16 62,8 66,2 L66,-4 L-66,-4 Z" fill="#7ccf5a" stroke="#4f9445" stroke-width="4" stroke-linejoin="round"/>
<rect x="-62" y="4" width="124" height="22" rx="11" fill="#8a4b2e" stroke="#5e2f1a" stroke-width="{W}"/>
<path d="M-60,28 C-60,50 60,50 60,28 Z" fill="#f2a541" stroke="#b8701d" stroke-width="{W}" stroke-linejoin="round"/>''', 140, 100, 70, 50)

write_sheet("assets/sprites/stages/C3/c3.svg", cells, 1100, """Stage C3: the ledge and its end stones, the candle holders, the candles unlit and
       burning, the lantern, the soft lights the darkness is cut by, the darkness, the hamburger.""")
