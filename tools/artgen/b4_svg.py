"""Writes assets/sprites/stages/B4/b4.svg: stage B4's tree with its pulley branch, the sleepy man
and his glancing eyes, the lift he stands on, the counterweight basket over the pit, the stone,
the digit lock with its wheels, buttons and arms, the "HAT" notice and the holed hat whose holes
leave 4 9 1 of the notice's letters in sight. Run from the repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/B4/b4.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


BARK, BARK_DARK, BARK_LIGHT = "#9b6a3a", "#6e4a27", "#c08a57"
LEAF, LEAF2, LEAF3, LEAF_LINE = "#6dbb5f", "#7fc96e", "#92d47f", "#4a8f42"
WOOD, WOOD_DARK, WOOD_LIGHT = "#d9a066", "#a8703d", "#ecc08a"
STONE, STONE_DARK, STONE_LIGHT = "#a7adb5", "#7b828c", "#c9ced4"

# The tree: trunk at x=0, a long branch to the right at 700 up (origin at the trunk's foot).
leaves = "".join(
    f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{LEAF_LINE}" stroke-width="5"/>'
    for x, y, r, c in [(-60, -760, 110, LEAF), (60, -800, 120, LEAF2), (190, -770, 100, LEAF), (300, -790, 96, LEAF2),
                       (420, -770, 92, LEAF), (520, -790, 84, LEAF2), (0, -880, 90, LEAF3), (150, -890, 84, LEAF3),
                       (290, -880, 80, LEAF3), (430, -870, 76, LEAF3), (-90, -650, 70, LEAF)])
sprite("tree", 140, 1000, f"""
<ellipse cx="0" cy="4" rx="70" ry="12" fill="#4a8f42" opacity="0.3"/>
<path d="M-44,0 C-36,-200 -34,-500 -30,-700 L30,-700 C34,-500 36,-200 44,0 Z" fill="{BARK}" stroke="{BARK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-10,-40 C-8,-200 -8,-400 -6,-600" stroke="{BARK_LIGHT}" stroke-width="7" stroke-linecap="round" fill="none"/>
<path d="M0,-690 C120,-712 300,-706 560,-700" stroke="{BARK_DARK}" stroke-width="40" stroke-linecap="round" fill="none"/>
<path d="M0,-690 C120,-712 300,-706 560,-700" stroke="{BARK}" stroke-width="28" stroke-linecap="round" fill="none"/>
{leaves}
<path d="M-120,-800 C-100,-850 -60,-880 -20,-884 M220,-850 C250,-880 290,-892 330,-890" stroke="#b6e4a6" stroke-width="8" stroke-linecap="round" fill="none"/>
""")

# A pulley wheel on the branch (origin at its axle), spun while the lift runs.
sprite("pulley", 820, 80, f"""
<circle r="30" fill="#8a919b" stroke="#5b626c" stroke-width="5"/>
<circle r="18" fill="#c9ced4" stroke="#5b626c" stroke-width="3"/>
<path d="M-18,0 L18,0 M0,-18 L0,18" stroke="#5b626c" stroke-width="4" stroke-linecap="round"/>
<circle r="5" fill="#5b626c"/>""")

# A rope, 9-sliced so that it stretches from its bottom end up to the branch.
sprite("rope", 900, 200, """
<rect x="-5" y="-120" width="10" height="120" rx="4" fill="#d8b98a" stroke="#a8865a" stroke-width="2"/>
<path d="M-4,-100 L4,-92 M-4,-70 L4,-62 M-4,-40 L4,-32" stroke="#a8865a" stroke-width="2"/>""",
       ' data-border="0 8 0 8"')

# The man called tavik, 230 tall, dozing (origin between his feet), and his open eyes
# looking left (origin at the middle of his face, so a mirror turns them to the right).
sprite("tavik", 1060, 300, f"""
<rect x="-30" y="-96" width="24" height="90" rx="10" fill="#5b6f8f" stroke="#3e4d66" stroke-width="4"/>
<rect x="6" y="-96" width="24" height="90" rx="10" fill="#5b6f8f" stroke="#3e4d66" stroke-width="4"/>
<rect x="-38" y="-10" width="34" height="14" rx="7" fill="#5a3b25"/>
<rect x="4" y="-10" width="34" height="14" rx="7" fill="#5a3b25"/>
<path d="M-44,-96 L-40,-170 C-38,-180 -30,-184 -20,-184 L20,-184 C30,-184 38,-180 40,-170 L44,-96 Z" fill="#e9965a" stroke="#b96a36" stroke-width="5" stroke-linejoin="round"/>
<path d="M-44,-168 L-58,-110 M44,-168 L58,-110" stroke="#e9965a" stroke-width="18" stroke-linecap="round"/>
<circle cx="-58" cy="-106" r="10" fill="#f6d2b0" stroke="#c99873" stroke-width="3"/>
<circle cx="58" cy="-106" r="10" fill="#f6d2b0" stroke="#c99873" stroke-width="3"/>
<path d="M-22,-150 L22,-150" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.6"/>
<circle cx="0" cy="-212" r="34" fill="#f6d2b0" stroke="#c99873" stroke-width="4"/>
<path d="M-36,-222 C-34,-252 -12,-260 0,-260 C14,-260 34,-252 36,-222 C22,-234 -20,-236 -36,-222 Z" fill="#6b4a33" stroke="#4d3322" stroke-width="3" stroke-linejoin="round"/>
<path d="M-18,-208 q6,5 12,0 M6,-208 q6,5 12,0" stroke="#4d3322" stroke-width="3.5" stroke-linecap="round" fill="none"/>
<circle cx="-22" cy="-196" r="6" fill="#f2a3a3" opacity="0.6"/>
<circle cx="22" cy="-196" r="6" fill="#f2a3a3" opacity="0.6"/>
<path d="M-6,-190 q6,4 12,0" stroke="#b96a36" stroke-width="3" stroke-linecap="round" fill="none"/>""")
sprite("tavik_eyes", 1060, 400, """
<ellipse cx="-12" cy="0" rx="10" ry="9" fill="#ffffff" stroke="#4d3322" stroke-width="3"/>
<ellipse cx="12" cy="0" rx="10" ry="9" fill="#ffffff" stroke="#4d3322" stroke-width="3"/>
<circle cx="-17" cy="1" r="4.5" fill="#2b2b2b"/>
<circle cx="7" cy="1" r="4.5" fill="#2b2b2b"/>""")

# The lift the man stands on (origin at its top middle) and the basket over the pit (origin at
# its floor's top middle).
sprite("platform", 1260, 100, f"""
<rect x="-86" y="0" width="172" height="20" rx="8" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="5"/>
<path d="M-60,10 L-10,10 M20,10 L70,10" stroke="{WOOD_LIGHT}" stroke-width="4" stroke-linecap="round"/>
<circle cx="-74" cy="10" r="5" fill="{WOOD_DARK}"/><circle cx="74" cy="10" r="5" fill="{WOOD_DARK}"/>""")
sprite("basket", 1260, 300, f"""
<path d="M-76,-62 L-70,12 C-70,18 -66,22 -60,22 L60,22 C66,22 70,18 70,12 L76,-62" fill="#c9a36a" stroke="#8e6a3a" stroke-width="5" stroke-linejoin="round"/>
<path d="M-74,-40 L74,-40 M-72,-14 L72,-14" stroke="#8e6a3a" stroke-width="4" opacity="0.7"/>
<path d="M-50,-60 L-48,18 M-16,-60 L-16,20 M16,-60 L16,20 M50,-60 L48,18" stroke="#8e6a3a" stroke-width="3" opacity="0.5"/>
<rect x="-82" y="-70" width="164" height="14" rx="7" fill="#d9b57c" stroke="#8e6a3a" stroke-width="4"/>""")

# The stone slab (origin at its middle).
sprite("stone", 1460, 100, f"""
<rect x="-66" y="-28" width="132" height="56" rx="20" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="5"/>
<path d="M-48,-12 C-30,-18 -10,-18 6,-14" stroke="{STONE_LIGHT}" stroke-width="6" stroke-linecap="round" fill="none"/>
<circle cx="30" cy="8" r="5" fill="{STONE_DARK}" opacity="0.5"/><circle cx="-20" cy="12" r="4" fill="{STONE_DARK}" opacity="0.5"/>""")

# The pit in the path (origin at the middle of its rim).
sprite("pit", 1460, 250, """
<path d="M-72,0 L-72,150 C-72,160 -66,166 -56,166 L56,166 C66,166 72,160 72,150 L72,0 Z" fill="#7a5233" stroke="#55371f" stroke-width="6" stroke-linejoin="round"/>
<circle cx="-30" cy="60" r="6" fill="#9b6a3a"/><circle cx="30" cy="100" r="5" fill="#9b6a3a"/><circle cx="10" cy="40" r="4" fill="#9b6a3a"/>""")

# The digit lock: its body with three windows (origin at the middle), the digits 0-9 that
# show in the windows, a wheel's button, and an arm (origin at its pivot, hanging down).
sprite("lock", 300, 1200, f"""
<path d="M-100,-110 L-100,-150 M100,-110 L100,-150" stroke="#8a919b" stroke-width="8" stroke-linecap="round"/>
<rect x="-150" y="-100" width="300" height="200" rx="34" fill="#ffb84d" stroke="#cf8526" stroke-width="6"/>
<rect x="-130" y="-84" width="260" height="90" rx="20" fill="#cf8526" opacity="0.35"/>
<rect x="-118" y="-76" width="68" height="76" rx="12" fill="#fffaf0" stroke="#cf8526" stroke-width="4"/>
<rect x="-34" y="-76" width="68" height="76" rx="12" fill="#fffaf0" stroke="#cf8526" stroke-width="4"/>
<rect x="50" y="-76" width="68" height="76" rx="12" fill="#fffaf0" stroke="#cf8526" stroke-width="4"/>
<circle cx="-128" cy="80" r="6" fill="#cf8526"/><circle cx="128" cy="80" r="6" fill="#cf8526"/>""")
for d in range(10):
    sprite(f"digit_{d}", 520 + d * 70, 1180, f"""
