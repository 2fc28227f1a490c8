#!/usr/bin/env bash
# Installs the Debian 12 packages Creelix needs: `program` to build and start it, `package` to make
# its Debian package too, `all` (the default) for every test as well.
set -euo pipefail

program=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev libsqlite3-dev libcsv-dev
    libexif-dev libheif-dev
    qt6-l10n-tools qt6-translations-l10n
    sqlite3 xvfb xauth
    fonts-liberation2 fonts-dejavu-core fonts-comic-neue
)
# dpkg-shlibdeps, the file types CPack looks at, and the PNG icons made from the SVG one.
package=(dpkg-dev file librsvg2-bin)
# PDF text, privileges and namespaces, time zones, the package's checks and its installed start,
# clang with its libFuzzer runtime for the fuzz runs, clang-format for the code's style, and the
# photos' test pictures: their tags written and read with exiftool, HEIC files made with heif-enc.
tests=(
    poppler-utils util-linux tzdata
    lintian desktop-file-utils appstream x11-utils
    clang libclang-rt-14-dev clang-format
    libimage-exiftool-perl libheif-examples
)

case "${1:-all}" in
    program) packages=("${program[@]}") ;;
    package) packages=("${program[@]}" "${package[@]}") ;;
    all) packages=("${program[@]}" "${package[@]}" "${tests[@]}") ;;
    *) echo "usage: install-deps.sh [program|package|all]" >&2; exit 2 ;;
esac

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
