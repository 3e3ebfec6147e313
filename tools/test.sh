#!/usr/bin/env bash
# Sets up the machine, checks the layout of the sources, then builds and runs the
# whole test suite twice: a plain developer build and an AddressSanitizer +
# UndefinedBehaviorSanitizer build. The printing tests start the print server when
# it is not running and print to a PDF printer queue of their own. Then clang-tidy
# looks over the sources, and last the fuzz targets are built with clang and each
# runs for 30 seconds from its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --tests

echo "== clang-format"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

for preset in dev asan-ubsan; do
  echo "== build and test: $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$(nproc)"
  ctest --preset "$preset"
  cat "build/$preset/tests/print-queue.state.log" 2>/dev/null || true
done

echo "== clang-tidy"
bash tools/tidy.sh

echo "== fuzz each target for 30 seconds"
bash tools/fuzz.sh 30
