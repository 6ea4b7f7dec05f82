# shellcheck shell=bash
# Sourced by the tests that play the real game, whose path is their first argument, with a real
# pointer, on an X server of their own and without a sound card.

game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none
# The desktop's own libraries keep a little to the end; the headless tests look for leaks.
export LSAN_OPTIONS=detect_leaks=0
# A test may set another screen size before it sources this, and name a file for what the game
# prints (game_says) before it starts the game.
readonly width=${width:-960} height=${height:-540}

fail() { echo "FAILED: $*" >&2 && exit 1; }

eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

has_window() { xdotool search --onlyvisible --name '^Radidode$' >/dev/null; }

click() { xdotool mousemove "$1" "$2" click 1; }

# usage: pixel_is X Y CONDITION, on red, green and blue. The server's file ends with the screen.
pixel_is() {
  local red green blue
  # shellcheck disable=SC2034
  read -r blue green red < <(od -An -tu1 -N3 \
    -j $(($(wc -c <Xvfb_screen0) - ((height - $2) * width - $1) * 4)) Xvfb_screen0)
  (($3))
}

readonly teal='red < 90 && green > 90 && blue > 90'
menu_is_up() { pixel_is 230 60 "$teal"; }
menu_is_gone() { ! menu_is_up; }

# In 2D, with the introduction and every hint seen.
be_a_returning_player() {
  mkdir -p data/Radidode
  printf '%s\n' '[Options]' 3D=0 '[Tutorial]' intro=1 number{0..8}=1 >data/Radidode/options.ini
}

start_game() {
  Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir . -noreset 3>display 2>/dev/null &
  eventually test -s display || fail "Xvfb did not start"
  DISPLAY=:$(<display)
  export DISPLAY

  "$game" 2>>"${game_says:-/dev/stderr}" &
  game_process=$!
  eventually has_window || fail "no window opened"
}

enter_garden() {
  eventually menu_is_up || fail "the menu did not appear"
  click 150 90
  eventually menu_is_gone || fail "'Enter Garden' did not close the menu"
}

close_game() {
  # SDL takes this signal as the window's close button.
  kill -TERM $game_process
  wait $game_process || fail "closing the window gave status $?"
  [[ -s data/Radidode/savefile.ini ]] || fail "closing the window did not save"
}
