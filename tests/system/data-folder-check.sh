#!/bin/sh
# A data folder that is full, on a read-only file system, or without write rights: the game warns, boots, and the
# test player still clears levels; what was saved before is still there afterwards.
#   data-folder-check.sh PLIMVOKE PLAYTEST WORK_DIR
# Full and read-only folders are small file systems mounted in a mount namespace of this script's own (as root,
# or through a user namespace); where there is none, those two are skipped and exit code 77 says so.
set -eu
plimvoke=$1
playtest=$2
work=$3
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "data-folder-check: $*" >&2
    exit 1
}

# play FOLDER COUNT [COMMAND PREFIX...]: the test player clears COUNT levels; its output is in $work/out.
play() {
    folder=$1
    count=$2
    shift 2
    "$@" "$playtest" --data-dir "$folder" levels --count "$count" >"$work/out" 2>&1 ||
        fail "the test player failed in $folder: $(grep -m3 'playtest: \| error ' "$work/out")"
    grep -o 'from level [0-9]* to level [0-9]*' "$work/out"
}

expect_logged() {
    grep -q "$1" "$work/out" || fail "no warning \"$1\" in $2"
}

# boot FOLDER [COMMAND PREFIX...]: the real program starts, lives three seconds, and closes cleanly on SIGTERM.
boot() {
    folder=$1
    shift
    "$@" "$plimvoke" --data-dir "$folder" >"$work/out" 2>&1 &
    pid=$!
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "plimvoke stopped early in $folder: $(tail -3 "$work/out")"
    kill -TERM "$pid"
    wait "$pid" || fail "plimvoke did not close cleanly in $folder"
    ! grep -q ' error ' "$work/out" || fail "plimvoke logged an error in $folder: $(grep -m3 ' error ' "$work/out")"
}

fingerprint() { find "$1" -type f ! -name plimvoke.lock -exec sha256sum {} + | sort; }

if [ "${DATA_FOLDER_CHECK_INSIDE:-}" != 1 ]; then
    rm -rf "$work"
    mkdir -p "$work"

    # No write rights: as root that takes another user, since root writes anywhere.
    rights="$work/rights"
    play "$rights" 2
    as=""
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody "$rights" "$work"
        as="setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=$work"
    fi
    before=$(fingerprint "$rights")
    chmod -R a-w "$rights"
    # shellcheck disable=SC2086 # the prefix is words
    play "$rights" 2 $as
    expect_logged "Failed to write file" "a folder without write rights"
    # shellcheck disable=SC2086
    boot "$rights" $as
    [ "$before" = "$(fingerprint "$rights")" ] || fail "a folder without write rights changed"
    chmod -R u+w "$rights"
    chown -R "$(id -u)" "$work"
    echo "without write rights: warned and played"

    if [ "$(id -u)" = 0 ]; then namespace="unshare -m --propagation private"; else namespace="unshare -Urm"; fi
    if ! $namespace true 2>/dev/null; then
        echo "data-folder-check: no mount namespace here; the full and read-only folders are skipped"
        exit 77
    fi
    DATA_FOLDER_CHECK_INSIDE=1 exec $namespace "$0" "$@"
fi

# A full folder: the saves of two levels (resuming at level 2 would meet the home's upgrade tutorial), then every
# block taken.
full="$work/full"
mkdir -p "$full"
mount -t tmpfs -o size=1m tmpfs "$full"
play "$full" 2
# The log and the events change with every start; the records and preferences must not.
records() { fingerprint "$1" | grep -v '/events\|/plimvoke'; }
records "$full" >"$work/before"
# Each start turns the log into the previous log, which would free the older one's blocks.
rm -f "$full/plimvoke.log" "$full/plimvoke.previous.log"
dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
play "$full" 2 | grep -q 'from level 3 to level 5' || fail "a full folder did not play on from level 3"
expect_logged "Failed to write file" "a full folder"
expect_logged "Save failed.IOException" "a full folder"
boot "$full"
rm "$full/filler"
records "$full" | diff "$work/before" - >&2 || fail "a full folder lost what it had"
play "$full" 1 | grep -q 'from level 3 to level 4' || fail "the saves of a full folder did not come back"
echo "full: warned, played, and kept what it had"

# A read-only file system.
readonly="$work/readonly"
mkdir -p "$readonly"
mount -t tmpfs -o size=4m tmpfs "$readonly"
play "$readonly" 2
# Without its lock file too, which a read-only folder cannot make.
rm "$readonly/plimvoke.lock"
before=$(fingerprint "$readonly")
mount -o remount,ro "$readonly"
play "$readonly" 2
expect_logged "Failed to write file" "a read-only folder"
expect_logged "takes no writes" "a read-only folder without its lock file"
boot "$readonly"
[ "$before" = "$(fingerprint "$readonly")" ] || fail "a read-only folder changed"
echo "read-only: warned and played"
