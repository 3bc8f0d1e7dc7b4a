#!/bin/sh
# Build times: a clean release build in a folder of its own with ccache off, then the rebuild after one source
# file changes. The machine's load average is printed beside each figure, since other builds slow it down; the CPU
# time the build's own processes used is printed too, which a busy machine inflates far less than the clock.
#   tools/measure/build-times.sh [JOBS]     (default 8)
set -eu
jobs=${1:-8}
folder=build/measure-clean
changed=src/board/Stage.cpp

load() { cut -d' ' -f1 /proc/loadavg; }

# Runs a command quietly and prints "<wall> s, <user+system> s of CPU"; its output is kept in a log if it fails.
timed() {
    log=$(mktemp)
    if ! /usr/bin/time -f '%e %U %S' -o "$log.time" "$@" >"$log" 2>&1; then
        cat "$log" >&2
        exit 1
    fi
    awk '{ printf "%.1f s, %.0f s of CPU", $1, $2 + $3 }' "$log.time"
    rm -f "$log" "$log.time"
}

rm -rf "$folder"
export CCACHE_DISABLE=1
before=$(load)
took=$(timed sh -c "cmake --preset release -B '$folder' && cmake --build '$folder' -j $jobs")
echo "clean build, -j $jobs, no ccache: $took   (load average $before before, $(load) after)"

touch "$changed"
before=$(load)
took=$(timed cmake --build "$folder" -j "$jobs")
echo "after changing $changed: $took   (load average $before before, $(load) after)"
