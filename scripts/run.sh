#!/usr/bin/env bash
# Sets up, builds the program (not its tests) and starts it. The program opens
# a window: without a display to open it on, it says so before building.
set -euo pipefail
cd "$(dirname "$0")/.."
# A platform named in QT_QPA_PLATFORM (offscreen, vnc, ...) needs no display
# of the desktop's.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: the program opens a window; start it on a graphical desktop (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi
scripts/setup.sh
scripts/build.sh
exec build/bin/qo
