#!/usr/bin/env bash
# Compiler launcher of scripts/compile-alone.sh: runs the compile it is given
# with -fsyntax-only, which checks the file and writes no object. The tools
# in tools/ run during the build (the catalogue): they are compiled for real.
#
# A test file that includes GoogleTest reads it from a header precompiled
# once per set of compile options (in the build folder), since parsing
# GoogleTest is most of a test file's check. The file includes it anyway, so
# the header gives it nothing it would not see alone.
set -euo pipefail
tools="$(cd "$(dirname "$0")/.." && pwd)/tools/"
case " $* " in
*" -c $tools"*) exec "$@" ;;
esac

source="${*: -1}"
if ! grep -q '^#include <gtest/gtest.h>' "$source" 2>/dev/null; then
    exec "$@" -fsyntax-only
fi

# The options that shape the header: all but the output, dependency and
# source arguments.
options=()
args=("$@")
for ((i = 1; i < ${#args[@]}; ++i)); do
    case "${args[$i]}" in
    -o | -MT | -MF | -c) ((++i)) ;;
    -MD) ;;
    *) options+=("${args[$i]}") ;;
    esac
done
key=$(printf '%s\n' "${options[@]}" | md5sum | cut -c1-16)
pch="$PWD/gtest-$key.pch"
(
    flock 9
    if [ ! -f "$pch" ]; then
        # Included from a header of its own, GoogleTest stays a system header
        # whose own code gives no warnings, as in the files themselves.
        printf '#include <gtest/gtest.h>\n' >"$pch.h"
        "$1" "${options[@]}" -x c++-header "$pch.h" -o "$pch.tmp"
        mv "$pch.tmp" "$pch"
    fi
) 9>"$pch.lock"
exec "$@" -fsyntax-only -include-pch "$pch"
