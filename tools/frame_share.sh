#!/bin/bash
# frame_share.sh [--rounds N] [--seconds S] [--cores N] [--first-core N] [--first-display N] BUILD...
#
# How much of a core the game takes while it shows stage 20 at 60 frames a second in a 1280 x 720 window, for each
# build given (a folder that holds bin/lantern, bin/lantern-play and content/, such as build/). The builds run at the
# same time, each on a virtual display of its own and pinned to cores of its own; the cores go round between rounds,
# so that every build meets every set of cores, counted from the first core given (0 unless told). Prints each run,
# then the median of each build. Each display takes a free number, or with --first-display the numbers from that
# one on.
#
# The share is the game process's user and system time over S seconds of the stage, divided by S; the stand-in server
# and the display are given apart. The games are started with --report-frames, whose lines are kept with each run.
# Needs Xvfb and xdotool (tools/setup.sh --with-checks).
set -euo pipefail

rounds=3
seconds=20
cores=5
firstCore=0
firstDisplay=
while [[ $# -gt 0 ]]; do
    case "$1" in
        --rounds) rounds=$2; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --cores) cores=$2; shift 2 ;;
        --first-core) firstCore=$2; shift 2 ;;
        --first-display) firstDisplay=$2; shift 2 ;;
        *) break ;;
    esac
done
[[ $# -ge 1 ]] || { sed -n '2,14s/^# \{0,1\}//p' "$0" >&2; exit 2; }
builds=()
for build in "$@"; do builds+=("$(readlink -f "$build")"); done
count=${#builds[@]}
if ((firstCore + count * cores > $(nproc))); then
    echo "$count builds of $cores cores each need more cores than there are" >&2
    exit 2
fi

work=$(mktemp -d)
# The games and displays started, so that an interrupted run leaves none behind.
cleanup() {
    if [[ -f "$work/started" ]]; then
        while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$work/started"
    fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 130" INT TERM

# The stage 20 account, logged in once, as the first build leaves it.
cat >"$work/prepare.play" <<'EOF'
account stage20
tap ButtonStart
gone CanvasTitle/Logo
gone DarkPanel
until "스테이지 20" in StageBar
EOF
"${builds[0]}/bin/lantern-play" --data-dir "$work/account" "$work/prepare.play" >"$work/prepare.log" 2>&1 ||
    { cat "$work/prepare.log" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }

# play NAME BUILD CORES [DISPLAY]: one run, which appends "NAME share server display" to the results.
play() {
    local name=$1 build=$2 pinned=$3 number=${4:-}
    local data="$work/$name"
    cp -a "$work/account" "$data"
    echo '{"width": 1280, "height": 720}' >"$data/window.json"
    # The display takes a free number, unless given one, and writes it down once it has started. The file is made
    # first, since the display opens it only then.
    : >"$work/$name.display"
    taskset -c "$pinned" Xvfb ${number:+":$number"} -displayfd 3 -screen 0 1280x720x24 -nolisten tcp \
        3>"$work/$name.display" >/dev/null 2>&1 &
    local xvfb=$!
    echo "$xvfb" >>"$work/started"
    local display=
    for _ in {1..100}; do
        display=$(cat "$work/$name.display")
        [[ -z "$display" ]] || break
        sleep 0.1
    done
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy taskset -c "$pinned" "$build/bin/lantern" --data-dir "$data" \
        --report-frames >"$work/$name.log" 2>&1 &
    local game=$!
    echo "$game" >>"$work/started"
    local window
    window=$(DISPLAY=":$display" timeout 60 xdotool search --sync --onlyvisible --name '^Lantern March$' | head -1)
    sleep 3
    DISPLAY=":$display" xdotool mousemove --window "$window" 640 400 click 1
    sleep 7
    # The reward for the time away comes up first; its button sits here at this size.
    DISPLAY=":$display" xdotool mousemove --window "$window" 640 518 click 1
    sleep 6
    local server
    server=$(pgrep -P "$game" lantern-server | head -1 || true)
    local began game0 server0 display0
    began=$(date +%s.%N)
    game0=$(cpu "$game") server0=$(cpu "${server:-0}") display0=$(cpu "$xvfb")
    sleep "$seconds"
    local ended game1 server1 display1
    ended=$(date +%s.%N)
    game1=$(cpu "$game") server1=$(cpu "${server:-0}") display1=$(cpu "$xvfb")
    share() {
        awk -v from="$1" -v to="$2" -v ticks="$ticks" -v began="$began" -v ended="$ended" \
            'BEGIN {printf "%.1f", (to - from) * 100 / ticks / (ended - began)}'
    }
    echo "$name $(share "$game0" "$game1") $(share "$server0" "$server1") $(share "$display0" "$display1")" \
        >>"$work/results"
    kill "$game" "$xvfb" 2>/dev/null || true
    wait "$game" "$xvfb" 2>/dev/null || true
}

echo "run: % of a core for the game, the stand-in server and the display; then frames a second shown"
for ((round = 0; round < rounds; ++round)); do
    for ((index = 0; index < count; ++index)); do
        slot=$(((index + round) % count))
        first=$((firstCore + slot * cores))
        play "build$((index + 1))-round$((round + 1))" "${builds[index]}" "$first-$((first + cores - 1))" \
            "${firstDisplay:+$((firstDisplay + index))}" &
    done
    wait
done

sort "$work/results" | while read -r name game server display; do
    shown=$(grep -o '[0-9.]* frames a second shown' "$work/$name.log" | tail -1 | cut -d' ' -f1)
    echo "$name: $game $server $display; ${shown:-?}"
done
echo "medians of the game's share:"
for ((index = 0; index < count; ++index)); do
    median=$(grep "^build$((index + 1))-" "$work/results" | awk '{print $2}' | sort -n |
        awk '{v[NR] = $1} END {print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2)}')
    echo "build$((index + 1)) ${builds[index]}: $median % of a core"
done
