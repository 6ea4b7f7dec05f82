/*
 * Walks through the older race and game menus by pressing points on them and checking which scene
 * follows. `press_leads_to` does the pressing for both menus. The tests cover rows that lead on,
 * gaps that must not respond, and a view that has been panned.
 */
#include <gtest/gtest.h>

#include "support/playthrough.h"

namespace radidode {
namespace {

/// The scene that a press on that point of the menu switches to, before it can lead on elsewhere.
Scene press_leads_to(Playthrough& play, Vec2 point) {
  // The pointer is moved a frame before the press, so the menu has seen it there. The scene is
  // read while the button is still down, and the five frames after the release let it move on.
  play.move(play.pixel_of(point));
  play.wait(1);
  play.press();
  play.wait(1);
  const Scene scene = play.game().scene();
  play.release();
  play.wait(5);
  return scene;
}

TEST(OldRaceMenu, EachLevelOffersFourCoursesThatLeadBackToTheGarden) {
  Playthrough play;
  for (const auto& [level, scenes] :
       {std::pair{"Beginner", "Race_B_"}, {"Medium", "Race_M_"}, {"Advanced", "Race_A_"}}) {
    for (int course = 1; course <= kRaceCourses; ++course) {
      play.enter(Scene::RaceMenu);
      play.click(level);
      // The rows are 20 apart: courses 1 to 4 are pressed at y 30, 50, 70 and 90.
      const Scene scene = press_leads_to(play, {100, 10 + 20 * course});
      EXPECT_EQ(traits_of(scene).name, scenes + std::to_string(course));
      EXPECT_TRUE(play.game().in_garden());
    }
  }
}

TEST(OldRaceMenu, BackClimbsOnePageAndOnlyTheRowsAnswer) {
  Playthrough play;
  play.enter(Scene::RaceMenu);
  EXPECT_TRUE(play.shows("Ntrl Child"));
  play.click("Advanced");
  // One point lies to the right of the rows, one in the gap between those at 50 and 70, and one
  // below them all.
  for (const Vec2 miss : {Vec2(205, 50), Vec2(100, 59), Vec2(100, 125)}) {
    EXPECT_EQ(press_leads_to(play, miss), Scene::RaceMenu);
  }
  ASSERT_TRUE(play.shows("Turquoise"));
  play.click("Back");
  ASSERT_TRUE(play.shows("Beginner"));
  EXPECT_EQ(press_leads_to(play, {100, 110}), Scene::DezeGarden) << "the row without a label";
}

TEST(OldGameMenu, ARowAnswersAtAnyXWhereverTheViewIsPanned) {
  // Only the height matters: x ranges from 30 to 900 across the rows. The last point falls between
  // rows, so the menu stays.
  const std::pair<Vec2, Scene> presses[] = {{{30, 80}, Scene::room1},
                                            {{900, 260}, Scene::room2},
                                            {{480, 320}, Scene::room4},
                                            {{700, 400}, Scene::DezeGarden},
                                            {{480, 170}, Scene::GameMenu}};
  Playthrough play;
  for (const auto& [point, scene] : presses) {
    play.enter(Scene::GameMenu);
    play.key_down(Key::down);
    play.wait(6);
    play.key_up(Key::down);
    play.wait(1);
    // If the view hadn't moved, the case wouldn't test panning at all.
    ASSERT_GT(play.world().view.top, 0);
    EXPECT_EQ(press_leads_to(play, point), scene);
  }
}

}  // namespace
}  // namespace radidode
