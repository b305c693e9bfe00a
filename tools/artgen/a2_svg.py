# Writes assets/sprites/stages/A2/a2.svg: the props of stage A2 -- the bodybuilder in his four
# poses with the bag as he holds it in each, the man in the T-shirt with his two pairs of arms and
# his shout, the lamp post with and without the watering pot, the pot as an item and as carried,
# the bag lying in the street, the flower bed and the parts of a flower.
#
# Every figure stands on its pivot (its feet, the post's foot); the scene puts a pose's bag at the
# pose's own origin, so the bags are drawn in the bodybuilder's coordinates.
import math, os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import write_sheet
from watering_pot import pot_shape, pot_tipped

W = 5
SKIN, SKIN_L, SKIN_D, SKIN_H = "#f2b48a", "#c47a52", "#e09a6e", "#ffd2b0"
HAIR, HAIR_L = "#4a3328", "#33221a"
TRUNK, TRUNK_L = "#ef6f5e", "#c4493d"
FACE = "#3b2a33"
SHOE, SHOE_L = "#ffffff", "#9aa3ad"
BAG, BAG_L, BAG_H = "#ffcf3f", "#d19a1a", "#fff1b8"
TEE, TEE_L, TEE_H = "#5aa9e6", "#3a7fb8", "#a9d4f5"
SHORTS, SHORTS_L = "#f0e0c0", "#bfa57a"
CAP, CAP_L = "#ef6f5e", "#c4493d"
POLE, POLE_L, POLE_H = "#3f6f78", "#2b4f56", "#6c9aa2"
LAMP, LAMP_L = "#ffe27a", "#d9a23a"
BRICK, BRICK_L, BRICK_H = "#d98f6a", "#a8633f", "#f0b592"
SOIL, SOIL_D, SOIL_L = "#8a5a3c", "#6b4330", "#a8764f"
STEM, STEM_L, LEAF, LEAF_H = "#5fae6e", "#3f8a52", "#6dbb7a", "#a6dfae"
PETAL, PETAL_L, PETAL_H = "#ff8fb1", "#e0608a", "#ffc4d6"
cells = []

def part(pid, body, w, h, px, py):
    cells.append((pid, body, w, h, px, py))

def limb(points, width, fill=SKIN, line=SKIN_L):
    # A rounded limb through points: the outline is a wider stroke under the fill's stroke.
    d = "M" + " L".join(f"{x},{y}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{width + 2 * W}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{fill}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')

def fist(x, y, r=19):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'

def bicep(x, y, rx, ry, angle):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" transform="rotate({angle} {x} {y})" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
            f'<ellipse cx="{x - 4}" cy="{y - 6}" rx="{rx * 0.45:.1f}" ry="{ry * 0.3:.1f}" transform="rotate({angle} {x} {y})" fill="{SKIN_H}" opacity="0.7"/>')

# ---- the bodybuilder: 390 tall, facing us; his arms change with the pose ----
def body_core(face="grin"):
    s = '<ellipse cx="0" cy="0" rx="92" ry="12" fill="#3f8a52" opacity="0.25"/>'
    # legs and sneakers
    for sx in (-1, 1):
        s += limb([(sx * 34, -150), (sx * 38, -80), (sx * 32, -16)], 50)
        s += f'<path d="M{sx * 34 - 30},-2 C{sx * 34 - 30},-26 {sx * 34 + 30},-26 {sx * 34 + 30 + sx * 8},-8 L{sx * 34 + 30 + sx * 8},0 L{sx * 34 - 30},0 Z" fill="{SHOE}" stroke="{SHOE_L}" stroke-width="4" stroke-linejoin="round"/>'
        s += f'<path d="M{sx * 22},-122 C{sx * 30},-104 {sx * 30},-84 {sx * 24},-68" fill="none" stroke="{SKIN_D}" stroke-width="5" stroke-linecap="round"/>'
    # trunks
    s += f'<path d="M-70,-190 L70,-190 L78,-142 C50,-132 14,-136 0,-150 C-14,-136 -50,-132 -78,-142 Z" fill="{TRUNK}" stroke="{TRUNK_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += f'<path d="M-68,-180 L68,-180" stroke="#ffffff" stroke-width="5" opacity="0.8"/>'
    # torso: a broad V from the waist to the shoulders
    s += f'<path d="M-66,-188 C-72,-220 -88,-262 -98,-296 C-92,-318 -60,-326 0,-326 C60,-326 92,-318 98,-296 C88,-262 72,-220 66,-188 Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    # chest and belly
    s += f'<path d="M-74,-290 C-56,-262 -20,-262 -4,-282 M74,-290 C56,-262 20,-262 4,-282" fill="none" stroke="{SKIN_D}" stroke-width="5" stroke-linecap="round"/>'
    s += f'<path d="M0,-280 L0,-196 M-26,-246 L26,-246 M-24,-222 L24,-222 M-20,-200 L20,-200" stroke="{SKIN_D}" stroke-width="4" stroke-linecap="round"/>'
    s += f'<path d="M-60,-304 C-40,-314 -20,-314 -8,-308" fill="none" stroke="{SKIN_H}" stroke-width="7" stroke-linecap="round" opacity="0.8"/>'
    # neck and head
    s += f'<path d="M-26,-318 L-22,-344 L22,-344 L26,-318 Z" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += f'<circle cx="0" cy="-356" r="36" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
    s += f'<path d="M-36,-360 C-40,-398 40,-400 36,-362 C26,-380 -10,-384 -36,-360 Z" fill="{HAIR}" stroke="{HAIR_L}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<circle cx="-36" cy="-352" r="8" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/><circle cx="36" cy="-352" r="8" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="4"/>'
    s += f'<path d="M-20,-362 L-8,-360 M8,-360 L20,-362" stroke="{FACE}" stroke-width="5" stroke-linecap="round"/>'
    s += f'<circle cx="-13" cy="-352" r="4.5" fill="{FACE}"/><circle cx="13" cy="-352" r="4.5" fill="{FACE}"/>'
    s += f'<path d="M-16,-338 C-8,-328 8,-328 16,-338 Z" fill="#ffffff" stroke="{FACE}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<circle cx="-26" cy="-338" r="6" fill="#ff9a8a" opacity="0.6"/><circle cx="26" cy="-338" r="6" fill="#ff9a8a" opacity="0.6"/>'
    return s