<text x="0" y="24" text-anchor="middle" font-family="Noto Sans CJK JP" font-weight="bold" font-size="66" fill="#4d3322">{d}</text>""")
sprite("button", 520, 1080, """
<ellipse cx="0" cy="6" rx="32" ry="26" fill="#2f7a77"/>
<ellipse cx="0" cy="0" rx="32" ry="26" fill="#47a39f" stroke="#2f7a77" stroke-width="4"/>
<path d="M-10,6 L0,-8 L10,6" stroke="#ffffff" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" fill="none"/>""")
sprite("lock_arm", 640, 1000, f"""
<path d="M0,0 L0,80 C0,96 -6,104 -20,108" stroke="#8a919b" stroke-width="16" stroke-linecap="round" fill="none"/>
<path d="M0,0 L0,80 C0,96 -6,104 -20,108" stroke="#c9ced4" stroke-width="6" stroke-linecap="round" fill="none"/>
<circle r="11" fill="#5b626c"/>""")

# The notice with "HAT" on it (origin at the middle of the letters) and the holed hat
# (origin at the same middle): over the notice the holes leave the 4, the 9 and the 1.
LETTERS = ('<path d="M-119,-50 L-119,50 M-71,-50 L-71,50 M-119,0 L-71,0" stroke="#3e4d66" stroke-width="16" stroke-linecap="round"/>'
           '<path d="M-28,50 L-28,-14 C-28,-44 28,-44 28,-14 L28,50 M-28,8 L28,8" stroke="#3e4d66" stroke-width="16" stroke-linecap="round" stroke-linejoin="round" fill="none"/>'
           '<path d="M67,-42 L123,-42 M95,-42 L95,50" stroke="#3e4d66" stroke-width="16" stroke-linecap="round"/>')
