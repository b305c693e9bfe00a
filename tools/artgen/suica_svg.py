# The watermelon stages' art: the man who spits seeds, his faces and hands, the fruit shop with
# its sash window, the melon, the knife and the seed (shared by A5 and A102), then each stage's
# own props. Run from the repository root: python3 tools/artgen/suica_svg.py
import sys
sys.path.insert(0, "tools/artgen")
from sprite_sheet import write_sheet

INK = "#3b2a33"
SKIN, SKIN_S = "#ffd9b8", "#dd9c78"
HAIR, HAIR_S = "#4a3a36", "#2f2421"
SHIRT, SHIRT_S = "#6cc08a", "#3f8f58"
SHORTS, SHORTS_S = "#3f5a8a", "#2c416a"
RIND, RIND_S, RIND_D = "#5fb05a", "#3d7f3b", "#3d7f3b"
FLESH, FLESH_S = "#f2596b", "#c43c4e"
WOOD, WOOD_S, WOOD_D = "#e0a86c", "#a8703f", "#c98d52"
CREAM, CREAM_S = "#fff3d6", "#d9c29a"
GLASS = "#cfeeea"
STONE, STONE_S, STONE_D = "#e8dcc4", "#b9a88a", "#d6c7aa"


def head(extra):
    return (f'<circle r="50" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="5"/>'
            f'<circle cx="-50" cy="6" r="11" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="4"/>'
            f'<circle cx="50" cy="6" r="11" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="4"/>'
            f'<circle r="47" fill="{SKIN}"/>'
            f'<path d="M-50,-6 C-56,-58 56,-62 50,-8 C40,-30 8,-38 -20,-30 C-34,-26 -44,-18 -50,-6 Z" fill="{HAIR}" stroke="{HAIR_S}" stroke-width="4" stroke-linejoin="round"/>'
            + extra)


BLUSH = '<circle cx="-30" cy="16" r="8" fill="#ffa7a0" opacity="0.75"/><circle cx="30" cy="16" r="8" fill="#ffa7a0" opacity="0.75"/>'

face_front = head(
    f'<circle cx="-17" cy="2" r="6" fill="{INK}"/><circle cx="17" cy="2" r="6" fill="{INK}"/>'
    f'<circle cx="-15" cy="0" r="2" fill="#ffffff"/><circle cx="19" cy="0" r="2" fill="#ffffff"/>'
    f'<path d="M-12,22 C-6,30 6,30 12,22" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>' + BLUSH)

face_full = head(
    f'<path d="M-25,4 C-21,-4 -13,-4 -9,4" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M9,4 C13,-4 21,-4 25,4" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<path d="M-14,20 C-8,34 8,34 14,20 Z" fill="#a4473f" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
    + BLUSH + f'<ellipse cx="26" cy="28" rx="3.5" ry="5" fill="{INK}" transform="rotate(25 26 28)"/>')

face_eating = (
    f'<ellipse rx="56" ry="50" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="5"/>'
    f'<path d="M-54,-6 C-60,-58 60,-62 54,-8 C44,-30 8,-38 -20,-30 C-34,-26 -46,-18 -54,-6 Z" fill="{HAIR}" stroke="{HAIR_S}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M-26,0 L-10,4 M26,0 L10,4" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    f'<ellipse cx="-34" cy="20" rx="14" ry="11" fill="#ffa7a0" opacity="0.8"/><ellipse cx="34" cy="20" rx="14" ry="11" fill="#ffa7a0" opacity="0.8"/>'
    f'<path d="M-10,26 C-4,20 4,20 10,26 C4,32 -4,32 -10,26 Z" fill="#a4473f" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')

