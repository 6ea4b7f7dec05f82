#!/usr/bin/env bash
# usage: window_test.sh RADIDODE
# The window opens, follows the pointer, and saves when it is closed.
set -euo pipefail

# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"

# Counts within the 80 by 80 pixels from (20, 360). The server's file ends with the screen's rows.
white_pixels() {
  tail -c $(((height - 360) * width * 4)) Xvfb_screen0 | od -An -v -tx4 -w$((width * 4)) |
    awk 'NR <= 80 { for (x = 21; x <= 100; x++) n += $x ~ /ffffff$/ } END { print n + 0 }'
}

scribble_leaves_a_trail() {
  for corner in '25 365' '95 365' '60 435' '25 365' '95 365' '60 435'; do
    # shellcheck disable=SC2086
    xdotool mousemove $corner sleep 0.02
  done
  (($(white_pixels) > white_before + 500))
}

be_a_returning_player
start_game
enter_garden

white_before=$(white_pixels)
xdotool mousemove 60 400 mousedown 1
eventually scribble_leaves_a_trail || fail "dragging drew no trail under the pointer"
xdotool mouseup 1

close_game
