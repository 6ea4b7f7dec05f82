#include "art/props.h"

#include <gtest/gtest.h>

#include "garden/props/bush.h"
#include "garden/props/grass.h"
#include "garden/props/paving_tile.h"
#include "garden/props/statue.h"
#include "support/playthrough.h"

namespace radidode {
namespace {

void open_menu(Playthrough& play, Vec2 pixel) {
  play.wait(30);
  play.double_tap(pixel);
  play.wait(30);
}

void choose_and_confirm(Playthrough& play, std::string_view sign) {
  play.click(sign);
  play.wait(30);
  play.click("Yes");
}

class Props : public testing::TestWithParam<View> {};
INSTANTIATE_TEST_SUITE_P(BothViews, Props, testing::Values(View::flat, View::solid));

TEST_P(Props, AChoppedBushPaysOnceAndStaysGone) {
  Playthrough play(quiet_save(), GetParam());
  const int border = play.world().count<bush_tall>();
  const double coins = play.state().coins;
  open_menu(play, play.window_position(play.world().spawn<bush_tall>({400, 250})));
  choose_and_confirm(play, "Chop");
  play.come_back_after();
  EXPECT_EQ(play.state().coins, coins + 50);
  EXPECT_EQ(play.world().count<bush_tall>(), border);
}

TEST_P(Props, TilesAreLaidEdgeToEdgeAndDestroyedOneByOne) {
  Playthrough play(quiet_save(), GetParam());
  const auto lay_at = [&](Vec2 cell) -> ground_object& {
    auto& tile = play.world().spawn<ground_object>({480, 270});
    tile.sprite = spr_decoration_dirt;
    play.drag(play.pixel_of(tile.position()), play.pixel_of(cell));
    open_menu(play, play.pixel_of(cell));
    return tile;
  };
  EXPECT_TRUE(lay_at({294, 294}).placed);
  EXPECT_TRUE(lay_at({392, 294}).placed);
  ground_object& surplus = lay_at({392, 294});
  EXPECT_FALSE(surplus.placed);
  surplus.destroy();

  play.come_back_after();
  const double coins = play.state().coins;
  open_menu(play, play.pixel_of({392, 294}));
  choose_and_confirm(play, "Destroy");
  EXPECT_EQ(play.state().coins, coins + 50);
  ASSERT_EQ(play.world().count<ground_object>(), 1);
  EXPECT_EQ(play.world().first<ground_object>()->position(), Vec2(294, 294));
}

TEST(Grass, NeedsAFirstTuftLeavesTheWaterAndStopsAt49) {
  Playthrough play;
  const auto sow_for_long = [&] {
    for (int i = 0; i < 1'000'000; ++i) seed_grass(play.game());
    return play.world().count<Grass>();
  };
  EXPECT_EQ(sow_for_long(), 0);
  const Grass& tuft = play.world().spawn<Grass>({500, 420});
  play.wait(1);
  EXPECT_NE(tuft.position(), Vec2(500, 420));
  EXPECT_EQ(sow_for_long(), 49);
  play.come_back_after();
  EXPECT_EQ(play.world().count<Grass>(), 49);
}

TEST(Statue, EachFaceBeginsAtItsMood) {
  const std::pair<double, Sprite> cases[] = {{70, spr_stone_excited}, {69.5, spr_stone_happy},
                                             {50, spr_stone_happy},   {49.9, spr_stone_worried},
                                             {20, spr_stone_worried}, {19.9, spr_stone_mad}};
  for (const auto& [mood, face] : cases) EXPECT_EQ(statue_face(mood), face) << mood;
}

}  // namespace
}  // namespace radidode
