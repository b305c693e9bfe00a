#!/bin/bash
# Installs the build into a temporary prefix, starts the installed game headless from there
# and plays a short scenario: it must find everything in its prefix, nothing in the build.
#   install.sh BUILD_DIR WORKDIR SCENARIO
set -u
build=$1
work=$2
scenario=$3
rm -rf "$work" && mkdir -p "$work"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
fails=0
for f in bin/rollwick share/applications/rollwick.desktop share/icons/hicolor/256x256/apps/rollwick.png \
    share/icons/hicolor/scalable/apps/rollwick.svg share/rollwick/assets/scenes/Main.json \
    share/rollwick/assets/sprites/manifest.json share/rollwick/assets/sounds/touch.wav \
    share/rollwick/assets/privacy/en.html share/rollwick/assets/icon/rollwick.png; do
    [ -e "$prefix/$f" ] || { echo "FAIL not installed: $f"; fails=1; }
done
grep -q '^Exec=rollwick$' "$prefix/share/applications/rollwick.desktop" || { echo "FAIL the desktop entry does not start rollwick"; fails=1; }
# No SVG sources: the installed game reads cooked pages.
if find "$prefix/share/rollwick" -name '*.svg' | grep -q .; then echo "FAIL SVG sources were installed"; fails=1; fi

# From somewhere else, with the data in a folder of its own.
cd "$work"
"$prefix/bin/rollwick" --headless --verbose --script "$scenario" --fresh-data-dir "$work/data" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" != 0 ]; then
    echo "FAIL the installed game did not play $scenario (exit $status):"
    tail -5 "$work/err"
    fails=1
fi
if ! grep -q "Asset folders: $prefix/share/rollwick/assets\$" "$work/err"; then
    echo "FAIL the installed game looks elsewhere for its assets:"
    grep 'Asset folders' "$work/err"
    fails=1
fi
[ "$fails" = 0 ] && echo "installed into $prefix and played $(basename "$scenario")" || exit 1
