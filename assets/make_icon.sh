#!/usr/bin/env bash
# Renders the icon's PNGs from palla.svg at the sizes desktops ask for.
# The PNGs are committed, so building needs no SVG renderer; run this only to redraw them.
set -euo pipefail
cd "$(dirname "$0")"
../tools/install-deps pictures
# The sizes are the build's list, PALLA_ICON_SIZES in CMakeLists.txt.
read -r -a sizes < <(sed -n 's/^set(PALLA_ICON_SIZES \([0-9 ]*\))$/\1/p' CMakeLists.txt) || true
[ ${#sizes[@]} -gt 0 ] || { echo "make_icon.sh: no PALLA_ICON_SIZES in CMakeLists.txt" >&2; exit 1; }
for size in "${sizes[@]}"; do
    rsvg-convert --width "$size" --height "$size" --format png icon/palla.svg \
        --output "icon/palla-$size.png"
done