# In profile, looking right: the mouth is the seed's start, 52 right of and 12 below the centre.
face_side = (
    f'<circle r="50" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="5"/>'
    f'<circle cx="-8" cy="6" r="11" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="4"/>'
    f'<path d="M44,-6 C58,-4 60,8 48,10" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="4" stroke-linejoin="round"/>'
    f'<path d="M-50,4 C-60,-56 44,-66 50,-14 C30,-30 4,-34 -14,-28 C-14,-12 -26,-2 -50,4 Z" fill="{HAIR}" stroke="{HAIR_S}" stroke-width="4" stroke-linejoin="round"/>'
    f'<circle cx="24" cy="-4" r="6" fill="{INK}"/><circle cx="26" cy="-6" r="2" fill="#ffffff"/>'
    f'<ellipse cx="46" cy="22" rx="9" ry="8" fill="#e8746a" stroke="{INK}" stroke-width="4"/>'
    f'<ellipse cx="48" cy="22" rx="3" ry="3" fill="{INK}"/>'
    f'<ellipse cx="18" cy="20" rx="12" ry="9" fill="#ffa7a0" opacity="0.8"/>'
    f'<path d="M62,8 L74,2 M64,22 L78,22 M62,36 L74,42" stroke="{INK}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')

# Seated, seen from the front; origin where he sits. Head (a face sprite) goes 200 above it.
man_body = (
    f'<path d="M-46,-4 L-46,70 M46,-4 L46,70" stroke="{SKIN_S}" stroke-width="30" stroke-linecap="round"/>'
    f'<path d="M-46,-4 L-46,70 M46,-4 L46,70" stroke="{SKIN}" stroke-width="22" stroke-linecap="round"/>'
    f'<rect x="-64" y="70" width="36" height="16" rx="8" fill="#ffb347" stroke="#cc7a2a" stroke-width="3"/>'
    f'<rect x="28" y="70" width="36" height="16" rx="8" fill="#ffb347" stroke="#cc7a2a" stroke-width="3"/>'
    f'<path d="M-66,-30 L66,-30 L68,4 C68,14 62,20 52,20 L10,20 L0,8 L-10,20 L-52,20 C-62,20 -68,14 -68,4 Z" fill="{SHORTS}" stroke="{SHORTS_S}" stroke-width="5" stroke-linejoin="round"/>'
    f'<path d="M-14,-152 L14,-152 L12,-136 L-12,-136 Z" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="4"/>'
    f'<path d="M-58,-28 C-64,-80 -66,-120 -52,-140 C-30,-150 30,-150 52,-140 C66,-120 64,-80 58,-28 Z" fill="{SHIRT}" stroke="{SHIRT_S}" stroke-width="5" stroke-linejoin="round"/>'
    f'<path d="M-58,-60 L58,-60 M-61,-90 L61,-90 M-58,-118 L58,-118" stroke="#8fd6a6" stroke-width="8" opacity="0.9"/>'
    f'<path d="M-16,-144 C-8,-134 8,-134 16,-144" fill="none" stroke="{SHIRT_S}" stroke-width="4" stroke-linecap="round"/>')

ARM = f'stroke="{SHIRT_S}" stroke-width="30" stroke-linecap="round" fill="none"'
ARM_IN = f'stroke="{SHIRT}" stroke-width="22" stroke-linecap="round" fill="none"'


def hand(x, y):
    return f'<circle cx="{x}" cy="{y}" r="15" fill="{SKIN}" stroke="{SKIN_S}" stroke-width="4"/>'


hands_rest = (f'<path d="M-54,-130 C-80,-90 -74,-40 -46,-16 M54,-130 C80,-90 74,-40 46,-16" {ARM}/>'
              f'<path d="M-54,-130 C-80,-90 -74,-40 -46,-16 M54,-130 C80,-90 74,-40 46,-16" {ARM_IN}/>'
              + hand(-44, -12) + hand(44, -12))
hands_hold = (f'<path d="M-54,-130 C-84,-100 -74,-70 -40,-128 M54,-130 C84,-100 74,-70 40,-128" {ARM}/>'
              f'<path d="M-54,-130 C-84,-100 -74,-70 -40,-128 M54,-130 C84,-100 74,-70 40,-128" {ARM_IN}/>'
              + hand(-36, -134) + hand(36, -134))


def seeds_at(points, r=4):
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.7:.1f}" ry="{r}" fill="{INK}"/>' for x, y in points)


