/*
 * Moves, animates and ends an entity through its public fields and a few private ones. `move`
 * records the starting position and then either follows the path in `journey_` or applies
 * friction, gravity and velocity. `bounce_off_solids` relies on that record, so it belongs after
 * the move of the same frame.
 */
#include "engine/entity.h"

#include <utility>

#include "engine/draw_list.h"
#include "engine/world.h"

namespace radidode {

void Entity::set_velocity(Vec2 velocity) {
  speed = length_of(velocity);
  // A standstill keeps the old direction, which `direction_of` would turn into 0.
  if (speed != 0) direction = direction_of(velocity);
}

void Entity::head_for(Vec2 point, double new_speed) {
  direction = direction_of(point - position());
  speed = new_speed;
}

void Entity::start_path(Path path, PathEnd end, double progress) {
  path_progress = progress;
  move_to(path.point_at(progress));
  journey_ = std::make_unique<Journey>(Journey{std::move(path), end});
}

void Entity::end_path() {
  if (!journey_) return;
  journey_.reset();
  speed = 0;
}

Vec2 Entity::size() const {
  return (*atlas_)[sprite].size * Vec2(std::abs(scale.x), std::abs(scale.y));
}

bool Entity::place_free(Vec2 point) const {
  return world_->touching<Solid>(shape_at(point), this) == nullptr;
}

void Entity::bounce_off_solids() {
  if (speed == 0) return;
  move_to(moved_from_);
  const Vec2 stride = velocity();
  const bool blocked_across = !place_free({x + stride.x, y});
  const bool blocked_along = !place_free({x, y + stride.y});
  // Blocked both ways, or only on the diagonal, it turns back. Otherwise one component flips: a
  // direction of 30 becomes 150 off a wall at the side and 330 off one above.
  if (blocked_across == blocked_along) {
    direction = wrap_degrees(direction + 180);
  } else {
    direction = wrap_degrees(blocked_across ? 180 - direction : -direction);
  }
}

void Entity::destroy() {
  if (!alive_) return;
  alive_ = false;
  // Handles are already empty when `destroyed` runs, and a nested `destroy` returns at once.
  lifeline_.reset();
  world_->has_dead_ = true;
  destroyed();
}

void Entity::draw(DrawList& out) {
  out.sprite(sprite, position(),
             {.frame = frame, .scale = scale, .angle = angle, .paint = {tint, alpha}});
}

void Entity::run_timers() {
  // Asked again after every event, since a handler may destroy or freeze the entity.
  while (is_active()) {
    const std::optional<TimerId> timer = timers_.take_due();
    if (!timer) return;
    timer_fired(*timer);
  }
}

void Entity::animate() {
  if (frame_speed == 0) return;
  const double length = (*atlas_)[sprite].frame_count;
  frame += frame_speed;
  if (frame < length) return;
  // Keeps the overshoot: with 4 frames, 4.25 becomes 0.25.
  frame = std::fmod(frame, length);
  animation_end();
}

void Entity::move() {
  moved_from_ = position();
  if (journey_) return travel();
  // Friction stops at zero instead of reversing the motion, and the sign of a backward speed
  // survives.
  if (friction != 0) speed = std::copysign(std::max(std::abs(speed) - friction, 0.0), speed);
  if (gravity != 0) set_velocity(velocity() + Vec2(0, gravity));
  if (speed != 0) move_by(velocity());
}

void Entity::travel() {
  const Path& path = journey_->path;
  path_progress += speed / path.length();
  const bool arrived = path_progress >= 1 && journey_->end == PathEnd::stop;
  // `floor` wraps backward travel too: -0.1 becomes 0.9, even on a path that stops at its end.
  path_progress = arrived ? 1 : path_progress - std::floor(path_progress);
  move_to(path.point_at(path_progress));
  direction = path.direction_at(path_progress);
  // Comes last because it frees the journey that `path` refers to.
  if (arrived) end_path();
}

}  // namespace radidode
