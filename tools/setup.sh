#!/bin/bash
# Installs the Debian 12 packages that the build needs and that are missing.
# --with-checks adds those that only ./test needs.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-nanum xdg-utils
    libgles-dev libegl-dev libegl-mesa0 libglx-mesa0 libgl1-mesa-dri libglm-dev
    libfmt-dev libspdlog-dev libcli11-dev libhowardhinnant-date-dev nlohmann-json3-dev libyaml-cpp-dev
    libcurl4-openssl-dev ca-certificates nettle-dev libmicrohttpd-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
[[ "${1-}" != --with-checks ]] || packages+=(clang-format xvfb xauth xdotool)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system, so nothing is installed. The build needs the likes of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[[ ${#missing[@]} -gt 0 ]] || exit 0

as_root=()
if [[ $EUID -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Please install these as root, then try again: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
