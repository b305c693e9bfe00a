#!/bin/bash
# The game in a real X window (Xvfb with the openbox window manager), driven by real X input
# through xdotool: what it draws, that clicks, keys and the wheel land, full screen with F11,
# Alt+Enter and Escape, resizing and the minimum size, minimising, and the window's place
# kept for the next launch.
#   window.sh GAME WORKDIR
set -u
game=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xwd xprop xmessage python3; do
    command -v "$tool" >/dev/null || { echo "FAIL $tool is not installed: run scripts/setup.sh"; exit 1; }
done
rm -rf "$work" && mkdir -p "$work"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

fails=0
fail() { echo "FAIL $*"; fails=$((fails + 1)); }
ok() { echo "ok   $*"; }
shot() { xwd -silent -id "$win" -out "$work/$1.xwd"; }
px() { python3 "$here/xwd_pixels.py" "$work/$1.xwd" pixel "$2" "$3"; }
digest() { python3 "$here/xwd_pixels.py" "$work/$1.xwd" digest "$2" "$3" "$4" "$5"; }
geometry() { xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=' | cut -d= -f2 | paste -sd x; }
# Waits up to 5 s for a diagnostic line of the game.
logged() {
    for _ in $(seq 50); do
        [ "$(grep -c -- "$1" "$work/err")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
    return 1
}
near() {  # near COLOUR WANTED: each channel within 12
    python3 - "$1" "$2" <<'PY'
import sys
a, b = (bytes.fromhex(c[1:]) for c in sys.argv[1:3])
sys.exit(0 if all(abs(x - y) <= 12 for x, y in zip(a, b)) else 1)
PY
}
start_game() {
    "$game" --verbose --data-dir "$work/data" >"$work/out" 2>"$work/err" &
    gamepid=$!
    win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rollwick$' | head -1)
    [ -n "$win" ] || { fail "no window"; cat "$work/err"; exit 1; }
    logged "ページ： Top" || fail "the top page did not come"
    sleep 2.5  # the top page's opening moves
}

# A player who cleared ten stages.
printf 'pref experiencedNum 4\npref ClearedStageNum 10\nwait 0.1\n' >"$work/seed.txt"
"$game" --headless --quiet --script "$work/seed.txt" --fresh-data-dir "$work/data" >/dev/null || exit 1

start_game
[ "$(geometry)" = 540x960 ] && ok "a 540 x 960 window" || fail "window is $(geometry)"

[ "$(python3 "$here/x_icon.py" "$win")" = "256 256" ] && ok "the window has the 256 x 256 icon" || fail "no icon: $(python3 "$here/x_icon.py" "$win")"
xprop -id "$win" WM_NORMAL_HINTS | grep -q 'minimum size: 180 by 320' && ok "it asks for a minimum size of 180 x 320" || fail "no minimum size: $(xprop -id "$win" WM_NORMAL_HINTS)"

# What it draws: the top page's sky at the top, the design filling the window.
shot top
sky=$(px top 270 20)
near "$sky" "#fff6e6" && ok "the top page is drawn (sky $sky)" || fail "top of the window is $sky, not the sky"

# The wheel over the stage select moves the balls; a click on the menu button opens the menu.
xdotool mousemove --window "$win" 270 560
row_before=$(digest top 0 380 540 400)
xdotool click 5 click 5 click 5
sleep 1
shot wheel
[ "$(digest wheel 0 380 540 400)" != "$row_before" ] && ok "the wheel scrolls the stage select" || fail "the wheel moved nothing"
xdotool mousemove --window "$win" 487 56 click 1
logged "ページ： TopMenu" && ok "a click on the menu button opens the menu" || fail "the click did not land"
sleep 0.5
xdotool key Escape
logged "ページ： Top" 2 && ok "Escape closes the menu (the back key)" || fail "Escape did not act as back"

# Full screen: F11 and back; Alt+Enter, then Escape leaves full screen and the game stays.
xdotool key F11
sleep 1
[ "$(geometry)" = 1280x1024 ] && ok "F11: full screen" || fail "F11 gave $(geometry)"
shot full
# A screen wider than 9:16: side fillers in the title's colour beside the design.
near "$(px full 20 500)" "#fff6e6" && ok "the side fillers take the title's colour" || fail "side filler is $(px full 20 500)"
xdotool key F11
sleep 1
[ "$(geometry)" = 540x960 ] && ok "F11 again: back to the window" || fail "after F11 again: $(geometry)"
xdotool key alt+Return
sleep 1
[ "$(geometry)" = 1280x1024 ] && ok "Alt+Enter: full screen" || fail "Alt+Enter gave $(geometry)"
xdotool key Escape
sleep 1
if kill -0 "$gamepid" 2>/dev/null && [ "$(geometry)" = 540x960 ]; then
    ok "Escape in full screen leaves it, and the game goes on"
else
    fail "Escape in full screen: $(geometry), game running: $(kill -0 "$gamepid" 2>/dev/null && echo yes || echo no)"
fi

# Resizing: a wider window shows side fillers; a tiny one stops at the minimum size.
xdotool windowsize "$win" 700 700
sleep 1
shot wide
[ "$(geometry)" = 700x700 ] && ok "resized to 700 x 700" || fail "resize gave $(geometry)"
near "$(px wide 10 350)" "#fff6e6" && ok "the resized window is drawn again, fillers at the sides" || fail "resized window shows $(px wide 10 350) at the side"
xdotool windowsize "$win" 100 100
sleep 1
size=$(geometry)
[ "${size%x*}" -ge 180 ] && [ "${size#*x}" -ge 320 ] && ok "it stops at the minimum size ($size)" || fail "shrunk to $size"
xdotool windowsize "$win" 600 800
xdotool windowmove "$win" 100 60
sleep 1
place() { xdotool getwindowgeometry "$win" | grep Position | awk '{print $2}'; }
moved_to=$(place)

# Minimised it draws nothing; restored, it draws and takes clicks again.
xdotool windowminimize "$win"
logged "Window hidden: nothing is drawn" && ok "minimised: drawing stops" || fail "minimising was not noticed"
sleep 1
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowmap "$win"
logged "Window shown: drawing again" && ok "restored: drawing again" || fail "restoring was not noticed"
sleep 1
shot restored
near "$(px restored 300 20)" "#fff6e6" && ok "the restored window shows the top page" || fail "restored window shows $(px restored 300 20)"
# The menu button of a 600 x 800 window: the design is 450 x 800, centred.
xdotool mousemove --window "$win" 481 47 click 1
logged "ページ： TopMenu" 2 && ok "clicks land after restoring" || fail "the click after restoring did not land"
sleep 0.5
xdotool key Escape
logged "ページ： Top" 3 || fail "the menu did not close"

# The place and size are kept: quit (SIGTERM), start again.
kill -TERM "$gamepid"
wait "$gamepid"
status=$?
[ "$status" = 143 ] && ok "SIGTERM ends the windowed game cleanly" || fail "SIGTERM: exit $status"
start_game
pos=$(place)
[ "$(geometry)" = 600x800 ] && ok "the size is kept between launches" || fail "the size came back as $(geometry)"
[ "$pos" = "$moved_to" ] && ok "the place is kept between launches ($pos)" || fail "the place came back as $pos, not $moved_to"
xdotool key F11
sleep 1
kill -TERM "$gamepid"
wait "$gamepid"
start_game
[ "$(geometry)" = 1280x1024 ] && ok "full screen is kept between launches" || fail "full screen came back as $(geometry)"
# Escape on the top page out of full screen quits, as the back key does there.
xdotool key Escape
sleep 1
xdotool key Escape
for _ in $(seq 50); do kill -0 "$gamepid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$gamepid" 2>/dev/null; then
    fail "the back key on the top page did not quit"
    kill "$gamepid"
fi
wait "$gamepid" 2>/dev/null

[ "$fails" = 0 ] && echo "the window behaves" || exit 1
