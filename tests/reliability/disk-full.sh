#!/usr/bin/env bash
# Fills a small disk under the real save: in a private mount namespace a 256 KiB tmpfs holds the
# program folder and a filler file; catches with long notes are saved until one fails. The failure
# must be reported with the boxes, every acknowledged catch must be intact and nothing else stored;
# once the filler is removed a save must work again.
#
#   disk-full.sh --program PATH_TO_save-once [--schema PATH]
#
# Exit 77 (skipped) where a private mount namespace or a tmpfs mount is not allowed.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=
schema="$here/../../resources/bait/schema.sql"
while [ $# -gt 0 ]; do
    case "$1" in
        --program) program=$2; shift 2 ;;
        --schema) schema=$2; shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
[ -x "$program" ] || { echo "save-once program not found (--program PATH)" >&2; exit 2; }
command -v sqlite3 > /dev/null || { echo "skipped: the sqlite3 shell is not installed" >&2; exit 77; }

if [ "${DISK_FULL_INSIDE:-}" != 1 ]; then
    if ! unshare -m --propagation private true 2> /dev/null; then
        echo "skipped: no private mount namespace may be made here" >&2
        exit 77
    fi
    DISK_FULL_INSIDE=1 exec unshare -m --propagation private bash "$0" --program "$program" --schema "$schema"
fi

work=$(mktemp -d)
disk="$work/disk"
mkdir -p "$disk" "$work/runtime"
chmod 700 "$work/runtime"
trap 'umount "$disk" 2> /dev/null || true; rm -rf "$work"' EXIT
if ! mount -t tmpfs -o size=256k,mode=0755 tmpfs "$disk" 2> /dev/null; then
    echo "skipped: a tmpfs may not be mounted here" >&2
    exit 77
fi

folder="$disk/folder"
database="$folder/bait/fish.tfn"
mkdir -p "$folder/bait"
sqlite3 "$database" < "$schema"
head -c 65536 /dev/zero > "$disk/filler"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" LANG=C LC_ALL=C

status=0
fault() { echo "FAULT: $*"; status=1; }

# The database holds every acknowledged catch whole, and nothing else.
check_intact() {
    [ "$(sqlite3 "$database" 'PRAGMA integrity_check')" = ok ] || fault "integrity check failed ($1)"
    [ ! -e "$database-journal" ] || fault "a journal was left beside the database ($1)"
    cat "$work"/out-* | sed -n 's/^saved //p' | sort > "$work/acked"
    sqlite3 "$database" "SELECT Location || ' ' || lower(hex(sha3(Notes, 256))) FROM tblMain" | sort > "$work/present"
    if ! cmp -s "$work/acked" "$work/present"; then
        fault "stored catches differ from the acknowledged ones ($1):"
        diff "$work/acked" "$work/present" | head -5
    fi
}

set +e
"$program" "$folder" full 500 6000 > "$work/out-full" 2> "$work/err-full"
rc=$?
set -e
saved=$(grep -c '^saved ' "$work/out-full" || true)
echo "until full: $saved saves, exit $rc, then:"
grep -v '^saved ' "$work/out-full" | sed 's/^/    /'
[ "$rc" = 1 ] || fault "the saves did not end in a failed one (exit $rc)"
[ "$saved" -gt 0 ] || fault "no save went through before the disk filled: this run proves nothing"
grep -q '^box Fish|ERROR # ' "$work/out-full" || fault "the library's error box was not shown"
grep -qxF 'box  ERROR|Catch Record was NOT Saved! ' "$work/out-full" || fault "the window's message was not shown"
grep -q '^failed ' "$work/out-full" || fault "no failed save was reported"
check_intact "after the failed save"

rm "$disk/filler"
set +e
"$program" "$folder" freed 1 6000 > "$work/out-freed" 2> "$work/err-freed"
rc=$?
set -e
echo "after freeing space: $(tr '\n' ' ' < "$work/out-freed")exit $rc"
if [ "$rc" != 0 ] || ! grep -q '^saved freed-0 ' "$work/out-freed"; then
    fault "the save after freeing space did not go through"
fi
check_intact "after freeing space"

rows=$(sqlite3 "$database" 'SELECT COUNT(*) FROM tblMain')
echo "disk-full: saves $saved then a reported failure, rows $rows, $([ $status = 0 ] && echo intact || echo FAULTY)"
exit $status
