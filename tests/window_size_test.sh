#!/bin/bash
# window_size_test.sh LANTERN, on a display of 1024 x 768 of its own: the window opens at the largest 16:9 size that
# fits, centred, and opens again at the size the player gave it.
set -euo pipefail
data=$(mktemp -d)
echo '{"__rule__": 1}' >"$data/preferences.json"
game=
trap '[ -n "$game" ] && kill $game 2>/dev/null; rm -rf "$data"' EXIT

# Starts the game and waits for its window.
open_game() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$1" --data-dir "$data" >/dev/null 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lantern March$')
}

# Where the window is and how large.
place() {
    xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '
}

# Escape offers to quit and a click on the confirm button, at this share of the window, confirms.
quit_game() {
    local width=$1 height=$2
    for _ in {1..30}; do
        kill -0 $game 2>/dev/null || {
            wait $game
            game=
            return
        }
        xdotool windowfocus "$window" mousemove --window "$window" $((width * 740 / 1280)) $((height * 450 / 720)) \
            key Escape sleep 1 click 1 sleep 1 || true
    done
    echo "The game did not quit." >&2
    exit 1
}

expect() {
    [ "$1" = "$2" ] || {
        echo "expected '$2', found '$1'" >&2
        exit 1
    }
}

open_game "$1"
expect "$(place)" "X=0 Y=96 WIDTH=1024 HEIGHT=576 "
xdotool windowsize "$window" 800 450
sleep 1
quit_game 800 450
open_game "$1"
expect "$(place)" "X=112 Y=159 WIDTH=800 HEIGHT=450 "
quit_game 800 450
