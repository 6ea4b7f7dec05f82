/*
 * Owns the entities and runs each frame as a series of events sent to them. Handlers may change
 * the world meanwhile: newcomers join at the end of the list, the dead stay in it until drawing is
 * over, and scene changes wait for `settle`. So the indices used within a phase stay valid.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/draw_list.h"

namespace radidode {

void World::start(int scene) {
  director_.build_scene(scene);
  send(&Entity::game_start);
  send(&Entity::scene_start);
}

void World::run_frame(DrawList& out) {
  if (ended_) return;
  send(&Entity::begin_step);
  run_timers();
  send(&Entity::key_events);
  send(&Entity::pointer_events);
  send(&Entity::step);
  send(&Entity::animate);
  send(&Entity::move);
  send(&Entity::collisions);
  send(&Entity::end_step);
  draw(out);
  bury_the_dead();
  settle();
}

void World::settle() {
  if (ended_ || (!ending_ && !next_scene_)) return;
  send(&Entity::scene_end);
  clear();
  // Taken before the next scene is built, so a switch asked for during building stays pending. If
  // an ending was requested too, it wins.
  const std::optional<int> scene = std::exchange(next_scene_, std::nullopt);
  ended_ = ending_;
  if (ended_ || !scene) return;
  director_.build_scene(*scene);
  send(&Entity::scene_start);
}

void World::unfreeze_all() {
  for (const auto& entity : entities_) entity->frozen_ = false;
}

const Roster& World::roster_for(Cast cast) const {
  const auto [entry, is_new] = rosters_.try_emplace(cast);
  Roster& roster = entry->second;
  if (is_new) {
    roster.cast = cast;
    // The first search for a class tries every entity; from then on `adopt` keeps the roster up to
    // date.
    for (const auto& entity : entities_) roster.admit_if_fitting(*entity);
  }
  return roster;
}

void World::adopt(std::unique_ptr<Entity> entity, Vec2 position) {
  // The entity lives on the heap, so this reference holds even if `create` spawns more and the
  // list grows.
  Entity& newcomer = *entities_.emplace_back(std::move(entity));
  newcomer.world_ = this;
  newcomer.atlas_ = &atlas_;
  newcomer.move_to(position);
  newcomer.moved_from_ = position;
  // Comes before `create`, which can thus rely on the newcomer being in the rosters.
  for (auto& [cast, roster] : rosters_) roster.admit_if_fitting(newcomer);
  newcomer.create();
}

void World::send(void (Entity::*event)()) {
  // By index, and only to those present now: handlers spawn.
  const std::size_t present = entities_.size();
  for (std::size_t i = 0; i < present; ++i) {
    Entity& entity = *entities_[i];
    if (entity.is_active()) (entity.*event)();
  }
}

void World::run_timers() {
  // All count down before any fires, so a timer set by a handler always waits a full frame.
  for (const auto& entity : entities_) {
    if (entity->is_active()) entity->timers_.count_down();
  }
  send(&Entity::run_timers);
}

void World::draw(DrawList& out) {
  sort_by_depth();
  out.use_view(view);
  director_.setup_camera(out);
  send_by_depth(&Entity::draw, out);
  out.use_view(view);
  send_by_depth(&Entity::draw_front, out);

  // Draw handlers may have spawned. Nothing is removed while drawing, so a changed size shows it,
  // and sorting again lets the newcomers into the screen layer.
  if (draw_order_.size() != entities_.size()) sort_by_depth();
  out.begin_screen_layer();
  send_by_depth(&Entity::draw_gui, out);
}

void World::send_by_depth(void (Entity::*event)(DrawList&), DrawList& out) {
  for (const auto& [nearness, index] : draw_order_) {
    Entity& entity = *entities_[index];
    if (entity.is_active() && entity.visible) (entity.*event)(out);
  }
}

void World::sort_by_depth() {
  draw_order_.clear();
  for (std::size_t i = 0; i < entities_.size(); ++i) {
    const double depth = entities_[i]->depth;
    // Puts the greatest depth first and ties in creation order: depths 10, 0, 10 are drawn as 0,
    // 2, 1. NaN counts as 0, since `std::sort` needs values that can be ordered.
    draw_order_.emplace_back(std::isnan(depth) ? 0 : -depth, i);
  }
  std::sort(draw_order_.begin(), draw_order_.end());
}

void World::bury_the_dead() {
  if (!std::exchange(has_dead_, false)) return;
  // Rosters go first, because testing a member reads the entity it points to.
  for (auto& [cast, roster] : rosters_) {
    std::erase_if(roster.members, [](const Roster::Member& each) { return !each.entity->alive_; });
  }
  std::erase_if(entities_, [](const auto& entity) { return !entity->alive_; });
}

void World::clear() {
  rosters_.clear();
  entities_.clear();
}

}  // namespace radidode
