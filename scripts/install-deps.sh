#!/usr/bin/env bash
# Installs every Debian 12 package the build, the program and the tests need.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-svg-dev libsqlite3-dev libcsv-dev
    sqlite3 xvfb xauth poppler-utils util-linux tzdata
    fonts-liberation2 fonts-dejavu-core fonts-comic-neue
)

sudo_if_needed=()
if [ "$(id -u)" != 0 ]; then
    sudo_if_needed=(sudo)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_if_needed[@]}" apt-get update -qq
    "${sudo_if_needed[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
