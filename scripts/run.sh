#!/usr/bin/env bash
# Installs what is missing, builds Pelmaro and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DPELMARO_BUILD_TESTS=OFF -DPELMARO_BUILD_BENCH=OFF
cmake --build build --parallel "$(nproc)"
if [[ -x build/host/pelmaro ]]; then
  exec build/host/pelmaro "$@"
fi
# Until the window lands, scan the public sample images on the command line.
exec build/tools/pelmaro-scan ../shared/corpus/zxing-qrcode/qrcode-1/*.png
