#pragma once

#include <optional>
#include <span>

#include "core/game_entity.h"
#include "engine/text_layout.h"

namespace radidode {

/// A menu whose rows are fixed zones of the scene. It acts on the press.
class RowMenu : public GameEntity {
 protected:
  /// The zones must outlive the menu; constant tables do.
  explicit RowMenu(std::span<const Rect> rows) : rows_(rows) {}

  /// Rows count from 0.
  virtual void choose(std::size_t row) = 0;

  bool is_hovered(std::size_t row) const { return hovered_ == row; }
  Color label_color(std::size_t row) const { return is_hovered(row) ? kCyan : kWhite; }

  /// Fills the view wherever the keys have panned it: the picture repeats sideways, and its top
  /// and bottom edges go on in these colours.
  void draw_backdrop(DrawList& out, Sprite picture, Color above, Color below) const;

 private:
  void pointer_events() override;
  void step() override { hovered_ = row_under_pointer(); }

  std::optional<std::size_t> row_under_pointer() const;

  std::span<const Rect> rows_;
  std::optional<std::size_t> hovered_;
};

}  // namespace radidode
