#!/usr/bin/env bash
# Renders the icon's PNGs from palla.svg at the sizes desktops ask for.
# The PNGs are committed, so building needs no SVG renderer; run this only to redraw them.
set -euo pipefail
cd "$(dirname "$0")"
../tools/install-deps pictures
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" --format png icon/palla.svg \
        --output "icon/palla-$size.png"
done
