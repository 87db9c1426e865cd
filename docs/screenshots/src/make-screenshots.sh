#!/bin/sh
# Makes the README's screenshots headless: with `loolines try`, a level from this folder, a
# pointer script and the frame to stop at; with `loolines play --input`, a session script
# (game-*.json: the whole game from launch, its world and its player) and the frame to stop at;
# shapes-*.json the same on a phone, a tablet and a landscape screen.
#   docs/screenshots/src/make-screenshots.sh [path/to/loolines]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(dirname "$here")
loolines=${1:-$here/../../../build/app/loolines}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

shot() {  # NAME LEVEL FRAMES [SCRIPT]
    input=${4:+--input $here/$4}
    "$loolines" try "$here/$2" $input --frames "$3" --screenshot "$out/$1.png" >/dev/null 2>&1
    echo "$out/$1.png"
}

game() {  # NAME SCRIPT FRAMES [SIZE]
    size=${4:+--size $4}
    "$loolines" play --input "$here/$2" --frames "$3" --screenshot "$out/$1.png" $size >/dev/null 2>&1
    echo "$out/$1.png"
}

shot 1-before-drawing puzzle.json 2
shot 2-line-cut-by-a-wall puzzle.json 62 puzzle-into-wall.json
shot 3-enemy-chasing chase.json 205 chase-walk.json
shot 4-level-complete puzzle.json 300 puzzle-solve.json
shot 5-level-lost crossing.json 215 crossing-walk.json
shot 6-ring-and-road rules.json 2

game 6-menu game-menu.json 300
game 7-play game-play.json 360
game 8-level-won game-won.json 780
game 9-level-lost game-lost.json 600
game 10-options game-options.json 400
game 11-leaderboard game-leaderboard.json 320
game 12-shop game-shop.json 330
game 13-new-skin game-award.json 700
game 14-update-dialog game-update.json 150
game 15-app-open-advert game-advert.json 240

for shape in 720x1600 1080x1440 1600x900; do
    game "shape-$shape-play" shapes-play.json 345 "$shape"
    game "shape-$shape-shop" shapes-shop.json 330 "$shape"
done
