#!/usr/bin/env bash
# A call into SQLite that only one file of the library may make, anywhere in the program, its tools
# or its tests: the opener, so that no connection trusts what a file brings, and the statement, so
# that every statement is finalised and takes its values bound.
# Usage: one-sqlite-call-site.sh SOURCE_TREE EXTENDED_REGEX ONLY_FILE
set -euo pipefail
source_tree=$1
call=$2
only_file=$3
status=0
files=$(grep -rlE "$call" "$source_tree" \
            --include='*.cpp' --include='*.h' --include='*.c' \
            --exclude-dir=build --exclude-dir='build-*' --exclude-dir=.git) || status=$?
if [ "$status" -gt 1 ]; then
    echo "cannot search for $call"
    exit 2
fi
found=()
while IFS= read -r file; do
    [[ -z "$file" || "$file" == *"/$only_file" ]] || found+=("$file")
done <<< "$files"
if [ "${#found[@]}" -gt 0 ]; then
    echo "$call outside $only_file:"
    printf '%s\n' "${found[@]}"
    exit 1
fi
echo "one place for $call: $only_file"