# Where each pose's hands are: the bag hangs from (or sits in) them.
POSES = {
    # front double biceps: upper arms out level, forearms up
    "pose_0": lambda: (limb([(-88, -296), (-150, -300), (-150, -372)], 40) + bicep(-122, -306, 34, 24, -4)
                       + limb([(88, -296), (150, -300), (150, -372)], 40) + bicep(122, -306, 34, 24, 4)
                       + fist(-150, -382) + fist(150, -382)),
    # side chest: both arms bent in front of the belly, hands clasped on one side
    "pose_1": lambda: (limb([(-90, -292), (-110, -230), (-40, -214)], 40) + bicep(-100, -262, 22, 34, 14)
                       + limb([(90, -292), (104, -226), (30, -214)], 40) + bicep(98, -258, 22, 34, -14)
                       + fist(-30, -214) + fist(18, -212)),
    # overhead: both arms straight up, hands together over his head, holding the bag high
    "pose_2": lambda: (limb([(-88, -298), (-64, -390), (8, -452)], 40) + bicep(-78, -346, 22, 34, 16)
                       + limb([(88, -298), (118, -380), (112, -452)], 40) + bicep(104, -340, 22, 34, -4)
                       + fist(10, -462) + fist(112, -462)),
    # most muscular: fists pulled together low in front, shoulders up
    "pose_3": lambda: (limb([(-90, -290), (-116, -236), (-34, -176)], 42) + bicep(-108, -262, 24, 36, 20)
                       + limb([(90, -290), (116, -236), (34, -176)], 42) + bicep(108, -262, 24, 36, -20)
                       + fist(-22, -170) + fist(22, -170)),
}
for pid, arms in POSES.items():
    part(pid, body_core() + arms(), 380, 500, 190, 480)

# ---- the bag: a yellow sports bag; drawn in the bodybuilder's frame for each pose ----
def bag(cx, cy, tilt=0, handle_up=True):
    s = f'<g transform="translate({cx} {cy}) rotate({tilt})">'
    if handle_up:
        s += f'<path d="M-26,-30 C-26,-62 26,-62 26,-30" fill="none" stroke="{BAG_L}" stroke-width="9" stroke-linecap="round"/>'
    s += f'<path d="M-50,-34 L50,-34 C58,-34 62,-28 62,-20 L58,30 C58,38 52,44 44,44 L-44,44 C-52,44 -58,38 -58,30 L-62,-20 C-62,-28 -58,-34 -50,-34 Z" fill="{BAG}" stroke="{BAG_L}" stroke-width="{W}" stroke-linejoin="round"/>'
    s += f'<path d="M-60,4 L60,4" stroke="#ffffff" stroke-width="9" opacity="0.9"/>'
    s += f'<path d="M-44,-24 C-30,-28 -14,-28 0,-26" fill="none" stroke="{BAG_H}" stroke-width="6" stroke-linecap="round"/>'
    s += f'<circle cx="36" cy="24" r="7" fill="{BAG_L}"/></g>'
    return s

