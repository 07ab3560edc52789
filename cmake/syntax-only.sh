#!/bin/sh
# Compiler launcher of scripts/compile-alone.sh: runs the compile it is given
# with -fsyntax-only, which checks the file and writes no object.
exec "$@" -fsyntax-only
