#!/usr/bin/env bash
# Configures and builds everything into build/, laying out the program folder build/Creelix/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCREELIX_WERROR=ON "$@"
cmake --build build -j"$(nproc)"
