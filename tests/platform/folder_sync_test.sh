#!/usr/bin/env bash
# A rename is only durable once the folder that holds the name is synced: the
# replace must fsync the folder after renaming into it. Watched with strace.
set -euo pipefail
tool="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
log="$dir/calls.log"
strace -f -qq -e trace=openat,rename,renameat,renameat2,fsync,fdatasync -o "$log" \
  "$tool" "$dir/settings.json" "$dir/settings.json.tmp" '{}'
[[ "$(cat "$dir/settings.json")" == '{}' ]] || { echo "FAIL: content"; exit 1; }
# The folder's descriptor: the last O_DIRECTORY open of the folder itself.
python3 - "$log" "$dir" <<'PY'
import re, sys
lines = open(sys.argv[1]).read().splitlines()
folder = sys.argv[2]
renamed = next((i for i, l in enumerate(lines) if re.search(r'rename\w*\(.*settings\.json\.tmp.*settings\.json"', l)), None)
if renamed is None:
    sys.exit("FAIL: no rename of the temporary file: " + "\n".join(lines))
fd = None
for l in lines[renamed + 1:]:
    m = re.search(r'openat\(AT_FDCWD, "%s/?", [^)]*O_DIRECTORY[^)]*\) = (\d+)' % re.escape(folder), l)
    if m:
        fd = m.group(1)
    elif fd and re.search(r'fsync\(%s\)\s+= 0' % fd, l):
        print("ok   folder synced after the rename")
        sys.exit(0)
sys.exit("FAIL: the folder was not synced after the rename:\n" + "\n".join(lines))
PY