# The slice in his hands, point up; origin at the middle of its rind.
slice_ = (f'<path d="M-52,0 C-40,14 40,14 52,0 L0,-74 Z" fill="{FLESH}" stroke="{FLESH_S}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M-56,-2 C-42,20 42,20 56,-2 C40,8 -40,8 -56,-2 Z" fill="{RIND}" stroke="{RIND_S}" stroke-width="4" stroke-linejoin="round"/>'
          f'<path d="M-46,0 C-30,8 30,8 46,0" fill="none" stroke="#e9f7d7" stroke-width="4"/>'
          + seeds_at([(-16, -14), (12, -20), (-4, -36), (22, -8), (-28, -4)]))
rind = (f'<path d="M-56,-2 C-42,20 42,20 56,-2 C40,8 -40,8 -56,-2 Z" fill="{RIND}" stroke="{RIND_S}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M-48,-1 C-30,8 30,8 48,-1 L40,-8 C22,-2 -22,-2 -40,-8 Z" fill="{FLESH}" opacity="0.7"/>')

seed = (f'<path d="M0,-8 C6,-6 7,2 5,6 C3,9 -3,9 -5,6 C-7,2 -6,-6 0,-8 Z" fill="{INK}"/>'
        f'<ellipse cx="-1.5" cy="-2" rx="1.6" ry="2.6" fill="#ffffff" opacity="0.6"/>')

knife = ('<g transform="rotate(-30)">'
         '<path d="M-8,-10 L58,-10 C66,-10 70,-4 64,4 L-8,8 Z" fill="#e6e9ee" stroke="#8e98a4" stroke-width="4" stroke-linejoin="round"/>'
         '<path d="M0,-4 L52,-4" stroke="#ffffff" stroke-width="3" stroke-linecap="round" opacity="0.9"/>'
         f'<rect x="-62" y="-10" width="56" height="20" rx="9" fill="#8a5a3c" stroke="#5e3c26" stroke-width="4"/>'
         '<circle cx="-46" cy="0" r="3" fill="#e6e9ee"/><circle cx="-24" cy="0" r="3" fill="#e6e9ee"/></g>')

STRIPES = "".join(f'<path d="M{x},-88 C{x + 14},-60 {x + 14},-28 {x},-2" fill="none" stroke="{RIND_D}" stroke-width="9" stroke-linecap="round"/>'
                  for x in (-40, -12, 16, 44))
# Lying on the sill; origin at the middle of where it rests.
melon_whole = (f'<ellipse cy="-44" rx="66" ry="46" fill="{RIND}" stroke="{RIND_S}" stroke-width="5"/>'
               f'<clipPath id="melonClip"><ellipse cy="-44" rx="63" ry="43"/></clipPath><g clip-path="url(#melonClip)">{STRIPES}</g>'
               '<ellipse cx="-26" cy="-68" rx="16" ry="8" fill="#ffffff" opacity="0.35"/>'
               f'<path d="M0,-90 C2,-98 8,-102 14,-100" fill="none" stroke="{RIND_S}" stroke-width="4" stroke-linecap="round"/>')
melon_cut = (f'<path d="M-70,-4 C-70,-50 -42,-80 -6,-80 L-6,-4 Z" fill="{RIND}" stroke="{RIND_S}" stroke-width="5" stroke-linejoin="round"/>'
             f'<path d="M-62,-10 C-62,-48 -40,-70 -14,-72 L-14,-10 Z" fill="{FLESH}"/>'
             f'<path d="M70,-4 C70,-50 42,-80 6,-80 L6,-4 Z" fill="{RIND}" stroke="{RIND_S}" stroke-width="5" stroke-linejoin="round"/>'
             f'<path d="M62,-10 C62,-48 40,-70 14,-72 L14,-10 Z" fill="{FLESH}"/>'
             + seeds_at([(-40, -40), (-28, -24), (-30, -56), (40, -40), (28, -24), (30, -56)])
             + f'<g transform="translate(0 -96) rotate(-8)">{slice_}</g>')

