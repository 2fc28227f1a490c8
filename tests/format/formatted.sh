#!/usr/bin/env bash
# The code is kept in the committed .clang-format style: every C++ file the tree holds is checked,
# and the ones out of style are named.
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null; then
    echo "clang-format is not installed (scripts/install-deps.sh installs it)"
    exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find common fish exchange backup cli app bench tests \
        \( -name 'build*' -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
fi
existing=()
for file in "${files[@]}"; do
    # A file deleted but not yet committed is no longer part of the tree.
    [ -f "$file" ] && existing+=("$file")
done
if report=$(clang-format --dry-run --Werror "${existing[@]}" 2>&1); then
    echo "${#existing[@]} files in the .clang-format style"
    exit 0
fi
out_of_style=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ -z "$out_of_style" ]; then
    # clang-format itself failed: its own words say why.
    echo "$report"
    exit 1
fi
echo "Not in the .clang-format style (clang-format -i FILE puts it right):"
sed 's/^/  /' <<<"$out_of_style"
exit 1
