#!/usr/bin/env bash
# The Windows build, without Windows: the whole program, its tests and the
# installer cross-built with mingw-w64 against the Qt SDK in
# ../shared/windows-sdk/, run under wine64:
#   - every test binary under wine (offscreen, Qt Quick's software backend),
#     the Linux-only cases skipped with their reason;
#   - pelmaro-scan.exe --json over the zxing corpus, byte for byte the Linux
#     build's output;
#   - the deployed folder packed by NSIS, installed in several languages, the
#     installed pelmaro.exe started on a virtual display and used with real
#     keys and clicks (scripts/windows/program_under_wine.py), and uninstalled.
# Installs what is missing. Build folder: build-win/; the SDK is unpacked in
# build-win-sdk/ once per archive. PELMARO_WINDOWS_SDK_ARCHIVE names another
# archive; PELMARO_WINDOWS_SHOTS where the screenshots go.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

bash scripts/install-deps.sh --with-tools g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 \
  fonts-wine nsis qt6-shader-baker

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

step() { printf '\n== %s (at %d s)\n' "$*" "$SECONDS"; }

step "the Qt SDK for mingw-w64"
archive=${PELMARO_WINDOWS_SDK_ARCHIVE:-$repo/../shared/windows-sdk/qt-6.4.2-mingw.tar.xz}
[[ -f "$archive" ]] || { echo "no Windows SDK at $archive" >&2; exit 1; }
sdk_root=$repo/build-win-sdk
stamp=$(stat -c '%s %Y' "$archive")
if [[ "$(cat "$sdk_root/.unpacked" 2>/dev/null)" != "$stamp" ]]; then
  rm -rf "$sdk_root"
  mkdir -p "$sdk_root"
  tar -xJf "$archive" -C "$sdk_root"
  echo "$stamp" >"$sdk_root/.unpacked"
fi
export PELMARO_WINDOWS_SDK=$sdk_root/qt-6.4.2-mingw
[[ -f "$PELMARO_WINDOWS_SDK/lib/cmake/Qt6/qt.toolchain.cmake" ]] ||
  { echo "$archive did not unpack to qt-6.4.2-mingw/" >&2; exit 1; }

step "wine prefix"
"$wine64" wineboot -i >/dev/null 2>&1 || true
"$wineserver" -w
# One server for the whole run, and wine's own services started on it now:
# the first program started would otherwise start them with its standard
# output, and CTest would wait for that pipe to close until the test's time
# ran out.
"$wineserver" -p
"$wine64" cmd /c exit </dev/null >/dev/null 2>&1

step "mingw-w64 build of the whole program and its tests"
cmake --preset windows-mingw >/dev/null
cmake --build build-win --parallel "$(nproc)"

step "tests under wine"
ctest --test-dir build-win --output-on-failure --parallel "$(nproc)" --timeout 300

step "pelmaro-scan.exe reads the zxing corpus as the Linux build does"
linux_scan=$repo/build/tools/pelmaro-scan
if [[ ! -x "$linux_scan" ]]; then
  cmake -S . -B build -G Ninja -DPELMARO_BUILD_TESTS=OFF -DPELMARO_BUILD_BENCH=OFF >/dev/null
  cmake --build build --target pelmaro-scan
fi
(cd tests/corpus/zxing-qrcode && QT_QPA_PLATFORM=offscreen "$linux_scan" --json .) >"$scratch/linux.json"
(cd tests/corpus/zxing-qrcode && WINEPATH="Z:$PELMARO_WINDOWS_SDK/bin" \
  "$wine64" "$repo/build-win/pelmaro-scan.exe" --json .) | tr -d '\r' >"$scratch/windows.json"
entries=$(grep -c '"path":' "$scratch/linux.json")
[[ $entries -ge 150 ]] || { echo "the Linux build listed only $entries files" >&2; exit 1; }
if ! cmp -s "$scratch/linux.json" "$scratch/windows.json"; then
  diff -u "$scratch/linux.json" "$scratch/windows.json" | head -n 40
  echo "pelmaro-scan.exe and the Linux build disagree on the corpus" >&2
  exit 1
fi
echo "ok    $entries files, the same JSON from both builds"

step "the program folder (cmake --install) and the installer round trip"
rm -rf build-win/app
cmake --install build-win --prefix "$repo/build-win/app" >/dev/null
"$wineserver" -k 2>/dev/null || true
shots=${PELMARO_WINDOWS_SHOTS:-$repo/build-win/screenshots}
bash scripts/windows/installer_round_trip.sh build-win/app/bin "$scratch/installer" \
  build-win/resource_probe.exe python3 scripts/windows/program_under_wine.py "$shots"

echo
echo "Windows checks passed in $SECONDS s"
