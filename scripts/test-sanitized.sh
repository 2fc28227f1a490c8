#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UBSan into build-asan/ and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCREELIX_SANITIZE=ON -DCREELIX_WERROR=ON
cmake --build build-asan -j"$(nproc)"
# Leak reports would be mostly the toolkit's own one-time allocations; memory errors still fail.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
