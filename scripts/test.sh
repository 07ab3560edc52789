#!/usr/bin/env bash
# Sets up, builds and runs every test (window tests on the offscreen platform).
# The GoogleTest programs run in batches of tests, one process per batch
# (scripts/run-test-batches.sh): a process per test would spend more on
# starting the programs than on their tests. Their durations are kept for the
# sanitizer run (scripts/sanitize.sh). ctest runs the other tests; it runs
# any one test alone as well: ctest --test-dir build -R <name>.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh all
export QT_QPA_PLATFORM=offscreen
scripts/run-test-batches.sh build/test-batches "" build/bin/core_tests build/bin/gui_tests
ctest --test-dir build --output-on-failure -j "$(nproc)" -LE gtest
