#!/usr/bin/env bash
# Builds the Windows installer and takes it round trip under wine64: silent
# installs in several languages, the language read back through the program's
# own registry reader, the installed program started, and the silent
# uninstall leaving nothing behind.
#
#   scripts/windows/installer_round_trip.sh PAYLOAD_DIR WORK_DIR PROBE [CHECK...]
#
# PAYLOAD_DIR is the deployed program folder (pelmaro.exe and all it loads).
# PROBE is the resource probe, which answers --installer-language with the
# registry value, or exits 3 when there is none. CHECK, when given, is a
# command run once after the first install with the installed folder as its
# last argument and WINEPREFIX set: the program's own test under wine.
# WORK_DIR receives the installer and a fresh wine prefix, which is deleted
# again when every check passed. WINE64 and WINESERVER override where wine
# lives.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 PAYLOAD_DIR WORK_DIR PROBE [CHECK...]" >&2
  exit 2
fi
repo=$(cd "$(dirname "$0")/../.." && pwd)
payload=$(realpath "$1")
mkdir -p "$2"
work=$(realpath "$2")
probe=$(realpath "$3")
shift 3
program_check=("$@")
[[ -f "$payload/pelmaro.exe" ]] || { echo "$payload holds no pelmaro.exe" >&2; exit 2; }

