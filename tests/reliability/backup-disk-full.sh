#!/usr/bin/env bash
# A full disk under creelix-cli's backup and restore: in a private mount namespace a small tmpfs
# holds the log and its backups folder, and a filler leaves less room than one copy of the log
# needs. The backup must be refused before it begins, with its message, and leave nothing; a restore must refuse, because
# the log cannot be backed up first; the log stays byte for byte as it was; once the filler is
# gone, a backup works again. An export onto the full disk fails in words and leaves no file.
#
#   backup-disk-full.sh --cli PATH [--schema PATH]
#
# Exit 77 (skipped) where a private mount namespace or a tmpfs mount is not allowed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cli=
schema="$here/../../resources/bait/schema.sql"
while [ $# -gt 0 ]; do
    case "$1" in
        --cli) cli=$2; shift 2 ;;
        --schema) schema=$2; shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[ -x "$cli" ] || { echo "creelix-cli not found (--cli PATH)" >&2; exit 2; }
command -v sqlite3 > /dev/null || { echo "skipped: the sqlite3 shell is not installed" >&2; exit 77; }

source "$here/small-disk.sh"
run_in_private_mounts "$0" --cli "$cli" --schema "$schema"
mount_small_disk 4m
export XDG_RUNTIME_DIR="$work/runtime" LANG=C LC_ALL=C

log="$disk/bait/fish.tfn"
backups="$disk/bait/backups"
mkdir -p "$disk/bait"
sqlite3 "$log" < "$schema"
sqlite3 "$log" "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2500)
    INSERT INTO tblMain (CatchID, Location, Notes) SELECT 'C-' || i, 'Mill Pond', printf('%.300c', 'n') FROM n"

status=0
fault() { echo "FAULT: $*"; status=1; }

set +e
"$cli" backup --database "$log" > "$work/out" 2> "$work/err"
rc=$?
[ "$rc" = 0 ] || fault "expected the first backup to be made (exit 0), saw exit $rc: $(cat "$work/err")"
first=$(ls "$backups" | grep -c '^fish-.*\.tfn$')
others=$(ls -A "$backups" | grep -vc '^fish-.*\.tfn$' || true)
echo "with room: exit $rc, $(cat "$work/out")"

# Leave less room than one copy of the log takes.
log_bytes=$(stat -c %s "$log")
free=$(df --output=avail -B1 "$disk" | tail -n 1)
head -c $((free - log_bytes / 2)) /dev/zero > "$disk/filler" 2> /dev/null
sum=$(sha256sum < "$log")
echo "filled: log $log_bytes bytes, $(df --output=avail -B1 "$disk" | tail -n 1) bytes free"

"$cli" backup --database "$log" > "$work/out" 2> "$work/err"
rc=$?
echo "backup on a full disk: exit $rc, stderr: $(cat "$work/err")"
[ "$rc" = 2 ] || fault "expected the backup on a full disk to fail (exit 2), saw exit $rc"
grep -qF "The backup was NOT made: there is not enough free space in $backups: the backup needs" "$work/err" ||
    fault "expected the message 'The backup was NOT made: there is not enough free space in $backups: ...'"
# Refused before it began: nothing new in the backups folder, not even a lock or a part.
[ "$(ls -A "$backups" | grep -vc '^fish-.*\.tfn$')" = "$others" ] ||
    fault "expected nothing but the backups in $backups, saw: $(ls -A "$backups")"

"$cli" restore "$backups/$(ls "$backups" | grep '^fish-.*\.tfn$' | head -n 1)" --database "$log" > "$work/out" 2> "$work/err"
rc=$?
echo "restore on a full disk: exit $rc, stderr: $(cat "$work/err")"
[ "$rc" = 2 ] || fault "expected the restore on a full disk to refuse (exit 2), saw exit $rc"
grep -qF 'The backup was NOT restored: the catch log could not be backed up first' "$work/err" ||
    fault "expected the message 'The backup was NOT restored: the catch log could not be backed up first ...'"

# An export onto the full disk says why in words, and leaves no part of a file behind.
"$cli" export "$disk/catches.csv" --database "$log" > "$work/out" 2> "$work/err"
rc=$?
echo "export on a full disk: exit $rc, stderr: $(cat "$work/err")"
[ "$rc" = 2 ] || fault "expected the export on a full disk to fail (exit 2), saw exit $rc"
grep -qiE 'disk may be full|no space left' "$work/err" ||
    fault "expected the export's message to say the disk is full, saw: $(cat "$work/err")"
grep -q 'Unknown error' "$work/err" && fault "expected words, not 'Unknown error'"
[ ! -e "$disk/catches.csv" ] || fault "expected no catches.csv left on the full disk, saw one"

[ "$(sha256sum < "$log")" = "$sum" ] || fault "expected the log byte for byte as it was, saw it changed"
integrity=$(sqlite3 "$log" 'PRAGMA integrity_check' 2>&1)
[ "$integrity" = ok ] || fault "expected integrity_check 'ok', saw: $integrity"
left=$(ls "$backups")
[ "$(grep -c '^fish-.*\.tfn$' <<< "$left")" = "$first" ] ||
    fault "expected only the first backup in the folder, saw: $(tr '\n' ' ' <<< "$left")"
grep -q '\.part' <<< "$left" && fault "expected no unfinished copy left behind, saw: $(tr '\n' ' ' <<< "$left")"

rm "$disk/filler"
"$cli" backup --database "$log" > "$work/out" 2> "$work/err"
rc=$?
echo "after freeing space: exit $rc, $(cat "$work/out")"
[ "$rc" = 0 ] || fault "expected a backup after freeing space (exit 0), saw exit $rc: $(cat "$work/err")"

echo "backup-disk-full: $([ $status = 0 ] && echo "the log untouched, every failure said" || echo FAULTY)"
exit $status