# In each pose the bag hangs under the hand that holds it, its handle in the fist.
BAGS = {
    "bag_0": bag(150, -322) + fist(150, -382),
    "bag_1": bag(-6, -160, 0) + fist(-30, -214) + fist(18, -212),
    # held up by its bottom corners: the open top under the hanging pot
    "bag_2": bag(60, -520, 0, handle_up=False) + fist(10, -462) + fist(112, -462),
    "bag_3": bag(0, -118) + fist(-22, -170) + fist(22, -170),
}
for pid, body in BAGS.items():
    part(pid, body, 380, 620, 190, 600)

# The bag lying in the street, its centre at the pivot.
part("bag_item", bag(0, 0, -8), 150, 130, 75, 70)

# ---- the man in the T-shirt: 300 tall, turned a little to the right; arms are separate ----
man = '<ellipse cx="0" cy="0" rx="60" ry="10" fill="#3f8a52" opacity="0.25"/>'
for sx in (-1, 1):
    man += limb([(sx * 20, -110), (sx * 22, -14)], 28)
    man += f'<path d="M{sx * 20 - 20},-2 C{sx * 20 - 20},-20 {sx * 20 + 18},-20 {sx * 20 + 26},-6 L{sx * 20 + 26},0 L{sx * 20 - 20},0 Z" fill="#4a4f5c" stroke="#33363f" stroke-width="4" stroke-linejoin="round"/>'
man += f'<path d="M-46,-150 L46,-150 L50,-86 C30,-80 10,-82 2,-92 C-6,-82 -30,-80 -50,-86 Z" fill="{SHORTS}" stroke="{SHORTS_L}" stroke-width="{W}" stroke-linejoin="round"/>'
man += f'<path d="M-50,-146 C-56,-190 -56,-222 -40,-236 C-20,-244 20,-244 40,-236 C56,-222 56,-190 50,-146 Z" fill="{TEE}" stroke="{TEE_L}" stroke-width="{W}" stroke-linejoin="round"/>'
man += f'<path d="M-16,-240 C-10,-226 10,-226 16,-240" fill="{SKIN}" stroke="{TEE_L}" stroke-width="4" stroke-linejoin="round"/>'
star = " ".join(f"{(22 if k % 2 == 0 else 9) * math.sin(k * math.pi / 5):.1f},{-190 - (22 if k % 2 == 0 else 9) * math.cos(k * math.pi / 5):.1f}" for k in range(10))
man += f'<polygon points="{star}" fill="#ffffff" stroke="{TEE_H}" stroke-width="3" stroke-linejoin="round"/>'
man += f'<circle cx="4" cy="-278" r="38" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>'
man += f'<path d="M-36,-286 C-38,-330 44,-332 42,-290 L-36,-286 Z" fill="{CAP}" stroke="{CAP_L}" stroke-width="4" stroke-linejoin="round"/>'
man += f'<path d="M20,-292 C44,-296 66,-292 70,-284 C60,-280 40,-282 20,-284 Z" fill="{CAP}" stroke="{CAP_L}" stroke-width="4" stroke-linejoin="round"/>'
man += f'<circle cx="2" cy="-326" r="6" fill="{CAP_L}"/>'
man += f'<path d="M0,-274 C4,-280 10,-280 14,-274 M22,-274 C26,-280 32,-280 36,-274" fill="none" stroke="{FACE}" stroke-width="5" stroke-linecap="round"/>'
man += f'<path d="M10,-260 C16,-246 30,-246 34,-260 Z" fill="#a4473f" stroke="{FACE}" stroke-width="4" stroke-linejoin="round"/>'
man += f'<circle cx="-8" cy="-262" r="6" fill="#ff9a8a" opacity="0.6"/>'
part("man1", man, 200, 360, 90, 345)

def sleeve_arm(points):
    # the bare arm, then the T-shirt's short sleeve over the top half of the upper arm
    (x0, y0), (x1, y1) = points[0], points[1]
    return limb(points, 24) + limb([(x0, y0), ((x0 + x1) / 2, (y0 + y1) / 2)], 32, TEE, TEE_L)

part("man1_hand1", sleeve_arm([(-42, -226), (-52, -176), (-50, -128)]) + sleeve_arm([(42, -226), (54, -176), (52, -128)])
     + f'<circle cx="-50" cy="-124" r="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/><circle cx="52" cy="-124" r="14" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>',
     200, 360, 90, 345)
