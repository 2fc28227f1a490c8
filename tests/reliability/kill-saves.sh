#!/usr/bin/env bash
# Kills the real save loop with SIGKILL at random moments and checks, after each round, that the
# database is intact and holds every acknowledged catch whole. Ends with a kill while the delete
# question is open, after which the row must still be there.
#
#   kill-saves.sh [--rounds N] [--seed N] [--program PATH] [--schema PATH]
#
# Every kill moment follows from the seed, which the first line prints: the same seed and rounds
# kill at the same moments again (what the save loop is doing at that moment still varies a little).
# Last line: rounds R saves S missing M half H corrupt C seed N
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
rounds=20
seed=$(((RANDOM << 15) | RANDOM))
program=${SAVE_LOOP:-}
schema="$here/../../resources/bait/schema.sql"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --program) program=$2; shift 2 ;;
        --schema) schema=$2; shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[ -x "$program" ] || { echo "save loop program not found (--program PATH)" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "the seed must be a whole number (--seed N)" >&2; exit 2; }
echo "seed $seed (replay: --seed $seed --rounds $rounds)"
RANDOM=$seed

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
    # Anywhere from before the window is up to well into a run of saves. Drawn in this shell: a
    # subshell's RANDOM is seeded afresh and would not follow the seed.
    ms=$((50 + RANDOM % 1450))
    printf -v moment '%d.%03d' $((ms / 1000)) $((ms % 1000))
    sleep "$moment"
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true

    sed -n 's/^ack //p' "$work/out" >> "$work/acked"
    integrity=$(sqlite3 "$database" 'PRAGMA integrity_check' 2>&1 || true)
    [ "$integrity" = ok ] || corrupt=$((corrupt + 1))
    echo "round $round: killed at $moment s after start, $(grep -c '^ack ' "$work/out" || true) acknowledged," \
        "integrity $(head -n 1 <<< "$integrity")"
done

saves=$(wc -l < "$work/acked")
sqlite3 "$database" 'SELECT Location FROM tblMain' | sort > "$work/present"
missing=$(sort "$work/acked" | comm -23 - "$work/present" | wc -l)
if [ "$missing" != 0 ]; then
    # Each location names its round (r<round>-<save>), so a loss points at its kill moment above.
    echo "acknowledged but missing: $(sort "$work/acked" | comm -23 - "$work/present" | head -n 5 | tr '\n' ' ')"
fi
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
echo "rounds $rounds saves $saves missing $missing half $half corrupt $corrupt seed $seed"
exit $status
