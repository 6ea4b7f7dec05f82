#include <gtest/gtest.h>

#include "art/goods.h"
#include "minigames/slice/flying_fruit.h"
#include "minigames/slice/slice_controller.h"
#include "support/arcade.h"

namespace radidode {
namespace {

using Rgba = Image::Rgba;

/// The scene's part of the window, as a phone in a browser shows it: the rest is a bar.
Rect scene_part(Playthrough& play) {
  const Vec2 window = play.state().gui_size();
  const double scale = std::min(window.x / kDesignSize.x, window.y / kDesignSize.y);
  return Rect::around(window / 2.0, kDesignSize * scale);
}

/// Every sixteenth pixel of every sixteenth row beside or above and below the scene, where the
/// window would be black if nothing were drawn there.
bool shows_bare_window(const Image& image, const Rect& scene) {
  constexpr int kStep = 16;
  for (int y = 0; y < image.size.y; y += kStep) {
    for (int x = 0; x < image.size.x; x += kStep) {
      const Rgba pixel = image.at(x, y);
      const bool black = pixel[0] < 8 && pixel[1] < 8 && pixel[2] < 8;
      if (black && !scene.contains(Vec2(x, y))) return true;
    }
  }
  return false;
}

/// The bars show one colour only, with nothing on them.
bool bars_are_clean(const Image& image, const Rect& scene) {
  constexpr int kStep = 8;
  std::optional<Rgba> bar;
  for (int y = 0; y < image.size.y; y += kStep) {
    for (int x = 0; x < image.size.x; x += kStep) {
      if (scene.grown(2).contains(Vec2(x, y))) continue;
      if (bar.value_or(image.at(x, y)) != image.at(x, y)) return false;
      bar = image.at(x, y);
    }
  }
  return true;
}

class BackdropsInAnyWindow : public testing::TestWithParam<Pixels> {
 protected:
  ArcadeVisit& play_in(Scene game) {
    play_ = std::make_unique<ArcadeVisit>(
        View::flat, HeadlessSettings{.platform = {.system = System::other, .in_browser = true},
                                     .display = GetParam()});
    play_->wait(90);  // Until the stats panel has slid away from the chooser's icon.
    play_->enter_game(game);
    play_->start();
    play_->wait(2);
    return *play_;
  }

 private:
  std::unique_ptr<ArcadeVisit> play_;
};

TEST_P(BackdropsInAnyWindow, FlyAndTheBoothFillTheWindowAndSliceKeepsCleanEvenBars) {
  for (const Scene game : {Scene::MiniGame1, Scene::MiniGame2}) {
    ArcadeVisit& play = play_in(game);
    EXPECT_FALSE(shows_bare_window(play.screenshot(), scene_part(play))) << traits_of(game).name;
  }

  ArcadeVisit& play = play_in(Scene::MiniGame3);
  auto& slice = *play.world().first<MiniGame_Controller_SliceGame>();
  const Rect scene = scene_part(play);
  // Where a fruit's flight would take it past the scene's edge, in sight of a window of that shape.
  const Vec2 beyond = scene.width() < play.state().gui_width ? Vec2(-80, 270) : Vec2(480, -80);
  play.world().spawn<MiniGame3_Slice_Fruit>(beyond, slice, Toss{.kind = {spr_Fruit_Blue}}).gravity =
      0;
  play.wait(1);
  const Image image = play.screenshot();
  EXPECT_TRUE(bars_are_clean(image, scene));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BackdropsInAnyWindow,
                         testing::Values(Pixels{3840, 1080}, Pixels{1080, 1920},
                                         Pixels{1001, 333}));

}  // namespace
}  // namespace radidode
