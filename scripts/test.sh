#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh              normal build in build/
#   scripts/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --with-tools
# One layout for all the code: clang-format has nothing to change.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
  find ambrel_core pelmaro host tools tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror
fi
# Unity builds: eight sources compiled as one parse the headers once.
dir=build; opts=(-DPELMARO_WARNINGS_AS_ERRORS=ON -DCMAKE_UNITY_BUILD=ON)
if [[ "${1:-}" == --sanitize ]]; then
  dir=build-asan; opts+=(-DPELMARO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DPELMARO_BUILD_BENCH=OFF)
  # Qt's and fontconfig's caches live until exit; leak reports would only name them.
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" -G Ninja "${opts[@]}"
cmake --build "$dir" --parallel "$(nproc)"
# The layers link and include one way only.
cmake --graphviz="$dir/graph/targets.dot" "$dir" >/dev/null
python3 scripts/check_layers.py "$dir/graph/targets.dot"
# Every QML binding is typed: qmllint has nothing to say about any module.
lint_status=0
lint=$(cmake --build "$dir" --target all_qmllint 2>&1) || lint_status=$?
if [[ $lint_status -ne 0 ]] || grep -qE '^(Warning|Error|Info):' <<<"$lint"; then
  [[ $lint_status -ne 0 ]] && tail -n 20 <<<"$lint"
  grep -E '^(Warning|Error|Info):' -A2 <<<"$lint" || true
  echo "qmllint reported the lines above" >&2
  exit 1
fi
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300
