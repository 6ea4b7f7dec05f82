#include "art/props.h"
#include "garden/props/bush.h"
#include "garden/props/paving_tile.h"
#include "scenes/pointing.h"
#include "services/bulletin/billboard.h"
#include "services/npcs/visitors.h"

// Through the camera, a thing answers a double tap anywhere on its picture as drawn, however near
// it stands, and not only about its foot.

namespace radidode {
namespace {

enum class Thing { board, wide_hedge, tall_hedge, visitor, loose_tile };

struct Case {
  Thing thing;
  Screen screen;
};

std::ostream& operator<<(std::ostream& out, const Case& each) {
  constexpr std::array<const char*, 5> kNames{"board", "wide hedge", "tall hedge", "visitor",
                                              "loose tile"};
  return out << kNames.at(static_cast<std::size_t>(each.thing)) << ", " << each.screen;
}

class Pictures : public PointingGame, public testing::WithParamInterface<Case> {
 protected:
  /// Near the top of what the camera shows of it, where its foot lies far below.
  Vec2 high_on(const GameEntity& thing, double height) {
    constexpr double kShare = 0.85;
    return play->game().to_view(thing.position_3d() + Vec3(0, 0, kShare * height));
  }

  /// Where to double tap, and whether the thing answered.
  struct Target {
    Vec2 point;
    std::function<bool()> answered;
  };

  Target place(Thing thing) {
    const Vec2 near = ground_showing_at({0.8, 0.72});
    switch (thing) {
      case Thing::board: {
        const Billboard& board = *play->world().first<Billboard>();
        return {high_on(board, board.size().y), [this] { return is_board_open(); }};
      }
      case Thing::wide_hedge:
      case Thing::tall_hedge: {
        const Handle<DecorativeBush> hedge =
            thing == Thing::wide_hedge
                ? Handle<DecorativeBush>(play->world().spawn<bush_wide>(near))
                : Handle<DecorativeBush>(play->world().spawn<bush_tall>(near));
        play->wait(2);
        // On the face nearest the camera.
        const Vec3 front{hedge->x, hedge->y + hedge->size().y / 2, hedge->z};
        const double height = thing == Thing::wide_hedge ? hedge->size().y : hedge->size().x;
        return {play->game().to_view(front + Vec3(0, 0, 0.85 * height)),
                [this] { return shown("Chop") != nullptr; }};
      }
      case Thing::visitor: {
        Visitor& visitor = *play->world().first<Visitor>();
        visitor.move_to(ground_showing_at({0.8, 0.9}));
        play->wait(2);
        const double height = -visitor.body_box().top * d3d_Scale;
        return {high_on(visitor, height), [this] { return is_board_open(); }};
      }
      case Thing::loose_tile: {
        const Handle<ground_object> tile = play->world().spawn<ground_object>(near);
        tile->sprite = spr_decoration_cobble_2;
        play->wait(2);
        // Only a tile that has been dragged onto a free cell can be laid.
        play->hold(play->window_position(*tile), 3);
        play->glide(play->pixel_of(near + Vec2(0, 20)), 10);
        play->release();
        play->wait(30);
        constexpr double kBagSize = 64;
        return {high_on(*tile, kBagSize * d3d_Scale), [tile] { return tile && tile->placed; }};
      }
    }
    return {};
  }

  bool is_board_open() const { return play->game().is_open(Overlay::bulletin); }
};

std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const Thing thing :
       {Thing::board, Thing::wide_hedge, Thing::tall_hedge, Thing::visitor, Thing::loose_tile}) {
    for (const Pixels display : {Pixels{960, 540}, Pixels{1920, 1080}}) {
      // In a small window a visitor's body is no taller than its old box reached.
      if (thing == Thing::visitor && display.x < 1920) continue;
      for (const Pointer pointer : {Pointer::mouse, Pointer::finger}) {
        cases.push_back({thing, {View::solid, display, pointer}});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, Pictures, testing::ValuesIn(all_cases()));

TEST_P(Pictures, ADoubleTapHighOnAThingReachesIt) {
  enter(GetParam().screen);
  // The creatures wander off, and nothing stands in the way.
  for (Deze& creature : play->world().all<Deze>()) seat(creature, {900, 80});
  const Target target = place(GetParam().thing);
  ASSERT_TRUE(window().surrounds(target.point));
  double_press_at(target.point);
  play->wait(45);
  EXPECT_TRUE(target.answered());
}

}  // namespace
}  // namespace radidode
