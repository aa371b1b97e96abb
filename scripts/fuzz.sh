#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer)
# in build-fuzz/ and runs each from generated seeds.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target, 60 when not given; TARGET is decode or settings, both
# when none is named. The work corpus stays in build-fuzz/corpus/, so a later
# run goes on from what an earlier one found. A crash, a sanitizer report, an
# input that runs over 10 s or an out-of-memory is kept in build-fuzz/artifacts/
# and makes the script exit non-zero; the other targets still run.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/fuzz.sh [SECONDS] [decode|settings]..." >&2
  exit 2
}
seconds=60
if (($#)) && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
((${#targets[@]})) || targets=(decode settings)
declare -A max_len=([decode]=32768 [settings]=16384)
for t in "${targets[@]}"; do [[ -n ${max_len[$t]:-} ]] || usage; done

# libFuzzer and the sanitizer runtimes come with clang's runtime package.
bash scripts/install-deps.sh --with-tools clang libclang-rt-14-dev python3

dir=build-fuzz
started=$SECONDS
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELMARO_FUZZ=ON -DPELMARO_BUILD_TESTS=OFF -DPELMARO_BUILD_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"
bash fuzz/make_seeds.sh "$dir/seeds"
echo "fuzz: built and seeded in $((SECONDS - started)) s"

mkdir -p "$dir/artifacts" "$dir/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t"
  log="$dir/logs/$t.log"
  echo "fuzz: $t for $seconds s (log in $log)"
  rc=0
  "$dir/fuzz/fuzz_$t" "$dir/corpus/$t" "$dir/seeds/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="${max_len[$t]}" \
    -dict="fuzz/$t.dict" -artifact_prefix="$dir/artifacts/$t-" -print_final_stats=1 \
    >"$log" 2>&1 || rc=$?
  # A report that did not end the run still counts, and so does an input over
  # 10 s that libFuzzer only noted as slow (as it can while replaying the corpus).
  if ((rc != 0)) ||
    grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|^Slowest unit:' "$log"; then
    tail -n 80 "$log"
    echo "fuzz: $t FAILED (exit $rc); reproducer in $dir/artifacts/" >&2
    failed+=("$t")
  else
    grep -E '^#[0-9]+\s+DONE' "$log" || tail -n 3 "$log"
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$log" | tr '\n' ' '
    echo
  fi
done
echo "fuzz: finished in $((SECONDS - started)) s"
if ((${#failed[@]})); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
