#!/usr/bin/env bash
# Builds the core and window tests a second time, with AddressSanitizer and
# UndefinedBehaviorSanitizer, in ./build-asan, and runs them with leak
# detection on. Any report ends the process that made it, and so fails the run.
#
# The tests run in batches, one process per batch, as many at a time as there
# are cores (scripts/run-test-batches.sh): starting an instrumented program
# once per test would cost more than the tests themselves. The batches are
# cut by the durations of the last plain run (scripts/test.sh leaves them in
# ./build/test-batches), so that the slow tests start first and the
# processes end together. A failed batch's output is printed in full.
set -euo pipefail
cd "$(dirname "$0")/.."
# intercept_tls_get_addr=0: with it, the leak check's record of the
# thread-local blocks handed to loaded libraries (Qt's plugins) can hold a
# range that is not memory, and its tracer crashes before it reports.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
source scripts/generator.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DQO_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)" --target core_tests gui_tests

if ! scripts/run-test-batches.sh build-asan/batches build/test-batches/costs \
        build-asan/bin/core_tests build-asan/bin/gui_tests; then
    echo "The sanitizer run failed." >&2
    exit 1
fi
echo "The sanitizer run passed: no report from any test."
