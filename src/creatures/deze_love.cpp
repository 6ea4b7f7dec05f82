// From the first flowers to the egg.

#include "core/game.h"
#include "creatures/deze.h"
#include "creatures/egg.h"
#include "creatures/flower.h"
#include "creatures/heredity.h"

namespace radidode {
namespace {

constexpr double kHeatBegins = 100'000;
constexpr double kHeatMissed = 118'000;
constexpr int kCourtship = 120;
constexpr int kParting = 96;
constexpr double kPatience = 300;  ///< Keeps the brain from starting anything else.
/// Of creatures and eggs together. A fuller garden breeds no more, or it would grow without end
/// and slow the game to a stop. The store, the backpack and old age still bring more.
constexpr int kFullGarden = 200;

bool is_full(const World& garden) {
  return garden.count<Deze>() + garden.count<Egg>() >= kFullGarden;
}

}  // namespace

void Deze::grow_love() {
  vlove += deze_evl == Evolution::child ? 0.01 : 1;
  if (vlove <= kHeatBegins || lover != Lover::none) return;
  if (vlove > kHeatMissed) {
    vlove = 0;
  } else if (!is_full(world())) {
    lover = Lover::in_heat;
  }
}

void Deze::breed() {
  if (lover == Lover::in_heat) wait_for_partner();
  if (lover == Lover::courting) court();
  if (lover == Lover::parting) back_away();
}

void Deze::wait_for_partner() {
  constexpr Rect kSight{-45, -45, 45, 40};
  constexpr double kCloseness = 15;
  if (!flower_) flower_ = Flower::plant_ring(*this);
  if (is_crossing_water(sprite)) return;
  start_action(spr_sit, kPatience);

  Deze* candidate = neighbour(kSight.moved(position()), kSight.right);
  if (candidate == nullptr || candidate->lover != Lover::in_heat) return;
  const int side = candidate->x > x ? 1 : -1;
  candidate->move_to({x + side * kCloseness, y});
  candidate->start_courting(*this, -side);
  start_courting(*candidate, side);
}

void Deze::start_courting(Deze& other, int side) {
  lover = Lover::courting;
  partner_ = other;
  love_frames_ = 0;
  sprite = spr_still;
  turn_to(side);
}

void Deze::court() {
  if (!partner_) {
    lover = Lover::in_heat;
    return;
  }
  sprite = spr_still;
  if (++love_frames_ > kCourtship) lay_egg();
}

void Deze::lay_egg() {
  sc_pt1();
  createegg(world().spawn<Egg>({x - 3 * facing, y}), *this, *partner_, random());
  for (Deze* parent : {this, partner_.get()}) {
    parent->lover = Lover::parting;
    parent->love_frames_ = 0;
    parent->vlove = 0;
  }
}

void Deze::back_away() {
  start_action(spr_fly, kPatience);
  if (++love_frames_ < kParting) {
    if (place_free({x - facing, y})) x -= 0.5 * facing;
    return;
  }
  lover = Lover::none;
  sprite = spr_cheer;
  speed = 0;
}

}  // namespace radidode
