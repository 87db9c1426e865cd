#!/bin/sh
# The shop and the new-skin award, from the whole game run headless on skins-session.json:
#   docs/screenshots/src/skins-screenshots.sh [path/to/loolines]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(dirname "$here")
loolines=${1:-$here/../../../build/app/loolines}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

shot() {  # NAME FRAMES
    "$loolines" play --input "$here/skins-session.json" --frames "$2" --screenshot "$out/$1.png" >/dev/null 2>&1
    echo "$out/$1.png"
}

shot skins-shop 445    # two skins unlocked, the starting boy chosen again
shot skins-award 800   # the award after the first win, the skip control shown
shot skins-menu 1520   # the menu's characters in the chosen skins
