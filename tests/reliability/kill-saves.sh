#!/usr/bin/env bash
# Kills the real save loop with SIGKILL at random moments and checks, after each round, that the
# database is intact and holds every acknowledged catch whole. Ends with a kill while the delete
# question is open, after which the row must still be there.
#
#   kill-saves.sh [--rounds N] [--program PATH] [--schema PATH]
#
# Last line: rounds R saves S missing M half H corrupt C
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
rounds=20
program=${SAVE_LOOP:-}
schema="$here/../../resources/bait/schema.sql"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds=$2; shift 2 ;;
        --program) program=$2; shift 2 ;;
        --schema) schema=$2; shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[ -x "$program" ] || { echo "save loop program not found (--program PATH)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/folder/bait" "$work/runtime"
chmod 700 "$work/runtime"
sqlite3 "$work/folder/bait/fish.tfn" < "$schema"
database="$work/folder/bait/fish.tfn"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" LANG=C LC_ALL=C

saves=0 missing=0 half=0 corrupt=0
: > "$work/acked"
for round in $(seq 1 "$rounds"); do
    "$program" "$work/folder" "r$round" > "$work/out" 2>> "$work/stderr" &
    pid=$!
    # Anywhere from before the window is up to well into a run of saves.
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.05 + rand() * 1.5 }')"
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true

    sed -n 's/^ack //p' "$work/out" >> "$work/acked"
    if [ "$(sqlite3 "$database" 'PRAGMA integrity_check')" != ok ]; then
        corrupt=$((corrupt + 1))
    fi
done

saves=$(wc -l < "$work/acked")
sqlite3 "$database" 'SELECT Location FROM tblMain' | sort > "$work/present"
missing=$(sort "$work/acked" | comm -23 - "$work/present" | wc -l)
half=$(sqlite3 "$database" "SELECT COUNT(*) FROM tblMain WHERE Notes IS NULL OR Notes <> 'sum=' ||
    lower(hex(sha3(Location || '|' || Species || '|' || Qty, 256)))")

status=0
rows_before=$(sqlite3 "$database" 'SELECT COUNT(*) FROM tblMain')
if [ "$rows_before" -gt 0 ]; then
    "$program" "$work/folder" delete --delete > "$work/out" 2>> "$work/stderr" &
    pid=$!
    for _ in $(seq 1 100); do
        grep -q '^asking' "$work/out" && break
        sleep 0.1
    done
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
    rows_after=$(sqlite3 "$database" 'SELECT COUNT(*) FROM tblMain')
    if grep -q '^asking' "$work/out" && [ "$rows_after" = "$rows_before" ]; then
        echo "killed while asking to delete: all $rows_after rows kept"
    else
        echo "killed while asking to delete: $rows_before rows before, $rows_after after"
        status=1
    fi
fi

[ "$missing" = 0 ] && [ "$half" = 0 ] && [ "$corrupt" = 0 ] || status=1
if [ "$saves" = 0 ]; then
    echo "no save was acknowledged: this run proves nothing" >&2
    status=1
fi
echo "rounds $rounds saves $saves missing $missing half $half corrupt $corrupt"
exit $status
