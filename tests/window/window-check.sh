#!/usr/bin/env bash
# Starts the real game on a virtual X display and plays its first stage with real mouse events, then closes the
# window as a user would and checks that the game exited 0 with no error in its log.
# The presses come from the test player: it plays the same first stage headless at the same size and writes each
# press, move and release in window pixels; here they are replayed with xdotool on the real window, each gesture
# once the game has reached the state it was made in. The stage counts as cleared when the game reports it.
# The game runs as a player gets it, without --dev: the development readouts stand over the tray's left side, where
# the rehearsal, which has none, may press a room.
# Usage: window-check.sh PROGRAM PLAYTEST OUTPUT_FOLDER
set -euo pipefail
program=$1
playtest=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
size=540x960
mkdir -p "$out"
data=$(mktemp -d)
rehearsal=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$data" "$rehearsal"
}
trap cleanup EXIT
fail() {
  echo "window check: $*"
  [ -f "$data/plimvoke.log" ] && tail -20 "$data/plimvoke.log"
  exit 1
}

# The rehearsal: the test player clears level 1 headless and writes what its pointer did.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 "$playtest" --data-dir "$rehearsal" --size "$size" \
  levels --count 1 --pointer-log "$out/pointer.log" >"$out/playtest.log" 2>&1 ||
  { cat "$out/playtest.log"; fail "the test player could not clear level 1 headless"; }

# Xvfb picks a free display number itself and writes it to the descriptor given.
exec {numbers}< <(timeout 120 Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>"$out/xvfb.log")
xvfb_pid=$!
read -r -t 15 -u "$numbers" number || { cat "$out/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$number"
unset SDL_VIDEODRIVER

timeout 100 "$program" --data-dir "$data" --size "$size" </dev/null >"$out/stdout.log" 2>"$out/stderr.log" &
game_pid=$!

window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Plimvoke$' | head -1) ||
  { cat "$out/stderr.log"; fail "no window appeared"; }

# Waits until a file of the game's holds a line matching the pattern; false after the seconds given. The console
# output is watched rather than the log file, which takes its info lines only once a second.
wait_for() {
  local file=$1 pattern=$2 seconds=$3
  for _ in $(seq $((seconds * 10))); do
    grep -q "$pattern" "$file" 2>/dev/null && return 0
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# One gesture of the rehearsal at a finger's pace. The game reads a frame's pointer once, so a press, a move or a
# release that arrives in the frame of the one before it loses that one's step; each gets time to be seen alone.
replay() {
  local kind x y
  while read -r kind x y; do
    xdotool mousemove --window "$window" "${x%.*}" "${y%.*}"
    case "$kind" in
    press) sleep 0.2; xdotool mousedown 1; sleep 0.2 ;;
    move) sleep 0.05 ;;
    release) sleep 0.2; xdotool mouseup 1 ;;
    esac
  done
}

# Splits the rehearsal into gestures, each led by the state it was made in ("STATE\tpress x y;move x y;..."), up to
# the first one made on the result: the stage is cleared by then.
gestures=$(awk '$1 == "Result" && $2 == "press" { exit }
                { line = $2 " " $3 " " $4
                  if ($2 == "press") { if (g != "") print g; g = $1 "\t" line } else g = g ";" line }
                END { if (g != "") print g }' "$out/pointer.log")
[ -n "$gestures" ] || fail "the rehearsal made no gesture"

# What a player's build logs on entering each state a gesture of the first level is made in (only a development
# build tells every state).
declare -A entered=([Home]='info Load Level: ' [Tutorial]='info TutorialAsync$')

# Each gesture is made once the game has told the state it was made in, and the screen has had a moment to open.
while IFS=$'\t' read -r state moves; do
  [ -n "${entered[$state]:-}" ] || fail "no log line tells the state $state"
  wait_for "$out/stderr.log" "${entered[$state]}" 30 || fail "the game never reached the state $state"
  sleep 1.5
  tr ';' '\n' <<<"$moves" | replay
  sleep 0.6 # the room settles, as the rehearsal let it
done <<<"$gestures"

wait_for "$data/events.jsonl" 'stage_complete' 20 || fail "the first stage was not cleared"
sleep 1 # the clear is drawn
timeout 10 import -window root "$out/window-check.png"
read -r left top < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
# A scene is drawn: the window shows the board in many colours, not one cleared colour.
colours=$(convert "$out/window-check.png" -crop "${size}+${left}+${top}" +repage -format '%k' info:-)
python3 "$here/close-window.py" "$window"

status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$out/stderr.log"; fail "the game exited with $status"; }
if grep -E '^[0-9-]+ [0-9:.]+ (error|critical) ' "$data/plimvoke.log"; then
  fail "errors in the log"
fi
[ "$colours" -ge 200 ] || fail "the window shows $colours colours, not a drawn scene"
grep -q 'Window closed' "$data/plimvoke.log" || fail "the log does not end with the close"
echo "window check: ok, the first stage cleared by mouse; screenshot in $out/window-check.png"
