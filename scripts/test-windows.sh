#!/usr/bin/env bash
# The Windows side, without Windows: builds the Qt-free platform layer, its
# tests and the resource probe with mingw-w64 and runs them under wine64 (on
# the prefix's C: drive and on Z:), compiles the Qt side's Windows branches
# against Debian's Qt headers, and takes the NSIS installer round trip.
# Installs what is missing. Build folder: build-win/.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

# The build packages bring the Qt headers for the syntax check.
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine64 nsis googletest

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
scratch=$(mktemp -d)
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all LANG=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

step() { printf '\n== %s\n' "$*"; }

step "wine prefix"
start=$SECONDS
"$wine64" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w
echo "ready in $((SECONDS - start)) s"

step "mingw-w64 build of the platform layer, its tests and the resource probe"
cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DPELMARO_PLATFORM_LAYER_ONLY=ON >/dev/null
cmake --build build-win --parallel "$(nproc)"

step "tests under wine"
ctest --test-dir build-win --output-on-failure --timeout 300

step "the Qt side's Windows branches compile (syntax only, Debian's Qt headers)"
# Debian has no Qt for mingw; its Linux headers are close enough for a syntax
# check of our own Windows code paths, which would otherwise never be compiled
# here. Warnings come from the mismatched Qt configuration and are not ours.
qt=$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)
mkdir -p "$scratch/include"
ln -s /usr/include/nlohmann "$scratch/include/nlohmann"
includes=(-I"$qt" -I"$qt/QtCore" -I"$qt/QtGui" -I"$qt/QtWidgets" -I"$qt/QtQml" -I"$qt/QtQuick" -I"$qt/QtNetwork" -I"$qt/QtPdf"
  -I"$scratch/include")
# The libraries' include roots, as their CMake targets give them.
for dir in ambrel_core/src pelmaro/src pelmaro host; do
  includes+=(-I"$dir")
done
# Every source of ours with a Windows branch, found by its _WIN32, so that a
# new one cannot be left out; the Qt-free platform library's are left to the
# mingw build above, which compiles and tests them for real.
mapfile -t sources < <(grep -rl --include='*.cpp' '_WIN32' ambrel_core host pelmaro tools |
  grep -v '^ambrel_core/src/platform/os/' | sort)
[ "${#sources[@]}" -ge 8 ] || { echo "only ${#sources[@]} sources with _WIN32 found"; exit 1; }
for source in "${sources[@]}"; do
  x86_64-w64-mingw32-g++-posix -std=c++20 -fsyntax-only -w -DUNICODE -D_UNICODE -DNOMINMAX "${includes[@]}" "$source"
  echo "ok    $source"
done

step "installer round trip"
payload="$scratch/payload"
mkdir -p "$payload"
cp build-win/tests/platform/resource_probe/pelmaro.exe "$payload/"
bash scripts/windows/installer_round_trip.sh "$payload" "$scratch/installer"

echo
echo "Windows checks passed in $SECONDS s"