# The fruit shop's front: 400 wide, from the terrace (origin, its left end) to its roof.
def shop_front():
    fruit = "".join(f'<circle cx="{x}" cy="{y}" r="14" fill="{c}" stroke="#00000022" stroke-width="3"/>'
                    for x, y, c in [(86, -332, "#ffa83a"), (112, -336, "#ffa83a"), (100, -352, "#ffa83a"),
                                    (250, -334, "#e84a4a"), (276, -332, "#e84a4a"), (262, -352, "#e84a4a"),
                                    (180, -470, "#ffe066"), (206, -470, "#ffe066")])
    stripes = "".join(f'<path d="M{x},-680 L{x + 40},-680 L{x + 40},-622 C{x + 40},-610 {x},-610 {x},-622 Z" fill="{c}" stroke="#2f8a6e" stroke-width="4" stroke-linejoin="round"/>'
                      for i, x in enumerate(range(30, 370, 40)) for c in [("#47b58f" if i % 2 == 0 else "#fffdf5")])
    return (f'<rect x="0" y="-790" width="400" height="790" rx="10" fill="{CREAM}" stroke="{CREAM_S}" stroke-width="6"/>'
            f'<rect x="-10" y="-810" width="420" height="36" rx="12" fill="#47a39f" stroke="#2f7c79" stroke-width="5"/>'
            f'<rect x="60" y="-400" width="280" height="290" rx="6" fill="#7a5a4a"/>'
            f'<rect x="70" y="-390" width="260" height="270" fill="#946e58"/>'
            f'<path d="M70,-318 L330,-318 M70,-446 L330,-446" stroke="#6b4a3a" stroke-width="8"/>' + fruit +
            f'<rect x="20" y="-690" width="360" height="20" rx="8" fill="#2f8a6e"/>' + stripes +
            f'<rect x="80" y="-770" width="240" height="70" rx="18" fill="#fffdf5" stroke="#c9a98a" stroke-width="5"/>'
            f'<g transform="translate(200 -716) scale(0.55)">{slice_}</g>'
            f'<circle cx="130" cy="-736" r="12" fill="#ffa83a"/><circle cx="270" cy="-736" r="12" fill="#e84a4a"/>'
            f'<rect x="30" y="-60" width="340" height="60" fill="{STONE_D}" opacity="0.5"/>')


# The window over the shop's opening, 260 x 270, origin at the middle of its sill.
window_frame = (f'<path d="M-140,-290 L140,-290 L140,0 L-140,0 Z M-122,-272 L-122,-146 L122,-146 L122,-272 Z M-122,-124 L-122,-12 L122,-12 L122,-124 Z" fill="{WOOD}" stroke="{WOOD_S}" stroke-width="5" fill-rule="evenodd" stroke-linejoin="round"/>'
                f'<rect x="-122" y="-272" width="244" height="126" fill="{GLASS}" opacity="0.55"/>'
                f'<path d="M-96,-178 L-60,-250 M-70,-178 L-44,-230" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.8"/>'
                f'<rect x="-156" y="-6" width="312" height="22" rx="8" fill="{WOOD_D}" stroke="{WOOD_S}" stroke-width="5"/>')
# The lower sash, which slides up over the upper pane; origin at its bottom middle.
window_sash = (f'<rect x="-128" y="-134" width="256" height="134" rx="6" fill="{GLASS}" fill-opacity="0.6" stroke="{WOOD_S}" stroke-width="5"/>'
               f'<rect x="-128" y="-134" width="256" height="16" rx="6" fill="{WOOD}" stroke="{WOOD_S}" stroke-width="5"/>'
               f'<path d="M-90,-24 L-56,-96 M-64,-24 L-40,-74 M60,-30 L80,-70" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.85"/>'
               f'<rect x="-20" y="-132" width="40" height="10" rx="5" fill="#c98d52"/>')

shared = [
    ("man_body", man_body, 160, 260, 80, 170),
    ("hands_rest", hands_rest, 200, 160, 100, 150),
    ("hands_hold", hands_hold, 200, 160, 100, 150),
    ("face_front", face_front, 140, 130, 70, 65),
    ("face_full", face_full, 140, 130, 70, 65),
    ("face_eating", face_eating, 140, 130, 70, 65),
    ("face_side", face_side, 180, 130, 70, 65),
    ("slice", slice_, 130, 100, 65, 82),
    ("rind", rind, 130, 40, 65, 20),
    ("seed", seed, 20, 24, 10, 12),
    ("knife", knife, 150, 100, 75, 50),
    ("melon_whole", melon_whole, 150, 110, 75, 105),
    ("melon_cut", melon_cut, 160, 190, 80, 185),
    ("shop_front", shop_front(), 440, 830, 20, 820),
    ("window_frame", window_frame, 330, 310, 165, 295),
    ("window_sash", window_sash, 270, 150, 135, 142),
]
write_sheet("assets/sprites/characters/suicaman/suicaman.svg", shared, 1400,
            "The seed-spitting man (body, hands, faces), his slice and its rind, the seed, the knife, the "
            "watermelon whole and cut, the fruit shop's front and its sash window. Written by tools/artgen/suica_svg.py.")

