#!/bin/sh
# Makes the installer's welcome and finish picture again: frame 600 of the light trails with
# seed 7, at the 164 x 314 pixels of the pages' picture, as the 24-bit BMP that NSIS shows.
# Committed rather than drawn by each build: a Windows build has no native render tool, and
# another Mesa could draw other pixels, so the release's bytes would follow the builder's drivers.
#   installer/pictures/make_picture.sh build/native/tools/halvora-render
set -eu
here=$(dirname "$0")
render=${1:-build/native/tools/halvora-render}
frame=$(mktemp --suffix=.png)
trap 'rm -f "$frame"' EXIT
"$render" --seed 7 --frames 600 --size 164x314 --out "$frame"
convert "$frame" -type TrueColor BMP3:"$here/welcome.bmp"
