#!/usr/bin/env bash
# Fails on any clang-tidy warning in src/, using the checks in .clang-tidy and a build's compile_commands.json.
# Usage: tools/check-tidy.sh [BUILD_DIR] [JOBS]   (defaults: build/release, 3)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
jobs="${2:-3}"
if [[ ! -f "$build/compile_commands.json" ]]; then
    echo "tidy: no $build/compile_commands.json; configure first (cmake --preset release)" >&2
    exit 2
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
run-clang-tidy-19 -p "$build" -quiet -j "$jobs" 'src/.*\.cpp$' >"$log" 2>&1 || true
# A header's warning is repeated for every file that includes it: list each once.
warnings="$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sed "s|^$PWD/||" | sort -u || true)"
if [[ -n "$warnings" ]]; then
    echo "$warnings"
    echo "tidy: $(wc -l <<<"$warnings") warnings" >&2
    exit 1
fi
echo "tidy: ok"
