#include <gtest/gtest.h>

#include "art/chooser.h"
#include "art/store.h"
#include "creatures/deze.h"
#include "support/arcade.h"
#include "support/drawn.h"

// A tap at what is drawn while it still slides does what that control does, or nothing; never
// what another control has slid under the finger by the time it comes up.

namespace radidode {
namespace {

constexpr int kFramesIn[] = {1, 3, 6, 10, 15};

struct Aim {
  Sprite button;
  Scene leads_to;
};

TEST(SlidingControls, AChooserButtonTappedAsItComesOutLeadsOnlyWhereItLeads) {
  for (const Aim aim :
       {Aim{spr_choose_slice, Scene::MiniGame3}, Aim{spr_choose_fly, Scene::MiniGame2},
        Aim{spr_choose_rps, Scene::MiniGame1}}) {
    for (const int frames_in : kFramesIn) {
      SCOPED_TRACE(testing::Message()
                   << static_cast<int>(aim.button) << " " << frames_in << " frames in");
      ArcadeVisit play;
      play.tap_corner_icon();
      play.wait(frames_in - 1);
      const Rect drawn = where_drawn(play, aim.button);
      ASSERT_GT(drawn.width(), 0);
      play.tap(drawn.centre());
      play.wait(3);
      const Scene now = play.game().scene();
      EXPECT_TRUE(now == Scene::DezeGarden || now == aim.leads_to);
      EXPECT_FALSE(play.game().is_open(Overlay::bulletin));
    }
  }
}

TEST(SlidingControls, TheStatsNameTappedAsThePanelComesOutOpensNothingElse) {
  for (const int frames_in : kFramesIn) {
    SCOPED_TRACE(frames_in);
    ArcadeVisit play;
    play.tap(where_drawn(play, spr_stats_button).centre());
    play.wait(frames_in - 1);
    const Deze* selected = play.world().find<Deze>([](const Deze& each) { return each.sss; });
    ASSERT_NE(selected, nullptr);
    const std::vector<ShownText> texts = play.texts();
    const auto name = std::find_if(texts.begin(), texts.end(), [&](const ShownText& each) {
      return each.text == selected->name;
    });
    ASSERT_NE(name, texts.end());
    // As it slides in, the name passes under the stats button, which then takes the tap.
    const bool on_button = where_drawn(play, spr_stats_button).surrounds(name->centre);
    play.tap(name->centre);
    play.wait(3);
    // The name opens the keyboard, if it stood still; the world and the other panels stay.
    EXPECT_EQ(play.state().vsout, !on_button);
    EXPECT_FALSE(play.state().side_panel_out());
    for (const OverlayEntity& open : play.world().all<OverlayEntity>()) {
      EXPECT_EQ(open.overlay(), Overlay::keyboard);
    }
  }
}

}  // namespace
}  // namespace radidode
