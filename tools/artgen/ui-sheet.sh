#!/usr/bin/env bash
# A contact sheet of the interface pictures in assets/art/ui and the house adverts of assets/ads at half the size a 1080 x 1920
# layout draws them, on a menu-like background: docs/ui-art-sheet.png. Needs rsvg-convert
# (librsvg2-bin) and montage (imagemagick).
#   tools/artgen/ui-sheet.sh [SCALE] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
scale=${1:-0.5}
out=${2:-docs/ui-art-sheet.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() {  # name under assets/art/ui (or a path under assets/), drawn at its own size times the scale
    local file="assets/art/ui/$1.svg" w h
    [[ "$1" == */* ]] && file="assets/$1.svg"
    w=$(sed -n 's/.* width="\([0-9.]*\)" height.*/\1/p' "$file" | head -1)
    h=$(sed -n 's/.* height="\([0-9.]*\)" viewBox.*/\1/p' "$file" | head -1)
    rsvg-convert -w "$(awk -v s="$scale" -v u="$w" 'BEGIN { printf "%d", s * u + 0.5 }')" \
        -h "$(awk -v s="$scale" -v u="$h" 'BEGIN { printf "%d", s * u + 0.5 }')" "$file" -o "$work/${1//\//-}-picture.png"
    convert "$work/${1//\//-}-picture.png" -background none -font DejaVu-Sans -fill '#2b2238' -pointsize 12 \
        "label:${1##*/}" -gravity center -append "$work/${1//\//-}.png"
    echo "$work/${1//\//-}.png"
}

row() {  # out, columns, names...
    local target=$1 columns=$2 files=()
    shift 2
    for name in "$@"; do files+=("$(render "$name")"); done
    montage "${files[@]}" -tile "${columns}x" -geometry +8+6 -background none "$target"
}

icons=()
for name in play next restart home skip hint options shop close leaderboard music sound rate; do icons+=("icon-$name"); done
for name in play next restart home skip hint; do icons+=("icon-$name-ad"); done
row "$work/icons.png" 10 "${icons[@]}" badge-ad skin-used
row "$work/controls.png" 10 plate-green plate-blue plate-orange plate-pink plate-purple plate-grey \
    switch-on switch-off switch-knob slider-track slider-fill slider-handle skin-frame
row "$work/panels.png" 5 title panel-win panel-lose panel-window panel-window-tall panel-window-small panel-shop \
    panel-award shine
row "$work/ads.png" 4 ads/creative-skins-male ads/creative-skins-female ads/creative-rate ads/creative-next-level \
    ads/banner-skins ads/banner-rate ad-close

background='#8fd0ff'
convert "$work/icons.png" "$work/controls.png" "$work/panels.png" "$work/ads.png" +repage -background "$background" \
    -gravity center -append -alpha remove -alpha off +repage -depth 8 "$out"
echo "wrote $out"
