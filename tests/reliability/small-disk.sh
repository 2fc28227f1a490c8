# Sourced by the disk-full runs: the script runs itself again inside a private mount namespace,
# where a small tmpfs stands for a full disk. Both exit 77 (skipped) where that may not be done.

# run_in_private_mounts SCRIPT ARGUMENTS...: returns inside the namespace, else starts it there.
run_in_private_mounts() {
    [ "${DISK_FULL_INSIDE:-}" = 1 ] && return 0
    if ! unshare -m --propagation private true 2> /dev/null; then
        echo "skipped: no private mount namespace may be made here" >&2
        exit 77
    fi
    DISK_FULL_INSIDE=1 exec unshare -m --propagation private bash "$@"
}

# mount_small_disk SIZE: sets work (a scratch folder, removed on exit) and disk (the tmpfs in it).
mount_small_disk() {
    work=$(mktemp -d)
    disk="$work/disk"
    mkdir -p "$disk" "$work/runtime"
    chmod 700 "$work/runtime"
    trap 'umount "$disk" 2> /dev/null || true; rm -rf "$work"' EXIT
    if ! mount -t tmpfs -o "size=$1,mode=0755" tmpfs "$disk" 2> /dev/null; then
        echo "skipped: a tmpfs may not be mounted here" >&2
        exit 77
    fi
}
