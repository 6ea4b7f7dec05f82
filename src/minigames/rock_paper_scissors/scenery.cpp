/*
 * Draws the booth around the game, split by view: the backdrop paints the flat picture, and the
 * walls stand up as blocks in 3D. The balloons appear in both. The board also creates the 3D
 * readouts, in the columns of the flat ones.
 */
#include "minigames/rock_paper_scissors/scenery.h"

#include "art/rock_paper_scissors.h"
#include "core/camera/billboard.h"
#include "engine/solids.h"
#include "engine/world.h"
#include "garden/scenery/levels.h"
#include "minigames/rock_paper_scissors/layout.h"
#include "minigames/rock_paper_scissors/readouts.h"

namespace radidode {

void BoothBackdrop::create() { depth = kIslandDepth; }

void BoothBackdrop::draw(DrawList& out) {
  constexpr Color kFairground = Color::hex(0xb57e47);  // The booth's planks, in their shade.
  if (in_3d()) return;
  out.clear(kFairground);  // A window of another shape shows the floor the booth stands on.
  out.sprite(spr_booth_floor, {});

  const Vec2 board = out.atlas()[spr_booth_board].size;
  const Vec2 foot = booth::kBoardPlace;
  // The part shown is as tall as the space above the board's foot, so the picture keeps its
  // proportions. With the foot at 136, a board 272 high shows its upper half.
  out.stretched({.sprite = spr_booth_board, .part = {0, 0, 1, foot.y / board.y}},
                Rect::at({foot.x - board.x / 2, 0}, {board.x, foot.y}));
}

void BoothWall::draw(DrawList& out) {
  constexpr double kThickness = 4;
  if (!in_3d()) return;
  const Vec2 face = size();
  // Across, the block reaches back from y and is as wide as its sprite. Away, it is centred on its
  // position and runs for two thirds of that width: a sprite 300 wide makes it 200 deep.
  const Rect footprint = run_ == Run::across
                             ? Rect{x - face.x / 2, y - kThickness, x + face.x / 2, y}
                             : Rect::around(position(), {kThickness, face.x * 2 / 3});
  draw_block(out, {.sprite = sprite}, {.footprint = footprint, .top = face.y});
}

MiniGame1_Board::MiniGame1_Board() : BoothWall(spr_booth_board, Run::across) {}

void MiniGame1_Board::create() {
  world().spawn<MiniGame1_D3D_Time>({world().first<MiniGame1_Time>()->x, y});
  world().spawn<MiniGame1_D3D_Score>({world().first<MiniGame1_Score>()->x, y});
}

MiniGame1_FenceFront::MiniGame1_FenceFront() : BoothWall(spr_booth_fence, Run::across) {}

MiniGame1_FenceSide::MiniGame1_FenceSide() : BoothWall(spr_booth_fence, Run::away) {}

void BoothBalloons::draw(DrawList& out) {
  const SpriteBoard board{.at = position_3d(), .sprite = spr_booth_balloons, .breathing = true};
  in_3d() ? sprite_draw(*this, out, board) : sprite_draw_2d(*this, out, board);
}

}  // namespace radidode
