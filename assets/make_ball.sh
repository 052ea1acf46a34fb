#!/usr/bin/env bash
# Renders the ball's face from ball.svg for screens of two and three device pixels per pixel,
# named as Qt names such drawings (ball@2x.png, ball@3x.png). The PNGs are committed, so
# building needs no SVG renderer; run this only to redraw them.
set -euo pipefail
cd "$(dirname "$0")"
../tools/install-deps pictures
for scale in 2 3; do
    rsvg-convert --width $((15 * scale)) --height $((15 * scale)) --format png ball.svg \
        --output "ball@${scale}x.png"
done
