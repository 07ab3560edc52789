#!/usr/bin/env bash
# Builds the core and window tests a second time, with AddressSanitizer and
# UndefinedBehaviorSanitizer, in ./build-asan, and runs them with leak
# detection on. Any report fails its test, and so the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DQO_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$(nproc)" --target core_tests gui_tests
QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
