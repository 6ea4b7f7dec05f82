#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/entity.h"
#include "engine/roster.h"

namespace radidode {

/// What the world asks of the game that runs in it.
class Director {
 public:
  virtual ~Director() = default;

  /// Spawns the scene's entities into the emptied world.
  virtual void build_scene(int scene) = 0;
  /// Chooses the space of the scene draw; it is the flat view unless this changes it.
  virtual void setup_camera(DrawList& out) = 0;
};

/// The entities of the current scene, and the frame that runs them.
///
/// Searches take a class or an interface, touch only its entities, and go in creation order.
class World {
 public:
  World(Director& director, const Atlas& atlas) : director_(director), atlas_(atlas) {}

  Rect view;  ///< The flat area that the window shows.

  /// Builds the first scene and starts the game.
  void start(int scene);
  void run_frame(DrawList& out);

  /// Both take effect at the end of the frame, or at `settle`.
  void switch_scene(int scene) { next_scene_ = scene; }
  void end_game() { ending_ = true; }
  /// Between frames: carries out a pending switch or ending now.
  void settle();
  bool has_ended() const { return ended_; }

  Director& director() const { return director_; }

  /// Runs the entity's `create` before it returns. Other events come from the next phase on.
  template <class T, class... Arguments>
  T& spawn(Vec2 position, Arguments&&... arguments) {
    auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& entity = *owned;
    adopt(std::move(owned), position);
    return entity;
  }

  template <class T>
  Each<T> all() const {
    return Each<T>(roster_of<T>());
  }

  template <class T, class Test>
  T* find(Test test) const {
    for (T& candidate : all<T>()) {
      if (test(candidate)) return &candidate;
    }
    return nullptr;
  }

  template <class T>
  T* first() const {
    return find<T>([](const T&) { return true; });
  }

  template <class T>
  bool exists() const {
    return first<T>() != nullptr;
  }

  template <class T>
  int count() const {
    int total = 0;
    for ([[maybe_unused]] const T& each : all<T>()) ++total;
    return total;
  }

  template <class T>
  T* nearest(Vec2 point) const {
    T* best = nullptr;
    double best_square = std::numeric_limits<double>::infinity();
    for (const auto& [entity, object] : roster_of<T>().members) {
      const Vec2 gap = entity->position() - point;
      const double square = gap.x * gap.x + gap.y * gap.y;
      if ((square >= best_square && best != nullptr) || !entity->is_active()) continue;
      best = static_cast<T*>(object);
      best_square = square;
    }
    return best;
  }

  /// The first whose exact shape touches the probe: a `Vec2`, `Rect`, `Circle` or `Shape`.
  template <class T, class Probe>
  T* touching(const Probe& probe, const Entity* except = nullptr) const {
    const Rect reach = bounds_of(probe);
    for (const auto& [entity, object] : roster_of<T>().members) {
      if (!entity->bounds().overlaps(reach) || !entity->is_active() || entity == except) continue;
      if (entity->shape().touches(probe)) return static_cast<T*>(object);
    }
    return nullptr;
  }

  template <class T>
  void destroy_all() const {
    visit<T>([](T&, Entity& entity) { entity.destroy(); });
  }

  template <class T>
  void freeze_all() const {
    visit<T>([](T&, Entity& entity) { entity.freeze(); });
  }

  void unfreeze_all();

 private:
  friend class Entity;

  template <class T, class Visitor>
  void visit(Visitor visitor) const {
    const Each<T> each = all<T>();
    for (auto it = each.begin(); it != each.end(); ++it) visitor(*it, it.entity());
  }

  using Cast = void* (*)(Entity&);

  /// Its address also tells the classes apart.
  template <class T>
  static void* cast_to(Entity& entity) {
    return dynamic_cast<T*>(&entity);
  }

  template <class T>
  const Roster& roster_of() const {
    return roster_for(&cast_to<T>);
  }
  const Roster& roster_for(Cast cast) const;

  void adopt(std::unique_ptr<Entity> entity, Vec2 position);
  void send(void (Entity::*event)());
  void run_timers();
  void draw(DrawList& out);
  void send_by_depth(void (Entity::*event)(DrawList&), DrawList& out);
  void sort_by_depth();
  void bury_the_dead();
  void clear();

  Director& director_;
  const Atlas& atlas_;

  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::pair<double, std::size_t>> draw_order_;  ///< Minus depth, and index.
  mutable std::unordered_map<Cast, Roster> rosters_;        ///< Each made by its first search.
  bool has_dead_ = false;

  std::optional<int> next_scene_;
  bool ending_ = false;
  bool ended_ = false;
};

}  // namespace radidode
