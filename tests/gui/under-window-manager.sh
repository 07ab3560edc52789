#!/usr/bin/env bash
# Runs window tests on an X server of their own (Xvfb) under a window manager
# (openbox), which frames the windows and places them by their frames, as a
# user's desktop does; the offscreen platform of the other window tests has
# no frames. Skipped (status 77) when Xvfb or openbox is not installed:
# scripts/setup.sh installs both.
#
#   tests/gui/under-window-manager.sh <gui_tests> <gtest filter>
set -u
program=$1 filter=$2
for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "Skipped: $tool is not installed (scripts/setup.sh installs it)."; exit 77; }
done
folder=$(mktemp -d)
trap 'kill $wm $server 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT
# A display number no other server holds; Xvfb writes the one it took (in
# up to 20 s: on a machine busy with other tests it may take seconds).
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
server=$!
wm=""
for _ in $(seq 200); do [ -s "$folder/display" ] && break; sleep 0.1; done
[ -s "$folder/display" ] || { echo "Xvfb did not start."; exit 1; }
export DISPLAY=:$(cat "$folder/display")
# openbox keeps its settings and session out of the user's home.
HOME=$folder openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$folder
# The X libraries below Qt keep what they allocate until the process ends;
# the sanitized offscreen runs check the program's own memory.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
"$program" --gtest_filter="$filter" >"$folder/output" 2>&1
status=$?
cat "$folder/output"
# A filter that names no test, or tests that all skip, passes nothing.
grep -q '^\[       OK \]' "$folder/output" || { echo "No test ran under the window manager."; exit 1; }
exit $status
