"""Writes assets/sprites/stages/C2/c2.svg: stage C2's pinball table (one picture of every fixed
rail, the entrance ledge, the goal shelf and the drain, drawn at StageBox coordinates so it
lies exactly over the colliders of StageC2.json), the two flippers drawn along their collider
outline (origin at the pivot), the empty-slot marks and the flip button (white, tinted by the
script). Run from the repository root; keep the numbers in step with the scene."""
import os, sys; sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sprite_sheet import PlacedSheet
import math

OUT = "assets/sprites/stages/C2/c2.svg"
sheet = PlacedSheet()
sprite = sheet.sprite


def pts(points):
    # Stage units are y-up; SVG is y-down.
    return " ".join(f"{x:.1f},{-y:.1f}" for x, y in points)


BOARD, FIELD, FIELD_LIGHT = "#34466e", "#41588a", "#4d67a0"
RAIL, RAIL_DARK = "#e4eaf7", "#8e9fc6"
STONE, STONE_DARK, STONE_LIGHT = "#4f6b94", "#3a5275", "#6c88b0"
YELLOW, CORAL, TEAL, PINK = "#ffd447", "#ef6f5e", "#60d8ff", "#f7a1c4"
RED, RED_DARK, BLUE, BLUE_DARK = "#ff6e6e", "#c4493d", "#60d8ff", "#2f7a9a"

# The colliders of StageC2.json (StageBox units).
LEDGE = [(-545, 345), (-185, 310), (-185, 250), (-430, 200)]
FUNNEL_L = [(-430, 230), (-70, 0), (-70, -110)]
FUNNEL_R = [(70, -110), (70, 0), (430, 230), (430, 660)]
STOP2 = [(370, 420), (370, 600)]
STOP3 = [(-204, 550), (-204, 720)]
WALL_L = [(-430, 420), (-430, 820)]
GOAL_Y, GOAL_X = 700, 180

# --- The table -------------------------------------------------------------------------
t = []
# The cabinet: a rounded board behind the playfield, its lower corners carrying the buttons.
t.append(f'<path d="M-470,40 L-470,-840 C-470,-960 -400,-1000 -300,-1000 L300,-1000 C400,-1000 470,-960 470,-840 '
         f'L470,40 C470,80 450,100 410,100 L-410,100 C-450,100 -470,80 -470,40 Z" fill="{BOARD}"/>')
# The playfield inside the rails, lighter, with a soft glow band.
t.append(f'<path d="M-430,-230 L-430,-820 C-430,-900 -380,-940 -300,-940 L300,-940 C380,-940 430,-900 430,-820 '
         f'L430,-230 L70,0 L-70,0 Z" fill="{FIELD}"/>')
t.append(f'<ellipse cx="0" cy="-560" rx="330" ry="300" fill="{FIELD_LIGHT}" opacity="0.55"/>')
# Star lamps around the field.
for x, y, c in [(-330, 800, YELLOW), (-250, 880, PINK), (-380, 640, TEAL), (330, 840, PINK), (250, 900, TEAL),
                (-300, 420, PINK), (160, 240, TEAL), (-170, 180, YELLOW), (300, 320, YELLOW)]:
    t.append(f'<circle cx="{x}" cy="{-y}" r="14" fill="{c}" opacity="0.9"/><circle cx="{x}" cy="{-y}" r="26" fill="{c}" opacity="0.2"/>')
# The drain: a dark pit with a grate.
t.append(f'<rect x="-70" y="0" width="140" height="118" rx="10" fill="#1c2540"/>'
         f'<path d="M-50,30 L50,30 M-50,60 L50,60 M-50,90 L50,90" stroke="#2e3b60" stroke-width="8" stroke-linecap="round"/>')
# The rails, drawn along the colliders.
def rail(points, w=16):
    return (f'<polyline points="{pts(points)}" fill="none" stroke="{RAIL_DARK}" stroke-width="{w + 8}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<polyline points="{pts(points)}" fill="none" stroke="{RAIL}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')
