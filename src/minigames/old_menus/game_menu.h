#pragma once

#include "minigames/old_menus/row_menu.h"

namespace radidode {

/// The list of minigames from before the garden had its chooser.
class GameRoomBG : public RowMenu {
 public:
  GameRoomBG();

 private:
  void choose(std::size_t row) override;
  void draw(DrawList& out) override;
};

}  // namespace radidode
