"""Writes assets/sprites/stages/C9/c9.svg: stage C9's room seen through the viewfinder (a large
picture whose origin is the right framing's middle), the jacket lying in it, the photo frame
with its window mask and flash, the person at the cave's far side with the jacket he wears,
the camera on its rock and the chasm's walls. Run from the repository root."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet

OUT = "assets/sprites/stages/C9/c9.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


WALL, WALL_DARK, FLOOR, FLOOR_DARK, FLOOR_LIGHT = "#f3dfc1", "#d9bf98", "#c8874f", "#9a6236", "#dda06a"
TEAL, TEAL_DARK, CORAL, CORAL_DARK = "#47a39f", "#2f7a77", "#ef6f5e", "#c4493d"
ROCK, ROCK_DARK, ROCK_LIGHT = "#4f6b94", "#3a5275", "#6c88b0"

# The room, 1600 x 1000, drawn around the right framing's middle (origin): the window of the
# frame (420 x 260) then shows a bare stretch of floor 60 below the middle. Everywhere else the
# floor carries furniture, so only this framing makes a way.
W, H, X0, Y0 = 1600, 1000, -800, -560
room = [f'<rect x="{X0}" y="{Y0}" width="{W}" height="{H}" fill="{WALL}"/>',
        f'<path d="M{X0},{Y0 + 80} L{X0 + W},{Y0 + 80}" stroke="{WALL_DARK}" stroke-width="6"/>']
for x in range(X0 + 40, X0 + W, 80):
    room.append(f'<path d="M{x},{Y0 + 90} L{x},{60}" stroke="{WALL_DARK}" stroke-width="3" opacity="0.45"/>')
room.append(f'<rect x="{X0}" y="60" width="{W}" height="{H + Y0 - 60}" fill="{FLOOR}"/>')
room.append(f'<path d="M{X0},62 L{X0 + W},62" stroke="{FLOOR_DARK}" stroke-width="8"/>')
for y in (120, 200, 280, 360):
    room.append(f'<path d="M{X0},{y} L{X0 + W},{y}" stroke="{FLOOR_DARK}" stroke-width="3" opacity="0.5"/>')
for i, x in enumerate(range(X0 + 60, X0 + W, 140)):
    y = 62 + 58 * (i % 4)
    room.append(f'<path d="M{x},{y} L{x},{y + 58}" stroke="{FLOOR_DARK}" stroke-width="3" opacity="0.5"/>')
room.append(f'<path d="M{X0 + 20},100 L{X0 + W - 20},100" stroke="{FLOOR_LIGHT}" stroke-width="4" opacity="0.6"/>')
# A night window, a picture and a lamp on the wall above the bare floor.
room.append('<rect x="-130" y="-290" width="260" height="200" rx="14" fill="#2d3f66" stroke="#8e6a3a" stroke-width="10"/>'
            '<path d="M0,-290 L0,-90 M-130,-190 L130,-190" stroke="#8e6a3a" stroke-width="8"/>'
            '<circle cx="60" cy="-250" r="18" fill="#fff3b0"/><circle cx="-70" cy="-140" r="4" fill="#ffffff"/>'
            '<circle cx="-40" cy="-250" r="3" fill="#ffffff"/><circle cx="90" cy="-130" r="3" fill="#ffffff"/>')
# The sofa (left) and the shelf with plants (right) stand on the floor around the bare stretch.
room.append('<g transform="translate(-50 0)">'
            f'<path d="M-560,60 L-560,-60 C-560,-90 -540,-100 -510,-100 L-290,-100 C-260,-100 -240,-90 -240,-60 L-240,60 Z" fill="{TEAL}" stroke="{TEAL_DARK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<rect x="-600" y="-40" width="80" height="110" rx="24" fill="{TEAL}" stroke="{TEAL_DARK}" stroke-width="8"/>'
            f'<rect x="-280" y="-40" width="80" height="110" rx="24" fill="{TEAL}" stroke="{TEAL_DARK}" stroke-width="8"/>'
            f'<rect x="-540" y="-10" width="280" height="50" rx="14" fill="#5cb6b1" stroke="{TEAL_DARK}" stroke-width="6"/>'
            f'<path d="M-500,-70 C-480,-80 -440,-82 -400,-80" stroke="#7cc9c4" stroke-width="8" stroke-linecap="round" fill="none"/></g>')
room.append(f'<rect x="250" y="-260" width="300" height="330" rx="12" fill="#b98a5e" stroke="#8e6440" stroke-width="8"/>'
            f'<path d="M258,-150 L542,-150 M258,-40 L542,-40" stroke="#8e6440" stroke-width="8"/>'
            f'<rect x="280" y="-220" width="40" height="68" rx="6" fill="{CORAL}"/><rect x="330" y="-210" width="34" height="58" rx="6" fill="#ffd447"/>'
            f'<rect x="372" y="-224" width="30" height="72" rx="6" fill="{TEAL}"/>'
            f'<path d="M460,-160 C440,-200 450,-230 480,-240 C500,-220 500,-190 480,-160 Z" fill="#6dbb5f" stroke="#4a8f42" stroke-width="4"/>'
            f'<rect x="452" y="-176" width="56" height="26" rx="8" fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="4"/>'
            f'<circle cx="320" cy="-90" r="26" fill="#f5a33a" stroke="#d9822b" stroke-width="5"/>')
# A ceiling lamp and a rug far to the right, a picture far to the left.
room.append('<path d="M640,-560 L640,-420" stroke="#8e6a3a" stroke-width="5"/>'
            '<path d="M590,-380 C590,-420 690,-420 690,-380 Z" fill="#ffd447" stroke="#d9a23a" stroke-width="6"/>'
            f'<rect x="-700" y="-330" width="200" height="150" rx="10" fill="#ffffff" stroke="#8e6a3a" stroke-width="10"/>'
            '<path d="M-680,-200 L-630,-270 L-590,-220 L-560,-250 L-520,-200 Z" fill="#6dbb5f"/><circle cx="-560" cy="-290" r="14" fill="#ffd447"/>'
            f'<ellipse cx="640" cy="200" rx="150" ry="40" fill="{CORAL}" opacity="0.8"/>')
room.append(f'<rect x="{X0}" y="{Y0}" width="{W}" height="{H}" fill="none" stroke="#8e6a3a" stroke-width="6"/>')
sprite("room", 820, 600, "".join(room))

# The jacket lying across the bare floor in the room picture.
sprite("jacket_large", 1900, 200, f"""
<path d="M-150,60 C-150,20 -120,4 -80,0 L-40,-20 L40,-20 L80,0 C120,4 150,20 150,60 C110,74 60,78 0,78 C-60,78 -110,74 -150,60 Z" fill="#ffb63b" stroke="#d9822b" stroke-width="7" stroke-linejoin="round"/>
<path d="M-40,-20 L0,30 L40,-20" stroke="#d9822b" stroke-width="6" fill="none" stroke-linejoin="round"/>
<path d="M0,30 L0,74" stroke="#d9822b" stroke-width="5"/>
<circle cx="10" cy="44" r="5" fill="#d9822b"/><circle cx="10" cy="62" r="5" fill="#d9822b"/>""")

# The window of the photo frame (the mask), its flash, and the frame around it (origins at
# the window's middle).
sprite("window_mask", 1900, 500, '<rect x="-210" y="-130" width="420" height="260" rx="18" fill="#ffffff"/>')
sprite("flash", 1900, 800, '<rect x="-210" y="-130" width="420" height="260" rx="18" fill="#ffffff"/>')
sprite("frame", 1900, 1150, f"""
<path fill-rule="evenodd" d="M-240,-160 L240,-160 C256,-160 264,-152 264,-136 L264,136 C264,152 256,160 240,160 L-240,160 C-256,160 -264,152 -264,136 L-264,-136 C-264,-152 -256,-160 -240,-160 Z M-210,-130 L-210,130 L210,130 L210,-130 Z" fill="#fffaf0" stroke="#c9b48e" stroke-width="6"/>
<rect x="-210" y="-130" width="420" height="260" rx="4" fill="none" stroke="#c9b48e" stroke-width="5"/>
<path d="M-250,-146 L-214,-146 M250,-146 L214,-146 M-250,146 L-214,146 M250,146 L214,146" stroke="#ef6f5e" stroke-width="8" stroke-linecap="round"/>
<circle cx="0" cy="-180" r="14" fill="#ef6f5e" stroke="#c4493d" stroke-width="4"/>
<path d="M0,-166 L-60,-140 M0,-166 L60,-140" stroke="#c9b48e" stroke-width="4"/>""")

# The person at the far side (origin between the feet), and the jacket he wears (the item).
sprite("person", 2400, 400, """
<rect x="-28" y="-100" width="24" height="94" rx="10" fill="#4a5a78" stroke="#33405a" stroke-width="4"/>
<rect x="4" y="-100" width="24" height="94" rx="10" fill="#4a5a78" stroke="#33405a" stroke-width="4"/>
<rect x="-36" y="-10" width="32" height="14" rx="7" fill="#3a2a1e"/><rect x="4" y="-10" width="32" height="14" rx="7" fill="#3a2a1e"/>
<path d="M-40,-100 L-36,-176 C-34,-186 -26,-190 -16,-190 L16,-190 C26,-190 34,-186 36,-176 L40,-100 Z" fill="#ffffff" stroke="#b9c2cf" stroke-width="5" stroke-linejoin="round"/>
<path d="M-14,-150 L14,-150" stroke="#ef6f5e" stroke-width="8" stroke-linecap="round"/>
<path d="M-40,-172 L-54,-112 M40,-172 L54,-112" stroke="#f6d2b0" stroke-width="14" stroke-linecap="round"/>
<circle cx="0" cy="-218" r="32" fill="#f6d2b0" stroke="#c99873" stroke-width="4"/>
<path d="M-34,-226 C-32,-256 -10,-262 2,-262 C16,-262 34,-254 34,-228 C20,-242 -18,-244 -34,-226 Z" fill="#2b2b2b"/>
<circle cx="-11" cy="-214" r="4" fill="#2b2b2b"/><circle cx="11" cy="-214" r="4" fill="#2b2b2b"/>
<path d="M-8,-200 q8,6 16,0" stroke="#b96a36" stroke-width="3" stroke-linecap="round" fill="none"/>
<circle cx="-22" cy="-204" r="5" fill="#f2a3a3" opacity="0.6"/><circle cx="22" cy="-204" r="5" fill="#f2a3a3" opacity="0.6"/>""")
sprite("jacket_worn", 2400, 700, """
<path d="M-46,-96 L-42,-176 C-40,-188 -30,-194 -18,-194 L-6,-194 L0,-160 L6,-194 L18,-194 C30,-194 40,-188 42,-176 L46,-96 Z" fill="#ffb63b" stroke="#d9822b" stroke-width="5" stroke-linejoin="round"/>
<path d="M-44,-174 L-60,-108 M44,-174 L60,-108" stroke="#ffb63b" stroke-width="20" stroke-linecap="round"/>
<path d="M-44,-174 L-60,-108 M44,-174 L60,-108" stroke="#d9822b" stroke-width="3" stroke-linecap="round" opacity="0.5"/>
<path d="M0,-160 L0,-100" stroke="#d9822b" stroke-width="4"/><circle cx="6" cy="-140" r="4" fill="#d9822b"/><circle cx="6" cy="-118" r="4" fill="#d9822b"/>
<circle cx="-60" cy="-106" r="9" fill="#f6d2b0" stroke="#c99873" stroke-width="3"/><circle cx="60" cy="-106" r="9" fill="#f6d2b0" stroke="#c99873" stroke-width="3"/>""")

# The camera (the item) and the rock it waits on (origin at the rock's foot).
sprite("camera", 2700, 100, f"""
<rect x="-46" y="-30" width="92" height="64" rx="14" fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="5"/>
<rect x="-20" y="-42" width="40" height="16" rx="6" fill="{CORAL}" stroke="{CORAL_DARK}" stroke-width="5"/>
<circle cx="0" cy="2" r="20" fill="#2d3f66" stroke="#ffffff" stroke-width="6"/><circle cx="-6" cy="-4" r="5" fill="#ffffff" opacity="0.7"/>
<rect x="24" y="-24" width="14" height="9" rx="3" fill="#fff3b0"/>""")
sprite("rock", 2700, 400, f"""
<path d="M-110,0 C-110,-60 -80,-120 -20,-130 C40,-136 96,-100 110,-40 L116,0 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-70,-70 C-50,-100 -20,-112 10,-112" stroke="{ROCK_LIGHT}" stroke-width="8" stroke-linecap="round" fill="none"/>""")

# The chasm, 400 wide (origin at the middle of its rim), and its two walls (origins at the top
# of each rim).
sprite("chasm", 2400, 1000, """
<rect x="-200" y="0" width="400" height="240" fill="#1c2a42"/>
<path d="M-200,0 L200,0" stroke="#2a3b56" stroke-width="8"/>
<circle cx="-90" cy="120" r="5" fill="#6c88b0" opacity="0.5"/><circle cx="60" cy="180" r="4" fill="#6c88b0" opacity="0.5"/>
<circle cx="20" cy="80" r="3" fill="#c7a6ff" opacity="0.6"/>""")
# The chasm's two walls (origins at the top of each rim).
sprite("chasm_left", 2700, 600, f"""
<path d="M-60,0 L0,0 L14,60 L4,140 L20,260 L-60,260 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="6" stroke-linejoin="round"/>""")
sprite("chasm_right", 2800, 600, f"""
<path d="M60,0 L0,0 L-12,70 L-2,150 L-18,260 L60,260 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="6" stroke-linejoin="round"/>""")

sheet.write(OUT, 2900, 1400, "Stage C9, written by tools/artgen/c9_svg.py.")
