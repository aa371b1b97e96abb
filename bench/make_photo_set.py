#!/usr/bin/env python3
"""Generates photo-like QR images with their expected texts (NAME.txt beside
NAME.jpg/png), one folder per kind of damage, with qrencode and ImageMagick.

usage: make_photo_set.py OUTDIR [--per-kind N] [--large N]
       make_photo_set.py OUTDIR --core   (the scan-core batches instead)
Deterministic: the same arguments give the same images."""
import argparse, os, random, subprocess, tempfile

WORDS = ['alpha', 'brücke', 'café', 'delta', 'echo', 'fjord', 'garçon', 'hotel', 'île',
         'jökull', 'kilo', 'lima', 'mañana', 'november', 'oscar', 'papa', 'quebec', 'straße']


def payload(rng, i):
    kind = i % 4
    words = ' '.join(rng.choice(WORDS) for _ in range(rng.randint(2, 8)))
    if kind == 0:
        return f'https://example.org/{rng.randint(0, 10**6)}/{words.replace(" ", "-")}'
    if kind == 1:
        return f'WIFI:S:net{rng.randint(0, 999)};T:WPA;P:{rng.randint(10**7, 10**8)};;'
    if kind == 2:
        return words
    return f'{words}\n{rng.randint(0, 10**9)}'


def run(*args):
    subprocess.run(args, check=True)


def qr(path, text, scale, level='M'):
    run('qrencode', '-m', '4', '-s', str(scale), '-l', level, '-o', path, text)


def background(rng, w, h, colour=False):
    """A mottled 'photo': plasma made at a quarter of the size and enlarged,
    which looks alike and costs a sixteenth."""
    seed = ['-seed', str(rng.randint(0, 10**6))]
    if colour:
        plasma = 'plasma:fractal'
    else:
        plasma = f'plasma:grey{rng.randint(30, 60)}-grey{rng.randint(70, 95)}'
    return [*seed, '-size', f'{max(1, w // 4)}x{max(1, h // 4)}', plasma, '-blur', '0x1',
            '-resize', f'{w}x{h}!']


def screen(rng, w, h):
    """A flat interface-like screenshot: a light page with a few grey panels."""
    args = ['-size', f'{w}x{h}', 'xc:#f4f4f4', '-fill', '#dcdcdc']
    for _ in range(6):
        x, y = rng.randint(0, w - 100), rng.randint(0, h - 40)
        args += ['-draw', f'rectangle {x},{y} {x + rng.randint(60, 400)},{y + rng.randint(20, 120)}']
    return args


def on_photo(rng, code, out, w, h, extra=(), quality=90, colour=False, flat=False):
    """Places the code at a random spot of a w x h mottled photo (or a flat
    screenshot); 8 bits per channel."""
    cw = int(subprocess.run(['identify', '-format', '%w', code], capture_output=True,
                            text=True, check=True).stdout)
    x, y = rng.randint(0, max(0, w - cw)), rng.randint(0, max(0, h - cw))
    ground = screen(rng, w, h) if flat else background(rng, w, h, colour)
    run('convert', *ground, code, '-geometry', f'+{x}+{y}', '-composite',
        *extra, '-depth', '8', '-quality', str(quality), out)


def make(kind, rng, tmp, out, i):
    text = payload(rng, i)
    code = os.path.join(tmp, 'code.png')
    name = os.path.join(out, f'{kind}-{i:02d}')
    scale = rng.randint(3, 6)
    qr(code, text, scale)
    if kind == 'rotated':
        run('convert', code, '-background', 'white', '-rotate', str(rng.uniform(5, 85)), code)
        on_photo(rng, code, name + '.jpg', 900, 700)
    elif kind == 'perspective':
        w = int(subprocess.run(['identify', '-format', '%w', code], capture_output=True,
                               text=True, check=True).stdout)
        d = lambda: int(w * rng.uniform(0.05, 0.22))
        pts = f'0,0 {d()},{d()}  {w},0 {w - d()},{d()}  0,{w} {d()},{w - d()}  {w},{w} {w - d()},{w - d()}'
        run('convert', code, '-virtual-pixel', 'white', '-distort', 'Perspective', pts, code)
        on_photo(rng, code, name + '.jpg', 900, 700)
    elif kind == 'blur':
        on_photo(rng, code, name + '.jpg', 800, 600, ['-blur', f'0x{scale * rng.uniform(0.3, 0.55):.2f}'])
    elif kind == 'noise':
        on_photo(rng, code, name + '.png', 800, 600,
                 ['-attenuate', f'{rng.uniform(2, 6):.1f}', '+noise', 'Gaussian', '-colorspace', 'gray'])
    elif kind == 'jpeg':
        on_photo(rng, code, name + '.jpg', 800, 600, [], quality=rng.randint(5, 20))
    elif kind == 'inverted':
        on_photo(rng, code, name + '.jpg', 800, 600, ['-negate'])
    elif kind == 'low-contrast':
        c = rng.uniform(3, 10)
        on_photo(rng, code, name + '.png', 800, 600,
                 ['-colorspace', 'gray', '+level', f'{50 - c:.1f}%,{50 + c:.1f}%'])
    elif kind == 'small-in-12mp':
        qr(code, text, rng.randint(3, 5))
        run('convert', code, '-background', 'white', '-rotate', str(rng.uniform(-30, 30)), code)
        on_photo(rng, code, name + '.jpg', 4000, 3000, ['-attenuate', '0.5', '+noise', 'Gaussian'], 85)
    elif kind == 'screenshot':
        qr(code, text, rng.randint(2, 4))
        on_photo(rng, code, name + '.png', 1280, 800, flat=True)
    elif kind == 'photo-12mp':
        qr(code, text, rng.randint(8, 16))
        run('convert', code, '-background', 'white', '-rotate', str(rng.uniform(0, 360)), code)
        on_photo(rng, code, name + '.jpg', 4000, 3000, ['-attenuate', '0.5', '+noise', 'Gaussian'], 88,
                 colour=True)
    elif kind == 'photo-24mp':
        qr(code, text, 20)
        on_photo(rng, code, name + '.jpg', 6000, 4000, [], 88, colour=True)
    with open(name + '.txt', 'wb') as f:
        f.write(text.encode('utf-8'))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('outdir')
    ap.add_argument('--per-kind', type=int, default=8)
    ap.add_argument('--large', type=int, default=4)
    ap.add_argument('--core', action='store_true')
    a = ap.parse_args()
    if a.core:
        plan = {'photo-12mp': 20, 'screenshot': 40, 'photo-24mp': 1}
    else:
        plan = {k: a.per_kind for k in ['rotated', 'perspective', 'blur', 'noise', 'jpeg',
                                        'inverted', 'low-contrast']}
        plan['small-in-12mp'] = a.large
    with tempfile.TemporaryDirectory() as tmp:
        for kind, n in plan.items():
            out = os.path.join(a.outdir, kind)
            if os.path.exists(os.path.join(out, '.done')):
                continue
            os.makedirs(out, exist_ok=True)
            rng = random.Random(f'{kind}-{n}')
            for i in range(n):
                make(kind, rng, tmp, out, i)
            open(os.path.join(out, '.done'), 'w').close()


if __name__ == '__main__':
    main()
