#!/usr/bin/env bash
# Installs what is needed, builds the program alone (not the tests), and starts it from its
# program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh program
bash scripts/build.sh Creelix program-folder
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Creelix on a virtual X server." >&2
    exec xvfb-run -a -s "-screen 0 1280x800x24" build/Creelix/Creelix
fi
exec build/Creelix/Creelix
