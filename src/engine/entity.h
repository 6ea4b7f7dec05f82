#pragma once

#include <memory>
#include <optional>

#include "engine/color.h"
#include "engine/path.h"
#include "engine/shape.h"
#include "engine/timers.h"

namespace radidode {

class DrawList;
class World;

/// Marks the entities that block `place_free` and that others bounce off.
struct Solid {};

/// A thing in a scene. `World::spawn` makes it; its constructor only takes arguments, and the
/// world is there from `create` on.
class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  double x = 0;
  double y = 0;
  double z = 0;
  double depth = 0;     ///< Greater depths are drawn first.
  bool visible = true;  ///< A hidden entity gets no draw events.

  Sprite sprite = kNoSprite;
  Vec2 scale{1, 1};
  double angle = 0;
  double frame = 0;        ///< Position in the sprite's animation.
  double frame_speed = 0;  ///< Sprite frames per game frame.
  Color tint = kWhite;
  double alpha = 1;
  /// A box around the position that collides in place of the sprite's shape.
  std::optional<Rect> hit_box;

  double speed = 0;  ///< Pixels per frame; a negative speed moves backwards.
  double direction = 0;
  double friction = 0;
  double gravity = 0;  ///< Pulls down the screen.
  double path_progress = 0;

  Vec2 position() const { return {x, y}; }
  void move_to(Vec2 point) {
    x = point.x;
    y = point.y;
  }
  void move_by(Vec2 offset) { move_to(position() + offset); }

  Vec2 velocity() const { return unit_vector(direction) * speed; }
  void set_velocity(Vec2 velocity);
  void head_for(Vec2 point, double new_speed);

  /// From now on `speed` carries the entity along the path, and `direction` is the path's.
  void start_path(Path path, PathEnd end, double progress = 0);
  void end_path();
  bool is_on_path() const { return journey_ != nullptr; }

  /// The sprite's frame, as scaled.
  Vec2 size() const;
  /// That frame centred on the position, whatever the sprite's origin.
  Rect centred_box() const { return Rect::around(position(), size()); }
  Shape shape() const { return shape_at(position()); }
  Shape shape_at(Vec2 point) const {
    return hit_box ? Shape(hit_box->moved(point)) : Shape((*atlas_)[sprite], point, scale, angle);
  }
  /// Those of `shape`, without making it.
  Rect bounds() const {
    return hit_box ? hit_box->moved(position())
                   : Shape::bounds_of((*atlas_)[sprite], position(), scale, angle);
  }

  /// Whether the entity, put there, would touch nothing `Solid`.
  bool place_free(Vec2 point) const;
  /// Undoes this frame's move and reflects the direction off whatever `Solid` was in the way.
  void bounce_off_solids();

  void set_timer(TimerId timer, int frames) { timers_.set(timer, frames); }
  int frames_left(TimerId timer) const { return timers_.frames_left(timer); }

  /// Runs `destroyed` and hides the entity from every search; its memory lasts the frame out.
  void destroy();
  bool is_alive() const { return alive_; }
  /// A frozen entity gets no events and is found by no search.
  void freeze() { frozen_ = true; }
  bool is_active() const { return alive_ && !frozen_; }

  World& world() const { return *world_; }

 protected:
  virtual void create() {}
  virtual void destroyed() {}
  virtual void game_start() {}
  virtual void scene_start() {}
  virtual void scene_end() {}

  // The events of a frame, in their order.
  virtual void begin_step() {}
  virtual void timer_fired(TimerId /*timer*/) {}
  virtual void key_events() {}
  virtual void pointer_events() {}
  virtual void step() {}
  virtual void animation_end() {}
  /// Everything has moved; the entity looks for what it now touches.
  virtual void collisions() {}
  virtual void end_step() {}
  /// In scene space. Unless overridden, draws the sprite.
  virtual void draw(DrawList& out);
  /// The scene draw's second pass: flat, in the view's coordinates, over the whole scene.
  virtual void draw_front(DrawList& /*out*/) {}
  /// In window pixels.
  virtual void draw_gui(DrawList& /*out*/) {}

 private:
  friend class World;
  template <class T>
  friend class Handle;

  struct Journey {
    Path path;
    PathEnd end;
  };

  void run_timers();
  void animate();
  void move();
  void travel();

  World* world_ = nullptr;
  const Atlas* atlas_ = nullptr;
  bool alive_ = true;
  bool frozen_ = false;
  Timers timers_;
  Vec2 moved_from_{};
  std::unique_ptr<Journey> journey_;
  /// Made for the first handle; it goes when the entity does.
  mutable std::shared_ptr<const bool> lifeline_;
};

/// A reference to an entity that is safe to keep: it turns empty when the entity is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& entity) : entity_(&entity) {
    const Entity& base = entity;
    if (!base.alive_) return;
    if (!base.lifeline_) base.lifeline_ = std::make_shared<const bool>();
    lifeline_ = base.lifeline_;
  }

  T* get() const { return lifeline_.expired() ? nullptr : entity_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* entity_ = nullptr;
  std::weak_ptr<const bool> lifeline_;
};

}  // namespace radidode