wine64=${WINE64:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
wineserver=${WINESERVER:-$(command -v wineserver64 || echo /usr/lib/wine/wineserver64)}

export WINEPREFIX="$work/prefix" WINEDEBUG=-all LANG=C.UTF-8
# No Mono or Gecko: their download prompt would wait for a click forever. No
# menu builder: it would turn the Start menu shortcut into a .desktop entry in
# this machine's own menu.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Headless: the installer needs no window, and none should pop up on a
# desktop; the program's check brings a display of its own.
unset DISPLAY WAYLAND_DISPLAY
# Wine takes the Windows display language from these; each case sets its own.
unset "${!LC_@}"

pass() { printf 'ok    %s\n' "$*"; }
fail() {
  printf 'FAIL  %s\n' "$*" >&2
  exit 1
}
check() {
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}
absent() { [[ ! -e "$1" ]]; }
# wine's own tools and console programs end their lines with CR LF.
win() { "$wine64" "$@" | tr -d '\r'; }
reg_value() {  # KEY VALUE -> "TYPE DATA", or nothing
  win reg query "$1" /v "$2" 2>/dev/null | awk -v name="$2" '$1 == name { $1 = ""; sub(/^ /, ""); print }'
}
reg_key_missing() { ! "$wine64" reg query "$1" >/dev/null 2>&1; }

version=$(sed -n 's/^project(pelmaro VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
[[ -n "$version" ]] || fail "version from CMakeLists.txt"
setup="$work/pelmaro-$version-setup.exe"
rm -f "$setup"
check "installer built with makensis -WX ($setup)" \
  makensis -WX -V2 -DPAYLOAD_DIR="$payload" -DOUT_FILE="$setup" -DVERSION="$version" \
  "$repo/host/installer/pelmaro.nsi"

# A server left over from an interrupted run would keep the old prefix alive.
"$wineserver" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
trap '"$wineserver" -k 2>/dev/null || true' EXIT
check "fresh wine prefix in $WINEPREFIX" "$wine64" wineboot --init 2>"$work/wineboot.log"
"$wineserver" -w

drive_c="$WINEPREFIX/drive_c"
vendor_dir="$drive_c/Program Files/Ambrel"
instdir="$vendor_dir/Pelmaro"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pelmaro.lnk"
settings_key='HKLM\Software\Ambrel\pelmaro'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelmaro'
mapfile -t payload_files < <(cd "$payload" && find . -type f -printf '%P\n' | sort)

probe_without_value() {
  local out rc=0
  out=$(win "$probe" --installer-language) || rc=$?
  [[ $rc -eq 3 && -z "$out" ]]
}
check "no installer language before any install" probe_without_value

payload_installed() {
  local f
  for f in "${payload_files[@]}"; do
    cmp -s "$payload/$f" "$instdir/$f" || { echo "  missing or different: $f" >&2; return 1; }
  done
  [[ -f "$instdir/uninstall.exe" ]]
}
program_reads() {
  local out
  out=$(win "$probe" --installer-language) && [[ "$out" == "$1" ]] && return
  echo "  the program's registry reader gave '$out'" >&2
  return 1
}
# The installed command-line reader reads a code, with nothing of the build
# on WINEPATH: the folder holds all it loads.
installed_scan_reads() {
  local out
  out=$(env -u WINEPATH "$wine64" "$instdir/pelmaro-scan.exe" "$hello_png" | tr -d '\r')
  [[ "$out" == *$'\turl\thttps://example.com/hello' ]] && return
  echo "  pelmaro-scan.exe printed '$out'" >&2
  return 1
}
hello_png="$work/hello.png"
qrencode -o "$hello_png" 'https://example.com/hello'
program_checked=0
uninstall_entry_complete() {
  [[ "$(reg_value "$uninstall_key" DisplayName)" == "REG_SZ Pelmaro" &&
    "$(reg_value "$uninstall_key" DisplayVersion)" == "REG_SZ $version" &&
    "$(reg_value "$uninstall_key" Publisher)" == "REG_SZ Ambrel" &&
    "$(reg_value "$uninstall_key" InstallLocation)" == 'REG_SZ C:\Program Files\Ambrel\Pelmaro' &&
    "$(reg_value "$uninstall_key" UninstallString)" == 'REG_SZ "C:\Program Files\Ambrel\Pelmaro\uninstall.exe"' &&
    "$(reg_value "$uninstall_key" QuietUninstallString)" == 'REG_SZ "C:\Program Files\Ambrel\Pelmaro\uninstall.exe" /S' &&
    "$(reg_value "$uninstall_key" DisplayIcon)" == 'REG_SZ C:\Program Files\Ambrel\Pelmaro\pelmaro.exe,0' &&
    "$(reg_value "$uninstall_key" NoModify)" == "REG_DWORD 0x1" &&
    "$(reg_value "$uninstall_key" NoRepair)" == "REG_DWORD 0x1" ]]
}
# Runs the uninstaller the way Windows' app list does, from the registered
# command. The uninstaller copies itself to TEMP and returns at once, so the
# copy doing the work is waited for through the wine server.
quiet_uninstall() {
  local command exe args
  command=$(reg_value "$uninstall_key" QuietUninstallString)
  command=${command#REG_SZ }
  [[ "$command" =~ ^\"([^\"]+)\"\ (.*)$ ]] || return 1
  exe=${BASH_REMATCH[1]}
  read -ra args <<<"${BASH_REMATCH[2]}"
  "$wine64" "$exe" "${args[@]}" && "$wineserver" -w
}

app_key='HKLM\Software\Classes\Applications\pelmaro.exe'
open_with_registered() {
  [[ "$(reg_value "$app_key\shell\open\command" '(Default)')" == \
      'REG_SZ "C:\Program Files\Ambrel\Pelmaro\pelmaro.exe" "%1"' ]] ||
    [[ "$(win reg query "$app_key\shell\open\command" 2>/dev/null)" == *'pelmaro.exe" "%1"'* ]] || {
    echo "  the open command is '$(win reg query "$app_key\shell\open\command" 2>&1)'" >&2
    return 1
  }
  local ext
  for ext in .png .pdf; do
    "$wine64" reg query "HKLM\\Software\\Classes\\$ext\\OpenWithList\\pelmaro.exe" >/dev/null 2>&1 || {
      echo "  no OpenWithList entry for $ext" >&2
      return 1
    }
    [[ -n "$(reg_value "$app_key\SupportedTypes" "$ext")" ]] || {
      echo "  $ext is not among the SupportedTypes: $(win reg query "$app_key\SupportedTypes" 2>&1)" >&2
      return 1
    }
  done
}
open_with_removed() {
  reg_key_missing "$app_key" && reg_key_missing 'HKLM\Software\Classes\.png\OpenWithList\pelmaro.exe'
}

# A query that meets a wine server still starting up prints nothing; it is
# asked once more before the value counts as wrong, and what was seen is told.
registry_language() {
  local seen
  seen=$(reg_value "$settings_key" InstallerLanguage)
  [[ -n "$seen" ]] || { sleep 1; seen=$(reg_value "$settings_key" InstallerLanguage); }
  [[ "$seen" == "REG_SZ $1" ]] && return
  echo "  the registry held '$seen'" >&2
  return 1
}

# LABEL EXPECTED_CODE LC_ALL INSTALLER_ARGS...
round_trip() {
  local label=$1 expect=$2 locale=$3
  shift 3
  echo "-- $label: installer /S $* ${locale:+(LC_ALL=$locale)}"
  check "$label: silent install exits 0" env ${locale:+LC_ALL="$locale"} "$wine64" "$setup" /S "$@"
  # Whatever the installer left running (and the server's registry writes)
  # is done before anything is looked at.
  "$wineserver" -w
  check "$label: ${#payload_files[@]} payload files and uninstall.exe in Program Files/Ambrel/Pelmaro" payload_installed
  check "$label: Start menu shortcut for all users points at pelmaro.exe" \
    grep -aqF 'C:\Program Files\Ambrel\Pelmaro\pelmaro.exe' "$shortcut"
  check "$label: registry holds InstallerLanguage = REG_SZ $expect" registry_language "$expect"
  check "$label: the program's registry reader gives $expect" program_reads "$expect"
  check "$label: the installed pelmaro-scan.exe reads a code" installed_scan_reads
  if ((${#program_check[@]})) && ((program_checked == 0)); then
    program_checked=1
    check "$label: the installed pelmaro.exe under wine (${program_check[*]})" \
      "${program_check[@]}" "$instdir"
  fi
  check "$label: Add/Remove Programs entry complete" uninstall_entry_complete
  check "$label: offered under \"Open with\" for PNG and PDF files" open_with_registered
  check "$label: QuietUninstallString uninstalls silently" quiet_uninstall
  check "$label: install folder and empty Ambrel folder removed" absent "$vendor_dir"
  check "$label: Start menu shortcut removed" absent "$shortcut"
  check "$label: InstallerLanguage key and empty Software\\Ambrel removed" \
    reg_key_missing 'HKLM\Software\Ambrel'
  check "$label: Add/Remove Programs entry removed" reg_key_missing "$uninstall_key"
  check "$label: \"Open with\" entries removed" open_with_removed
}

round_trip german de "" /LANG=de
round_trip japanese ja "" /LANG=JA
# Windows itself in German: a silent install without /LANG must still be English.
round_trip default en de_DE.UTF-8
round_trip unknown-code en de_DE.UTF-8 /LANG=xx

# A prefix is some 700 MB; one that saw a failure stays for a look.
"$wineserver" -w
rm -rf "$WINEPREFIX"
echo "installer round trip passed"
