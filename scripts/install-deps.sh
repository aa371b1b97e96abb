#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, test and run Pelmaro.
# Only missing packages are installed, so a warm machine pays nothing.
set -euo pipefail
build=(cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools libqt6svg6 qt6-pdf-dev
  qml6-module-qt-labs-platform qml6-module-qttest qml6-module-qtcore qt6-qpa-plugins
  libzxing-dev nlohmann-json3-dev libgl-dev
  fonts-material-design-icons-iconfont fonts-noto-core fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev)
# What the program loads at run time: the same list the Debian package
# depends on.
mapfile -t runtime < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$(dirname "$0")/runtime-packages.txt")
build+=("${runtime[@]}")
# The accessibility test: AT-SPI on its own session bus, pyatspi to drive it,
# xclip to read what a copy put on the clipboard, qpdf to lock a test PDF with
# a password. The user's-path tests: a real window manager and real input
# events.
tools=(openbox xdotool qrencode zint imagemagick xvfb xauth x11-apps x11-utils zbar-tools python3-opencv strace
  dbus-daemon at-spi2-core python3-pyatspi xclip qpdf clang-format)
# install-deps.sh [--with-tools] [PACKAGE...]: the build packages, the test
# tools when asked, and whatever other packages a script names.
want=("${build[@]}")
if [[ "${1:-}" == --with-tools ]]; then
  want+=("${tools[@]}")
  shift
fi
want+=("$@")
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO=sudo
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
