#include "scenes/pointing.h"

// A speech bubble keeps inside the window and off the buttons at its edges, and it turns about
// its speaker to do so, so that its tail still points at whoever speaks.

namespace radidode {
namespace {

constexpr std::string_view kLine = "Squish squash glop!";

class Bubbles : public PointingGame, public testing::WithParamInterface<Screen> {
 protected:
  /// A point of the window on the plane in which the speaker's bubble is drawn, about its foot:
  /// the scene in 2D, and in 3D the upright plane through the speaker.
  Vec2 on_speakers_plane(const Deze& speaker, Vec2 pixel) {
    if (!speaker.in_3d()) return play->game().window_to_view(pixel) - speaker.position();
    const auto shown = [&](Vec2 p) {
      return play->game().to_view(speaker.position_3d() + Vec3(p.x, 0, -p.y));
    };
    Vec2 p{};
    for (int i = 0; i < 8; ++i) {
      const Vec2 across = shown(p + Vec2(1, 0)) - shown(p);
      const Vec2 down = shown(p + Vec2(0, 1)) - shown(p);
      const Vec2 miss = pixel - shown(p);
      const double det = across.x * down.y - across.y * down.x;
      p += Vec2(miss.x * down.y - miss.y * down.x, across.x * miss.y - across.y * miss.x) / det;
    }
    return p;
  }

  /// Whether, drawn whichever way round, the bubble's tail lies on the speaker: over its body,
  /// between its foot and a bubble's usual height.
  bool points_at(const Deze& speaker, const ShownText& line) {
    constexpr Vec2 kLineFromTail{83, -66.5};
    constexpr double kTailHeight = 64;
    const double size = speaker.in_3d() ? d3d_Scale : 1;
    const Rect body = speaker.body_box().scaled(size);
    const Rect on_speaker{body.left, std::min(body.top, -kTailHeight), body.right, 0};
    const Vec2 said = on_speakers_plane(speaker, line.centre);
    for (const Vec2 way : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      if (on_speaker.grown(0.5).contains(said - kLineFromTail * size * way)) return true;
    }
    return false;
  }
};

INSTANTIATE_TEST_SUITE_P(, Bubbles,
                         testing::Values(Screen{View::flat, {960, 540}, Pointer::mouse},
                                         Screen{View::flat, {1920, 1080}, Pointer::mouse},
                                         Screen{View::solid, {960, 540}, Pointer::mouse},
                                         Screen{View::solid, {1920, 1080}, Pointer::mouse}));

TEST_P(Bubbles, ABubbleByAnEdgeKeepsClearAndPointsAtItsSpeaker) {
  enter(GetParam());
  // By the stats button, the right edge, the corner icon, the top edge, the side buttons and the
  // bottom left corner.
  for (const Vec2 share : {Vec2(0.88, 0.2), Vec2(0.97, 0.5), Vec2(0.84, 0.95), Vec2(0.5, 0.08),
                           Vec2(0.18, 0.5), Vec2(0.12, 0.85), Vec2(0.03, 0.97)}) {
    seat(pip(), ground_showing_at(share));
    pip().vazud_chat(kLine);
    play->wait(2);
    const ShownText* line = shown(kLine);
    ASSERT_NE(line, nullptr);
    const Rect said = box_of(*line);
    EXPECT_TRUE(window().contains(said.origin()) && window().contains({said.right, said.bottom}))
        << share.x << ", " << share.y;
    for (const Rect& furniture : play->game().edge_furniture.zones()) {
      EXPECT_FALSE(said.overlaps(furniture)) << share.x << ", " << share.y;
    }
    EXPECT_TRUE(points_at(pip(), *line))
        << share.x << ", " << share.y << " at " << play->window_position(pip()).x << ", "
        << play->window_position(pip()).y;
  }
}

}  // namespace
}  // namespace radidode
