/*
 * Checks hit tests between placed sprites, points and circles, using cases where the bounding
 * boxes alone would give the wrong answer. The y axis points down, so the wedge is solid at its
 * lower left.
 */
#include "engine/shape.h"

#include <gtest/gtest.h>

#include "engine/test_atlas.h"

namespace radidode {
namespace {

const Atlas kAtlas = test_atlas();

Shape placed(Sprite sprite, Vec2 at = {}, Vec2 scale = {1, 1}, double angle = 0) {
  return {kAtlas[sprite], at, scale, angle};
}

TEST(Shape, APointTouchesTheShapeAndNotMerelyItsBox) {
  const struct {
    const char* name;
    Shape shape;
    Vec2 inside, outside;
  } cases[] = {
      {"box", placed(kSquare), {9, -9}, {11, 0}},
      {"ellipse", placed(kRound), {7, -7}, {9, -9}},
      {"exact", placed(kWedge), {-5, 5}, {5, -5}},
      {"mirrored", placed(kWedge, {}, {-1, 1}), {5, 4}, {-5, -4}},
      {"turned bar", placed(kSquare, {}, {5, 0.1}, 45), {30, -30}, {30, 30}},
  };
  for (const auto& each : cases) {
    // The ellipse has radius 10: (7, -7) is 9.9 from the centre, (9, -9) is 12.7. The bar is 100
    // by 2, and 45 degrees turns it up to the right.
    EXPECT_TRUE(each.shape.touches(each.inside)) << each.name;
    EXPECT_FALSE(each.shape.touches(each.outside)) << each.name;
  }
}

TEST(Shape, OverlappingBoxesAreNotEnough) {
  // The centres are 22.6 apart and the radii add up to 20; at (13, 13) they are 18.4 apart.
  EXPECT_FALSE(placed(kRound).touches(placed(kRound, {16, 16})));
  EXPECT_TRUE(placed(kRound).touches(placed(kRound, {13, 13})));
  EXPECT_FALSE(placed(kSquare, {18, 18}).touches(placed(kRound)));
  EXPECT_TRUE(placed(kSquare, {16, 16}).touches(placed(kRound)));
  EXPECT_FALSE(placed(kWedge).touches(Circle{{6, -6}, 2}));
  EXPECT_TRUE(placed(kWedge).touches(Circle{{1, -1}, 3}));
}

TEST(Shape, AnAbsurdScaleStillGivesAnAnswer) {
  EXPECT_TRUE(placed(kRound, {}, {1e12, 1e12}).touches(placed(kWedge, {}, {1e12, 1e12})));
  // A shape scaled to nothing has no area, so not even its own origin touches it.
  EXPECT_FALSE(placed(kWedge, {}, {0, 0}).touches(Vec2{}));
}

}  // namespace
}  // namespace radidode