# ---- Stage A5 ----

def terrace():
    bricks = "".join(f'<path d="M{x},{y} L{x},{y + 40}" stroke="{STONE_S}" stroke-width="3" opacity="0.6"/>'
                     for row, y in enumerate(range(-320, 0, 40)) for x in range(40 + (row % 2) * 30, 240, 60))
    rows = "".join(f'<path d="M0,{y} L240,{y}" stroke="{STONE_S}" stroke-width="3" opacity="0.6"/>' for y in range(-280, 0, 40))
    return (f'<rect x="0" y="-322" width="240" height="322" fill="{STONE}" stroke="{STONE_S}" stroke-width="5"/>' + rows + bricks +
            f'<rect x="240" y="-320" width="240" height="34" fill="#3b2a33" opacity="0.12"/>'
            f'<rect x="-20" y="-352" width="520" height="34" rx="14" fill="#cdbb98" stroke="{STONE_S}" stroke-width="5"/>'
            f'<rect x="-14" y="-350" width="508" height="10" rx="5" fill="#f3ead8"/>'
            f'<path d="M250,-318 C250,-300 266,-292 280,-292 L480,-292" fill="none" stroke="{STONE_S}" stroke-width="4" opacity="0.5"/>')


# A kitchen chair seen from its side, seat to the left, back to the right: origin at the road
# under the middle of the seat's front edge (stage x -120).
def chair():
    return (f'<path d="M14,-96 L10,0 M238,-96 L244,0" stroke="{WOOD_S}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M14,-96 L10,0 M238,-96 L244,0" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M22,-40 L236,-40" stroke="{WOOD_S}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M22,-40 L236,-40" stroke="{WOOD_D}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="0" y="-112" width="262" height="18" rx="8" fill="{WOOD}" stroke="{WOOD_S}" stroke-width="5"/>'
            f'<rect x="236" y="-322" width="26" height="214" rx="10" fill="{WOOD}" stroke="{WOOD_S}" stroke-width="5"/>'
            f'<rect x="240" y="-300" width="10" height="170" rx="5" fill="#f2c48f"/>')


# The cover over the heap: a plump cushion printed like a watermelon, 240 x 28, origin at
# the middle of its underside.
cushion = (f'<path d="M-118,-4 C-122,-20 -114,-30 -96,-30 L96,-30 C114,-30 122,-20 118,-4 C110,2 -110,2 -118,-4 Z" fill="{FLESH}" stroke="{FLESH_S}" stroke-width="5" stroke-linejoin="round"/>'
           f'<path d="M-118,-4 C-110,4 110,4 118,-4 L116,2 C100,8 -100,8 -116,2 Z" fill="{RIND}" stroke="{RIND_S}" stroke-width="4"/>'
           + seeds_at([(-80, -16), (-40, -20), (0, -14), (40, -20), (80, -16)], 4))


