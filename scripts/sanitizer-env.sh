# Sourced: the environment the sanitized tests run in (scripts/test.sh), on
# the offscreen platform. Any report ends the process that made it.
#
# intercept_tls_get_addr=0: with it, the leak check's record of the
# thread-local blocks handed to loaded libraries (Qt's plugins) can hold a
# range that is not memory, and its tracer crashes before it reports.
# quarantine_size_mb=64: a freed block is handed out again after 64 MB of
# later frees rather than 256; the tests touch far less fresh memory so, and
# a block used after its free is still caught long after.
# allocator_release_to_os_interval_ms=-1: freed memory stays with the
# allocator rather than going back to the system every few seconds, to be
# faulted in again by the next allocations (a fifth of the catalogue tests'
# time); what is caught stays the same.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0:quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/sanitizer/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
