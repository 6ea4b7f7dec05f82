#!/usr/bin/env bash
# usage: store_window_test.sh RADIDODE
# An ordinary click, down and up at once, buys a row of the store and takes one out of the backpack.
set -euo pipefail

# shellcheck source=tests/apps/real_window.sh
source "$(dirname "$0")/real_window.sh"

mkdir -p data/Radidode
printf '%s\n' '[Options]' 3D=0 '[Tutorial]' intro=1 number{0..8}=1 >data/Radidode/options.ini
printf '%s\n' '[Player]' name=Ada '[Coins]' amount=500 \
  '[item_inventory]' Size=1 sprite1=295 name1=Topper Type1=1 Number1=6 >data/Radidode/savefile.ini

click() { xdotool mousemove "$1" "$2" click 1; }

# usage: pixel_is X Y CONDITION, on red, green and blue. The server's file ends with the screen.
pixel_is() {
  local red green blue
  # shellcheck disable=SC2034
  read -r blue green red < <(od -An -tu1 -N3 \
    -j $(($(wc -c <Xvfb_screen0) - ((height - $2) * width - $1) * 4)) Xvfb_screen0)
  (($3))
}

readonly coral='red > 180 && green < 140 && blue < 120' teal='red < 90 && green > 90 && blue > 90'
menu_is_up() { pixel_is 230 60 "$teal"; }
side_buttons_are_up() { pixel_is 20 300 "$teal" && ! menu_is_up && ! panel_is_out; }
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
eventually menu_is_up || fail "the menu did not appear"
click 150 90
click_row 60 210
click_row 180 210
eventually side_buttons_are_up || fail "the backpack did not close"
close_game

[[ $(saved Coins amount) == 470 ]] || fail "the click bought no Orange Fruit"
[[ $(saved item_inventory Size) -eq 0 && $(saved Item Size) == 1 ]] ||
  fail "the click took nothing out of the backpack"
