#!/usr/bin/env bash
# The program in a Wayland session, started as the desktop starts it (no X display, Qt left to
# choose its platform), on the compositor that tools/weston-run provides: it must come up on
# Qt's Wayland platform, show its window with a title bar (Weston draws none, so Qt must), stay
# up and say nothing on the way. It draws every pixel with Qt's raster engine, so the OpenGL
# driver stack must stay unloaded too, except under a Qt that loads it to decide on the title
# bar (Qt 6.4 does, Qt 6.8 no longer does).
#   wayland_smoke_test.sh PROGRAM QT_PLUGIN_DIR QT_VERSION
# Exits 77 (skipped) when Qt's Wayland platform is not installed.
set -euo pipefail
program=$1
plugins=$2
qt_version=$3

if ! compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null; then
    echo "skipped: Qt's Wayland platform (qt6-wayland) is not installed"
    exit 77
fi
[ -n "${WAYLAND_DISPLAY:-}" ] || { echo "no WAYLAND_DISPLAY: run me under tools/weston-run" >&2; exit 2; }

log=$(mktemp)
pid=
finish() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    rm -f "$log"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    echo "--- the program's messages (Wayland requests and events left out):" >&2
    grep -v -E '^\[ *[0-9.]+\] ' "$log" >&2 || true
    exit 1
}

# A desktop session has a UTF-8 locale (Qt warns without one). WAYLAND_DEBUG logs every
# request and event: the window's title and its first buffer show
# that the window reached the compositor. The desktop the suite is run from is left out: on
# Plasma, its Qt integration would load the OpenGL stack into any Qt program.
env -u DISPLAY -u QT_QPA_PLATFORM -u QT_WAYLAND_CLIENT_BUFFER_INTEGRATION \
    -u XDG_CURRENT_DESKTOP -u KDE_SESSION_VERSION -u QT_QPA_PLATFORMTHEME \
    XDG_SESSION_TYPE=wayland LC_ALL=C.UTF-8 WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
shown=false
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    if grep -q -E 'xdg_toplevel[@#][0-9]+\.set_title' "$log" \
        && grep -q -E 'wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]' "$log"; then
        shown=true
        break
    fi
    sleep 0.1
done
$shown || fail "no window reached the compositor within 20 s"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself after showing its window"

maps=$(grep -o -E '/[^ ]+\.so[^ ]*$' "/proc/$pid/maps" | sort -u)
grep -q '/platforms/libqwayland' <<<"$maps" || fail "not on Qt's Wayland platform"
grep -q '/wayland-decoration-client/' <<<"$maps" || fail "the window has no title bar"
if grep -v -E '^\[ *[0-9.]+\] ' "$log" | grep -q .; then
    fail "the program printed messages"
fi
# libEGL.so.1 itself is linked by Qt's GUI library and loads no driver; these are the driver.
stack=$(grep -E '/dri/|libEGL_|libgallium|libLLVM|libgbm|wayland-egl|EglClientHwIntegration' \
    <<<"$maps" || true)
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    [ -z "$stack" ] || fail "the OpenGL driver stack is loaded:"$'\n'"$stack"
    echo "on Wayland: window shown with its title bar, still running, no OpenGL driver loaded"
else
    echo "on Wayland: window shown with its title bar, still running"
    [ -z "$stack" ] || echo "(Qt $qt_version loads the OpenGL driver stack for the title bar)"
fi
