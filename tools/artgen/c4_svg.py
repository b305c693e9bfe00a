"""Writes assets/sprites/stages/C4/c4.svg: stage C4's gap with the gymnast standing in it (her
body, two neck pieces and her head, calm and surprised), the washing machine on its shelf with
its door and the towel, the jar and the octopus, and the release band. Run from the repository
root."""

OUT = "assets/sprites/stages/C4/c4.svg"
parts = []


def sprite(name, ox, oy, body):
    parts.append(f'  <g id="{name}" data-sprite="" data-origin="{ox} {oy}">\n'
                 f'    <g transform="translate({ox} {oy})">{body}</g>\n  </g>')


ROCK, ROCK_DARK, ROCK_LIGHT, PIT = "#4f6b94", "#3a5275", "#6c88b0", "#1c2a42"
SKIN, SKIN_DARK, LEO, LEO_DARK, HAIR = "#f6d2b0", "#c99873", "#ff8a3d", "#d9662a", "#5a3a2e"
WHITE, STEEL, STEEL_DARK = "#f4f6fb", "#b9c4d8", "#7d8aa6"
OCT, OCT_DARK, JAR, JAR_DARK = "#f0708f", "#c44b6b", "#d99a5b", "#a86a35"
TOWEL, TOWEL_DARK = "#5cc7c0", "#2f8f89"

# The gap, 400 wide and 240 deep (origin at the middle of its rim) with the rock the gymnast
# stands on, and its walls.
sprite("pit", 200, 10, f"""
<rect x="-200" y="0" width="400" height="250" fill="{PIT}"/>
<path d="M-200,0 L200,0" stroke="#2a3b56" stroke-width="8"/>
<circle cx="-120" cy="200" r="5" fill="{ROCK_LIGHT}" opacity="0.5"/><circle cx="110" cy="150" r="4" fill="{ROCK_LIGHT}" opacity="0.5"/>
<path d="M-200,240 L200,240" stroke="{ROCK_DARK}" stroke-width="10"/>
<path d="M-156,250 L-150,178 C-148,170 -142,168 -134,168 L-66,168 C-58,168 -52,172 -50,180 L-44,250 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-136,184 L-70,184" stroke="{ROCK_LIGHT}" stroke-width="7" stroke-linecap="round"/>""")
sprite("pit_left", 500, 10, f"""
<path d="M-60,0 L0,0 L14,60 L4,140 L20,250 L-60,250 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="6" stroke-linejoin="round"/>""")
sprite("pit_right", 600, 10, f"""
<path d="M60,0 L0,0 L-12,70 L-2,150 L-18,250 L60,250 Z" fill="{ROCK_DARK}" stroke="#2a3b56" stroke-width="6" stroke-linejoin="round"/>""")

