#!/bin/sh
# Renders the committed PNG icons from the SVG sources; run it after changing an SVG.
# Needs rsvg-convert (Debian package librsvg2-bin). The build itself only copies the results.
set -eu
cd "$(dirname "$0")"
for name in ambrel ambrel-legacy; do
    for size in 16 32 48 64 128 256; do
        mkdir -p "png/${size}"
        rsvg-convert -w "${size}" -h "${size}" "${name}.svg" -o "png/${size}/${name}.png"
    done
done
