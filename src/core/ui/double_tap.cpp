#include "core/ui/double_tap.h"

#include <cmath>
#include <limits>

#include "core/game.h"

namespace radidode {
namespace {

/// Draws go by falling depth, and by creation within a depth; searches go by creation.
bool is_drawn_later(const Entity& thing, const Entity& than) {
  const auto nearness = [](const Entity& each) { return std::isnan(each.depth) ? 0 : -each.depth; };
  return nearness(thing) >= nearness(than);
}

}  // namespace

bool DoubleTappable::is_double_tap_target() const {
  return tapped_entity().game().presses.double_tap_target == &tapped_entity();
}

void choose_double_tap_target(Game& game) {
  game.presses.double_tap_target = nullptr;
  if (!game.state.doubletapped) return;
  const Vec2 pointer = game.view_pointer();
  // What the player sees at the point is what the double tap is for, if it answers; what it
  // hides does not. Where no picture lies, the nearest that the double tap reaches answers.
  GameEntity* on_top = nullptr;
  bool on_top_answers = false;
  GameEntity* nearest = nullptr;
  double nearest_gap = std::numeric_limits<double>::infinity();
  for (DoubleTappable& thing : game.world.all<DoubleTappable>()) {
    GameEntity& entity = thing.tapped_entity();
    entity.update_screen_position();
    const bool answers = !game.is_open(thing.held_back_by()) && thing.answers_double_tap();
    if (thing.drawn_box().surrounds(pointer) &&
        (on_top == nullptr || is_drawn_later(entity, *on_top))) {
      on_top = &entity;
      on_top_answers = answers;
    }
    const double gap = distance_between(entity.screen_position(), pointer);
    if (!answers || gap >= nearest_gap) continue;
    nearest_gap = gap;
    nearest = &entity;
  }
  if (on_top == nullptr) {
    game.presses.double_tap_target = nearest;
  } else if (on_top_answers) {
    game.presses.double_tap_target = on_top;
  }
}

}  // namespace radidode
