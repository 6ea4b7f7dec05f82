#!/usr/bin/env bash
# usage: window_size_test.sh RADIDODE
# Leaving full screen gives back the window that was, and switching views never resizes it, on a
# display that is not 16:9.
set -euo pipefail

width=2000 height=900
# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"

geometry() {
  xdotool getwindowgeometry --shell "$window" |
    awk -F= '{ v[$1] = $2 } END { print v["WIDTH"] "x" v["HEIGHT"] "+" v["X"] "+" v["Y"] }'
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
chosen=$(geometry)
IFS=+ read -r _ left top <<<"$chosen"
menu_shows() { pixel_is $((left + 230)) $((top + 60)) "$teal"; }
eventually menu_shows || fail "the menu did not appear"
click $((left + 150)) $((top + 90))
eventually eval '! menu_shows' || fail "'Enter Garden' did not close the menu"

# Keys go where the desktop's focus is. Alt is held over frames, so that the game sees it held.
xdotool windowfocus --sync "$window"
alt_enter() { xdotool keydown alt sleep 0.1 key Return sleep 0.1 keyup alt sleep 0.3; }
alt_enter
alt_enter
if ! eventually is_at "$chosen" || ! stays_at "$chosen"; then
  fail "after full screen the window is $(geometry), not $chosen"
fi

xdotool key m
stays_at "$chosen" || fail "switching views made the window $(geometry)"

close_game
grep -qx ForceRes=0 data/Radidode/options.ini || fail "the game did not go full screen"
