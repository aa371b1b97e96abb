#!/usr/bin/env bash
# CPU time and peak memory of pelmaro-scan on files made to exhaust it: a
# sparse 3 GB file, small files that decode to huge images (the test
# fixtures of that kind) and two of them in one batch.
#
# Last, a small image tiled with QR finder patterns, with a guard of 30 s of
# CPU time: zxing-cpp 1.4 pairs up every three patterns of like size and
# samples each plausible set, so its cost grows with about the cube of the
# pattern count, inside one call that nothing outside can stop. The scanner
# counts the patterns first and refuses it as too long to read.
#
# usage: bench/hostile_files.sh SCAN_EXE [FIXTURE_DIR]
#   SCAN_EXE is a pelmaro-scan; FIXTURE_DIR (default build/fixtures) holds the
#   generated fixtures (tests/fixtures/make_fixtures.sh).
set -euo pipefail
scan=$(realpath "${1:?usage: hostile_files.sh SCAN_EXE [FIXTURE_DIR]}")
fixtures=$(realpath "${2:-build/fixtures}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
truncate -s 3G "$work/oversize.png"  # no disk: the length is set, nothing written

measure() {
  local name=$1
  shift
  /usr/bin/time -f '%e %U %S %M' "$scan" "$@" 2>"$work/time" >"$work/out" || true
  local outcomes
  outcomes=$(cut -f2 "$work/out" | paste -sd '|')
  outcomes=${outcomes:-"(stopped, no outcome)"}
  awk -v name="$name" -v out="$outcomes" 'END {
    printf "%-24s wall %6.2f s  CPU %6.2f s  peak %6.0f MB  %s\n", name, $1, $2 + $3, $4 / 1024, out }' \
    "$work/time"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
measure "3 GB sparse file" "$work/oversize.png"
measure "GIF, 11000 screen" "$fixtures/screen-11000.gif"
measure "1-bit PNG, 11500" "$fixtures/wide-11500.png"
measure "bilevel TIFF, 11000" "$fixtures/bilevel-11000.tif"
measure "two GIFs in one batch" "$fixtures/screen-11000.gif" "$fixtures/screen-11000.gif"
measure "GIF and PNG together" "$fixtures/screen-11000.gif" "$fixtures/wide-11500.png"

# The fixture finders-500.png: a 500 x 500 grey PNG of about 600 bytes,
# tiled with finder patterns of 2-pixel modules 16 pixels apart.
(
  ulimit -t 30
  measure "finder patterns, 500" "$fixtures/finders-500.png"
)
