#!/usr/bin/env bash
# usage: window_size_test.sh RADIDODE
# Leaving full screen gives back the window that was, and switching views never resizes it, on a
# display that is not 16:9.
set -euo pipefail

width=2000 height=900
# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"

geometry() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "${WIDTH}x${HEIGHT}+${X}+${Y}"
}
# shellcheck disable=SC2053
is_at() { [[ $(geometry) == $1 ]]; }
# usage: stays_at GEOMETRY: for a second, as the game may answer late.
stays_at() {
  for _ in {1..20}; do
    is_at "$1" || return 1
    sleep 0.05
  done
}

be_a_returning_player
sed -i 's/^3D=0$/&\nForceRes=1/' data/Radidode/options.ini
start_game
window=$(xdotool search --onlyvisible --name '^Radidode$')
eventually is_at '960x540+*' || fail "the window is $(geometry), not as chosen"
xdotool windowmove "$window" 0 0
enter_garden

xdotool key alt+Return
sleep 0.5
xdotool key alt+Return
eventually is_at 960x540+0+0 && stays_at 960x540+0+0 ||
  fail "after full screen the window is $(geometry)"

xdotool key m
stays_at 960x540+0+0 || fail "switching views made the window $(geometry)"

close_game
