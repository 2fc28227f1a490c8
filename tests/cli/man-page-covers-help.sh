#!/usr/bin/env bash
# The man page keeps up with the program: every command creelix-cli --help prints is in it, and
# every option is explained.
set -euo pipefail
cli=$1
man_page=$2
help=$("$cli" --help)
# The page's source with its escaped hyphens and quotes read as typed.
page=$(sed -e 's/\\-/-/g' -e 's/\\(dq/"/g' -e 's/\\ / /g' "$man_page")
missing=()
for verb in $(sed -n 's/^ *creelix-cli \([a-z]*\).*/\1/p' <<<"$help"); do
    grep -qF "creelix-cli $verb" <<<"$page" || missing+=("command $verb")
done
# Each option is explained under a tag of its own: the line after a .TP.
tags=$(awk 'tagged { print } { tagged = ($0 == ".TP") }' <<<"$page")
for option in $(grep -oE -- '--[a-z-]+' <<<"$help" | sort -u); do
    grep -qE -- "(^| )$option( |,|\$)" <<<"$tags" || missing+=("option $option")
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Printed by creelix-cli --help but not in $man_page:"
    printf '  %s\n' "${missing[@]}"
    exit 1
fi
echo "the man page has every command and option of creelix-cli --help"
