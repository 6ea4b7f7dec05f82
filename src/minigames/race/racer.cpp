/*
 * Moves a racer along the course's path and spends its stamina. The current sprite doubles as
 * state: mode() reads the terrain from it, and set_pace() turns that terrain's points into speed.
 * collisions() switches the sprite to a new gait at a zone, and begin_step() turns it to the
 * heading and pays for ticks. pose_at() ends the run by leaving the path.
 */
#include "minigames/race/racer.h"

#include "engine/random.h"
#include "engine/world.h"
#include "minigames/race/ground.h"
#include "minigames/race/race_controller.h"

namespace radidode {
namespace {

constexpr double kCrawl = 1;

struct Gait {
  RaceTerrain terrain;
  double Heritage::*points;
  Sprite sideways;
  Sprite up;
  Sprite down;
};

// gait_on() uses the terrain's value as an index, so the rows must stay in the order of
// RaceTerrain.
constexpr std::array<Gait, 3> kGaits{{
    {RaceTerrain::run, kRun.points, spr_walking, spr_back_walking, spr_front_walking},
    {RaceTerrain::swim, kSwim.points, spr_swim, spr_swimup, spr_swimdown},
    {RaceTerrain::fly, kFly.points, spr_fly, spr_flyup, spr_flydown},
}};

const Gait& gait_on(RaceTerrain terrain) { return kGaits.at(static_cast<std::size_t>(terrain)); }

double speed_from(double points, double points_per_unit) {
  constexpr double kMostPoints = 100'000;  // Any faster, and a racer could leap a gate.
  // At 5500 points the normal pace is 1 + 1 = 2 pixels per frame and the boosted one 1 + 5500 /
  // 3500, about 2.57. Negative points count as 0, so the result is at least kCrawl.
  return kCrawl + std::clamp(points, 0.0, kMostPoints) / points_per_unit;
}

}  // namespace

double normal_race_speed(double points) { return speed_from(points, 5500); }
double boosted_race_speed(double points) { return speed_from(points, 3500); }

void Racer::create() {
  take_start_values();
  take_pose(random().one_of({spr_sleep, spr_sit, spr_back_still, spr_back_still, spr_back_still}));

  // The grid is staggered so that racers do not hide each other. Their boxes are level all the
  // same, or some lanes would be shorter.
  constexpr Rect kFeet{-24, -24, 24, 0};
  // A racer standing 30 below the start line gets its box moved up by 30, so it meets a gate level
  // with the rest.
  hit_box = kFeet.moved({0, race_.course().start().y - y});
}

void Racer::choose_path() {
  start_path(race_.course().path().starting_at(position()), PathEnd::stop);
  direction = 90;
  speed = normal_race_speed(vrunstat);
}

void Racer::take_place(int finishing_place) {
  constexpr double kRelief = 0.05;
  place = finishing_place;
  if (is_on_path()) speed -= kRelief;
}

void Racer::pose_at(const Vec3& spot, Sprite pose) {
  // Off the path, follow_heading(), set_pace() and the change of z no longer act, so the pose and
  // height set here stay.
  end_path();
  move_to(spot);
  z = spot.z;
  set_depth();
  take_pose(pose);
}

void Racer::begin_step() {
  set_depth();
  if (is_on_path()) follow_heading();
  spend_stamina();
  // Comes after spend_stamina(), which may just have set a faster speed.
  if (is_on_path() && vstaminastat < 1) speed = kCrawl;
  show_effort();
}

void Racer::collisions() {
  if (!is_on_path()) return;
  const auto* zone = world().touching<RaceZone>(shape());
  if (zone == nullptr) return;
  // The sprite has to change before set_pace(), which finds the terrain through it.
  if (mode() != zone->terrain) sprite = gait_on(zone->terrain).up;
  set_pace(normal_race_speed);
}

void Racer::draw(DrawList& out) {
  update_screen_position();
  draw_vazud(out, !race_.race_over);
}

bool Racer::exert(double cost, double (*pace)(double)) {
  if (vstaminastat <= 0 || !race_.has_started()) return false;
  // The test above asks for more than 0, not for the full cost: with 30 left, a span costing 80 is
  // still granted and leaves -50.
  vstaminastat -= cost;
  set_pace(pace);
  speedplus = random().one_of({40, 50, 60});
  return true;
}

std::optional<RaceTerrain> Racer::mode() const {
  for (const Gait& gait : kGaits) {
    if (sprite == gait.sideways || sprite == gait.up || sprite == gait.down) return gait.terrain;
  }
  return std::nullopt;
}

void Racer::set_pace(double (*pace)(double)) {
  const std::optional<RaceTerrain> terrain = mode();
  if (terrain && is_on_path()) speed = pace(this->*gait_on(*terrain).points);
}

void Racer::take_pose(Sprite pose) {
  sprite = pose;
  face_direction = pose == spr_back_still ? FaceDirection::dirBack : FaceDirection::dirFront;
}

void Racer::follow_heading() {
  const std::optional<RaceTerrain> terrain = mode();
  if (!terrain) return;
  const Gait& gait = gait_on(*terrain);
  // Headings are compared exactly; at other angles the last sprite stays.
  if (direction == 0 || direction == 180) {
    sprite = gait.sideways;
    turn_to(direction == 0 ? 1 : -1);
  } else if (direction == 90) {
    sprite = gait.up;
    face_direction = FaceDirection::dirBack;
  } else if (direction == 270) {
    sprite = gait.down;
    face_direction = FaceDirection::dirFront;
  }
}

void Racer::spend_stamina() {
  constexpr double kTickCost = 80;
  if (speedplus < 1) --boostTimer;
  if (boostTimer < 1 && exert(kTickCost, normal_race_speed)) boostTimer = random().between(50, 70);
  // The tick's own frame counts too: a span of 40 is down to 1, and so over, after 39 frames.
  if (speedplus > 0 && --speedplus == 1) {
    speedplus = 0;
    set_pace(normal_race_speed);
  }
}

void Racer::show_effort() {
  constexpr double kFlightHeight = 18;
  array_sprites();
  if (sprite == spr_sleep) eyes_mood = kEyesShut;
  if (sprite == spr_cheer) eyes_mood = kEyesSoaring;
  if (is_flight(sprite)) wings_use = sprite == spr_fly ? kWingsSideways : kWingsUpOrDown;
  // Flight climbs one unit a frame and so needs 18 frames to full height; the other gaits sink at
  // the same rate.
  if (is_on_path()) z = std::clamp(z + (is_flight(sprite) ? 1 : -1), 0.0, kFlightHeight);
}

}  // namespace radidode
