#!/usr/bin/env bash
# The program in an X11 session, on an Xvfb screen of its own with a window manager that frames
# its windows (Openbox), started as the desktop starts it: it must come up with its icon, put
# its window's whole frame on the screen once the window manager has framed it, send its
# pictures down the connection rather than through memory shared with the X server, stay up
# and say nothing on the way.
#   x11_smoke_test.sh ICON_SIZES PROGRAM    ICON_SIZES: the sides its icon is drawn at, as 16,24
#   x11_smoke_test.sh ICON_SIZES EMULATOR PROGRAM    a program built for another machine
# Exits 77 (skipped) when Xvfb, xauth, Openbox or the X utilities (x11-utils) are not installed.
set -euo pipefail
icon_sizes=$1
shift
program=("$@")

for command in xvfb-run xauth openbox xprop xwininfo; do
    if ! command -v "$command" >/dev/null; then
        echo "skipped: $command is not installed"
        exit 77
    fi
done
# A screen too small for the window's laid-out place, so that the frame has to be fitted in.
if [ -z "${PALLA_X11_SMOKE_SCREEN:-}" ]; then
    export PALLA_X11_SMOKE_SCREEN=1
    exec xvfb-run -a -s "-screen 0 1280x600x24" "$0" "$icon_sizes" "$@"
fi

runtime=$(mktemp -d /tmp/palla-x11-XXXXXX)
log=$runtime/program.log
pid=
wm=
finish() {
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    rm -rf "$runtime"
}
trap finish EXIT
fail() {
    echo "FAILED: $*" >&2
    echo "--- the program's messages:" >&2
    cat "$log" >&2
    exit 1
}

. "$(dirname "$0")/window_manager.sh"

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_XCB_NO_MITSHM XDG_SESSION_TYPE=x11 \
    XDG_RUNTIME_DIR="$runtime" LC_ALL=C.UTF-8 "${program[@]}" 2>"$log" &
pid=$!

# The window, known by the class the program's name gives it, once the window manager has
# framed it. A program built for another machine starts slowly under its emulator.
class=$(basename "${program[-1]}")
window=
for _ in $(seq 400); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    window=$(xwininfo -root -tree | awk -v class="(\"$class\" \"$class\")" '!found && index($0, class) { print $1; found = 1 }')
    if [ -n "$window" ] && [[ $(xprop -id "$window" _NET_FRAME_EXTENTS) == *=* ]]; then
        break
    fi
    window=
    sleep 0.1
done
[ -n "$window" ] || fail "no framed window within 40 s"

read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
frame() {
    local left right top bottom x y width height
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //')
    read -r x y width height < <(xwininfo -id "$window" | awk '
        /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}
# The laid-out place lies past the screen's right and bottom edges: the nearest place with the
# whole frame on the screen is its bottom-right corner.
placed=false
for _ in $(seq 100); do
    read -r x y width height < <(frame)
    if [ "$((x + width))" -eq "$screen_width" ] && [ "$((y + height))" -eq "$screen_height" ]; then
        placed=true
        break
    fi
    sleep 0.1
done
$placed || fail "the frame (${width}x$height at $x,$y) is not in the ${screen_width}x$screen_height screen's bottom-right corner"

# Openbox gives a window without an icon one of its own, at one size: the program's has each.
icon=$(xprop -id "$window" _NET_WM_ICON)
for side in ${icon_sizes//,/ }; do
    [[ $icon == *"Icon ($side x $side)"* ]] || fail "the window's icon has no ${side}x$side drawing"
done
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself after showing its window"
if grep -q ' rw-s ' "/proc/$pid/maps"; then
    fail "the program shares memory with the X server:"$'\n'"$(grep ' rw-s ' "/proc/$pid/maps")"
fi
[ ! -s "$log" ] || fail "the program printed messages"
echo "on X11: window framed and placed whole on the screen, with its icon, no shared memory"
