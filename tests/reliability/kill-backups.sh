#!/usr/bin/env bash
# Kills creelix-cli with SIGKILL at random moments while it backs up the log or restores a backup
# into it, and checks after each round that the log is sound and holds either the catches it held
# before or those of the backup, never a mix, and that every file named as a backup is a sound
# catch database. Rounds alternate between a backup and a restore; each restore goes the other way
# from the one before, so every round has something to change.
#
#   kill-backups.sh [--rounds N] [--seed N] [--cli PATH] [--schema PATH]
#
# The first line prints the seed; --seed N replays the same kill moments.
# Last line: rounds R restores S (old kept K, restored T, cut while writing the log J) backups B
# corrupt C mixed M bad-backups X seed N
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
rounds=20
seed=$(((RANDOM << 15) | RANDOM))
cli=
schema="$here/../../resources/bait/schema.sql"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds=$2; shift 2 ;;
        --seed) seed=$2; shift 2 ;;
        --cli) cli=$2; shift 2 ;;
        --schema) schema=$2; shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[ -x "$cli" ] || { echo "creelix-cli not found (--cli PATH)" >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "the seed must be a whole number (--seed N)" >&2; exit 2; }
command -v sqlite3 > /dev/null || { echo "skipped: the sqlite3 shell is not installed" >&2; exit 77; }
echo "seed $seed (replay: --seed $seed --rounds $rounds)"
RANDOM=$seed

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bait" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" LANG=C LC_ALL=C
log="$work/bait/fish.tfn"
backups="$work/bait/backups"

# Two logs that differ in every row: "old" with 20,000 catches and "new" with 15,000, each with
# notes long enough to spread it over thousands of pages.
make_log() {
    sqlite3 "$1" < "$schema"
    sqlite3 "$1" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $3)
        INSERT INTO tblMain (CatchID, Location, Notes) SELECT '$2-' || i, '$2', printf('%.300c', '$2') FROM n;
        INSERT INTO tblOwner (OwnerID, FullName) VALUES ('O-1', '$2');"
}
make_log "$work/old.tfn" old 20000
make_log "$work/new.tfn" new 15000
cp "$work/old.tfn" "$log"

# What the log holds: the row count and its one location, or the sign of a mix.
state() {
    sqlite3 "$log" "SELECT COUNT(*) || ' ' || group_concat(DISTINCT Location) || ' ' ||
        (SELECT FullName FROM tblOwner) FROM tblMain" 2>&1 || true
}

# A full restore once, unkilled, to learn how long one takes here; kills fall within that span.
start=$(date +%s%N)
"$cli" restore "$work/new.tfn" --database "$log" > /dev/null
span_ms=$((($(date +%s%N) - start) / 1000000))
[ "$(state)" = "15000 new new" ] || { echo "the calibrating restore did not restore: $(state)" >&2; exit 1; }
echo "one restore takes ${span_ms} ms here"

restores=0 kept=0 restored=0 cut=0 backups_made=0 corrupt=0 mixed=0 bad_backups=0
for round in $(seq 1 "$rounds"); do
    before=$(state)
    if [ $((round % 2)) = 1 ]; then
        case "$before" in
            "15000 new new") target="$work/old.tfn" after="20000 old old" ;;
            *) target="$work/new.tfn" after="15000 new new" ;;
        esac
        "$cli" restore "$target" --database "$log" > /dev/null 2>> "$work/stderr" &
        what=restore
    else
        log_sum=$(sha256sum < "$log")
        "$cli" backup --database "$log" > /dev/null 2>> "$work/stderr" &
        what=backup
    fi
    pid=$!
    # A restore writes the log in the last part of its span, after checking the backup and backing
    # the log up: its kills fall from halfway on. A backup's fall anywhere.
    if [ "$what" = restore ]; then
        ms=$((span_ms / 2 + RANDOM % (span_ms * 7 / 10 + 1)))
    else
        ms=$((RANDOM % (span_ms + 1)))
    fi
    printf -v moment '%d.%03d' $((ms / 1000)) $((ms % 1000))
    sleep "$moment"
    kill -KILL "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true

    # A journal whose header carries SQLite's magic number is hot: the kill fell after the restore
    # had begun to write the log, and the next open rolls it back. One without it was still being
    # filled, before anything was written to the log.
    journal=no
    if [ -e "$log-journal" ]; then
        journal=unsynced
        [ "$(head -c 8 "$log-journal" | od -An -tx1 | tr -d ' \n')" = d9d505f920a163d7 ] && journal=hot
    fi
    integrity=$(sqlite3 "$log" 'PRAGMA integrity_check' 2>&1 || true)
    [ "$integrity" = ok ] || corrupt=$((corrupt + 1))
    now=$(state)
    if [ "$what" = restore ]; then
        restores=$((restores + 1))
        if [ "$now" = "$before" ]; then
            kept=$((kept + 1)); outcome="kept the log as it was"
        elif [ "$now" = "$after" ]; then
            restored=$((restored + 1)); outcome="restored"
        else
            mixed=$((mixed + 1)); outcome="MIXED: $now"
        fi
        [ "$journal" = hot ] && cut=$((cut + 1))
    else
        [ "$(sha256sum < "$log")" = "$log_sum" ] && outcome="log untouched" || { mixed=$((mixed + 1)); outcome="LOG CHANGED"; }
    fi
    # A backup's name is given only to a checked copy: every file so named must be a sound catch
    # log. (A damaged log kept aside by a restore is named apart, and is damaged by definition.)
    for file in "$backups"/fish-*.tfn; do
        [ -e "$file" ] && [[ "$file" != *-damaged.tfn ]] || continue
        check=$(sqlite3 -readonly "$file" 'PRAGMA quick_check; PRAGMA application_id' 2>&1 | tr '\n' ' ' || true)
        if [ "$check" != "ok 1129466968 " ]; then
            bad_backups=$((bad_backups + 1))
            echo "  unsound backup $(basename "$file"): $check"
        fi
    done
    echo "round $round: $what killed at $moment s, journal $journal, integrity $(head -n 1 <<< "$integrity"), $outcome"
done
backups_made=$(find "$backups" -name 'fish-*.tfn' | wc -l)

status=0
[ "$corrupt" = 0 ] && [ "$mixed" = 0 ] && [ "$bad_backups" = 0 ] || status=1
if [ "$restores" -gt 2 ] && { [ "$kept" = 0 ] || [ "$restored" = 0 ]; }; then
    echo "every kill fell on the same side of the restore's commit: this run proves little" >&2
fi
echo "rounds $rounds restores $restores (old kept $kept, restored $restored, cut while writing the log $cut)" \
    "backups $backups_made corrupt $corrupt mixed $mixed bad-backups $bad_backups seed $seed"
exit $status
