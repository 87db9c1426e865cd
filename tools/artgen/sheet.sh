#!/usr/bin/env bash
# A contact sheet of every picture in assets/art at the size the game draws it, on the ground's
# colour: docs/art-sheet.png. Needs rsvg-convert (librsvg2-bin) and montage (imagemagick).
#   tools/artgen/sheet.sh [PIXELS_PER_UNIT] [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
scale=${1:-100}
out=${2:-docs/art-sheet.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() {  # name width height (world units)
    local w h
    w=$(awk -v s="$scale" -v u="$2" 'BEGIN { printf "%d", s * u + 0.5 }')
    h=$(awk -v s="$scale" -v u="$3" 'BEGIN { printf "%d", s * u + 0.5 }')
    rsvg-convert -w "$w" -h "$h" "assets/art/$1.svg" -o "$work/$1-picture.png"
    # The name under each picture (montage's own labels go missing on a short last row).
    convert "$work/$1-picture.png" -background none -fill '#2b2238' -pointsize 12 "label:$1" \
        -gravity center -append "$work/$1.png"
    echo "$work/$1.png"
}

characters=()
for skin in 0 1 2 3 4 5 6 7; do
    for frame in idle run-0 run-1 sit cabin; do characters+=("$(render "unit-$skin-$frame" 1.1 1.4)"); done
done
others=()
while read -r name w h; do others+=("$(render "$name" "$w" "$h")"); done <<'EOF'
toilet 1.3 1.6
cabine 1.3 1.6
sign-male 0.6 0.6
sign-female 0.6 0.6
sign-universal 0.6 0.6
lever-blue 0.8 0.8
lever-other 0.8 0.8
bee 0.8 0.8
enemy-idle 1.3 1.3
enemy-idle-1 1.3 1.3
enemy-run-0 1.3 1.3
enemy-run-1 1.3 1.3
car 1.8 1.0
cloud 1.8 1.5
rock 1 1
wall 1 1
blocker 1 1
gate 1 1
ground 1 1
confetti 0.3 0.3
spark 0.3 0.3
EOF

background='#edf2e0'
montage "${characters[@]}" -tile 5x -geometry +6+4 -background "$background" "$work/characters.png"
montage "${others[@]}" -tile 7x -geometry +6+4 -background "$background" "$work/others.png"
convert "$work/characters.png" "$work/others.png" -background "$background" -gravity center -append +repage -depth 8 "$out"
echo "wrote $out"
