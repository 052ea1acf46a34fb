# Sourced by the X11 tests, on the display they run on: starts Openbox, which frames windows and
# makes a new one active as a desktop does, and waits until it manages the screen. Sets `wm` to
# its process, for the test to end.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]] && break
    # On a busy machine a new X server can turn away its first client: Openbox then ends at
    # once, and is started again.
    if ! kill -0 "$wm" 2>/dev/null; then
        openbox --sm-disable >/dev/null 2>&1 &
        wm=$!
    fi
    sleep 0.1
done
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *'window id'* ]] || { echo "Openbox did not start" >&2; exit 1; }
