#!/bin/bash
# Bad command lines and start scenes: each is one clear line on stderr and a non-zero exit,
# and nothing of the data folder is touched.
#   bad_flags.sh GAME WORKDIR
set -u
game=$1
work=$2
rm -rf "$work" && mkdir -p "$work/empty/scenes" "$work/data"
echo '{}' > "$work/empty/scenes/Main.json"
head -c 10000000 /dev/zero | tr '\0' 'x' > "$work/long_target"
{ echo "pref experiencedNum 1"; echo "until page Top 5"; printf 'tap '; cat "$work/long_target"; echo; } > "$work/long_target.txt"
printf 'wait 1\n\001\002\377\376 tap\n' > "$work/binary.txt"
printf 'until page Top 5\n' > "$work/data_check.txt"

fails=0
# name | expected exit | a fragment of the one line | arguments
check() {
    local name=$1 status=$2 fragment=$3
    shift 3
    "$game" --headless "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local lines
    lines=$(wc -l <"$work/err")
    local bytes
    bytes=$(wc -c <"$work/err")
    if [ "$got" != "$status" ] || [ "$lines" != 1 ] || ! grep -qF -- "$fragment" "$work/err" || [ "$bytes" -gt 600 ] ||
        LC_ALL=C grep -q '[^[:print:]]' "$work/err"; then
        echo "FAIL $name: exit $got (wanted $status), $lines lines, $bytes bytes:"
        head -c 800 "$work/err"
        echo
        fails=$((fails + 1))
    else
        echo "ok   $name: $(cat "$work/err")"
    fi
}

check "script is a folder" 2 "a folder, not a script" --script "$work" --data-dir "$work/data"
check "script is missing" 1 "cannot read the script" --script "$work/nothing.txt" --data-dir "$work/data"
check "start scene fails" 1 "cannot start: StageA7: a stage scene plays over the main scene" --scene StageA7 --run-seconds 1 --data-dir "$work/data"
check "start scene missing" 1 "cannot start: Nope.json: scene file not found" --scene Nope --run-seconds 1 --data-dir "$work/data"
check "empty main scene" 1 "cannot start: Main.json: the scene is empty" --asset-dir "$work/empty" --run-seconds 1 --data-dir "$work/data"
check "asset folder missing" 2 "--asset-dir $work/missing: no such folder" --asset-dir "$work/missing" --run-seconds 1
check "asset folder is a file" 2 "--asset-dir $work/long_target: not a folder" --asset-dir "$work/long_target" --run-seconds 1
check "empty data folder name" 2 "--data-dir needs a folder, got an empty name" --data-dir "" --run-seconds 1
check "empty scene name" 2 "--scene needs a scene name" --scene "" --run-seconds 1
check "10 MB target" 1 "xxxxxxxx..." --script "$work/long_target.txt" --fresh-data-dir "$work/data"
check "binary script" 1 '\x01\x02\xff\xfe' --script "$work/binary.txt" --data-dir "$work/data"
check "binary flag" 2 'unknown option "--\xff\x01' "$(printf -- '--\377\001')"

# The bad starts above left the data folder as a good one.
if ! "$game" --headless --quiet --script "$work/data_check.txt" --data-dir "$work/data" >/dev/null; then
    echo "FAIL the data folder does not start a game any more"
    fails=$((fails + 1))
fi
[ "$fails" = 0 ] && echo "all bad command lines refused" || exit 1
