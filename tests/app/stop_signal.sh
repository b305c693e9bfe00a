#!/bin/bash
# SIGTERM and SIGINT end a run cleanly in every mode: within a few seconds, with 128 + the
# signal, and with the progress the run had saved still in the store.
#   stop_signal.sh GAME WORKDIR [windowed]
set -u
game=$1
work=$2
windowed=${3:-}
rm -rf "$work" && mkdir -p "$work"
printf 'pref experiencedNum 1\npref ClearedStageNum 7\nuntil page Top 5\nwait 86000\n' > "$work/long.txt"
printf 'expect pref ClearedStageNum 7\n' > "$work/check.txt"

fails=0
# name | signal | exit wanted | arguments
run() {
    local name=$1 signal=$2 status=$3
    shift 3
    "$game" "$@" >"$work/out" 2>"$work/err" &
    local pid=$!
    # The run is under way once it has printed its first event line, or after a second.
    for _ in $(seq 20); do
        grep -q 'page Top' "$work/out" 2>/dev/null && break
        sleep 0.1
    done
    sleep 0.5
    kill "-$signal" "$pid"
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: still running 5 s after SIG$signal"
        kill -KILL "$pid"
        fails=$((fails + 1))
        return
    fi
    wait "$pid"
    local got=$?
    if [ "$got" != "$status" ]; then
        echo "FAIL $name: exit $got, wanted $status"
        cat "$work/err"
        fails=$((fails + 1))
    elif ! "$game" --headless --quiet --script "$work/check.txt" --data-dir "$work/data.$name" >/dev/null; then
        echo "FAIL $name: the progress was not kept"
        fails=$((fails + 1))
    else
        echo "ok   $name: exit $got"
    fi
}

if [ -z "$windowed" ]; then
    run script-term TERM 143 --headless --script "$work/long.txt" --fresh-data-dir "$work/data.script-term"
    run script-int INT 130 --headless --script "$work/long.txt" --fresh-data-dir "$work/data.script-int"
    # Without a script: seed the store first, then a long free run.
    "$game" --headless --quiet --script <(head -2 "$work/long.txt"; echo 'wait 0.1') --fresh-data-dir "$work/data.free-term" >/dev/null
    run free-term TERM 143 --headless --run-seconds 86000 --data-dir "$work/data.free-term"
else
    "$game" --headless --quiet --script <(head -2 "$work/long.txt"; echo 'wait 0.1') --fresh-data-dir "$work/data.window-term" >/dev/null
    run window-term TERM 143 --verbose --data-dir "$work/data.window-term"
fi
[ "$fails" = 0 ] && echo "every run stopped cleanly" || exit 1
