#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the program's own sources
# (not the tests), with the dev build's compile commands; any finding fails.
#   bash tools/tidy.sh
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev > /dev/null
run-clang-tidy -quiet -p build/dev "$(pwd)/(app|data|ui|tools|bench)/.*\.cpp$" > build/dev/clang-tidy.log 2>&1 || {
  grep -E "(warning|error):" build/dev/clang-tidy.log | sort -u >&2
  echo "clang-tidy found the above; the whole output is in build/dev/clang-tidy.log" >&2
  exit 1
}
echo "clang-tidy: no findings"
