/*
 * Checks the race tracks as data, without running a race: their shapes differ, they stay inside
 * the room, and each has the mix of terrain its course number calls for.
 */
#include "minigames/race/course.h"

#include <set>

#include <gtest/gtest.h>

#include "core/scene.h"
#include "core/vazud_record.h"

namespace radidode {
namespace {

// The fraction of the track's cells with this terrain, from 0 to 1. The track must have cells,
// since their number is the divisor.
double share_of(const RaceCourse& course, RaceTerrain terrain) {
  const auto& cells = course.cells();
  const auto count = std::count_if(cells.begin(), cells.end(),
                                   [=](const TrackCell& cell) { return cell.terrain == terrain; });
  return static_cast<double>(count) / static_cast<double>(cells.size());
}

TEST(RaceCourses, AreTwelveDifferentTracksThatKeepTheMapsRules) {
  const Rect field = Rect::at({}, traits_of(Scene::RaceRoom).size).grown(-640);
  std::set<std::vector<double>> shapes;
  for (const RaceFlag& race : kRaceFlags) {
    SCOPED_TRACE(race.key);
    const RaceCourse& course = race_course(race.course, race.level);
    EXPECT_EQ(course.cells().front().ahead, Vec2(0, -1));
    EXPECT_EQ(course.cells().back().back, Vec2(0, 1));

    std::vector<double> shape;
    RaceTerrain before = RaceTerrain::run;
    for (const TrackCell& cell : course.cells()) {
      EXPECT_TRUE(field.contains(cell.centre));
      // Terrain may change only where the track runs vertically. A track that doesn't open with
      // running must meet this in its first cell too.
      EXPECT_TRUE(cell.terrain == before || cell.back.x == 0) << "a gate must lie across";
      before = cell.terrain;
      shape.push_back(direction_of(cell.ahead));
    }
    // A track's shape is its list of headings, and inserting one that is already in the set fails.
    EXPECT_TRUE(shapes.insert(shape).second);
  }
}

TEST(RaceCourses, AreMostlyTheirOwnTerrainAndPowerMixesAllThree) {
  for (int level = 1; level <= kLevels; ++level) {
    for (const RaceTerrain terrain : {RaceTerrain::run, RaceTerrain::swim, RaceTerrain::fly}) {
      // Courses 1 to 3 follow the order of the terrains, and course 4 mixes them.
      EXPECT_GT(share_of(race_course(static_cast<int>(terrain) + 1, level), terrain), 0.7);
      EXPECT_GT(share_of(race_course(4, level), terrain), 0.2);
    }
  }
}

}  // namespace
}  // namespace radidode
