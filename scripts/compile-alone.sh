#!/usr/bin/env bash
# Compiles every source file alone, as if no file were grouped with another
# (QO_UNITY_BUILD=OFF), in ./build-alone: a file that leans on what another
# file of its group includes or declares fails here. The compiler only checks
# the code (-fsyntax-only): no object is written and nothing is linked. It is
# clang where installed, so that code only g++ accepts fails here too. JOBS
# compilers run at a time (scripts/jobs.sh).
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
status=0
ninja -C build-alone -j "$JOBS" "${objects[@]}" >build-alone/compile.log 2>&1 || status=$?
grep -v -e '^\[[0-9]*/[0-9]*\] ' -e '^ninja: ' build-alone/compile.log || true
if ((status)); then
    echo "Compiling the files alone failed." >&2
    exit 1
fi
echo "Every one of the ${#objects[@]} source files compiles alone ($(basename "$compiler"))."