part("man1_hand2", sleeve_arm([(-42, -226), (-70, -262), (-66, -314)]) + sleeve_arm([(42, -226), (74, -262), (76, -316)])
     + f'<circle cx="-66" cy="-320" r="15" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/><circle cx="76" cy="-322" r="15" fill="{SKIN}" stroke="{SKIN_L}" stroke-width="{W}"/>',
     200, 360, 90, 345)

# His shout: a burst bubble with a flexed arm and an exclamation mark, centred on the pivot.
pts = []
for k in range(20):
    a = k * math.pi / 10
    r = 92 if k % 2 == 0 else 74
    pts.append(f"{r * math.cos(a) * 1.25:.1f},{r * math.sin(a):.1f}")
voice = f'<polygon points="{" ".join(pts)}" fill="#ffffff" stroke="{TRUNK_L}" stroke-width="{W}" stroke-linejoin="round"/>'
voice += limb([(-52, 26), (-10, 26), (-14, -18)], 22) + bicep(-30, 14, 24, 17, 0) + fist(-14, -26, 13)
voice += f'<path d="M40,-38 L36,12" stroke="{TRUNK}" stroke-width="16" stroke-linecap="round"/><circle cx="34" cy="36" r="9" fill="{TRUNK}"/>'
part("voice", voice, 250, 200, 125, 100)

# ---- the lamp post: its foot at the pivot; an arm reaches left at 680 with a hook, and the
# pot hangs from it with its centre at (-104, 614) ----
def lamp_post(with_pot):
    s = '<ellipse cx="0" cy="0" rx="40" ry="8" fill="#3f8a52" opacity="0.25"/>'
    s += f'<path d="M-22,0 L-16,-40 L16,-40 L22,0 Z" fill="{POLE}" stroke="{POLE_L}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<rect x="-11" y="-820" width="22" height="784" rx="8" fill="{POLE}" stroke="{POLE_L}" stroke-width="4"/>'
    s += f'<path d="M-3,-60 L-3,-800" stroke="{POLE_H}" stroke-width="5" stroke-linecap="round"/>'
    s += f'<path d="M0,-820 C0,-864 -30,-876 -60,-866" fill="none" stroke="{POLE_L}" stroke-width="14" stroke-linecap="round"/>'
    s += f'<path d="M0,-820 C0,-864 -30,-876 -60,-866" fill="none" stroke="{POLE}" stroke-width="8" stroke-linecap="round"/>'
    s += f'<path d="M-92,-848 L-28,-848 C-28,-876 -92,-876 -92,-848 Z" fill="{POLE}" stroke="{POLE_L}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<path d="M-86,-846 L-34,-846 L-44,-828 L-76,-828 Z" fill="{LAMP}" stroke="{LAMP_L}" stroke-width="3" stroke-linejoin="round"/>'
    # the bracket and its hook, over the bodybuilder's head
    s += f'<path d="M-6,-680 L-108,-680" stroke="{POLE_L}" stroke-width="14" stroke-linecap="round"/>'
    s += f'<path d="M-6,-680 L-108,-680" stroke="{POLE}" stroke-width="8" stroke-linecap="round"/>'
    s += f'<path d="M-6,-644 L-40,-678" stroke="{POLE}" stroke-width="8" stroke-linecap="round"/>'
    s += f'<path d="M-100,-680 L-100,-664 C-100,-654 -112,-654 -112,-662" fill="none" stroke="{POLE_L}" stroke-width="5" stroke-linecap="round"/>'
    if with_pot:
        s += f'<g transform="translate(-104 -614)">{pot_shape()}</g>'
    return s


part("pole", lamp_post(True), 200, 900, 130, 890)
part("pole_blank", lamp_post(False), 200, 900, 130, 890)
# The watering pot (shared with A8), as an item and tipped while carried over the buds.
part("pot_item", pot_shape(), 150, 120, 70, 64)
part("pot_drag", pot_tipped(), 180, 170, 90, 85)

# ---- the flower bed: 330 wide and 170 deep, its top left edge at the pivot ----
BW, BD = 330, 170
bed = f'<rect x="-14" y="-8" width="{BW + 28}" height="{BD + 30}" rx="10" fill="{BRICK}" stroke="{BRICK_L}" stroke-width="{W}"/>'
bed += f'<rect x="6" y="6" width="{BW - 12}" height="{BD - 6}" rx="6" fill="{SOIL_L}"/>'
bed += f'<rect x="6" y="6" width="{BW - 12}" height="40" rx="6" fill="{SOIL_D}" opacity="0.35"/>'
bed += f'<path d="M6,{BD - 30} C60,{BD - 40} 120,{BD - 26} 170,{BD - 36} C220,{BD - 44} 280,{BD - 28} {BW - 6},{BD - 36} L{BW - 6},{BD + 14} L6,{BD + 14} Z" fill="{SOIL}"/>'
bed += f'<rect x="6" y="{BD + 4}" width="{BW - 12}" height="12" fill="{SOIL_D}"/>'
for x, y in ((40, BD - 10), (120, BD - 2), (210, BD - 12), (290, BD - 4), (80, BD + 6), (250, BD + 6)):
    bed += f'<circle cx="{x}" cy="{y}" r="5" fill="{SOIL_D}"/>'