# The house across the road with the man's balcony: origin at the road at its left end.
def house():
    return (f'<rect x="0" y="-1120" width="400" height="1120" rx="8" fill="#ffd9c2" stroke="#e0a58a" stroke-width="6"/>'
            f'<rect x="-10" y="-1140" width="420" height="34" rx="12" fill="#ef6f5e" stroke="#c4493d" stroke-width="5"/>'
            f'<rect x="120" y="-250" width="140" height="250" rx="60" fill="#47a39f" stroke="#2f7c79" stroke-width="6"/>'
            f'<circle cx="236" cy="-120" r="8" fill="#ffe27a"/>'
            f'<rect x="30" y="-400" width="90" height="110" rx="12" fill="{GLASS}" stroke="#c9a98a" stroke-width="6"/>'
            f'<rect x="290" y="-400" width="90" height="110" rx="12" fill="{GLASS}" stroke="#c9a98a" stroke-width="6"/>'
            f'<rect x="40" y="-800" width="170" height="300" rx="76" fill="{GLASS}" stroke="#c9a98a" stroke-width="6"/>'
            f'<path d="M125,-800 L125,-500" stroke="#c9a98a" stroke-width="5"/>'
            f'<rect x="270" y="-760" width="100" height="130" rx="12" fill="{GLASS}" stroke="#c9a98a" stroke-width="6"/>'
            f'<rect x="60" y="-1060" width="110" height="130" rx="12" fill="{GLASS}" stroke="#c9a98a" stroke-width="6"/>'
            f'<rect x="240" y="-1060" width="110" height="130" rx="12" fill="{GLASS}" stroke="#c9a98a" stroke-width="6"/>'
            f'<rect x="-40" y="-492" width="440" height="32" rx="10" fill="#d6cbb2" stroke="#a8987a" stroke-width="5"/>'
            f'<path d="M250,-492 L250,-570 M290,-492 L290,-570" stroke="{WOOD_S}" stroke-width="8" stroke-linecap="round"/>'
            f'<rect x="236" y="-582" width="70" height="14" rx="7" fill="{WOOD}" stroke="{WOOD_S}" stroke-width="4"/>')


# The balcony's railing, drawn over the man's legs: origin at its left end on the floor.
def railing():
    posts = "".join(f'<rect x="{x}" y="-84" width="12" height="84" rx="6" fill="#ffffff" stroke="#9aa3ad" stroke-width="3"/>'
                    for x in range(10, 400, 44))
    return (posts + f'<rect x="-6" y="-96" width="420" height="20" rx="10" fill="#ffffff" stroke="#9aa3ad" stroke-width="4"/>')


a5 = [
    ("terrace", terrace(), 540, 380, 30, 360),
    ("chair", chair(), 280, 340, 10, 330),
    ("cushion", cushion, 260, 50, 130, 40),
    ("house", house(), 480, 1160, 50, 1148),
    ("railing", railing(), 440, 110, 10, 100),
]
write_sheet("assets/sprites/stages/A5/a5.svg", a5, 1400,
            "Stage A5: the shop's terrace, the kitchen chair the seeds heap on, the watermelon cushion "
            "that covers the heap, the house with the man's balcony and its railing. Written by tools/artgen/suica_svg.py.")

# ---- Stage A102 ----

CAP, CAP_S = "#ef6f5e", "#c4493d"
STEM, STEM_S = "#fff3d6", "#d9c29a"
DOTS = '<circle cx="-34" cy="-86" r="10" fill="#fffdf5"/><circle cx="6" cy="-98" r="13" fill="#fffdf5"/><circle cx="38" cy="-80" r="9" fill="#fffdf5"/>'


def mushroom(stem_bottom):
    return (f'<path d="M-26,-40 C-28,-20 -26,{stem_bottom - 6} -22,{stem_bottom} L22,{stem_bottom} C26,{stem_bottom - 6} 28,-20 26,-40 Z" fill="{STEM}" stroke="{STEM_S}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M-10,-30 C-6,-20 6,-20 10,-30" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="-10" cy="-14" r="3.5" fill="{INK}"/><circle cx="10" cy="-14" r="3.5" fill="{INK}"/>'
            f'<path d="M-66,-42 C-70,-84 -38,-110 0,-110 C38,-110 70,-84 66,-42 C40,-34 -40,-34 -66,-42 Z" fill="{CAP}" stroke="{CAP_S}" stroke-width="5" stroke-linejoin="round"/>'
            + DOTS)


# Origin at the stem's foot; the cap's top is 110 above it, 132 wide.
fungus = mushroom(0)
# The knocked-out one standing in the pit: the same cap, its stem down to the pit's floor.
fungus_tall = mushroom(92)


