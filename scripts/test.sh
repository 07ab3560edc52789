#!/usr/bin/env bash
# Sets up, builds the program, its catalogue and the tests (not the
# benchmarks) in ./build-asan with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test once there (window tests on the offscreen platform),
# with leak detection on. Any report ends the process that made it, and so
# fails the run. The program to use is built apart, without the sanitizers
# (scripts/run.sh, scripts/build.sh). JOBS compilers and test processes run
# at a time (scripts/jobs.sh).
#
# The GoogleTest programs run in batches of tests, one process per batch
# (scripts/run-test-batches.sh): starting an instrumented program once per
# test would cost more than the tests themselves. The batches are cut by the
# tests' durations: those of the last run here, or the ones kept in
# tests/test-durations for a first run. ctest runs the other tests; it runs
# any one test alone as well:
#   (source scripts/sanitizer-env.sh && ctest --test-dir build-asan -R <name>)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/generator.sh
source scripts/jobs.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DQO_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"

source scripts/sanitizer-env.sh

# The checks that are not GoogleTest cases (the main window's opening on
# three screens, windows under a window manager, the scripts, the layers)
# run beside the batches: most of their time goes in waiting for X servers
# and window managers, which after the batches would lengthen the run.
ctest --test-dir build-asan --output-on-failure -j "$JOBS" -LE gtest >build-asan/other-checks.log 2>&1 &
other_checks=$!

durations=tests/test-durations
if [ -s build-asan/test-batches/costs ]; then
    cp build-asan/test-batches/costs build-asan/last-durations
    durations=build-asan/last-durations
fi
passed=true
scripts/run-test-batches.sh build-asan/test-batches "$durations" build-asan/bin/core_tests build-asan/bin/gui_tests || passed=false
wait "$other_checks" || passed=false
cat build-asan/other-checks.log
if ! $passed; then
    echo "The test run failed." >&2
    exit 1
fi
echo "Every test passed, with no report from the sanitizers."
