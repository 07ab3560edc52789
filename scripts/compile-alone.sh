#!/usr/bin/env bash
# Compiles every source file alone, as if no file were grouped with another
# (QO_UNITY_BUILD=OFF), in ./build-alone: a file that leans on what another
# file of its group includes or declares fails here. The compiler only checks
# the code (-fsyntax-only): no object is written and nothing is linked. It is
# clang where installed, so that code only g++ accepts fails here too. JOBS
# compilers run at a time (scripts/jobs.sh). It prints a line as each file is
# done: the files done of all, the time taken so far and the file.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
if ! command -v ninja >/dev/null; then
    echo "scripts/compile-alone.sh needs ninja (scripts/setup.sh installs it)" >&2
    exit 1
fi
compiler=$(command -v clang++ || command -v c++)
cmake -S . -B build-alone -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="$compiler" -DQO_UNITY_BUILD=OFF \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/cmake/syntax-only.sh" >/dev/null
mapfile -t objects < <(ninja -C build-alone -t targets all | sed -n 's/^\(.*\.cpp\.o\): .*/\1/p')
total=${#objects[@]}
echo "Compiling ${total} source files alone ($(basename "$compiler")), $JOBS at a time."
clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }

# Ninja writes a line as each file is done ("[n/N] Building CXX object
# DIR/CMakeFiles/TARGET.dir/FILE.cpp.o"); each becomes one line of progress:
# the files done of all, the time since the start and the file, by its source path.
SECONDS=0
done_count=0
follow_pid=
NINJA_STATUS='[%f/%t] ' ninja -C build-alone -j "$JOBS" "${objects[@]}" >build-alone/compile.log 2>&1 &
ninja_pid=$!
# Stopped (Ctrl+C, kill), it ends ninja, which ends its compilers, and says how far it came.
stop() {
    trap - INT TERM HUP
    kill -TERM "$ninja_pid" 2>/dev/null || true
    wait "$ninja_pid" 2>/dev/null || true
    [ -z "$follow_pid" ] || wait "$follow_pid" 2>/dev/null || true
    done_count=$(grep -c '^\[[0-9]*/[0-9]*\] Building CXX object ' build-alone/compile.log || true)
    echo "Stopped by SIG$1 after $(clock $SECONDS): $done_count of $total files compiled." >&2
    exit $((128 + $2))
}
trap 'stop INT 2' INT
trap 'stop TERM 15' TERM
trap 'stop HUP 1' HUP
tail -n +1 -f --pid="$ninja_pid" build-alone/compile.log 2>/dev/null |
    while IFS= read -r line; do
        [[ "$line" =~ ^\[[0-9]+/[0-9]+\]\ Building\ CXX\ object\ (.*)/CMakeFiles/[^/]*\.dir/(.*)\.o$ ]] || continue
        printf '[%3d/%d %s] %s/%s\n' $((++done_count)) "$total" "$(clock $SECONDS)" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    done &
follow_pid=$!
status=0
wait "$ninja_pid" || status=$?
wait "$follow_pid" 2>/dev/null || true
grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: ' build-alone/compile.log || true
if ((status)); then
    echo "Compiling the files alone failed." >&2
    exit 1
fi
echo "Every one of the ${total} source files compiles alone ($(basename "$compiler")), in $(clock $SECONDS)."
