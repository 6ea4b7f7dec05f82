/*
 * Spreads grass by chance: each tuft may sow another in every frame, and seed_grass gives
 * creatures the same power at better odds. Both go through sow, which needs at least one living
 * tuft and stops at kMostTufts.
 */
#include "garden/props/grass.h"

#include "art/props.h"
#include "core/game.h"
#include "garden/layout/block.h"
#include "garden/water_rules.h"

namespace radidode {
namespace {

constexpr int kMostTufts = 49;
// Rolled by each tuft, so ten tufts together make about one attempt in 800 frames.
constexpr double kSpreadingOdds = 8000;
constexpr double kSeedingOdds = 5000;

bool is_on_wall(const World& world, Vec2 point) { return world.touching<Block>(point) != nullptr; }

/// The whole box of a pond counts, which keeps its bank clear.
bool is_barren(const World& world, Vec2 point) {
  const auto covers = [point](const Pond1& pond) { return pond.shape().bounds().contains(point); };
  return is_on_wall(world, point) || world.find<Pond1>(covers) != nullptr;
}

void sow(Game& game, double odds, bool (*is_unfit)(const World&, Vec2)) {
  if (!game.random.one_in(odds)) return;
  const int tufts = game.world.count<Grass>();
  const Vec2 point = game.random_lawn_point();
  // An unfit point is not drawn again: the attempt is lost.
  if (tufts > 0 && tufts < kMostTufts && !is_unfit(game.world, point)) {
    game.world.spawn<Grass>(point);
  }
}

}  // namespace

void Grass::create() { sprite = spr_grass; }

void Grass::end_step() {
  set_depth();
  const bool in_scene = Rect::at({}, game().traits().size).contains(position());
  // The new point is not checked here; if it is barren too, the tuft moves again in the next
  // frame.
  if (!in_scene || is_barren(world(), position())) move_to(game().random_lawn_point());
  sow(game(), kSpreadingOdds, is_barren);
}

void Grass::save_to(GardenData& garden) const {
  garden.grass.push_back({{}, {.x = x, .y = y, .in_inventory = in_inventory}});
}

// Only walls are ruled out, so a tuft can land in a pond's box, and its own end_step then moves it
// off.
void seed_grass(Game& game) { sow(game, kSeedingOdds, is_on_wall); }

}  // namespace radidode
