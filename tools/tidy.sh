#!/bin/bash
# Runs clang-tidy with the checks in .clang-tidy over src/, tools/, bench/ and tests/, eight files at a time, lists
# each finding once and exits non-zero if there is any. tools/tidy.sh PATTERN checks only the files whose paths
# match the regular expression. It reads the dev build's compilation database, so build the dev preset first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

database=build/dev/compile_commands.json
if [[ ! -f $database ]]; then
    echo "Configure and build the dev preset first: cmake --preset dev && cmake --build --preset dev" >&2
    exit 1
fi
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [[ -z $tidy ]] || ! command -v jq >/dev/null; then
    echo "This needs clang-tidy and jq: apt-get install clang-tidy jq" >&2
    exit 1
fi
work=build/dev/tidy
rm -rf "$work" && mkdir -p "$work/out"

# clang cannot read GCC's precompiled headers, so the copy of the database that clang-tidy reads includes the headers
# that they are made of instead. It also keeps quiet about GCC's own warning options.
jq --arg root "$PWD/" '
    map(select(.file | ltrimstr($root) | test("^(src|tools|bench|tests)/"))
        | .command |= (sub(" -include (?<dir>[^ ]*)/build/dev/(?<pch>[^ ]*cmake_pch\\.hxx)"; " -include \(.dir)/build/dev/tidy/\(.pch)")
                       | gsub(" -(Winvalid-pch|fpch-preprocess)"; "") + " -Wno-unknown-warning-option"))' \
    "$database" >"$work/compile_commands.json"
for header in $(jq -r '.[].command | capture("-include [^ ]*/build/dev/(?<pch>[^ ]*cmake_pch\\.hxx)").pch' \
    "$database" | sort -u); do
    mkdir -p "$(dirname "$work/$header")" && cp "build/dev/$header" "$work/$header"
done

# clang 14 cannot compile GCC 12's std::views over an OrderedMap, which ReadOnlyDictionary offers, so the one test of
# it is left to GCC.
unreadable='tests/game/foundation/utility_test\.cpp$'
jq -r '.[].file' "$work/compile_commands.json" | { grep -E -- "${1:-.}" || true; } | { grep -Ev -- "$unreadable" || true; } |
    nice xargs -P 8 -I{} sh -c '"$0" -p "$1" --quiet "$2" >"$1/out/$(echo "$2" | tr / _)" 2>/dev/null || true' \
        "$tidy" "$work" {}

# A header's findings come once for each file that includes it.
cat "$work"/out/* 2>/dev/null | grep -E ': (warning|error): ' | sed "s|^$PWD/||" | sort -u >"$work/findings.txt" || true
if [[ -s $work/findings.txt ]]; then
    cat "$work/findings.txt"
    echo "clang-tidy: $(wc -l <"$work/findings.txt") findings; the details are in $work/out/" >&2
    exit 1
fi
echo "clang-tidy: no findings in $(find "$work/out" -type f | wc -l) files"
