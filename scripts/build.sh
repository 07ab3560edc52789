#!/usr/bin/env bash
# Configures and builds in ./build: the program with its catalogue, or with
# "all" also the tests and benchmarks; JOBS compilers at a time
# (scripts/jobs.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/generator.sh
source scripts/jobs.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ "${1:-}" = all ]; then
    cmake --build build -j "$JOBS"
else
    cmake --build build -j "$JOBS" --target qo catalogue
fi
