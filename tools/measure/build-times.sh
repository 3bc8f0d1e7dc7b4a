#!/bin/sh
# Build times: a clean release build in a folder of its own with ccache off, then the rebuild after one source
# file changes. The machine's load average is printed beside each figure, since other builds slow it down.
#   tools/measure/build-times.sh [JOBS]     (default 8)
set -eu
jobs=${1:-8}
folder=build/measure-clean
changed=src/board/Stage.cpp

load() { cut -d' ' -f1 /proc/loadavg; }
seconds() { date +%s.%N; }
took() { awk -v a="$1" -v b="$(seconds)" 'BEGIN { printf "%.1f", b - a }'; }

rm -rf "$folder"
export CCACHE_DISABLE=1
start=$(seconds)
before=$(load)
cmake --preset release -B "$folder" >/dev/null
cmake --build "$folder" -j "$jobs" >/dev/null
echo "clean build, -j $jobs, no ccache: $(took "$start") s   (load average $before before, $(load) after)"

touch "$changed"
start=$(seconds)
before=$(load)
cmake --build "$folder" -j "$jobs" >/dev/null
echo "after changing $changed: $(took "$start") s   (load average $before before, $(load) after)"