sprite("notice", 220, 1500, f"""
<rect x="-168" y="-92" width="336" height="184" rx="14" fill="#fffaf0" stroke="#c9b48e" stroke-width="5"/>
<circle cx="-150" cy="-74" r="7" fill="#ef6f5e"/><circle cx="150" cy="-74" r="7" fill="#ef6f5e"/>
{LETTERS}""")
HOLES = ("M-140,-62 L-50,-62 L-50,62 L-100,62 L-100,12 L-140,12 Z "
         "M-46,-62 L46,-62 L46,62 L-12,62 L-12,20 L-46,20 Z "
         "M54,-62 L106,-62 L106,-28 L140,-28 L140,62 L54,62 Z")
sprite("hat", 640, 1500, f"""
<defs><mask id="hat_holes" maskUnits="userSpaceOnUse" x="-200" y="-140" width="400" height="280">
<rect x="-200" y="-140" width="400" height="280" fill="#ffffff"/><path d="{HOLES}" fill="#000000"/></mask></defs>
<g mask="url(#hat_holes)">
<path d="M-176,70 C-176,44 -160,30 -150,26 L-146,-80 C-142,-104 -96,-112 0,-112 C96,-112 142,-104 146,-80 L150,26 C160,30 176,44 176,70 C176,96 124,106 0,106 C-124,106 -176,96 -176,70 Z" fill="#7a5a8f" stroke="#553e66" stroke-width="6" stroke-linejoin="round"/>
<path d="M-148,-6 C-80,6 80,6 148,-6 L150,24 C80,36 -80,36 -150,24 Z" fill="#ef6f5e" stroke="#c4493d" stroke-width="4" stroke-linejoin="round"/>
<path d="M-110,-88 C-80,-98 -40,-100 -10,-100" stroke="#a68abb" stroke-width="8" stroke-linecap="round" fill="none"/>
</g>
<path d="{HOLES}" fill="none" stroke="#553e66" stroke-width="5" stroke-linejoin="round"/>""")

sheet.write(OUT, 1600, 1700, "Stage B4, written by tools/artgen/b4_svg.py.")
