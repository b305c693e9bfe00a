#!/bin/sh
# Installs what is missing, builds the game and starts it: in a window when there is a
# display, otherwise headless (the event lines show what happens).
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target rollwick
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
  exec ./build/rollwick "$@"
fi
echo "play: no display here, running headless (pass --run-seconds S to play longer)" >&2
exec ./build/rollwick --headless --run-seconds 20 "$@"