# The gymnast, upright, each piece around its bone's origin: the body from her feet up to her
# shoulders (170), a neck piece 55 long, the head around its middle.
sprite("body", 760, 190, f"""
<rect x="-30" y="-70" width="24" height="72" rx="12" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="4"/>
<rect x="6" y="-70" width="24" height="72" rx="12" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="4"/>
<ellipse cx="-18" cy="0" rx="20" ry="9" fill="{LEO_DARK}"/><ellipse cx="18" cy="0" rx="20" ry="9" fill="{LEO_DARK}"/>
<path d="M-40,-170 C-44,-130 -40,-90 -30,-64 L30,-64 C40,-90 44,-130 40,-170 C20,-178 -20,-178 -40,-170 Z" fill="{LEO}" stroke="{LEO_DARK}" stroke-width="5" stroke-linejoin="round"/>
<path d="M-40,-160 C-62,-130 -66,-100 -58,-76" stroke="{SKIN_DARK}" stroke-width="20" stroke-linecap="round" fill="none"/>
<path d="M-40,-160 C-62,-130 -66,-100 -58,-76" stroke="{SKIN}" stroke-width="13" stroke-linecap="round" fill="none"/>
<path d="M40,-160 C62,-130 66,-100 58,-76" stroke="{SKIN_DARK}" stroke-width="20" stroke-linecap="round" fill="none"/>
<path d="M40,-160 C62,-130 66,-100 58,-76" stroke="{SKIN}" stroke-width="13" stroke-linecap="round" fill="none"/>
<path d="M-24,-120 L24,-120" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>""")
sprite("neck", 860, 70, f"""
<rect x="-14" y="-62" width="28" height="68" rx="12" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="4"/>""")
HEAD = f"""
<circle cx="0" cy="0" r="50" fill="{SKIN}" stroke="{SKIN_DARK}" stroke-width="5"/>
<path d="M-50,-4 C-52,-44 -22,-60 0,-60 C26,-60 54,-42 50,-4 C40,-30 20,-38 0,-38 C-20,-38 -40,-30 -50,-4 Z" fill="{HAIR}"/>
<circle cx="0" cy="-66" r="16" fill="{HAIR}"/>
<circle cx="-30" cy="18" r="8" fill="#ff9fa8" opacity="0.7"/><circle cx="30" cy="18" r="8" fill="#ff9fa8" opacity="0.7"/>"""
sprite("head", 960, 90, HEAD + """
<path d="M-24,2 C-20,-4 -12,-4 -8,2" stroke="#3b2a2a" stroke-width="5" stroke-linecap="round" fill="none"/>
<path d="M8,2 C12,-4 20,-4 24,2" stroke="#3b2a2a" stroke-width="5" stroke-linecap="round" fill="none"/>
<path d="M-10,24 C-4,30 4,30 10,24" stroke="#3b2a2a" stroke-width="4" stroke-linecap="round" fill="none"/>""")
sprite("head_surprise", 1080, 90, HEAD + """
<circle cx="-16" cy="0" r="8" fill="#ffffff" stroke="#3b2a2a" stroke-width="3"/><circle cx="-16" cy="0" r="3.5" fill="#3b2a2a"/>
<circle cx="16" cy="0" r="8" fill="#ffffff" stroke="#3b2a2a" stroke-width="3"/><circle cx="16" cy="0" r="3.5" fill="#3b2a2a"/>
<ellipse cx="0" cy="28" rx="8" ry="10" fill="#7a2a3a"/>
<path d="M44,-40 L62,-58 M52,-26 L74,-32" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>""")

# The washing machine (origin at its foot), its round door (origin at its hinge side, the
# left), the towel and the shelf of rock it stands on.
sprite("washer", 1260, 250, f"""
<rect x="-90" y="-220" width="180" height="220" rx="24" fill="{WHITE}" stroke="{STEEL_DARK}" stroke-width="6"/>
<rect x="-90" y="-220" width="180" height="46" rx="20" fill="{STEEL}" stroke="{STEEL_DARK}" stroke-width="6"/>
<circle cx="-50" cy="-197" r="9" fill="{TOWEL}"/><rect x="0" y="-204" width="60" height="14" rx="7" fill="{STEEL_DARK}"/>
<circle cx="0" cy="-92" r="62" fill="#2d3f66" stroke="{STEEL_DARK}" stroke-width="6"/>
<rect x="-70" y="-6" width="30" height="10" rx="4" fill="{STEEL_DARK}"/><rect x="40" y="-6" width="30" height="10" rx="4" fill="{STEEL_DARK}"/>""")
sprite("washer_door", 1380, 130, f"""
<circle cx="60" cy="0" r="60" fill="#9fd8ff" fill-opacity="0.75" stroke="{STEEL}" stroke-width="12"/>
<path d="M30,-24 C40,-36 56,-40 68,-38" stroke="#ffffff" stroke-width="7" stroke-linecap="round" fill="none"/>
<rect x="100" y="-12" width="18" height="24" rx="6" fill="{STEEL_DARK}"/>""")
sprite("towel", 1600, 70, f"""
<rect x="-58" y="-40" width="116" height="80" rx="16" fill="{TOWEL}" stroke="{TOWEL_DARK}" stroke-width="5"/>
<path d="M-58,16 L58,16 M-58,26 L58,26" stroke="#ffffff" stroke-width="5"/>
<path d="M-30,-40 C-26,-20 -34,0 -30,16" stroke="{TOWEL_DARK}" stroke-width="3" fill="none" opacity="0.5"/>""")
sprite("shelf", 1830, 20, f"""
<path d="M-150,0 L150,0 C160,30 130,70 80,78 C20,90 -60,86 -110,70 C-150,56 -160,24 -150,0 Z" fill="{ROCK}" stroke="{ROCK_DARK}" stroke-width="6" stroke-linejoin="round"/>
<path d="M-120,14 L110,14" stroke="{ROCK_LIGHT}" stroke-width="8" stroke-linecap="round"/>""")

