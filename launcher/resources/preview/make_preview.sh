#!/bin/sh
# Makes the preview picture again: frame 500 of the light trails with seed 2, 152 x 112 pixels,
# as a baseline JFIF image, and beside it the same picture decoded, which the tests compare with.
#   launcher/resources/preview/make_preview.sh build/native/tools/halvora-render
set -eu
here=$(dirname "$0")
render=${1:-build/native/tools/halvora-render}
frame=$(mktemp --suffix=.png)
trap 'rm -f "$frame"' EXIT
"$render" --seed 2 --frames 500 --size 152x112 --out "$frame"
# Full-resolution colour: the trails are one pixel thin, and no decoder has to guess at upsampling.
convert "$frame" ppm:- | cjpeg -quality 92 -sample 1x1 -optimize -outfile "$here/preview.jpg"
djpeg -bmp -outfile "$here/preview_reference.bmp" "$here/preview.jpg"
