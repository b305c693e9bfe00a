#!/bin/bash
# A data folder the game cannot write: it plays with the stored progress, says once that
# progress cannot be saved, and leaves the store exactly as it was.
#   readonly_data.sh GAME WORKDIR
set -u
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
chmod 755 "$work"
printf 'pref experiencedNum 4\npref ClearedStageNum 7\npref IsSound 1\nwait 0.1\n' > "$work/seed.txt"
"$game" --headless --quiet --script "$work/seed.txt" --fresh-data-dir "$work/data" >/dev/null || exit 1
# Plays on the stored progress, and flips the sound switch, which the game stores at once.
cat > "$work/play.txt" <<'SCRIPT'
expect pref ClearedStageNum 7
until page Top 5
wait 1
tap Canvas/MenuBtn
until page TopMenu 0.2
wait 0.4
tap TopMenuPanel.soundMarkImg
expect pref IsSound 0
SCRIPT
chmod 644 "$work/seed.txt" "$work/play.txt"
before=$(md5sum "$work/data/prefs.sqlite")
listing=$(ls "$work/data")
fails=0
tried=0
# play NAME COMMAND...: plays the script on the data folder, as COMMAND runs the game.
play() {
    local name=$1
    shift
    tried=$((tried + 1))
    "$@" "$game" --headless --script "$work/play.txt" --data-dir "$work/data" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" != 0 ]; then
        echo "FAIL $name: the game did not play on the stored progress (exit $status):"
        cat "$work/err"
        fails=$((fails + 1))
    fi
    local said
    said=$(grep -c 'read-only here; playing with the progress it holds, but nothing will be saved' "$work/err")
    if [ "$said" != 1 ]; then
        echo "FAIL $name: the player was told $said times that progress cannot be saved:"
        cat "$work/err"
        fails=$((fails + 1))
    fi
    if [ "$(md5sum "$work/data/prefs.sqlite")" != "$before" ] || [ "$(ls "$work/data")" != "$listing" ]; then
        echo "FAIL $name: the store changed"
        fails=$((fails + 1))
    fi
    [ "$fails" = 0 ] && echo "ok   $name"
}
# A read-only file system, in a mount namespace of this test's own.
readonly_mount() { unshare -m sh -c 'mount --bind -o ro "$0" "$0" && exec "$@"' "$work/data" "$@"; }
if [ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null; then play "read-only mount" readonly_mount; fi
# A folder the player may not write. Root writes anywhere: play as an ordinary user then,
# where that user can reach the game.
chmod 555 "$work/data"
if [ "$(id -u)" != 0 ]; then
    play "folder without write permission" env
elif setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$game" 2>/dev/null; then
    play "folder without write permission, as another user" setpriv --reuid=65534 --regid=65534 --clear-groups
fi
chmod 755 "$work/data"
[ "$tried" -gt 0 ] || { echo "FAIL no way to make the folder read-only here"; exit 1; }
[ "$fails" = 0 ] && echo "a read-only folder plays on its progress and keeps it" || exit 1
