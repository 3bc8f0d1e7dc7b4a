#!/bin/sh
# `cmake --install` into a fresh prefix gives a game that runs from anywhere on its installed assets, opens a
# plimvoke:// link the way its desktop entry passes it, and brings a valid entry and every icon size.
#   install-check.sh BUILD_DIR WORK_DIR
set -eu
build=$1
work=$2
prefix="$work/prefix"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "install-check: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"

entry="$prefix/share/applications/plimvoke.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -q '^Exec=plimvoke -- %u$' "$entry" || fail "the desktop entry does not pass the link as the game's argument"
grep -q 'x-scheme-handler/plimvoke=plimvoke.desktop' "$prefix/share/applications/mimeinfo.cache" ||
    fail "the handler cache does not name the game for plimvoke:// links"
[ -f "$prefix/share/icons/hicolor/scalable/apps/plimvoke.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/plimvoke.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon"
done

# From a folder that has nothing of the game, as the desktop starts it for a link.
cd /
"$prefix/bin/plimvoke" --data-dir "$work/data" -- plimvoke://vantrel/3 >"$work/out" 2>&1 &
pid=$!
sleep 4
kill -0 "$pid" 2>/dev/null || fail "the installed game stopped: $(tail -3 "$work/out")"
kill -TERM "$pid"
wait "$pid" || fail "the installed game did not close cleanly"
grep -q "Assets: $prefix/share/plimvoke/assets\$" "$work/out" || fail "the installed game did not use its assets"
grep -q 'absoluteURL: plimvoke://vantrel/3' "$work/out" || fail "the installed game did not read its link"
! grep -q ' error ' "$work/out" || fail "the installed game logged an error: $(grep -m3 ' error ' "$work/out")"
echo "install-check: installed, started from /, read the link, entry and icons in place"
