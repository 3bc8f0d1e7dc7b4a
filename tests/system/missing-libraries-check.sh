#!/bin/sh
# The real program where libcurl and SDL_mixer lack every function (an empty library found first under their
# names): it warns once for each, runs silent, ignores the link it was opened with, logs no error and closes cleanly.
# A request, which the shipped game never sends, is run by the platform tests under the same library.
#   missing-libraries-check.sh PLIMVOKE EMPTY_LIBRARY WORK_DIR PLATFORM_TESTS
set -eu
plimvoke=$1
empty=$2
work=$3
platform_tests=$4
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "missing-libraries-check: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/lib"
ln -s "$empty" "$work/lib/libcurl.so.4"
ln -s "$empty" "$work/lib/libSDL2_mixer-2.0.so.0"
# A sanitizer build starts a symbolizer at exit, which links libcurl itself: it must not find the empty one. The
# sanitizers know a symbolizer by its name.
symbolizer=$(command -v llvm-symbolizer-19 || command -v llvm-symbolizer || true)
if [ -n "$symbolizer" ]; then
    mkdir "$work/bin"
    printf '#!/bin/sh\nunset LD_LIBRARY_PATH\nexec %s "$@"\n' "$symbolizer" >"$work/bin/llvm-symbolizer"
    chmod +x "$work/bin/llvm-symbolizer"
    export ASAN_SYMBOLIZER_PATH="$work/bin/llvm-symbolizer" UBSAN_SYMBOLIZER_PATH="$work/bin/llvm-symbolizer"
fi

LD_LIBRARY_PATH="$work/lib" "$plimvoke" --data-dir "$work/data" plimvoke://vantrel/3 >"$work/out" 2>&1 &
pid=$!
# The link is read once the game scene starts; the first level loads after it.
for _ in $(seq 100); do
    grep -q "Load Level" "$work/out" && break
    kill -0 "$pid" 2>/dev/null || fail "plimvoke stopped early: $(tail -3 "$work/out")"
    sleep 0.1
done
kill -TERM "$pid"
wait "$pid" || fail "plimvoke did not close cleanly: $(tail -3 "$work/out")"

grep -q "Load Level" "$work/out" || fail "no level loaded: $(tail -3 "$work/out")"
grep -q "No sound mixer, the game runs silent: .*lacks the function" "$work/out" || fail "no warning of the mixer"
grep -q "A link is ignored, libcurl cannot be loaded: .*lacks the function" "$work/out" ||
    fail "no warning of the link"
! grep -q "Load Level: 4" "$work/out" || fail "the link's start level was used"
! grep -q ' error ' "$work/out" || fail "plimvoke logged an error: $(grep -m3 ' error ' "$work/out")"

LD_LIBRARY_PATH="$work/lib" "$platform_tests" --gtest_filter='HttpTests.WithoutLibcurl*' >"$work/http" 2>&1 ||
    fail "a request without libcurl: $(tail -5 "$work/http")"
grep -q '\[  PASSED  \] 1 test' "$work/http" || fail "the request without libcurl did not run: $(tail -3 "$work/http")"
echo "without libcurl and SDL_mixer: warned, ignored the link, played; a request failed with the reason"
