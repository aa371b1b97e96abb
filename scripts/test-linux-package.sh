#!/usr/bin/env bash
# Makes the Debian package from an existing build folder and tries it the way a
# user gets it: installed with apt, so its dependencies resolve. Checks the
# installed desktop entry and AppStream metadata, runs pelmaro-scan, opens the
# window on a virtual X display until its first frame is drawn, closes it as a
# window manager would, and removes the package again.
#   scripts/test-linux-package.sh [BUILD_DIR]      (default: build)
# Needs root or sudo (apt-get). Refuses to run when pelmaro is already
# installed, so it never removes a copy it did not install.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$repo/build}
if [[ ! -f $dir/CMakeCache.txt ]]; then
  echo "No configured build in '$dir'; run scripts/test.sh (or cmake -S . -B $dir) first." >&2
  exit 2
fi
dir=$(cd "$dir" && pwd)
cd "$repo"
SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

tools=(desktop-file-utils appstream xvfb dpkg-dev python3 libx11-6)
missing=()
for p in "${tools[@]}"; do installed "$p" || missing+=("$p"); done
if ((${#missing[@]})); then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if installed pelmaro; then
  echo "pelmaro is installed already; remove it first (apt-get remove pelmaro)." >&2
  exit 1
fi

work=$(mktemp -d)
app_pid="" xvfb_pid="" package_in=""
finish() {
  local code=$?
  if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if ((code != 0)) && [[ -s $work/pelmaro.err ]]; then
    echo "--- pelmaro's standard error:" >&2
    cat "$work/pelmaro.err" >&2
  fi
  if [[ -n $package_in ]]; then
    echo "== removing the package"
    $SUDO apt-get remove -y -qq pelmaro >/dev/null
  fi
  rm -rf "$work"
  if ((code == 0)); then echo "Linux package: all checks passed (${SECONDS} s)."; fi
}
trap finish EXIT

echo "== building the package from $dir"
cmake --build "$dir" --target pelmaro pelmaro-scan
rm -rf "$dir/package"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/package" >/dev/null
debs=("$dir"/package/pelmaro_*.deb)
deb=${debs[0]}
echo "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"

echo "== installing it with apt"
package_in=yes
$SUDO apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
for f in /usr/bin/pelmaro /usr/bin/pelmaro-scan /usr/share/icons/hicolor/256x256/apps/com.ambrel.pelmaro.png \
  /usr/share/icons/hicolor/scalable/apps/com.ambrel.pelmaro.svg; do
  [[ -e $f ]] || { echo "missing after install: $f" >&2; exit 1; }
done

echo "== desktop entry and AppStream metadata"
desktop=/usr/share/applications/com.ambrel.pelmaro.desktop
# Hints count too: a clean entry prints nothing.
report=$(desktop-file-validate "$desktop" 2>&1) || true
if [[ -n $report ]]; then echo "$report" >&2; exit 1; fi
appstreamcli validate --no-net /usr/share/metainfo/com.ambrel.pelmaro.metainfo.xml

echo "== pelmaro-scan"
help=$(/usr/bin/pelmaro-scan --help)
[[ $help == "Usage: pelmaro-scan "* ]] || { echo "unexpected pelmaro-scan --help: $help" >&2; exit 1; }
# The build's test images, when it made them: a WebP needs the image format
# plug-ins that only the package's own dependencies bring.
if [[ -f $dir/fixtures/hello.webp ]]; then
  line=$(/usr/bin/pelmaro-scan "$dir/fixtures/hello.webp")
  [[ $line == *$'\turl\thttps://example.com/hello' ]] ||
    { echo "the installed pelmaro-scan read hello.webp as: $line" >&2; exit 1; }
else
  echo "(no test images in $dir/fixtures; skipped reading one)"
fi

echo "== the window, on a virtual X display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$work/runtime" "$work/data"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
(
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" AMBREL_DATA_DIR="$work/data"
  exec /usr/bin/pelmaro 2>"$work/pelmaro.err"
) &
app_pid=$!
window=$(python3 scripts/close-window-after-first-frame.py first-frame "$app_pid" 60)

# Every QML module the running window has loaded must come from a package the
# installed pelmaro pulls in: dpkg-shlibdeps cannot see them, and a module that
# only the build machine happened to have would show up here. (Qt plug-ins are
# left out: Qt loads whichever are present, needed or not.)
closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances pelmaro | grep -v '^ ' | sed 's/:.*//' | sort -u)
modules=0 strays=()
while read -r lib; do
  modules=$((modules + 1))
  owner=$(dpkg -S "$lib" 2>/dev/null || true)
  owner=${owner%%:*}
  grep -qx "$owner" <<<"$closure" || strays+=("${owner:-no package} ($lib)")
done < <(grep -o '/[^ ]*/qt6/qml/[^ ]*\.so' "/proc/$app_pid/maps" | sort -u)
if ((${#strays[@]})); then
  printf 'QML module from outside the dependencies: %s\n' "${strays[@]}" >&2
  exit 1
fi
echo "$modules QML modules loaded, all from the package's dependencies"

python3 scripts/close-window-after-first-frame.py close "$window"
for _ in $(seq 300); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "pelmaro did not end after its window was closed" >&2; exit 1; fi
code=0
wait "$app_pid" || code=$?
app_pid=""
if ((code != 0)); then echo "pelmaro ended with exit code $code" >&2; exit 1; fi
if grep -E 'is not installed|Could not find the Qt platform plugin|Cannot load library|failed to load component' \
  "$work/pelmaro.err" >&2; then
  exit 1
fi
printf "window 0x%x drew its first frame and closed with exit code 0\n" "$window"