for x in (-14, BW + 14):
    for k in range(3):
        y = 20 + k * 50
        bed += f'<path d="M{x - 8 if x > 0 else x + 8},{y} L{x - 8 if x > 0 else x + 8},{y + 30}" stroke="{BRICK_H}" stroke-width="5" stroke-linecap="round" opacity="0.8"/>'
bed += f'<path d="M-14,-6 L{BW + 14},-6" stroke="#d6cbb2" stroke-width="6" stroke-linecap="round"/>'
part("bed", bed, BW + 40, BD + 40, 20, 14)

# ---- a flower: the bud, its stem (140 tall), two leaves, the petals and the centre ----
bud = limb([(0, 0), (0, -34)], 8, STEM, STEM_L)
bud += f'<path d="M0,-12 C-18,-14 -28,-24 -30,-34 C-18,-34 -6,-26 0,-16 Z" fill="{LEAF}" stroke="{STEM_L}" stroke-width="3.5" stroke-linejoin="round"/>'
bud += f'<path d="M0,-30 C-18,-38 -18,-62 0,-76 C18,-62 18,-38 0,-30 Z" fill="{LEAF}" stroke="{STEM_L}" stroke-width="{W}" stroke-linejoin="round"/>'
bud += f'<path d="M0,-34 C-6,-46 -6,-58 0,-70" fill="none" stroke="{STEM_L}" stroke-width="3" stroke-linecap="round"/>'
bud += f'<path d="M-6,-56 C-8,-48 -6,-42 -2,-38" fill="none" stroke="{LEAF_H}" stroke-width="4" stroke-linecap="round"/>'
part("bud", bud, 70, 90, 35, 84)
part("stem", limb([(0, 0), (-4, -60), (2, -140)], 10, STEM, STEM_L), 40, 160, 20, 150)

def leaf(sx):
    s = f'<path d="M0,0 C{sx * 14},-22 {sx * 40},-30 {sx * 62},-24 C{sx * 50},-4 {sx * 22},6 0,0 Z" fill="{LEAF}" stroke="{STEM_L}" stroke-width="4" stroke-linejoin="round"/>'
    s += f'<path d="M{sx * 6},-4 C{sx * 22},-12 {sx * 38},-16 {sx * 52},-20" fill="none" stroke="{STEM_L}" stroke-width="3" stroke-linecap="round"/>'
    s += f'<path d="M{sx * 16},-16 C{sx * 24},-22 {sx * 32},-24 {sx * 40},-24" fill="none" stroke="{LEAF_H}" stroke-width="4" stroke-linecap="round"/>'
    return s

part("leaf_l", leaf(-1), 80, 50, 70, 38)
part("leaf_r", leaf(1), 80, 50, 10, 38)

petals = ''
for k in range(8):
    a = k * 45
    petals += (f'<ellipse cx="0" cy="-32" rx="19" ry="27" transform="rotate({a})" fill="{PETAL}" stroke="{PETAL_L}" stroke-width="4"/>')
for k in range(8):
    a = k * 45 + 22.5
    petals += f'<ellipse cx="0" cy="-30" rx="6" ry="12" transform="rotate({a})" fill="{PETAL_H}" opacity="0.8"/>'
part("petals", petals, 130, 130, 65, 65)
# The centre is drawn light so that its tint (green while a bud, yellow in bloom) reads true.
part("ball", '<circle cx="0" cy="0" r="22" fill="#ffffff" stroke="#b0b0b0" stroke-width="4"/>'
     '<circle cx="-6" cy="-6" r="3" fill="#c8c8c8"/><circle cx="6" cy="-2" r="3" fill="#c8c8c8"/><circle cx="-1" cy="7" r="3" fill="#c8c8c8"/>'
     '<path d="M-12,-12 C-8,-16 -2,-18 4,-18" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>', 56, 56, 28, 28)

write_sheet(os.path.join("assets", "sprites", "stages", "A2", "a2.svg"), cells, 1600,
            "Stage A2: the bodybuilder's poses and bags, the man in the T-shirt, the lamp post and the watering pot, the bag, the flower bed and a flower's parts.")
