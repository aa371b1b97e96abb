#!/usr/bin/env python3
"""Reads a folder of hard photos laid out like BoofCV's qrcodes_v3 detection
set (one folder per category, NAME.jpg beside NAME.txt with the four corners
of each code) with pelmaro-scan and, where installed, zbar and OpenCV's WeChat
reader, and prints per category: codes read, stray reads and seconds.

The set gives no texts, so a code counts as read when a decoded code's centre
lies inside its marked polygon, and a decoded code whose centre lies inside no
polygon is a stray read. OpenCV's WeChat reader, without its CNN models, gives
no position: its codes count as read up to the number marked in the image and
as stray reads beyond it, which flatters it a little. The corners are marked in the pixels as stored, so
every reader gets the image without its EXIF orientation applied. Each reader handles a category in one process; the
seconds are that process's wall time, start included.

usage: hard_photos.py --scan build/tools/pelmaro-scan [--photos DIR] [--peers zbar,wechat]
                      [--only CATEGORY,...] [--slowest N]"""
import argparse, glob, json, os, subprocess, sys, time

# Both peers run under Debian's own interpreter, where python3-opencv lives.
SYSTEM_PYTHON = '/usr/bin/python3'

# zbar's command line prints no positions, so its library is called directly.
ZBAR = r'''
import ctypes, json, sys, cv2
z = ctypes.CDLL('libzbar.so.0')
z.zbar_image_scanner_create.restype = ctypes.c_void_p
z.zbar_image_create.restype = ctypes.c_void_p
z.zbar_image_first_symbol.restype = ctypes.c_void_p
z.zbar_symbol_next.restype = ctypes.c_void_p
for f in ('zbar_image_scanner_set_config', 'zbar_image_set_format', 'zbar_image_set_size',
          'zbar_image_set_data', 'zbar_scan_image', 'zbar_image_first_symbol',
          'zbar_symbol_get_loc_size', 'zbar_symbol_get_loc_x', 'zbar_symbol_get_loc_y',
          'zbar_image_destroy', 'zbar_symbol_next'):
    getattr(z, f).argtypes = {
        'zbar_image_scanner_set_config': [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int],
        'zbar_image_set_format': [ctypes.c_void_p, ctypes.c_ulong],
        'zbar_image_set_size': [ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint],
        'zbar_image_set_data': [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p],
        'zbar_scan_image': [ctypes.c_void_p, ctypes.c_void_p],
        'zbar_image_first_symbol': [ctypes.c_void_p],
        'zbar_symbol_get_loc_size': [ctypes.c_void_p],
        'zbar_symbol_get_loc_x': [ctypes.c_void_p, ctypes.c_uint],
        'zbar_symbol_get_loc_y': [ctypes.c_void_p, ctypes.c_uint],
        'zbar_image_destroy': [ctypes.c_void_p],
        'zbar_symbol_next': [ctypes.c_void_p],
    }[f]
scanner = z.zbar_image_scanner_create()
z.zbar_image_scanner_set_config(scanner, 0, 0, 0)    # every symbology off
z.zbar_image_scanner_set_config(scanner, 64, 0, 1)   # then QR codes on
out = []
for p in sys.argv[1:]:
    grey = cv2.imread(p, cv2.IMREAD_GRAYSCALE | cv2.IMREAD_IGNORE_ORIENTATION)
    codes = []
    if grey is not None:
        h, w = grey.shape
        data = grey.tobytes()
        image = z.zbar_image_create()
        z.zbar_image_set_format(image, int.from_bytes(b'Y800', 'little'))
        z.zbar_image_set_size(image, w, h)
        z.zbar_image_set_data(image, data, len(data), None)
        z.zbar_scan_image(scanner, image)
        s = z.zbar_image_first_symbol(image)
        while s:
            n = z.zbar_symbol_get_loc_size(s)
            codes.append([[z.zbar_symbol_get_loc_x(s, i), z.zbar_symbol_get_loc_y(s, i)]
                          for i in range(n)])
            s = z.zbar_symbol_next(s)
        z.zbar_image_destroy(image)
    out.append(codes)
print(json.dumps(out))
'''

WECHAT = r'''
import json, sys, cv2
det = cv2.wechat_qrcode_WeChatQRCode()
out = []
for p in sys.argv[1:]:
    img = cv2.imread(p, cv2.IMREAD_COLOR | cv2.IMREAD_IGNORE_ORIENTATION)
    codes = []
    if img is not None:
        try:
            _, points = det.detectAndDecode(img)
            h, w = img.shape[:2]
            # Without its CNN models the reader gives the whole image as
            # every code's place: such a code has no position.
            frame = [[0, 0], [w - 1, 0], [w - 1, h - 1], [0, h - 1]]
            codes = [None if [[round(x), round(y)] for x, y in quad] == frame
                     else [[float(x), float(y)] for x, y in quad] for quad in points]
        except Exception:  # a text that is not UTF-8 cannot cross into Python
            pass
    out.append(codes)
print(json.dumps(out))
'''


def polygons_of(txt):
    """The marked codes of one image, each a list of four (x, y)."""
    numbers, sets = [], False
    rows = []
    for line in open(txt):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if line == 'SETS':
            sets = True
            continue
        values = [float(v) for v in line.split()]
        if sets:
            rows.append(values)
        else:
            numbers.extend(values)
    if not sets:
        rows = [numbers[i:i + 8] for i in range(0, len(numbers), 8)]
    return [[(r[i], r[i + 1]) for i in range(0, 8, 2)] for r in rows if len(r) >= 8]


