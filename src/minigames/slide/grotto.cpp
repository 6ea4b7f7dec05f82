#include "minigames/slide/grotto.h"

#include <glm/common.hpp>

#include "art/slide.h"
#include "engine/draw_list.h"
#include "engine/world.h"
#include "minigames/slide/board.h"

namespace radidode {

void Grotto::create() {
  depth = slide::kGrottoDepth;
  // New balls come out from behind it.
  auto& lintel = world().spawn<Entity>(slide::kBoardCentre);
  lintel.sprite = spr_slide_lintel;
  lintel.depth = slide::kLintelDepth;
}

void Grotto::draw(DrawList& out) {
  constexpr Color kCrack = Color::hex(0x211a45);
  constexpr Vec2 kCrystals{362, 250};  // From the board's centre to the foot of each ledge.

  // The rock's tiles are loose stones over this colour, so no seam shows between them.
  out.clear(kCrack);
  const Rect& view = world().view;
  const Vec2 tile = out.atlas()[spr_slide_rock].size;
  const Pixels first(glm::floor(view.origin() / tile));
  const Pixels end(glm::ceil((view.origin() + view.size()) / tile));
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      out.sprite(spr_slide_rock, Vec2(column, row) * tile);
    }
  }

  for (const int side : {0, 1}) {
    const Vec2 foot{side == 0 ? -kCrystals.x : kCrystals.x, kCrystals.y};
    out.sprite(spr_slide_crystals, slide::kBoardCentre + foot, {.frame = 1.0 * side});
  }
  out.sprite(spr_slide_cabinet, slide::kBoardCentre);
}

}  // namespace radidode
