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

source "$here/small-disk.sh"
run_in_private_mounts "$0" --program "$program" --schema "$schema"
mount_small_disk 256k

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
    local integrity
    integrity=$(sqlite3 "$database" 'PRAGMA integrity_check' 2>&1)
    [ "$integrity" = ok ] || fault "expected integrity_check 'ok' ($1), saw: $integrity"
    [ ! -e "$database-journal" ] || fault "expected no journal beside the database ($1), saw one left behind"
    cat "$work"/out-* | sed -n 's/^saved //p' | sort > "$work/acked"
    sqlite3 "$database" "SELECT Location || ' ' || lower(hex(sha3(Notes, 256))) FROM tblMain" 2>&1 | sort > "$work/present"
    if ! cmp -s "$work/acked" "$work/present"; then
        fault "expected the stored catches to be exactly the $(wc -l < "$work/acked") acknowledged ones ($1)," \
            "saw $(wc -l < "$work/present") stored; first differences (< acknowledged only, > stored only):"
        diff "$work/acked" "$work/present" | grep '^[<>]' | head -5
    fi
}

# The last lines a run wrote to stderr, if any, to end a message with.
stderr_of() {
    [ -s "$work/err-$1" ] && echo "; its stderr ends: $(tail -n 3 "$work/err-$1" | tr '\n' ';')"
}

# From here on every check runs and says what it expected and saw, whatever an earlier one found.
set +e
"$program" "$folder" full 500 6000 > "$work/out-full" 2> "$work/err-full"
rc=$?
saved=$(grep -c '^saved ' "$work/out-full")
echo "until full: $saved saves, exit $rc, then:"
sed '/^saved /d; s/^/    /' "$work/out-full"
# Everything but the saves, on one line, for the messages below.
seen=$(sed '/^saved /d' "$work/out-full" | tr '\n' ';')
seen=${seen:-"nothing after $saved saves"}
[ "$rc" = 1 ] ||
    fault "expected the saves to end in a refused one (exit 1), saw exit $rc after $saved saves$(stderr_of full)"
[ "$saved" -gt 0 ] || fault "expected saves to go through before the disk filled, saw none: this run proves nothing"
grep -q '^box Fish|ERROR # ' "$work/out-full" ||
    fault "expected the library's error box (box Fish|ERROR # ...), saw: $seen"
grep -qxF 'box  ERROR|Catch Record was NOT Saved! ' "$work/out-full" ||
    fault "expected the window's message (box  ERROR|Catch Record was NOT Saved! ), saw: $seen"
grep -q '^failed ' "$work/out-full" || fault "expected a save reported as failed (failed <location>), saw: $seen"
check_intact "after the failed save"

rm "$disk/filler"
"$program" "$folder" freed 1 6000 > "$work/out-freed" 2> "$work/err-freed"
rc=$?
echo "after freeing space: $(tr '\n' ' ' < "$work/out-freed")exit $rc"
if [ "$rc" != 0 ] || ! grep -q '^saved freed-0 ' "$work/out-freed"; then
    fault "expected the save after freeing space to go through (exit 0, saved freed-0 ...)," \
        "saw exit $rc: $(tr '\n' ';' < "$work/out-freed")$(stderr_of freed)"
fi
check_intact "after freeing space"

rows=$(sqlite3 "$database" 'SELECT COUNT(*) FROM tblMain' 2>&1)
echo "disk-full: saves $saved then $(grep -c '^failed ' "$work/out-full") refused, rows $rows," \
    "$([ $status = 0 ] && echo intact || echo FAULTY)"
exit $status
