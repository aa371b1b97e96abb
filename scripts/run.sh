#!/usr/bin/env bash
# Installs what is missing, builds Pelmaro and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DPELMARO_BUILD_TESTS=OFF -DPELMARO_BUILD_BENCH=OFF
cmake --build build --parallel "$(nproc)"
exec build/host/pelmaro "$@"
