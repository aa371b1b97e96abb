#!/usr/bin/env python3
"""Records what pelmaro-scan gives for every image under some folders, and
compares two such records, so that a change of the scanner can be shown to
leave every outcome as it was.

usage: compare_outcomes.py record --scan EXE [--formats LIST] --out FILE DIR...
       compare_outcomes.py compare BEFORE AFTER

`record` runs `pelmaro-scan --json` (with `--formats LIST` when given) once per folder (every file but the
NAME.txt texts and hidden files, sorted, sub-folders as folders of their own)
and writes one JSON file: the outcomes by path relative to the folder given,
and per folder the CPU seconds (user + system) and peak memory of that run.
`compare` prints every path whose outcome differs (text, kind or error, byte
for byte) and the paths only one record has, then per folder the CPU time
and peak memory of both runs, and exits 1 when an outcome differs."""
import argparse, json, os, subprocess, sys


def folders_of(root):
    for here, dirs, files in os.walk(root):
        dirs.sort()
        images = sorted(os.path.join(here, f) for f in files
                        if not f.startswith('.') and not f.endswith('.txt'))
        if images:
            yield here, images


def run(exe, files, formats=None):
    """The outcomes, CPU seconds and peak resident kilobytes of one run."""
    extra = ['--formats', formats] if formats else []
    p = subprocess.Popen([exe, '--json', *extra, '--', *files], stdout=subprocess.PIPE)
    out = p.stdout.read()
    _, status, usage = os.wait4(p.pid, 0)
    p.returncode = os.waitstatus_to_exitcode(status)
    if p.returncode != 0:
        sys.exit(f'{exe} ended with {p.returncode} on {os.path.dirname(files[0])}')
    return json.loads(out), usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def record(args):
    outcomes, folders = {}, {}
    for root in args.dirs:
        base = os.path.basename(os.path.normpath(root))
        for folder, files in folders_of(root):
            results, cpu, kb = run(args.scan, files, args.formats)
            for f, r in zip(files, results):
                key = os.path.join(base, os.path.relpath(f, root))
                outcomes[key] = {k: r[k] for k in ('text', 'kind', 'error') if k in r}
            name = os.path.join(base, os.path.relpath(folder, root))
            folders[name] = {'files': len(files), 'cpu_s': round(cpu, 2), 'peak_mb': kb // 1024}
            print(f'{name:40} {len(files):4} files {cpu:8.2f} s CPU {kb // 1024:6} MB peak',
                  file=sys.stderr)
    with open(args.out, 'w', encoding='utf-8') as f:
        json.dump({'outcomes': outcomes, 'folders': folders}, f, ensure_ascii=False, indent=1)


def compare(args):
    before = json.load(open(args.before, encoding='utf-8'))
    after = json.load(open(args.after, encoding='utf-8'))
    b, a = before['outcomes'], after['outcomes']
    common = sorted(set(b) & set(a))
    differ = 0
    for path in common:
        if b[path] != a[path]:
            differ += 1
            print(f'{path}\n  before {b[path]}\n  after  {a[path]}')
    for path in sorted(set(b) - set(a)):
        print(f'only before: {path} {b[path]}')
    for path in sorted(set(a) - set(b)):
        print(f'only after:  {path} {a[path]}')
    for name in sorted(set(before['folders']) | set(after['folders'])):
        fb, fa = before['folders'].get(name, {}), after['folders'].get(name, {})
        print(f'{name:40} CPU {fb.get("cpu_s", "-"):>8} -> {fa.get("cpu_s", "-"):>8} s'
              f'   peak {fb.get("peak_mb", "-"):>5} -> {fa.get("peak_mb", "-"):>5} MB')
    read = lambda o: sum('text' in o[p] for p in common)
    print(f'{len(common)} files in both records, {read(b)} read before and {read(a)} after; '
          f'{differ} outcomes differ')
    return 1 if differ else 0


def main():
    ap = argparse.ArgumentParser()
    sub = ap.add_subparsers(dest='command', required=True)
    r = sub.add_parser('record')
    r.add_argument('--scan', required=True)
    r.add_argument('--out', required=True)
    r.add_argument('--formats')
    r.add_argument('dirs', nargs='+')
    c = sub.add_parser('compare')
    c.add_argument('before')
    c.add_argument('after')
    args = ap.parse_args()
    sys.exit(record(args) if args.command == 'record' else compare(args))


if __name__ == '__main__':
    main()
