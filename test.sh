#!/usr/bin/env bash
# Installs what is missing, builds a preset (release, or sanitize) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
case "$preset" in release|sanitize) ;; *) echo "usage: ./test.sh [sanitize]" >&2; exit 2 ;; esac
tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --preset "$preset"