t.append(rail(FUNNEL_L) + rail(FUNNEL_R) + rail(STOP2, 12) + rail(STOP3, 12))
t.append(rail(WALL_L, 12))
# The entrance ledge, cave stone.
t.append(f'<polygon points="{pts(LEDGE + [(-545, 200)])}" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="8" stroke-linejoin="round"/>'
         f'<polyline points="{pts(LEDGE[:2])}" fill="none" stroke="{STONE_LIGHT}" stroke-width="10" stroke-linecap="round"/>')
# The goal shelf, stone with a flag.
t.append(f'<path d="M{GOAL_X},{-GOAL_Y} L600,{-GOAL_Y} L600,{-GOAL_Y + 70} L{GOAL_X + 40},{-GOAL_Y + 70} '
         f'C{GOAL_X + 10},{-GOAL_Y + 70} {GOAL_X},{-GOAL_Y + 50} {GOAL_X},{-GOAL_Y + 30} Z" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="8" stroke-linejoin="round"/>'
         f'<path d="M{GOAL_X + 6},{-GOAL_Y} L600,{-GOAL_Y}" stroke="{STONE_LIGHT}" stroke-width="10" stroke-linecap="round"/>')
t.append(f'<path d="M500,{-GOAL_Y} L500,{-GOAL_Y - 150}" stroke="#e4eaf7" stroke-width="8" stroke-linecap="round"/>'
         f'<path d="M504,{-GOAL_Y - 148} L570,{-GOAL_Y - 126} L504,{-GOAL_Y - 104} Z" fill="{YELLOW}" stroke="#d9a23a" stroke-width="5" stroke-linejoin="round"/>')
# Button wells in the cabinet's lower corners.
for x in (-330, 330):
    t.append(f'<circle cx="{x}" cy="-85" r="84" fill="#28375a"/>')
sprite("table", 600, 1010, "".join(t))

# --- Flippers: the collider outline of StageC2.json, pivot at the origin, at rest ----------
L, SLOPE, LIP, R0, R1, LIP_RISE = 120, 20, 30, 22, 12, 12


def flipper_outline(left):
    a = math.radians(-SLOPE)
    local = [(math.cos(math.pi / 2 + math.pi * i / 6) * R0, math.sin(math.pi / 2 + math.pi * i / 6) * R0) for i in range(7)]
    local += [(L, -R1), (L + R1 * 0.7, 0), (L + 4, R1 + LIP + LIP_RISE), (L - 14, R1 + LIP), (L - 22, R1)]
    out = []
    for x, y in local:
        wx, wy = x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)
        out.append((wx if left else -wx, wy))
    return out


def flipper(left, fill, dark):
    o = flipper_outline(left)
    return (f'<polygon points="{pts(o)}" fill="{fill}" stroke="{dark}" stroke-width="6" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="0" r="10" fill="#fff3b0" stroke="{dark}" stroke-width="4"/>')


sprite("flipper_red", 60, 90, flipper(True, RED, RED_DARK))
sprite("flipper_blue", 360, 90, flipper(False, BLUE, BLUE_DARK))


# The empty slot: a dashed outline of the flipper it takes and its pivot socket.
def ghost(left, col):
    o = flipper_outline(left)
    return (f'<polygon points="{pts(o)}" fill="{col}" fill-opacity="0.18" stroke="{col}" stroke-width="5" '
            f'stroke-dasharray="12 10" stroke-linejoin="round"/>'
            f'<circle cx="0" cy="0" r="14" fill="#28375a" stroke="{col}" stroke-width="5"/>')


sprite("slot_red", 60, 240, ghost(True, RED))
sprite("slot_blue", 360, 240, ghost(False, BLUE))

# --- The flip button: white, so the script's tint gives its colour ------------------------
sprite("btn", 520, 100, '<circle cx="0" cy="10" r="70" fill="#1c2540" opacity="0.5"/>'
       '<circle cx="0" cy="0" r="68" fill="#d6d6d6" stroke="#9a9a9a" stroke-width="6"/>'
       '<circle cx="0" cy="-6" r="52" fill="#ffffff"/>'
       '<path d="M-30,-34 C-18,-46 8,-48 24,-40" stroke="#ffffff" stroke-width="10" stroke-linecap="round" fill="none"/>'
       '<circle cx="0" cy="-6" r="52" fill="none" stroke="#c8c8c8" stroke-width="4"/>')

sheet.write(OUT, 1220, 1150, marked=False)