# The long planter with six holes 100 apart, 620 wide on two legs: origin at the road under
# its left end; the box is 170 to 296 up, the soil 300.
def planter():
    holes = "".join(f'<ellipse cx="{70 + i * 96}" cy="-300" rx="40" ry="9" fill="#4a3326"/>' for i in range(6))
    return (f'<path d="M60,-170 L52,0 M560,-170 L568,0" stroke="{WOOD_S}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M60,-170 L52,0 M560,-170 L568,0" stroke="{WOOD}" stroke-width="12" stroke-linecap="round"/>'
            f'<rect x="0" y="-306" width="620" height="18" rx="9" fill="#7a5a3a" stroke="#5e4433" stroke-width="4"/>'
            + holes +
            f'<rect x="4" y="-296" width="612" height="126" rx="14" fill="{WOOD}" stroke="{WOOD_S}" stroke-width="5"/>'
            + "".join(f'<path d="M{x},-290 L{x},-176" stroke="{WOOD_D}" stroke-width="4" opacity="0.7"/>' for x in range(118, 600, 96))
            + f'<path d="M14,-280 L606,-280" stroke="#f2c48f" stroke-width="5" stroke-linecap="round"/>'
            + "".join(f'<path d="M{x},-300 C{x - 6},-320 {x - 16},-328 {x - 22},-330 M{x},-300 C{x + 4},-318 {x + 14},-326 {x + 22},-326" fill="none" stroke="#5fb05a" stroke-width="6" stroke-linecap="round"/>'
                      for x in (12, 110, 210, 310, 410, 510, 606)))


# The pit in the pavement the mushrooms bridge: 360 wide, 200 deep; origin at its top left.
pit = (f'<path d="M-6,0 L366,0 L366,196 C366,204 360,210 352,210 L8,210 C0,210 -6,204 -6,196 Z" fill="#8a6450" stroke="#5e4433" stroke-width="5" stroke-linejoin="round"/>'
       f'<path d="M6,10 L354,10 L354,192 C354,196 352,198 348,198 L12,198 C8,198 6,196 6,192 Z" fill="#6b4a3a"/>'
       f'<path d="M6,180 L354,180 L354,192 C354,196 352,198 348,198 L12,198 C8,198 6,196 6,192 Z" fill="#5e4433"/>'
       + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#7d5a46"/>' for x, y, r in [(40, 60, 6), (130, 120, 7), (220, 50, 5), (300, 140, 6), (330, 70, 4)])
       + f'<path d="M-6,0 L366,0" stroke="#d6cbb2" stroke-width="6" stroke-linecap="round"/>')

# The hit's flash, a round burst drawn at 100 across.
flash = ('<path d="M0,-50 L12,-18 L46,-28 L22,0 L46,28 L12,18 L0,50 L-12,18 L-46,28 L-22,0 L-46,-28 L-12,-18 Z" fill="#ffe27a" stroke="#f2a93b" stroke-width="4" stroke-linejoin="round"/>'
         '<circle r="14" fill="#fffdf5"/>')


# The shop's stone base under its front, 400 wide and 352 tall: origin at its foot, left.
def shop_plinth():
    rows = "".join(f'<path d="M0,{y} L400,{y}" stroke="{STONE_S}" stroke-width="3" opacity="0.6"/>' for y in range(-312, 0, 40))
    joints = "".join(f'<path d="M{x},{y} L{x},{y + 40}" stroke="{STONE_S}" stroke-width="3" opacity="0.6"/>'
                     for row, y in enumerate(range(-352, 0, 40)) for x in range(50 + (row % 2) * 40, 400, 80))
    return (f'<rect x="0" y="-352" width="400" height="352" fill="{STONE}" stroke="{STONE_S}" stroke-width="5"/>' + rows + joints
            + f'<rect x="-10" y="-360" width="420" height="20" rx="8" fill="#cdbb98" stroke="{STONE_S}" stroke-width="4"/>')


a102 = [
    ("fungus", fungus, 150, 130, 75, 120),
    ("fungus_tall", fungus_tall, 150, 220, 75, 120),
    ("planter", planter(), 640, 350, 10, 340),
    ("pit", pit, 380, 220, 10, 5),
    ("flash", flash, 110, 110, 55, 55),
    ("shop_plinth", shop_plinth(), 430, 380, 15, 366),
]
write_sheet("assets/sprites/stages/A102/a102.svg", a102, 1400,
            "Stage A102: the mushroom and its tall form standing in the pit, the planter with six holes, "
            "the pit in the pavement, the hit's flash, the shop's stone base. Written by tools/artgen/suica_svg.py.")
