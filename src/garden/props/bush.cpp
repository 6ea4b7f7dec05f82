/*
 * Runs the three decorative bushes from one class, with all that sets them apart held in a Kind.
 * The constructor keeps the Kind, and create copies the picture and texts from it. Choosing the
 * sign only asks for confirmation; the coins are paid and the bush removed in confirmed.
 */
#include "garden/props/bush.h"

#include "art/props.h"
#include "core/camera/shown_area.h"
#include "core/game.h"
#include "engine/solids.h"

namespace radidode {

// A bush holds its Kind by reference, so a Kind must outlive every bush made from it, as the
// constants below do.
struct DecorativeBush::Kind {
  Sprite sprite;
  std::string_view name;
  std::string_view lore;
  // Which list of the save this kind goes into; save_to reaches it through this pointer to member.
  std::vector<Row<BushRecord>> GardenData::*rows;
  std::string_view question;
  Dismissal dismissal = Dismissal::fade;
};

namespace {

constexpr std::string_view kChopQuestion = "Are you sure you want to cut down this bush?";

constexpr DecorativeBush::Kind kWide{spr_bush_wide, "Wide Bush", "A common wide bush.",
                                     &GardenData::wide_bushes, kChopQuestion};
constexpr DecorativeBush::Kind kTall{spr_bush_tall, "Long Bush", "A common long bush.",
                                     &GardenData::tall_bushes, kChopQuestion};
constexpr DecorativeBush::Kind kSquare{
    spr_bush_square, "Bush", "A common bush.", &GardenData::square_bushes, {}, Dismissal::none};

}  // namespace

bush_wide::bush_wide() : DecorativeBush(kWide) {}
bush_tall::bush_tall() : DecorativeBush(kTall) {}
bush::bush() : DecorativeBush(kSquare) {}

DecorativeBush::DecorativeBush(const Kind& kind)
    : SignMenu(*this, {.dismissal = kind.dismissal}), kind_(kind) {}

void DecorativeBush::create() {
  sprite = kind_.sprite;
  name = kind_.name;
  lore = kind_.lore;
  z = -10;
}

void DecorativeBush::step() {
  set_depth();
  menu_step();
}

void DecorativeBush::draw(DrawList& out) {
  if (!inCameraView()) return;
  if (!in_3d()) return Entity::draw(out);
  // The drawn block, tap_box and is_tapped use the same box and heights. Change one alone and taps
  // no longer match what is seen.
  draw_block(out, {.sprite = spr_bush_hedge}, {centred_box(), z + kSunk, top()});
}

Rect DecorativeBush::tap_box() const {
  if (!in_3d()) return SignMenu::tap_box();
  return block_on_view(game(), centred_box(), z + kSunk, top());
}

bool DecorativeBush::is_tapped() const {
  if (!in_3d()) return SignMenu::is_tapped();
  return block_shows_at(game(), centred_box(), z + kSunk, top(), game().view_pointer());
}

// The thickness is the height of the picture for the wide bush and the width for the others. A
// tall bush 40 wide at z -10 would reach up to 28.9.
double DecorativeBush::top() const {
  // A hedge is as high as it is thick.
  return z + (sprite == spr_bush_wide ? size().y - 1 : size().x - 1.1);
}

std::string_view DecorativeBush::question() const { return kind_.question; }

void DecorativeBush::confirmed() {
  constexpr double kWoodPrice = 50;
  state().coins += kWoodPrice;
  destroy();
}

void DecorativeBush::save_to(GardenData& garden) const {
  (garden.*kind_.rows).push_back({*this, Placement::of(*this)});
}

}  // namespace radidode
