/*
 * Builds the race scene from a course. One Groundsman carries a list of taken rectangles through
 * four passes: track, dressing, podiums, meadow. Track cells and the plaza go on the list without
 * a test, while props and plants are placed where their picture overlaps nothing on it. The order
 * therefore sets the priority: what comes earlier keeps its place, and a later prop that does not
 * fit is left out.
 */
#include "minigames/race/racecourse_layout.h"

#include "art/race.h"
#include "core/game.h"
#include "minigames/race/ground.h"
#include "minigames/race/podium.h"
#include "minigames/race/scenery.h"

namespace radidode {
namespace {

constexpr Vec2 kNorth{0, -1};
constexpr Vec2 kSouth{0, 1};
constexpr Vec2 kWest{-1, 0};
constexpr Vec2 kEast{1, 0};

constexpr Vec2 kPodiumPlace{6080, 2800};  // Clear of every track.
constexpr double kFlutter = 0.12;
constexpr double kCheering = 0.07;
constexpr double kSwaying = 0.03;

struct Verge {
  Vec2 side;
  Sprite grass;
};

constexpr std::array<Verge, 4> kVerges{{{kNorth, spr_raceTile_GrassEdgeUp},
                                        {kSouth, spr_raceTile_GrassEdgeDown},
                                        {kWest, spr_raceTile_GrassEdgeLeft},
                                        {kEast, spr_raceTile_GrassEdgeRight}}};

/// Keeps track of the ground that is taken, so that nothing hides the track or another prop.
class Groundsman {
 public:
  explicit Groundsman(Game& game) : game_(game), world_(game.world) {}

  // Has to run before props are placed, or they could stand on the track. The zones laid on the
  // gates are what Racer::collisions() looks for to change gait.
  void lay_track(const RaceCourse& course) {
    for (const TrackCell& cell : course.cells()) lay_cell(cell);
    for (const TrackGate& gate : course.gates()) world_.spawn<RaceZone>(gate.centre, gate.terrain);
  }

  void dress_track(const RaceCourse& course) {
    constexpr Vec2 kBesideFinish{276, 0};
    constexpr Vec2 kBesideStart{276, -64};
    put_pair(spr_race_chequered_flag, kFlutter, course.finish(), kBesideFinish);
    put_pair(spr_race_balloons, kSwaying, course.start(), kBesideStart);
    put_pair(spr_race_grandstand, kCheering, course.finish(), {430, -140});
    put_pair(spr_race_grandstand, kCheering, course.start(), {520, -20});
    // Every second cell gets a flag above its north edge and a pair at its sides; claim() drops a
    // flag that would cover the track or another prop.
    for (std::size_t i = 0; i < course.cells().size(); i += 2) {
      const TrackCell& cell = course.cells()[i];
      put(spr_race_flag, kFlutter, cell.middle_of(kNorth) + Vec2(0, -10));
      put_pair(spr_race_flag, kFlutter, cell.centre, {276, 40});
    }
  }

  void build_podiums() {
    constexpr Vec2 kToSecond{-96, -4};  // A little behind, so that nobody hides the winner.
    constexpr Vec2 kToThird{96, -4};
    taken_.push_back(
        world_.spawn<MiniGame3_Bg1>(kPodiumPlace + Vec2(0, 80), spr_race_plaza).centred_box());
    world_.spawn<MG3_R_1P>(kPodiumPlace);
    world_.spawn<MG3_R_2P>(kPodiumPlace + kToSecond);
    world_.spawn<MG3_R_3P>(kPodiumPlace + kToThird);
    put_pair(spr_race_grandstand, kCheering, kPodiumPlace, {300, -135});
    put_pair(spr_race_balloons, kSwaying, kPodiumPlace, {370, 30});
  }

  /// At most one thing in each plot of a grid over the whole field.
  void plant_meadow() {
    constexpr Vec2 kPlot{190, 171};
    const Pixels plots(game_.traits().size / kPlot);
    // Starting at 1 and stopping before the last leaves the outer ring of plots bare: with 10
    // columns, 1 to 8 are planted.
    for (int row = 1; row < plots.y - 1; ++row) {
      for (int column = 1; column < plots.x - 1; ++column) {
        plant(game_.random.point_in(Rect::at(Vec2(column, row) * kPlot, kPlot)));
      }
    }
  }

 private:
  void lay_cell(const TrackCell& cell) {
    taken_.push_back(cell.area());
    world_.spawn<raceTile_4>(cell.centre, cell);
    for (const Verge& verge : kVerges) {
      if (cell.opens(verge.side)) continue;
      world_.spawn<MiniGame3_Bg1>(cell.middle_of(verge.side), verge.grass);
    }
    if (cell.terrain == RaceTerrain::swim) {
      world_.spawn<MG3_BG1_W>(cell.centre);
    } else if (cell.ahead == -cell.back) {
      // Straight cells land here: coming from the south, back is (0, 1) and ahead (0, -1), its
      // exact opposite. A bend fails the test and gets no such entity.
      world_.spawn<MiniGame3_Track>(cell.centre).angle = direction_of(cell.ahead);
    }
  }

  void plant(Vec2 at) {
    enum class Plant { tree, shrub, flowers, tuft };
    // Tree, listed twice, has two chances in five; where it does not fit, the shrub tries with its
    // own box.
    switch (game_.random.one_of(
        {Plant::tree, Plant::tree, Plant::shrub, Plant::flowers, Plant::tuft})) {
      case Plant::tree:
        if (put(spr_race_tree, 0, at)) return;
        [[fallthrough]];
      case Plant::shrub:
        put(spr_race_shrub, 0, at);
        return;
      case Plant::flowers:
        if (!claim(spr_race_flowers, at)) return;
        world_.spawn<MiniGame3_Bg1>(at, spr_race_flowers).frame = game_.random.whole(0, 2);
        return;
      case Plant::tuft:
        if (claim(spr_race_grass, at)) world_.spawn<MiniGame3_Grass>(at);
    }
  }

  bool put(Sprite picture, double animation_speed, Vec2 foot) {
    if (!claim(picture, foot)) return false;
    world_.spawn<RaceProp>(foot, picture, animation_speed);
    return true;
  }

  /// One to the right of the middle, and its twin to the left.
  void put_pair(Sprite picture, double animation_speed, Vec2 middle, Vec2 offset) {
    put(picture, animation_speed, middle + offset);
    // Mirrors x and keeps y: (276, 40) becomes (-276, 40). Each twin is tested on its own, so one
    // can stand without the other.
    put(picture, animation_speed, middle + offset * Vec2(-1, 1));
  }

  bool claim(Sprite picture, Vec2 at) {
    const SpriteInfo& info = game_.host.atlas()[picture];
    // The box the picture covers with its origin on the point: origin (16, 60) and size (32, 64)
    // at (100, 200) give x 84 to 116 and y 140 to 204.
    const Rect area = Rect::at(at - info.origin, info.size);
    const auto is_in_the_way = [&area](const Rect& other) { return other.overlaps(area); };
    if (std::any_of(taken_.begin(), taken_.end(), is_in_the_way)) return false;
    taken_.push_back(area);
    return true;
  }

  Game& game_;
  World& world_;
  std::vector<Rect> taken_;
};

}  // namespace

void lay_out_racecourse(Game& game, const RaceCourse& course) {
  game.world.spawn<RaceField>({});
  Groundsman groundsman(game);
  groundsman.lay_track(course);
  groundsman.dress_track(course);
  groundsman.build_podiums();
  groundsman.plant_meadow();
}

}  // namespace radidode
