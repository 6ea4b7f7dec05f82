#!/usr/bin/env bash
# usage: second_copy_test.sh RADIDODE
# A second copy on the same garden says so and writes nothing; the first saves on; a copy that
# crashed keeps nobody out.
set -euo pipefail

# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"

folder_as_it_is() { ls -l --time-style=+%s.%N data/Radidode && cat data/Radidode/*; }
no_window() { ! has_window; }

# On the X server that is already there.
start_copy() {
  "$game" &
  game_process=$!
  eventually has_window || fail "no window opened"
}

be_a_returning_player
start_game
enter_garden
before=$(folder_as_it_is)

status=0
said=$(timeout 60 "$game" 2>&1) || status=$?
if ((status != 1)) || [[ $said != *"already open"* ]]; then
  fail "the second copy gave status $status and said: $said"
fi
[[ $(folder_as_it_is) == "$before" ]] || fail "the second copy wrote into the folder"

close_game
eventually no_window || fail "the window stayed"

start_copy
kill -KILL $game_process
wait $game_process 2>/dev/null || true
eventually no_window || fail "the crashed copy's window stayed"
start_copy
enter_garden
close_game
