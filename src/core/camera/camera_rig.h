#pragma once

#include "core/convert.h"
#include "core/game_entity.h"
#include "core/lens.h"

namespace radidode {

/// The player's racer: the camera follows it for the whole scene.
class RaceSubject {
 public:
  virtual Entity& followed_entity() = 0;
  virtual bool race_is_over() const = 0;

 protected:
  virtual ~RaceSubject() = default;
};

/// The eye of the 3D camera, and its zoom. It owns the 3D backdrop.
class Viewer : public GameEntity {
 public:
  double cz = 150;  ///< The eye's height.
  double av = 400;  ///< The eye's distance behind the target.

  void ease_toward(double height, double distance, double stride);

 private:
  void create() override;
  void destroyed() override;
  void pointer_events() override;
  void step() override;
  void draw(DrawList& out) override;

  void zoom_in(double stride, double lowest);
  void zoom_out(double stride);
  bool may_pan() const;

  Handle<Entity> backdrop_;
  double pinch_span_ = 0;  ///< Between the two fingers, when both were last down.
  Vec2 last_pointer_{};
  int v_m_time2 = 0;  ///< Frames that the pan button has been held.
};

/// The point on the ground at which the 3D camera looks.
class CameraTarget : public GameEntity, public Lens {
 public:
  explicit CameraTarget(Viewer& viewer) : viewer_(viewer) {}

  std::optional<Handle<Entity>> follow_id;  ///< Empty for a free camera.
  double xspeed = 0;                        ///< The glide that a drag leaves.
  double yspeed = 0;

  bool is_following() const { return follow_id && *follow_id; }
  Camera camera() const override;
  const Projection& projection() const override;
  Vec2 looked_at() const override { return position(); }
  /// Puts the pointer's point on the ground into the game state.
  void pick_ground();
  /// Moves the target, but outward only while it looks where a drag may start.
  void drift(Vec2 by);

 private:
  void create() override;
  void destroyed() override;
  void step() override;
  void end_step() override;
  void draw(DrawList& /*out*/) override { Event_Draw(); }

  void follow(Entity& subject);
  /// Stops a glide or a key at the floor's edge.
  void stay_over(const Rect& floor);
  /// Puts the pointer on the ground, again after the camera has moved in this frame.
  void Event_Draw() { pick_ground(); }

  Handle<Viewer> viewer_;
  mutable Camera projected_camera_;
  mutable Projection projection_;
};

}  // namespace radidode
