#!/usr/bin/env bash
# Time and peak memory of pelmaro-scan on 100-page PDFs (or PAGES pages): one
# drawn as vectors, one of scanned 200 dpi JPEG pages
# (tests/fixtures/make_qr_pdf.py);
# every fifth page holds no code, so the rescue steps run on those.
#
# usage: bench/pdf_pages.sh SCAN_EXE [PAGES]
set -euo pipefail
scan=$(realpath "${1:?usage: pdf_pages.sh SCAN_EXE [PAGES]}")
pages=${2:-100}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for kind in vector scanned; do
  python3 "$here/../tests/fixtures/make_qr_pdf.py" "$work/$kind.pdf" "$pages" "$kind"
  /usr/bin/time -f '%e %U %S %M' "$scan" "$work/$kind.pdf" 2>"$work/time" >"$work/out"
  read_codes=$(grep -vc $'\tnoqr\t' "$work/out" || true)
  awk -v name="$kind, $pages pages" -v codes="$read_codes" -v want=$((pages - pages / 5)) 'END {
    printf "%-22s wall %6.2f s  CPU %6.2f s  peak %5.0f MB  codes %d of %d\n",
      name, $1, $2 + $3, $4 / 1024, codes, want }' "$work/time"
done
