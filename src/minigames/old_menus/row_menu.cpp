/*
 * Finds the row under the pointer, hands a press on it to choose(), and paints a backdrop that
 * repeats sideways.
 */
#include "minigames/old_menus/row_menu.h"

#include "core/game.h"

namespace radidode {

void RowMenu::pointer_events() {
  if (!world_button(game()).pressed) return;
  if (const auto row = row_under_pointer()) choose(*row);
}

std::optional<std::size_t> RowMenu::row_under_pointer() const {
  const Vec2 pointer = game().view_pointer();
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    if (rows_[row].surrounds(pointer)) return row;
  }
  return std::nullopt;
}

void RowMenu::draw_backdrop(DrawList& out, Sprite picture, Color above, Color below) const {
  const Rect& view = world().view;
  const double width = out.atlas()[picture].size.x;
  out.clear(view.top < 0 ? above : below);
  // The last copy's edge at or left of the view: with a width of 400 and a left of -150,
  // floor(-0.375) is -1, so tiling starts at -400.
  const double first = std::floor(view.left / width) * width;
  for (int copy = 0; first + copy * width < view.right; ++copy) {
    out.sprite(picture, {first + copy * width, 0});
  }
}

}  // namespace radidode