# The jar (origin at its foot) and the octopus (origin at its middle, the head anchor on its
# left arm).
sprite("jar", 2080, 170, f"""
<path d="M-50,-150 L50,-150 C48,-130 40,-124 40,-116 C80,-96 80,-20 56,0 L-56,0 C-80,-20 -80,-96 -40,-116 C-40,-124 -48,-130 -50,-150 Z" fill="{JAR}" stroke="{JAR_DARK}" stroke-width="6" stroke-linejoin="round"/>
<rect x="-58" y="-160" width="116" height="22" rx="10" fill="{JAR}" stroke="{JAR_DARK}" stroke-width="6"/>
<path d="M-60,-70 C-20,-56 20,-56 60,-70" stroke="{JAR_DARK}" stroke-width="6" fill="none"/>
<path d="M-44,-100 C-50,-80 -50,-50 -40,-30" stroke="#ffffff" stroke-width="8" stroke-linecap="round" fill="none" opacity="0.5"/>""")
sprite("octopus", 2340, 140, f"""
<path d="M-40,40 C-70,70 -110,80 -120,120" stroke="{OCT_DARK}" stroke-width="30" stroke-linecap="round" fill="none"/>
<path d="M-40,40 C-70,70 -110,80 -120,120" stroke="{OCT}" stroke-width="22" stroke-linecap="round" fill="none"/>
<path d="M40,40 C70,70 100,70 110,100" stroke="{OCT_DARK}" stroke-width="30" stroke-linecap="round" fill="none"/>
<path d="M40,40 C70,70 100,70 110,100" stroke="{OCT}" stroke-width="22" stroke-linecap="round" fill="none"/>
<path d="M-80,0 C-84,-70 -44,-110 0,-110 C44,-110 84,-70 80,0 C78,40 50,60 0,60 C-50,60 -78,40 -80,0 Z" fill="{OCT}" stroke="{OCT_DARK}" stroke-width="6"/>
<circle cx="-26" cy="-10" r="13" fill="#ffffff" stroke="#3b2a2a" stroke-width="3"/><circle cx="-24" cy="-8" r="6" fill="#3b2a2a"/>
<circle cx="26" cy="-10" r="13" fill="#ffffff" stroke="#3b2a2a" stroke-width="3"/><circle cx="24" cy="-8" r="6" fill="#3b2a2a"/>
<ellipse cx="0" cy="26" rx="12" ry="9" fill="{OCT_DARK}"/>
<circle cx="-40" cy="-64" r="10" fill="#ffffff" opacity="0.45"/>
<circle cx="-120" cy="120" r="10" fill="#ffd0db"/>""")

# The release band along the top while the towel is carried: a soft dashed zone.
sprite("release_band", 3100, 10, """
<rect x="-540" y="0" width="1080" height="200" rx="30" fill="#ffffff" fill-opacity="0.12" stroke="#ffffff" stroke-opacity="0.5" stroke-width="6" stroke-dasharray="24 18"/>
<path d="M-60,100 L0,60 L60,100" stroke="#ffffff" stroke-opacity="0.6" stroke-width="14" stroke-linecap="round" stroke-linejoin="round" fill="none" transform="rotate(180 0 80)"/>""")

with open(OUT, "w") as f:
    f.write('<svg xmlns="http://www.w3.org/2000/svg" width="3700" height="300" viewBox="0 0 3700 300" data-sheet="true">\n')
    f.write("  <!-- Stage C4, written by tools/artgen/c4_svg.py. -->\n")
    f.write("\n".join(parts))
    f.write("\n</svg>\n")
print("wrote", OUT)
