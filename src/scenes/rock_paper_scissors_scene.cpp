/*
 * Lays out the booth by spawning its controller, tokens, readouts, scenery and spectator. The
 * controller comes first because each token is constructed with a reference to it. Fences and rug
 * edges are worked out from the design size and the rug's rectangle, so they follow when those
 * change.
 */
#include "scenes/rock_paper_scissors_scene.h"

#include "engine/world.h"
#include "minigames/rock_paper_scissors/controller.h"
#include "minigames/rock_paper_scissors/layout.h"
#include "minigames/rock_paper_scissors/pieces.h"
#include "minigames/rock_paper_scissors/readouts.h"
#include "minigames/rock_paper_scissors/scenery.h"
#include "minigames/rock_paper_scissors/spectator.h"

namespace radidode {
namespace {

/// Along the back and both sides; the front stays open.
void put_up_fences(World& world) {
  constexpr int kPiecesAcross = 8;
  constexpr int kPiecesAway = 6;
  constexpr Rect kLine{2, 4, kDesignSize.x - 2, kDesignSize.y};
  constexpr Vec2 kPiece{120, 80};
  // The half step puts each place in the middle of its piece: x runs 60, 180 and so on to 900.
  for (int i = 0; i < kPiecesAcross; ++i) {
    world.spawn<MiniGame1_FenceFront>({(i + 0.5) * kPiece.x, kLine.top});
  }
  for (int i = 0; i < kPiecesAway; ++i) {
    for (const double x : {kLine.left, kLine.right}) {
      // Both sides share the same heights, from 44 for the first pair to 444 for the sixth.
      world.spawn<MiniGame1_FenceSide>({x, kLine.top + (i + 0.5) * kPiece.y});
    }
  }
}

void seat_spectator(World& world) {
  constexpr double kKerbWidth = 16;
  const Rect& rug = booth::kSpectatorRug;
  const Rect outer = rug.grown(kKerbWidth);
  // Four strips, each 16 thick, surround the rug. All of them run the full outer length, so the
  // corners are covered twice.
  for (const Rect& edge : {Rect{outer.left, outer.top, outer.right, rug.top},
                           Rect{outer.left, rug.bottom, outer.right, outer.bottom},
                           Rect{outer.left, outer.top, rug.left, outer.bottom},
                           Rect{rug.right, outer.top, outer.right, outer.bottom}}) {
    world.spawn<RugEdge>({}, edge);
  }
  // One kerb's width above the rug's lower edge, in the middle.
  world.spawn<MiniGame1_Vazud>({rug.centre().x, rug.bottom - kKerbWidth});
}

}  // namespace

void populate_rock_paper_scissors(World& world) {
  auto& controller = world.spawn<MiniGame3_Controller>({});
  for (const Vec2 place : booth::kTokenPlaces) world.spawn<MiniGame2_Tri>(place, controller);

  world.spawn<BoothBackdrop>({});
  world.spawn<MiniGame1_Time>(booth::kClockPlace);
  world.spawn<MiniGame1_Score>(booth::kScorePlace);
  world.spawn<MiniGame1_Board>(booth::kBoardPlace);
  for (const Vec2 place : booth::kBalloonPlaces) world.spawn<BoothBalloons>(place);
  put_up_fences(world);
  seat_spectator(world);
}

}  // namespace radidode
