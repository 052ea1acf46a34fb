#!/usr/bin/env bash
# The program under a screen reader's kind of client (screen_reader_client.py), on an Xvfb
# screen, a session bus and an accessibility bus of its own, on a machine it keeps busy: error
# boxes opened and closed one after another through the bus must leave nothing in Qt's
# accessibility log, where each line is a question about an object the program had already let
# go of. Qt 6.4 logs those at debug level, so the debug lines of its accessibility bridge are
# turned on.
#   screen_reader_test.sh PROGRAM    or    screen_reader_test.sh EMULATOR PROGRAM
# A window manager (Openbox) makes the window active as a desktop does, so that the box opens
# over it. Exits 77 (skipped) when Xvfb, Openbox, the X utilities (x11-utils), D-Bus, the
# accessibility bus or its Python bindings are not installed.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
program=("$@")

for command in Xvfb openbox xprop dbus-run-session; do
    if ! command -v "$command" >/dev/null; then
        echo "skipped: $command is not installed"
        exit 77
    fi
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "skipped: $launcher is not installed"; exit 77; }
# The bindings are the system's, for its own Python.
python=/usr/bin/python3
if ! "$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "skipped: the accessibility bus's Python bindings are not installed"
    exit 77
fi

if [ -z "${PALLA_SCREEN_READER_INNER:-}" ]; then
    export PALLA_SCREEN_READER_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi

runtime=$(mktemp -d /tmp/palla-screen-reader-XXXXXX)
log=$runtime/program.log
xvfb=
bus=
wm=
hogs=()
finish() {
    local started
    for started in "${hogs[@]}" "$wm" "$bus" "$xvfb"; do
        [ -z "$started" ] || kill "$started" 2>/dev/null || true
    done
    rm -rf "$runtime"
}
trap finish EXIT

# The machine kept busy from the start, a loop more than it has cores: the screen reader's
# questions then come late, after the program has moved on. Each loop ends on its own, so that a
# slow run finishes unloaded well within the test's time.
for _ in $(seq $(($(nproc) + 1))); do
    timeout 30 sh -c 'while :; do :; done' &
    hogs+=("$!")
done

# An X server of its own on a display it finds free, named once it takes clients: xvfb-run -a
# can hand two runs started together the same display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$runtime/display" ] && break
    sleep 0.1
done
[ -s "$runtime/display" ] || { echo "Xvfb did not start:" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$runtime/display")"
. "$here/window_manager.sh"

"$launcher" --launch-immediately &
bus=$!

status=0
"$python" "$here/screen_reader_client.py" "$log" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=x11 XDG_RUNTIME_DIR="$runtime" \
    LC_ALL=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    QT_LOGGING_RULES="qt.accessibility.atspi.debug=true" "${program[@]}" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program's messages, each with the times it came:"
    sort "$log" | uniq -c | sort -rn
fi
exit "$status"
