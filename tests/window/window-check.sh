#!/usr/bin/env bash
# Starts the real game on a virtual X display, waits for its window, takes a screenshot, closes the window as a
# user would and checks that the game exited 0 with no error in its log.
# Usage: window-check.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
data=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the descriptor given.
exec {numbers}< <(timeout 60 Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$out/xvfb.log")
xvfb_pid=$!
read -r -t 15 -u "$numbers" number || { echo "window check: Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
export DISPLAY=":$number"
unset SDL_VIDEODRIVER

timeout 30 "$program" --data-dir "$data" --size 540x960 </dev/null >"$out/stdout.log" 2>"$out/stderr.log" &
game_pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Plimvoke$' | head -1) || {
  echo "window check: no window appeared"; cat "$out/stderr.log"; exit 1; }
sleep 1 # a few frames drawn
timeout 10 import -window root "$out/window-check.png"
# The middle of the screen lies in the window, which shows the paper colour once the game draws.
centre=$(convert "$out/window-check.png" -format '%[hex:p{640,512}]' info:-)
python3 "$here/close-window.py" "$window"

status=0
wait "$game_pid" || status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
  echo "window check: the game exited with $status"
  cat "$out/stderr.log"
  exit 1
fi
if grep -E '^[0-9-]+ [0-9:.]+ (error|critical) ' "$data/plimvoke.log"; then
  echo "window check: errors in the log"
  exit 1
fi
if [ "$centre" != "F7F0E3" ]; then
  echo "window check: the window shows #$centre, not the paper colour #F7F0E3"
  exit 1
fi
grep -q 'Window closed' "$data/plimvoke.log" || { echo "window check: the log does not end with the close"; exit 1; }
echo "window check: ok, screenshot in $out/window-check.png"
