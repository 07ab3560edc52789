#!/usr/bin/env bash
# scripts/run.sh tells a display it has no use of, one not set and one that
# no server answers, before it sets up or builds anything, and an X server
# that answers but refuses the connection before it builds anything; with a
# display that lets it in, or a platform that needs none, it goes on. The
# script runs in a folder of its own whose setup, build and program only
# note that they ran.
#
#   tests/scripts/run-display-check.sh <scripts/run.sh>
set -u
script=$1
folder=$(mktemp -d)
server="" guarded="" compositor=""
trap 'kill $server $guarded $compositor 2>/dev/null; wait 2>/dev/null; rm -rf "$folder"' EXIT
mkdir -p "$folder/tree/scripts" "$folder/tree/build/bin" "$folder/runtime"
cp "$script" "$folder/tree/scripts/run.sh"
for step in scripts/setup.sh scripts/build.sh build/bin/qo; do
    printf '#!/usr/bin/env bash\necho "%s" >>"%s/steps"\n' "$step" "$folder" >"$folder/tree/$step"
    chmod +x "$folder/tree/$step"
done

passed=0 failures=0
# check <what> <expected status> <expected text on stderr or ""> <steps run> -- <environment>
check() {
    local what=$1 status=$2 text=$3 steps=$4
    shift 5
    rm -f "$folder/steps"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$@" \
        "$folder/tree/scripts/run.sh" >/dev/null 2>"$folder/stderr"
    local got=$? ran=""
    [ -f "$folder/steps" ] && ran=$(tr '\n' ' ' <"$folder/steps")
    if [ "$got" != "$status" ] || [ "$ran" != "$steps" ] || { [ -n "$text" ] && ! grep -qF "$text" "$folder/stderr"; }; then
        echo "FAILED: $what: status $got (expected $status), steps [$ran] (expected [$steps]), said: $(cat "$folder/stderr")"
        failures=$((failures + 1))
    else
        echo "ok: $what"
        passed=$((passed + 1))
    fi
}

# A display number no server listens on, nor left a socket at.
free=99
while grep -q "/tmp/.X11-unix/X$free\$" /proc/net/unix 2>/dev/null || [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done
all="scripts/setup.sh scripts/build.sh build/bin/qo "

check "no display set" 1 "DISPLAY or WAYLAND_DISPLAY is not set" "" --
check "an X display no server answers" 1 "the display DISPLAY=:$free cannot be opened" "" -- DISPLAY=:$free
check "a screen of that display" 1 "DISPLAY=:$free.0 cannot be opened" "" -- DISPLAY=:$free.0
check "an X socket path that is no socket" 1 "cannot be opened" "" -- DISPLAY="$folder/X0"
check "a Wayland display no compositor answers" 1 "WAYLAND_DISPLAY=wayland-9 cannot be opened" "" -- \
    WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR="$folder/runtime"
check "neither of two displays answers" 1 "DISPLAY=:$free WAYLAND_DISPLAY=wayland-9 cannot be opened" "" -- \
    DISPLAY=:$free WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR="$folder/runtime"
check "the xcb platform with no display set" 1 "is not set" "" -- QT_QPA_PLATFORM=xcb
check "a platform that needs no display" 0 "" "$all" -- QT_QPA_PLATFORM=offscreen

# A display that answers: an X server of the test's own, where Xvfb is installed
# (scripts/setup.sh installs it).
if command -v Xvfb >/dev/null; then
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
    server=$!
    for _ in $(seq 200); do [ -s "$folder/display" ] && break; sleep 0.1; done
    if [ -s "$folder/display" ]; then
        number=$(cat "$folder/display")
        check "an X display that answers" 0 "" "$all" -- DISPLAY=:$number
        check "an X display that answers, beside a Wayland one that does not" 0 "" "$all" -- \
            DISPLAY=:$number WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR="$folder/runtime"
    else
        echo "FAILED: Xvfb did not start."
        failures=$((failures + 1))
    fi
    # A server that lets in only the holders of its key (an authority file
    # of one entry for any display: family 0xFFFF, no address, no number, a
    # MIT-MAGIC-COOKIE-1 of 16 bytes), asked without the key and with it.
    printf '\xff\xff\x00\x00\x00\x00\x00\x12MIT-MAGIC-COOKIE-1\x00\x10%s' 0123456789abcdef >"$folder/key"
    : >"$folder/nokey"
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -auth "$folder/key" 3>"$folder/guarded" >/dev/null 2>&1 &
    guarded=$!
    for _ in $(seq 200); do [ -s "$folder/guarded" ] && break; sleep 0.1; done
    if [ -s "$folder/guarded" ]; then
        number=$(cat "$folder/guarded")
        check "an X display that refuses the connection" 1 "DISPLAY=:$number refuses the connection" "scripts/setup.sh " -- \
            DISPLAY=:$number XAUTHORITY="$folder/nokey"
        check "the xcb platform on an X display that refuses the connection" 1 \
            "refuses the connection" "scripts/setup.sh " -- QT_QPA_PLATFORM=xcb DISPLAY=:$number XAUTHORITY="$folder/nokey"
        check "an X display that lets the holder of its key in" 0 "" "$all" -- DISPLAY=:$number XAUTHORITY="$folder/key"
    else
        echo "FAILED: Xvfb with an authority file did not start."
        failures=$((failures + 1))
    fi
else
    echo "skipped: an X display that answers (Xvfb is not installed)"
fi

# A Wayland socket that a listener holds, where python3 can make one.
if command -v python3 >/dev/null; then
    python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen()
time.sleep(60)' "$folder/runtime/wayland-1" &
    compositor=$!
    for _ in $(seq 200); do [ -S "$folder/runtime/wayland-1" ] && break; sleep 0.1; done
    check "a Wayland display that answers" 0 "" "$all" -- WAYLAND_DISPLAY=wayland-1 XDG_RUNTIME_DIR="$folder/runtime"
    check "a Wayland display given by its path" 0 "" "$all" -- WAYLAND_DISPLAY="$folder/runtime/wayland-1"
else
    echo "skipped: a Wayland display that answers (python3 is not installed)"
fi

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
