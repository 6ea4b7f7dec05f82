#!/usr/bin/env bash
# usage: store_window_test.sh RADIDODE
# An ordinary click, down and up at once, buys a row of the store and takes one out of the backpack.
set -euo pipefail

# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"

be_a_returning_player
printf '%s\n' '[Player]' name=Ada '[Coins]' amount=500 \
  '[item_inventory]' Size=1 sprite1=295 name1=Topper Type1=1 Number1=6 >data/Radidode/savefile.ini

readonly coral='red > 180 && green < 140 && blue < 120'
readonly awning='red > 180 && green > 130 && green < 200 && blue < 150'
# The panel that slides away at the garden's entry is teal too: the store's awning tells them apart.
side_buttons_are_up() { pixel_is 20 300 "$teal" && pixel_is 75 60 "$awning" && ! menu_is_up && ! panel_is_out; }
panel_is_out() { pixel_is 268 40 "$coral"; }

# usage: saved SECTION KEY
saved() { sed -n "/^\[$1\]/,/^\[/s/^$2=//p" data/Radidode/savefile.ini; }

# usage: click_row BUTTON_Y ROW_Y. Clicks queue up in the game, so only the slides are waited for.
click_row() {
  eventually side_buttons_are_up || fail "the side buttons did not appear"
  click 75 "$1"
  eventually panel_is_out || fail "the button at $1 opened no panel"
  click 80 "$2"
  click 230 50
}

start_game
enter_garden
click_row 60 210
click_row 180 210
eventually side_buttons_are_up || fail "the backpack did not close"
close_game

[[ $(saved Coins amount) == 470 ]] || fail "the click bought no Orange Fruit"
[[ $(saved item_inventory Size) -eq 0 && $(saved Item Size) == 1 ]] ||
  fail "the click took nothing out of the backpack"
