#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UndefinedBehavior-
# Sanitizer, undefined behaviour fatal) and runs each for a while, starting from its
# committed seed corpus. New inputs go to a working corpus in the build folder; an
# input that crashes a target or breaks an invariant is written to
# build/fuzz/crashes/ and fails the run: add it to the target's corpus folder under
# tests/fuzz/corpus/, where the test suite replays it from then on.
#   bash tools/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)"

mkdir -p build/fuzz/crashes
status=0
for corpus in tests/fuzz/corpus/*/; do
  name=$(basename "$corpus")
  work=build/fuzz/corpus/$name
  mkdir -p "$work"
  echo "== fuzz $name for ${seconds}s"
  if ! "build/fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="build/fuzz/crashes/$name-" "$work" "$corpus" \
      > "build/fuzz/$name.log" 2>&1; then
    status=1
    tail -n 40 "build/fuzz/$name.log"
    echo "fuzz $name: FAILED (input kept in build/fuzz/crashes/)"
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "build/fuzz/$name.log" || true
    echo "fuzz $name: passed"
  fi
done
exit $status
