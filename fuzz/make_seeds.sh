#!/usr/bin/env bash
# Writes the fuzzers' starting inputs into OUTDIR/decode and OUTDIR/settings.
#   fuzz/make_seeds.sh OUTDIR [SAMPLE_DIR]
# Decode seeds: tiny QR images made with qrencode and ImageMagick, one per
# format and pixel layout the scanner converts, a few hand-made headers, and
# the smallest images of SAMPLE_DIR (the public zxing-cpp samples) when it is
# there. Settings seeds: short JSON texts written below. Nothing here is
# committed; the script rewrites the folders on every run.
set -euo pipefail
out=${1:?usage: make_seeds.sh OUTDIR [SAMPLE_DIR]}
here=$(cd "$(dirname "$0")" && pwd)
samples=${2:-$here/../tests/corpus/zxing-qrcode}
rm -rf "$out/decode" "$out/settings"
mkdir -p "$out/decode" "$out/settings"
out=$(cd "$out" && pwd)

# ---- decode -------------------------------------------------------------
cd "$out/decode"
qr() { qrencode -m 2 -s 2 -o "$@"; }
qr link.png 'https://example.com/p'
qr utf8.png 'Grüße, café'
printf 'Caf\xe9 cr\xe8me' | qr latin1.png -8
printf '\x93\xfa\x96\x7b\x8c\xea' | qr kanji.png -k
qr wifi.png 'WIFI:S:Home;T:WPA;P:secret;;'
# One pixel per module: only the upscaling rescue steps read it.
qrencode -m 1 -s 1 -o onepx.png 'MAILTO:a@example.com'
qrencode -m 2 -s 2 -t SVG --svg-path -o link.svg 'https://example.com/s'

# Each container, and each pixel layout the luminance conversion tells apart.
convert link.png -quality 85 link.jpeg
convert link.png -colorspace CMYK -quality 85 cmyk.jpeg
convert link.png link.gif
convert link.png BMP3:link.bmp
convert link.png -type Palette -colors 2 -compress RLE BMP3:rle8.bmp
convert link.png -compress LZW link.tiff
convert link.png -compress Zip -depth 16 deep.tiff
convert link.png -define webp:lossless=true link.webp
convert link.png -quality 60 lossy.webp
convert link.png PGM:link.pgm
convert link.png PBM:link.pbm
convert onepx.png -compress None PPM:plain.ppm
convert link.png link.tga
convert link.png link.ico
convert link.png link.xpm
convert link.png PNG8:indexed.png
convert link.png -define png:color-type=2 PNG24:rgb.png
convert link.png -alpha set PNG32:rgba.png
convert link.png -depth 16 PNG48:deep.png
convert link.png -alpha set -channel A -evaluate set 50% +channel PNG64:deep-alpha.png
convert link.png -negate inverted.png
convert link.png +level 40%,60% faint.png
convert link.png -attenuate 0.6 +noise Gaussian -quality 70 noisy.jpeg
convert -size 1x1 xc:white one.png

python3 - <<'PY'
import struct, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
def png(name, w, h, depth, colour, raw):
    ihdr = struct.pack('>IIBBBBB', w, h, depth, colour, 0, 0, 0)
    open(name, 'wb').write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', ihdr)
                           + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
# A header that claims more pixels than the scanner decodes.
png('huge.png', 100000, 100000, 8, 6, b'\0' * 1024)
# A strip: one row, 64 grey pixels.
png('strip.png', 64, 1, 8, 0, b'\0' + bytes(range(0, 256, 4)))
# A run-length coded BMP whose few bytes stand for a wide picture.
palette = b''.join(struct.pack('<BBBB', v, v, v, 0) for v in (0, 255))
data = bytes([200, 1, 0, 1])
off = 14 + 40 + len(palette)
info = struct.pack('<IiiHHIIiiII', 40, 4000, 2, 1, 8, 1, len(data), 2835, 2835, 2, 0)
open('wide-rle8.bmp', 'wb').write(b'BM' + struct.pack('<IHHI', off + len(data), 0, 0, off)
                                  + info + palette + data)
PY
printf 'Just a note, not an image.\n' > note.txt
head -c 120 link.png > truncated.png

# A handful of real photos and screenshots: the smallest public samples.
if [[ -d $samples ]]; then
  n=0
  while read -r _ f; do
    cp --no-preserve=mode "$f" "sample-$((n++))-$(basename "$f")"
  done < <(find "$samples" -type f \( -name '*.png' -o -name '*.jpg' \) -size -4k -printf '%s %p\n' |
    sort -n | head -n 10)
fi

# ---- settings -----------------------------------------------------------
cd "$out/settings"
python3 - <<'PY'
def put(name, text):
    open(name, 'wb').write(text if isinstance(text, bytes) else text.encode())
put('empty-object.json', '{}')
put('settings.json', '{\n  "locale": "de",\n  "themeMode": "dark",\n'
    '  "qrs.files": "[\\"/home/a/scan 1.png\\",\\"/tmp/b.jpeg\\"]"\n}')
put('unicode.json', '{"name": "Grüße ✓ 日本", "esc": "\\u00e9\\ud83d\\ude00\\n\\t\\"\\\\\\/",'
    ' "nul": "a\\u0000b", "": ""}')
put('kinds.json', '{"n": null, "t": true, "f": false, "i": -42, "u": 18446744073709551615,'
    ' "d": 0.1, "z": -0.0, "tiny": 5e-324, "a": [1, "x", {"k": []}], "o": {"p": {}}}')
put('numbers.json', '{"max": 1.7976931348623157e308, "min": -9223372036854775808,'
    ' "long": 123456789012345678901234567890, "exp": 1E+2, "neg": -1e-7}')
put('overflow.json', '{"inf": 1e400}')
put('duplicates.json', '{"a": 1, "b": 2, "a": 3, "b": {"a": 1, "a": 2}}')
put('deep-limit.json', '{"d": ' + '[' * 255 + ']' * 255 + '}')
put('deep-over.json', '{"d": ' + '[' * 256 + ']' * 256 + '}')
put('deep-objects.json', '{"a":' * 200 + '1' + '}' * 200)
put('bad-utf8.json', b'{"locale": "d\xe9", "x": "\xc3\x28", "y": "\xed\xa0\x80"}')
put('lone-surrogate.json', '{"s": "\\ud800"}')
put('bom.json', b'\xef\xbb\xbf{"locale": "fr"}')
put('not-object.json', '[1, 2, 3]')
put('trailing.json', '{"a": 1} {"b": 2}')
put('cut.json', '{"a": [1, 2, {"b": "c')
put('many-keys.json', '{' + ', '.join('"k%d": %d' % (i, i) for i in range(600)) + '}')
PY
