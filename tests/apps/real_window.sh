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
readonly width=960 height=540

fail() { echo "FAILED: $*" >&2 && exit 1; }

eventually() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

has_window() { xdotool search --onlyvisible --name '^Radidode$' >/dev/null; }

start_game() {
  Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir . -noreset 3>display 2>/dev/null &
  eventually test -s display || fail "Xvfb did not start"
  DISPLAY=:$(<display)
  export DISPLAY

  "$game" &
  game_process=$!
  eventually has_window || fail "no window opened"
}

close_game() {
  # SDL takes this signal as the window's close button.
  kill -TERM $game_process
  wait $game_process || fail "closing the window gave status $?"
  [[ -s data/Radidode/savefile.ini ]] || fail "closing the window did not save"
}
