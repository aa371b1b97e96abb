#!/usr/bin/env python3
"""Runs pelmaro-scan, zbar's zbarimg and OpenCV's WeChat QR detector over the
zxing-cpp sample corpus and a generated photo-like set, and prints one table:
per folder and tool, images read, wrong texts and seconds (median of --runs).

Each tool reads all files of a folder in one process. An image counts as read
when the tool's first text equals NAME.txt beside it byte for byte; any other
text counts as wrong.

usage: compare_peers.py --scan build/tools/pelmaro-scan [--corpus DIR] [--photos DIR] [--runs N]"""
import argparse, glob, json, os, re, statistics, subprocess, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
WECHAT = r'''
import sys, json, cv2
try:
    det = cv2.wechat_qrcode_WeChatQRCode()
    read = lambda img: (det.detectAndDecode(img)[0] or [None])[0]
except AttributeError:  # a build without the contrib module
    det = cv2.QRCodeDetector()
    read = lambda img: det.detectAndDecode(img)[0] or None
out = []
for p in sys.argv[1:]:
    img = cv2.imread(p)
    try:
        out.append(None if img is None else read(img))
    except Exception:  # a text that is not UTF-8 cannot cross into Python
        out.append(None)
print(json.dumps(out))
'''


def images_of(folder):
    return sorted(p for p in glob.glob(os.path.join(folder, '*'))
                  if p.lower().endswith(('.png', '.jpg', '.jpeg'))
                  and os.path.exists(os.path.splitext(p)[0] + '.txt'))


def run_pelmaro(exe, files):
    out = subprocess.run([exe, '--json', *files], capture_output=True, check=True).stdout
    return [r.get('text', None).encode('utf-8') if 'text' in r else None for r in json.loads(out)]


def run_zbar(files):
    p = subprocess.run(['zbarimg', '--xml', '--nodbus', '-q', '-Sdisable', '-Sqrcode.enable',
                        *files], capture_output=True)
    # Read as bytes: an XML parser would fold the CR LF line ends of the texts.
    texts = {}
    for m in re.finditer(rb"<source href='([^']*)'>(.*?)</source>", p.stdout, re.S):
        data = re.search(rb'<data><!\[CDATA\[(.*?)\]\]></data>', m.group(2), re.S)
        if data:
            texts[os.fsdecode(m.group(1))] = data.group(1)
    return [texts.get(f) for f in files]


def run_wechat(files):
    out = subprocess.run(['/usr/bin/python3', '-c', WECHAT, *files], capture_output=True,
                         check=True).stdout
    return [t.encode('utf-8') if t else None for t in json.loads(out)]


def score(files, texts):
    read = wrong = 0
    for f, t in zip(files, texts):
        if t is None:
            continue
        if t == open(os.path.splitext(f)[0] + '.txt', 'rb').read():
            read += 1
        else:
            wrong += 1
    return read, wrong


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--scan', required=True, help='the pelmaro-scan executable')
    ap.add_argument('--corpus', default=os.path.join(HERE, '..', 'tests', 'corpus',
                                                     'zxing-qrcode'))
    ap.add_argument('--photos', default='/tmp/pelmaro-bench/photos')
    ap.add_argument('--runs', type=int, default=3)
    ap.add_argument('--wechat-runs', type=int, default=1,
                    help='runs of the WeChat detector, which needs minutes on 12-MP photos')
    a = ap.parse_args()
    subprocess.run([sys.executable, os.path.join(HERE, 'make_photo_set.py'), a.photos], check=True)

    tools = {'pelmaro-scan': lambda f: run_pelmaro(a.scan, f), 'zbarimg': run_zbar,
             'wechat': run_wechat}
    folders = [d for root in (a.corpus, a.photos) for d in sorted(glob.glob(os.path.join(root, '*')))
               if os.path.isdir(d) and images_of(d)]
    totals = {}
    print(f'{"folder":<28}{"images":>7}' + ''.join(f'{t:>26}' for t in tools))
    print(f'{"":<35}' + ''.join(f'{"read  wrong  seconds":>26}' for _ in tools))
    for d in folders:
        files = images_of(d)
        group = 'corpus' if d.startswith(os.path.abspath(a.corpus)) or a.corpus in d else 'photos'
        row = f'{os.path.basename(d):<28}{len(files):>7}'
        for name, tool in tools.items():
            times = []
            for _ in range(a.wechat_runs if name == 'wechat' else a.runs):
                t0 = time.perf_counter()
                texts = tool(files)
                times.append(time.perf_counter() - t0)
            read, wrong = score(files, texts)
            sec = statistics.median(times)
            tot = totals.setdefault((group, name), [0, 0, 0.0, 0])
            tot[0] += read; tot[1] += wrong; tot[2] += sec; tot[3] += len(files)
            row += f'{read:>12}{wrong:>7}{sec:>7.2f}'
        print(row, flush=True)
    for group in ('corpus', 'photos'):
        n = totals.get((group, 'pelmaro-scan'), [0, 0, 0, 0])[3]
        row = f'{"TOTAL " + group:<28}{n:>7}'
        for name in tools:
            r, w, s, _ = totals.get((group, name), [0, 0, 0, 0])
            row += f'{r:>12}{w:>7}{s:>7.2f}'
        print(row)


if __name__ == '__main__':
    main()
