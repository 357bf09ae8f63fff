#!/bin/bash
# window_test.sh LANTERN, on a display of its own: the real window answers a real key and a real click.
# Escape offers to quit and the click confirms, so the game must end by itself, and in good order. Its context comes
# through EGL, or through GLX where EGL cannot give one; the HTTP library is not loaded before the first request.
set -euo pipefail
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

# play THROUGH [VARIABLE=VALUE...]: the game, started with those in its environment, opens its context through THROUGH
# (EGL or GLX) and quits when asked.
play() {
    local through=$1
    shift
    rm -rf "${data:?}"/*
    echo '{"__rule__": 1}' >"$data/preferences.json"
    env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$@" "$program" --data-dir "$data" &
    game=$!
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lantern March$')

    # The window shows once the driver is loaded.
    local loaded
    loaded=$(awk '{print $6}' "/proc/$game/maps" | sort -u)
    if grep -q libGLX <<<"$loaded"; then local found=GLX; else local found=EGL; fi
    if [[ $found != "$through" ]]; then
        echo "The context came through $found, not $through." >&2
        exit 1
    fi
    if grep -q libcurl <<<"$loaded"; then
        echo "The HTTP library was loaded before any request." >&2
        exit 1
    fi

    for _ in {1..30}; do
        kill -0 $game 2>/dev/null || {
            wait $game
            game=
            return
        }
        # The pointer rests on the quit popup's confirm button.
        xdotool windowfocus "$window" mousemove --window "$window" 740 450 key Escape sleep 1 click 1 sleep 1 || true
    done
    echo "The game did not quit." >&2
    exit 1
}

program=$1
play EGL
play GLX SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so
play GLX SDL_VIDEO_X11_FORCE_EGL=0
