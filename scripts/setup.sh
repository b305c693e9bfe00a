#!/bin/sh
# Installs every Debian package the build, the game and the tests need (the window test
# drives a real X window: Xvfb, the openbox window manager, xdotool, xwd).
# Idempotent: silent and quick when everything is already present.
set -e
PACKAGES="cmake g++ ninja-build pkg-config git \
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev \
  libbox2d-dev librsvg2-dev libcairo2-dev libpng-dev libfontconfig-dev libsqlite3-dev \
  nlohmann-json3-dev libstb-dev libgtest-dev libgmock-dev fonts-noto-cjk xvfb xauth \
  xdotool openbox x11-apps x11-utils python3 dpkg-dev"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" != 0 ]; then
  echo "setup: missing packages:$missing (run as root to install them)" >&2
  exit 1
fi
echo "setup: installing$missing" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
apt-get install -y -qq --no-install-recommends $missing >/dev/null
