#!/usr/bin/env bash
# usage: window_test.sh RADIDODE
# Plays the real game, with a real pointer, on an X server of its own and without a sound card.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
# The desktop's own libraries keep a little to the end; the headless tests look for leaks.
export LSAN_OPTIONS=detect_leaks=0
readonly width=960 height=540

fail() { echo "FAILED: $*" >&2 && exit 1; }

eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# Counts within the 80 by 80 pixels from (20, 360). The server's file ends with the screen's rows.
white_pixels() {
  tail -c $(((height - 360) * width * 4)) Xvfb_screen0 | od -An -v -tx4 -w$((width * 4)) |
    awk 'NR <= 80 { for (x = 21; x <= 100; x++) n += $x ~ /ffffff$/ } END { print n + 0 }'
}

has_window() { xdotool search --onlyvisible --name '^Radidode$' >/dev/null; }

scribble_leaves_a_trail() {
  for corner in '25 365' '95 365' '60 435' '25 365' '95 365' '60 435'; do
    # shellcheck disable=SC2086
    xdotool mousemove $corner sleep 0.02
  done
  (($(white_pixels) > white_before + 500))
}

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir . -noreset 3>display 2>/dev/null &
eventually test -s display || fail "Xvfb did not start"
DISPLAY=:$(<display)
export DISPLAY

"$game" &
game_process=$!
eventually has_window || fail "no window opened"

white_before=$(white_pixels)
xdotool mousemove 60 400 mousedown 1
eventually scribble_leaves_a_trail || fail "dragging drew no trail under the pointer"
xdotool mouseup 1

# SDL takes this signal as the window's close button.
kill -TERM $game_process
wait $game_process || fail "closing the window gave status $?"
[[ -s data/Radidode/savefile.ini ]] || fail "closing the window did not save"
