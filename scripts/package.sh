#!/usr/bin/env bash
# Installs what is needed and makes the Debian package in build-package/, building the program
# without the tests, with the compiler and linker flags Debian builds its own packages with,
# hardening included. Install it with
#   sudo apt install ./build-package/creelix_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DCREELIX_WERROR=ON -DCREELIX_BUILD_TESTS=OFF
rm -f build-package/creelix_*.deb
cmake --build build-package -j"$(nproc)" --target package
ls build-package/creelix_*.deb
