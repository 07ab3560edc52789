#!/usr/bin/env bash
# Sets up, builds the program (not its tests) and starts it. The program opens
# a window: without a display to open it on, it says so before building (a
# display that no server answers before setting up, too).
set -euo pipefail
cd "$(dirname "$0")/.."

# Whether a server listens on the Unix socket at path $1: the kernel lists the
# sockets in use, a server's under their path or, for the abstract ones X
# servers also take, under "@" and the path; a socket file a server left
# behind when it ended is listed under neither.
socket_listens() {
    if [ -r /proc/net/unix ]; then
        awk -v path="$1" '$NF == path || $NF == "@" path { found = 1 } END { exit !found }' /proc/net/unix
    else
        [ -S "$1" ]
    fi
}

# Whether the X display $DISPLAY answers: ":N", "unix:N" (and ":N.S") is the
# local server's socket, "host:N" its TCP port 6000 + N, a path the socket.
x_display_answers() {
    local host number
    case $DISPLAY in
        /*) socket_listens "$DISPLAY"; return ;;
    esac
    host=${DISPLAY%:*} number=${DISPLAY##*:}
    number=${number%%.*}
    [[ $number =~ ^[0-9]+$ ]] || return 1
    if [ -z "$host" ] || [ "$host" = unix ]; then
        socket_listens "/tmp/.X11-unix/X$number"
    else
        timeout 3 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
    fi
}

# Whether the Wayland compositor of $WAYLAND_DISPLAY listens: a name is a
# socket in XDG_RUNTIME_DIR, a path the socket itself.
wayland_display_answers() {
    case $WAYLAND_DISPLAY in
        /*) socket_listens "$WAYLAND_DISPLAY" ;;
        *) [ -n "${XDG_RUNTIME_DIR:-}" ] && socket_listens "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ;;
    esac
}

# A platform named in QT_QPA_PLATFORM (offscreen, vnc, ...) needs no display
# of the desktop's; xcb and wayland need theirs.
platform=${QT_QPA_PLATFORM:-}
x_opened=false
if [ -z "$platform" ] || [[ $platform == xcb* ]] || [[ $platform == wayland* ]]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display: the program opens a window; start it on a graphical desktop (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
        exit 1
    fi
    if ! { [ -n "${DISPLAY:-}" ] && x_display_answers; } && ! { [ -n "${WAYLAND_DISPLAY:-}" ] && wayland_display_answers; }; then
        shown=()
        [ -n "${DISPLAY:-}" ] && shown+=("DISPLAY=$DISPLAY")
        [ -n "${WAYLAND_DISPLAY:-}" ] && shown+=("WAYLAND_DISPLAY=$WAYLAND_DISPLAY")
        echo "No display: the program opens a window, and the display ${shown[*]} cannot be opened (no server answers there); start it on a graphical desktop or a display that is running." >&2
        exit 1
    fi
    # The window opens on the X server when the platform is xcb, or when no
    # Wayland compositor answers: there only if the server lets this user in.
    if [ -n "${DISPLAY:-}" ] && { [[ $platform == xcb* ]] || { [ -z "$platform" ] && ! { [ -n "${WAYLAND_DISPLAY:-}" ] && wayland_display_answers; }; }; }; then
        x_opened=true
    fi
fi
scripts/setup.sh
# An X server that answers may still refuse the connection (XAUTHORITY names
# no key of it, the host is not let in): xdpyinfo, which scripts/setup.sh
# installs, opens one as the program does.
if $x_opened && ! refusal=$(timeout 10 xdpyinfo 2>&1 >/dev/null); then
    echo "No display: the program opens a window, and the X server of DISPLAY=$DISPLAY refuses the connection (with XAUTHORITY=${XAUTHORITY:-~/.Xauthority}: ${refusal%%$'\n'*}); start it on a graphical desktop or a display that lets you in." >&2
    exit 1
fi
scripts/build.sh
exec build/bin/qo
