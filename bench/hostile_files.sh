#!/usr/bin/env bash
# CPU time and peak memory of pelmaro-scan on files made to exhaust it: a
# sparse 3 GB file, small files that decode to huge images (the test
# fixtures of that kind) and two of them in one batch.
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
