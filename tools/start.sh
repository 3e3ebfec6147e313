#!/usr/bin/env bash
# Sets up the machine, builds the viewer (the program alone, not the tests and
# benchmarks) and starts it; any arguments go to the viewer: a file to open.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target dtsviewer
exec ./build/release/dtsviewer "$@"
