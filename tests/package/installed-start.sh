#!/usr/bin/env bash
# The package as an angler installs it: dpkg unpacks it into a clean root, and the installed program
# starts there as an ordinary user on a virtual X server, through to the first-use window. The
# user's data folder and a sound, empty database must be made, with nothing written anywhere under
# the root. Then, with the database gone, the next start must say "Database Not Found." and make
# nothing.
#
#   installed-start.sh PACKAGE.deb
#
# As root the program runs as the user nobody, to whom the installed files are read-only; otherwise
# as the user running this, with the installed files made read-only. The package's one maintainer
# script only runs ldconfig, which has nothing to do in the root, so the package is unpacked and
# not configured. Exit 77 (skipped) when a tool it needs is missing.
set -euo pipefail

deb=$(readlink -f "${1:?usage: installed-start.sh PACKAGE.deb}")
for tool in dpkg Xvfb xwininfo sqlite3 setpriv; do
    command -v "$tool" > /dev/null ||
        { echo "skipped: $tool is not installed (bash scripts/install-deps.sh installs it)" >&2; exit 77; }
done

work=$(mktemp -d)
chmod 755 "$work"
root="$work/root"
home="$work/home"
runtime="$work/runtime"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    wait 2> /dev/null || true
    chmod -R u+w "$work" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

status=0
fault() { echo "FAULT: $*"; status=1; }

# A clean root that knows no package, and the package unpacked into it.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$home" "$runtime"
touch "$root/var/lib/dpkg/status"
as_user=()
if [ "$(id -u)" = 0 ]; then
    dpkg --root="$root" --force-depends --unpack "$deb" > "$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; echo "FAULT: dpkg could not unpack $deb"; exit 1; }
    chown 65534:65534 "$home" "$runtime"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    dpkg --root="$root" --force-depends --force-not-root --unpack "$deb" > "$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; echo "FAULT: dpkg could not unpack $deb"; exit 1; }
    chmod -R a-w "$root/usr"
fi
chmod 700 "$runtime"
program="$root/usr/bin/creelix"
data="$home/.local/share/creelix"
database="$data/bait/fish.tfn"
echo "installed: $(dpkg --root="$root" -s creelix 2> /dev/null | sed -n 's/^Version: //p'), started as" \
    "$("${as_user[@]}" id -un 2> /dev/null || id -u) from $program"

# Everything under the root, to show afterwards that the program wrote nothing there.
snapshot() { find "$root" -printf '%p %s %T@ %m %u\n' | sort; }
snapshot > "$work/root-before"

# A virtual screen of its own; -displayfd finds a free display number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAULT: Xvfb did not start"; exit 1; }
display=":$(head -n 1 "$work/display")"

start_program() {
    "${as_user[@]}" env -i HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY="$display" PATH=/usr/bin:/bin \
        LANG=C.UTF-8 "$program" > "$work/program-$1.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}

# Waits until a window of the program shows whose line in xwininfo's tree matches, as long as the
# program runs; prints that line.
wait_for_window() {
    local line
    for _ in $(seq 300); do
        line=$(xwininfo -display "$display" -root -tree 2> /dev/null | grep -E "$1" | head -n 1 || true)
        if [ -n "$line" ]; then
            echo "$line"
            return 0
        fi
        kill -0 "$program_pid" 2> /dev/null || return 1
        sleep 0.1
    done
    return 1
}

stop_program() {
    kill "$program_pid" 2> /dev/null || true
    wait "$program_pid" 2> /dev/null || true
}

# The first start: the first-use profile window, a frameless 370 x 274 window, the only one shown.
start_program first
if window=$(wait_for_window '"Creelix"\).* 370x274\+'); then
    echo "first start shows the first-use window: $window"
else
    fault "expected the first-use window (370x274) on the first start, saw none; the program said:" \
        "$(tail -n 5 "$work/program-first.log" | tr '\n' ';')"
fi
if [ -d "$data" ]; then
    echo "data folder made: $(stat -c '%A %U' "$data") $data"
    [ "$(stat -c '%a' "$data")" = 700 ] || fault "expected the data folder private to its user (700), saw $(stat -c '%a' "$data")"
else
    fault "expected the data folder $data, saw none"
fi
seen=$(sqlite3 -readonly "$database" 'PRAGMA application_id; PRAGMA user_version; PRAGMA integrity_check;
    SELECT COUNT(*) FROM tblMain; SELECT COUNT(*) FROM tblOwner;' 2>&1 | tr '\n' ' ' || true)
echo "database: $seen"
# The newest schema version, as the package ships it.
version=$(sed -n 's/^PRAGMA user_version = \([0-9]*\);$/\1/p' "$root/usr/lib/creelix/schema/fish.sql")
[ "$seen" = "1129466968 $version ok 0 0 " ] ||
    fault "expected a sound, empty catch database (1129466968 $version ok 0 0), saw: $seen"
stop_program
[ ! -e "$data/error.log" ] || fault "expected no error.log after a clean first start, saw: $(cat "$data/error.log")"
snapshot > "$work/root-after"
if cmp -s "$work/root-before" "$work/root-after"; then
    echo "nothing written under the installed root"
else
    fault "expected nothing written under the installed root, saw:"
    diff "$work/root-before" "$work/root-after" | grep '^[<>]' | head -n 10
fi

# The database gone from a data folder that is there: the box, and nothing made.
rm -f "$database"
start_program missing
if window=$(wait_for_window '" ERROR - DATABASE NOT FOUND"'); then
    echo "database gone: $window"
else
    fault "expected the \"Database Not Found.\" box with the database gone, saw none; the program said:" \
        "$(tail -n 5 "$work/program-missing.log" | tr '\n' ';')"
fi
stop_program
[ ! -e "$database" ] || fault "expected no new database in place of the one gone, saw one"
[ ! -e "$data/error.log" ] || fault "expected no error.log after the missing database, saw one"
snapshot > "$work/root-after"
cmp -s "$work/root-before" "$work/root-after" || fault "expected nothing written under the installed root the second time"

# The command line is on the PATH, with a man page of its own, and works on the user's log.
[ -s "$root/usr/share/man/man1/creelix-cli.1.gz" ] || fault "expected the man page creelix-cli.1.gz, saw none"
cli_help=$("${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin "$root/usr/bin/creelix-cli" --help 2>&1) ||
    fault "expected creelix-cli --help to succeed, it said: $cli_help"
case "$cli_help" in
    *"creelix-cli backup"*) echo "creelix-cli on the PATH answers --help" ;;
    *) fault "expected creelix-cli's usage, saw: $cli_help" ;;
esac

echo "installed-start: $([ $status = 0 ] && echo passed || echo FAILED)"
exit $status
