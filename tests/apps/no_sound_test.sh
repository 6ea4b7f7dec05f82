#!/usr/bin/env bash
# usage: no_sound_test.sh RADIDODE
# Without a sound card the game says so once, and plays on.
set -euo pipefail

# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"
# The sound library's own search, for a card that no machine has.
export SDL_AUDIODRIVER=alsa ALSA_CARD=Radidode_none
game_says=$scratch/said

be_a_returning_player
start_game
enter_garden
close_game

said=$(<"$game_says")
[[ $said == "No sound device ("*"): playing without sound." ]] || fail "it said: $said"
