#!/bin/sh
# Compiler launcher of scripts/compile-alone.sh: runs the compile it is given
# with -fsyntax-only, which checks the file and writes no object. The tools
# in tools/ run during the build (the catalogue): they are compiled for real.
tools="$(cd "$(dirname "$0")/.." && pwd)/tools/"
case " $* " in
*" -c $tools"*) exec "$@" ;;
esac
exec "$@" -fsyntax-only
