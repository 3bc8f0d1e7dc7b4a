#!/usr/bin/env bash
# Proves packages.txt complete: in a fresh Debian 12 root (debootstrap, minbase) holding the source as committed,
# the README's two commands must work: ./run.sh (installs packages.txt, builds, starts the game, here without a
# display until it reaches its first level, then closed) and ./test.sh (every test). Needs root and Debian's
# mirror; slow (a clean build and every test), so it is not part of CI.
#   tools/check-packages.sh [ROOT]        ROOT defaults to /var/tmp/plimvoke-check-packages
# The bootstrapped base is kept in ROOT/base and copied afresh for each run; logs go to ROOT/work/root.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/var/tmp/plimvoke-check-packages}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
jobs=${JOBS:-4}
base="$root/base"
work="$root/work"

if [ "$(id -u)" -ne 0 ]; then
    echo "check-packages: needs root for debootstrap and chroot" >&2
    exit 2
fi
# The mounts below live in a namespace of this script's own and end with it.
if [ "${CHECK_PACKAGES_INSIDE:-}" != 1 ]; then
    CHECK_PACKAGES_INSIDE=1 exec unshare -m --propagation private "$0" "$@"
fi

seconds() { date +%s; }
step() { echo "check-packages: $* ($(($(seconds) - started)) s)"; }
started=$(seconds)

command -v debootstrap >/dev/null || apt-get install -y -q debootstrap
mkdir -p "$root"
if [ ! -x "$base/bin/bash" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$root/debootstrap.log" 2>&1 ||
        { tail -20 "$root/debootstrap.log" >&2; exit 1; }
    step "bootstrapped bookworm"
fi

# Never delete through a mount left from an earlier run.
if findmnt -rn -o TARGET | grep -q "^$work/"; then
    echo "check-packages: something is still mounted under $work" >&2
    exit 1
fi
rm -rf "$work"
cp -a "$base" "$work"
mkdir -p "$work/src"
git -C "$source_dir" archive HEAD | tar -x -C "$work/src"
cp /etc/resolv.conf "$work/etc/resolv.conf"
mount -t proc proc "$work/proc"
mount --rbind /dev "$work/dev"
mount --make-rslave "$work/dev"
step "fresh root with the source at $(git -C "$source_dir" rev-parse --short HEAD)"

# Runs a command line in the root. Not `cd /src && $1`: a line ending in `&` would send the cd along with it to
# the background, and `$!` would be a shell, not the game.
inside() {
    chroot "$work" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="$jobs" SDL_VIDEODRIVER=offscreen \
        SDL_AUDIODRIVER=dummy bash -c "cd /src || exit 1; $1"
}

# The first command: it installs what is missing, builds, and runs the game until its first level is loaded.
# It watches the game's standard output: the log file is written through a buffer and complete only at exit.
inside './run.sh --data-dir /root/data >/root/run.log 2>&1 &
    game=$!
    while kill -0 $game 2>/dev/null && ! grep -q "Load Level" /root/run.log; do sleep 2; done
    sleep 3
    kill -TERM $game 2>/dev/null
    wait $game' || { tail -30 "$work/root/run.log" >&2; step "./run.sh failed"; exit 1; }
grep -q "Load Level" "$work/root/data/plimvoke.log" || { tail -30 "$work/root/run.log" >&2; exit 1; }
step "./run.sh installed, built and started the game"

inside './test.sh >/root/test.log 2>&1' || { tail -40 "$work/root/test.log" >&2; step "./test.sh failed"; exit 1; }
tail -3 "$work/root/test.log"
step "./test.sh passed"