def inside(point, polygon):
    x, y = point
    hit = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def score(polygons, codes):
    """Codes read (marked polygons holding a decoded centre) and stray reads.
    A decoded code without a position counts as read while marked codes are
    left unread, and as a stray read after that."""
    read, stray, unplaced = set(), 0, 0
    for corners in codes:
        if not corners:
            unplaced += 1
            continue
        centre = (sum(p[0] for p in corners) / len(corners),
                  sum(p[1] for p in corners) / len(corners))
        hits = [i for i, poly in enumerate(polygons) if inside(centre, poly)]
        if hits:
            read.add(hits[0])
        else:
            stray += 1
    placed = min(unplaced, len(polygons) - len(read))
    return len(read) + placed, stray + unplaced - placed


def run_pelmaro(exe, files):
    p = subprocess.run([exe, '--json', *files], capture_output=True)
    rows = json.loads(p.stdout)
    by_path = {r['path']: [c['position'] for c in r.get('codes', []) if 'position' in c]
               for r in rows}
    return [by_path.get(f, []) for f in files]


def run_python(script, files):
    out = subprocess.run([SYSTEM_PYTHON, '-c', script, *files], capture_output=True,
                         check=True).stdout
    return json.loads(out)


def peer_available(name):
    probe = {'zbar': "import ctypes, cv2; ctypes.CDLL('libzbar.so.0')",
             'wechat': 'import cv2; cv2.wechat_qrcode_WeChatQRCode()'}[name]
    return os.path.exists(SYSTEM_PYTHON) and subprocess.run(
        [SYSTEM_PYTHON, '-c', probe], capture_output=True).returncode == 0


def slowest(exe, files, n):
    """The n images pelmaro-scan takes longest on, each read in its own process."""
    times = []
    for f in files:
        t0 = time.perf_counter()
        subprocess.run([exe, '--json', f], capture_output=True)
        times.append((time.perf_counter() - t0, f))
    return sorted(times, reverse=True)[:n]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--scan', required=True, help='the pelmaro-scan executable')
    ap.add_argument('--photos', default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     '..', '..', 'shared', 'boofcv-qr'))
    ap.add_argument('--peers', default='zbar,wechat',
                    help='comma-separated: zbar, wechat (left out when not installed); "" for none')
    ap.add_argument('--only', default='', help='comma-separated categories')
    ap.add_argument('--slowest', type=int, default=0,
                    help='also list the N images pelmaro-scan takes longest on')
    a = ap.parse_args()

    tools = {'pelmaro': lambda f: run_pelmaro(a.scan, f)}
    for peer in filter(None, a.peers.split(',')):
        if peer_available(peer):
            tools[peer] = lambda f, s=(ZBAR if peer == 'zbar' else WECHAT): run_python(s, f)
        else:
            print(f'{peer}: not installed, left out', file=sys.stderr)

    only = set(filter(None, a.only.split(',')))
    categories = [d for d in sorted(glob.glob(os.path.join(a.photos, '*')))
                  if os.path.isdir(d) and (not only or os.path.basename(d) in only)]
    print(f'{"category":<14}{"images":>7}{"codes":>7}' + ''.join(f'{t:>22}' for t in tools))
    print(f'{"":<28}' + ''.join(f'{"read stray seconds":>22}' for _ in tools))
    totals = {t: [0, 0, 0.0] for t in tools}
    all_images = all_codes = 0
    every_file = []
    for d in categories:
        files = sorted(p for p in glob.glob(os.path.join(d, '*'))
                       if p.lower().endswith(('.jpg', '.jpeg', '.png'))
                       and os.path.exists(os.path.splitext(p)[0] + '.txt'))
        if not files:
            continue
        every_file += files
        polygons = [polygons_of(os.path.splitext(f)[0] + '.txt') for f in files]
        codes = sum(len(p) for p in polygons)
        all_images += len(files)
        all_codes += codes
        row = f'{os.path.basename(d):<14}{len(files):>7}{codes:>7}'
        for name, tool in tools.items():
            t0 = time.perf_counter()
            found = tool(files)
            seconds = time.perf_counter() - t0
            read = stray = 0
            for poly, decoded in zip(polygons, found):
                r, s = score(poly, decoded)
                read += r
                stray += s
            totals[name][0] += read
            totals[name][1] += stray
            totals[name][2] += seconds
            row += f'{read:>8}{stray:>6}{seconds:>8.1f}'
        print(row, flush=True)
    row = f'{"TOTAL":<14}{all_images:>7}{all_codes:>7}'
    for name in tools:
        read, stray, seconds = totals[name]
        row += f'{read:>8}{stray:>6}{seconds:>8.1f}'
    print(row)
    row = f'{"share":<28}'
    for name in tools:
        read, stray, _ = totals[name]
        row += f'{100 * read / max(all_codes, 1):>7.1f}%{100 * stray / max(all_codes, 1):>5.1f}%{"":>8}'
    print(row)
    if a.slowest:
        print(f'\nslowest images for pelmaro-scan (seconds, own process):')
        for seconds, f in slowest(a.scan, every_file, a.slowest):
            print(f'{seconds:8.2f}  {os.path.relpath(f, a.photos)}')


if __name__ == '__main__':
    main()
