#!/usr/bin/env bash
# Renders the logo design into the PNG sizes of the hicolor theme and the
# Windows icon group 101 (16, 24, 32, 48, 64, 128, 256; 32-bit RGBA): a rounded
# square (radius 0.28 of the side) with a top-left to bottom-right gradient from
# the light scheme's primary to its tertiary (seed 0xFF3D5AFE), and the initial
# "A" in on-primary at 0.62 of the side. icons/pelmaro.svg is the same design
# for the scalable icon. Needs ImageMagick; the outputs are committed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
primary='#525A92'
tertiary='#77536D'
on_primary='#FFFFFF'
font="${LOGO_FONT:-DejaVu-Sans-Bold}"
pngs=()
for s in 16 24 32 48 64 128 256; do
  big=$((s * 4))
  radius=$(awk "BEGIN{print $big*0.28}")
  points=$(awk "BEGIN{print $big*0.62*0.75}")
  out="$here/icons/pelmaro-$s.png"
  convert -size "${big}x${big}" -define gradient:direction=SouthEast "gradient:${primary}-${tertiary}" -alpha set \
    \( -size "${big}x${big}" xc:none -fill white \
       -draw "roundrectangle 0,0,$((big - 1)),$((big - 1)),$radius,$radius" \) \
    -compose DstIn -composite -compose Over \
    -gravity center -font "$font" -pointsize "$points" -fill "$on_primary" -annotate +0+0 A \
    -resize "${s}x${s}" -depth 8 -define png:color-type=6 "$out"
  pngs+=("$out")
done
convert "${pngs[@]}" "$here/pelmaro.ico"
echo "wrote ${#pngs[@]} PNGs and pelmaro.ico"
