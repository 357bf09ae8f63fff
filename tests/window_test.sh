#!/bin/bash
# window_test.sh LANTERN, on a display of its own: the real window answers a real key and a real click.
# Escape offers to quit and the click confirms, so the game must end by itself, and in good order. The HTTP library is
# not loaded before the first request, which the title does not make.
set -euo pipefail
data=$(mktemp -d)
echo '{"__rule__": 1}' >"$data/preferences.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$1" --data-dir "$data" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lantern March$')
if awk '{print $6}' "/proc/$game/maps" | grep -q libcurl; then
    echo "The HTTP library was loaded before any request." >&2
    exit 1
fi
for _ in {1..30}; do
    kill -0 $game 2>/dev/null || {
        wait $game
        exit
    }
    # The pointer rests on the quit popup's confirm button.
    xdotool windowfocus "$window" mousemove --window "$window" 740 450 key Escape sleep 1 click 1 sleep 1 || true
done
echo "The game did not quit." >&2
exit 1
