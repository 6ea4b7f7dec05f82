#pragma once

#include <optional>

#include "creatures/vazud.h"
#include "minigames/race/course.h"

namespace radidode {

class MiniGame3_Race_Controller;

/// Pixels per frame for so many points of the terrain's ability.
double normal_race_speed(double points);
double boosted_race_speed(double points);

/// What the player's racer and the rivals share. Its `vstaminastat` is spent as it goes.
class Racer : public Vazud {
 public:
  explicit Racer(const MiniGame3_Race_Controller& race) : race_(race) {}

  int place = 0;  ///< 0 until the finish line gives it one.

  /// Sets off along the course's shape from where it stands.
  void choose_path();
  void take_place(int finishing_place);
  /// Stops for good, there and in that pose.
  void pose_at(const Vec3& spot, Sprite pose);

 protected:
  void create() override;
  void begin_step() override;
  void collisions() override;
  void draw(DrawList& out) override;

  const MiniGame3_Race_Controller& race() const { return race_; }
  /// Pays for a span at that pace, if the race is on and any stamina is left.
  bool exert(double cost, double (*pace)(double points));

 private:
  /// The terrain whose gait it has; none before the first zone and on the podium.
  std::optional<RaceTerrain> mode() const;
  void set_pace(double (*pace)(double points));
  void take_pose(Sprite pose);
  void follow_heading();
  void spend_stamina();
  void show_effort();

  const MiniGame3_Race_Controller& race_;
  int speedplus = 0;      ///< Frames left in the span after a tick or a boost.
  double boostTimer = 0;  ///< Frames to the next tick; held during a span.
};

}  // namespace radidode
