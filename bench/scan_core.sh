#!/usr/bin/env bash
# Scan-core figures: images per second and peak memory for a batch of 20
# generated 4000 x 3000 JPEGs (a QR code at a random spot and angle) and for a
# batch of small screenshots; a 12-megapixel JPEG scanned against just decoded
# (scan_core_bench, Google Benchmark); peak memory for one 24-megapixel photo
# against its decoded 32-bit size.
#
# usage: bench/scan_core.sh BUILD_DIR [WORK_DIR]
#   BUILD_DIR holds tools/pelmaro-scan and bench/scan_core_bench (configure with
#   -DPELMARO_BUILD_BENCH=ON); WORK_DIR (default /tmp/pelmaro-bench/core) gets
#   the generated images.
set -euo pipefail
build=$(realpath "${1:?usage: scan_core.sh BUILD_DIR [WORK_DIR]}")
work=${2:-/tmp/pelmaro-bench/core}
here=$(dirname "$(realpath "$0")")
scan=$build/tools/pelmaro-scan
python3 "$here/make_photo_set.py" "$work" --core

# Runs pelmaro-scan on the files; prints "seconds max-RSS-kB files-read".
measure() {
  local log
  log=$(mktemp)
  /usr/bin/time -v "$scan" "$@" 2>"$log" >"$log.out"
  local secs kb read
  secs=$(awk -F': ' '/Elapsed \(wall clock\)/ {n=split($2,t,":"); s=0; for(i=1;i<=n;i++) s=s*60+t[i]; print s}' "$log")
  kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
  read=$(awk -F'\t' '$2 ~ /^(url|wifi|email|phone|text)$/' "$log.out" | wc -l)
  rm -f "$log" "$log.out"
  echo "$secs $kb $read"
}

batch() {
  local name=$1
  shift
  local r
  r=$(measure "$@")
  set -- $r "$#"
  awk -v name="$name" -v s="$1" -v kb="$2" -v read="$3" -v n="$4" 'BEGIN {
    printf "%-26s %3d files %3d read %7.2f s %7.2f images/s  peak %6.0f MB\n", name, n, read, s, n / s, kb / 1024 }'
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
batch "12-MP photos (4000x3000)" "$work"/photo-12mp/*.jpg
batch "screenshots (1280x800)" "$work"/screenshot/*.png

photo24=$(ls "$work"/photo-24mp/*.jpg | head -1)
r=$(measure "$photo24")
set -- $r
awk -v kb="$2" 'BEGIN { size = 6000 * 4000 * 4 / 1048576;
  printf "24-MP photo: peak %.0f MB, decoded 32-bit size %.0f MB, ratio %.2f (goal < 3)\n",
         kb / 1024, size, kb / 1024 / size }'

photo12=$(ls "$work"/photo-12mp/*.jpg | head -1)
if [[ -x $build/bench/scan_core_bench ]]; then
  PELMARO_BENCH_IMAGE=$photo12 "$build/bench/scan_core_bench" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_format=console 2>/dev/null |
    awk '/^decodeOnly.*_median/ {dw = $2; dc = $4} /^scanWhole.*_median/ {sw = $2; sc = $4} END {
      if (dw > 0)
        printf "12-MP JPEG (median ms): decode %.0f wall %.0f CPU, scan %.0f wall %.0f CPU; ratio %.2f wall, %.2f CPU (goal <= 1.3)\n",
               dw, dc, sw, sc, sw / dw, sc / dc }'
else
  echo "scan_core_bench not built: configure with -DPELMARO_BUILD_BENCH=ON"
fi
