/*
 * Sells garden upgrades through three pages, of which run draws one a frame and lets its buttons
 * pick the next. A tapped offer goes to charge, which takes the coins or refuses, and the goods
 * are put into the world only after it answers true. A refusal is held in coinserror, which both
 * offer pages show in place of their usual line.
 */
#include "services/bulletin/construction_board.h"

#include "art/props.h"
#include "garden/layout/construction_sign.h"
#include "garden/plants/seed.h"
#include "garden/props/paving_tile.h"

namespace radidode {
namespace {

constexpr double kSegmentPrice = 10'000;
constexpr double kBushPrice = 500;
constexpr double kTilePrice = 250;

constexpr Cell kBelowFirstOffer{0, 1};
constexpr Cell kPosterCell{2.4, 1.5};
constexpr double kPosterSize = 0.78;

struct TileOffer {
  std::string_view label;
  Sprite sprite;
  std::string_view name;
  std::string_view lore;
};

constexpr std::array<TileOffer, 3> kTiles{{
    {"Cobble#(250 GP)", spr_decoration_cobble_2, "Cobble", "A basic cobble tile."},
    {"Brick#(250 GP)", spr_decoration_cobble_1, "Brick", "A basic brick tile."},
    {"Dirt#(250 GP)", spr_decoration_dirt, "Dirt", "A basic dirt tile."},
}};

Vec2 garden_middle(const GameState& state) {
  return Vec2(state.garden_width, state.garden_height) / 2.0;
}

// The sign is placed from the old width, so the widening must come last: at a width of 1000 it
// stands at x 1750, beyond the old edge. The flag stops a second sale, and together with the date
// it feeds the two construction entries of the calendar.
void start_right_segment(Game& game) {
  GameState& state = game.state;
  state.upgradeRight = true;
  state.upgradeRightDate = game.host.now();
  game.world.spawn<ConstructionSign>({1.75 * state.garden_width, state.garden_height / 2});
  state.garden_width += kDesignSize.x;
}

void deliver_bush_seed(Game& game) {
  auto& seed = game.world.spawn<Seed>(garden_middle(game.state));
  seed.type = spr_bush_square;
  seed.name = "Square Bush Seed";
  seed.lore = "A simple square bush seed.";
}

void deliver_tile(Game& game, const TileOffer& offer) {
  auto& tile = game.world.spawn<ground_object>(garden_middle(game.state));
  tile.sprite = offer.sprite;
  tile.name = offer.name;
  tile.lore = offer.lore;
}

}  // namespace

void ConstructionBoard::run(Panel& panel) {
  switch (menu) {
    case Page::greeting:
      if (panel.greet("What do 'ya want?", "Projects")) panel.turn(menu, Page::projects);
      return;
    case Page::projects:
      return offer_projects(panel);
    case Page::tiles:
      return offer_tiles(panel);
  }
}

void ConstructionBoard::offer_projects(Panel& panel) {
  panel.pin_poster(kPosterCell, kPosterSize);
  panel.say(coinserror.in_place_of("Here 're yer available projects.."));

  // Once the segment is bought its button is still drawn, but the answer is dropped, so a tap
  // there cannot charge again.
  if (panel.state.upgradeRight) {
    panel.button({0, 0}, "Right Segment#(Already Purchased!)");
  } else if (panel.button({0, 0}, "Right Segment#(10,000 GP)", Delay::none) &&
             charge(panel, kSegmentPrice)) {
    start_right_segment(panel.game);
  }
  if (panel.button({1, 0}, "New Bush#(500 GP)", Delay::none) && charge(panel, kBushPrice)) {
    deliver_bush_seed(panel.game);
    panel.close();
  }
  if (panel.button({2, 0}, "New Tile#(250 GP)", Delay::none)) panel.turn(menu, Page::tiles);
  if (panel.button(kBelowFirstOffer, "Back")) panel.turn(menu, Page::greeting);
}

void ConstructionBoard::offer_tiles(Panel& panel) {
  panel.pin_poster(kPosterCell, kPosterSize);
  panel.say(coinserror.in_place_of("Take a tile and go."));

  Cell cell;
  for (const TileOffer& offer : kTiles) {
    // This button waits out the menu delay, so the tap that opened the page cannot also buy the
    // tile that appears under it.
    if (panel.button(cell, offer.label) && charge(panel, kTilePrice)) {
      deliver_tile(panel.game, offer);
      panel.close();
    }
    ++cell.column;
  }
  if (panel.button(kBelowFirstOffer, "Back")) panel.turn(menu, Page::projects);
}

// The delay restarts even when the sale is refused. Having exactly the price is enough: 500 coins
// buy a bush and leave 0.
bool ConstructionBoard::charge(Panel& panel, double price) {
  constexpr int kWarningFrames = 180;
  panel.start_delay();
  if (panel.state.coins < price) {
    coinserror.raise("Ya don't have enough GP!", kWarningFrames);
    return false;
  }
  panel.state.coins -= price;
  return true;
}

}  // namespace radidode
