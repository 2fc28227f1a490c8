#!/usr/bin/env bash
# Every connection to a file is opened defensively in one place; a second opener anywhere in the
# program, its tools or its tests would be a connection that trusts what a file brings.
set -euo pipefail
source_tree=$1
found=$(grep -rlE 'sqlite3_open(_v2|16)?[[:space:]]*\(' "$source_tree" \
            --include='*.cpp' --include='*.h' --include='*.c' \
            --exclude-dir=build --exclude-dir='build-*' --exclude-dir=.git \
        | grep -v '/fish/SqliteOpen\.cpp$' || true)
if [ -n "$found" ]; then
    echo "sqlite3_open outside fish/SqliteOpen.cpp:"
    echo "$found"
    exit 1
fi
echo "one opener: fish/SqliteOpen.cpp"
