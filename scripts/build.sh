#!/usr/bin/env bash
# Configures build/ and builds the given targets, or everything when none is given; the program
# folder is build/Creelix/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCREELIX_WERROR=ON
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build -j"$(nproc)" "${targets[@]}"
