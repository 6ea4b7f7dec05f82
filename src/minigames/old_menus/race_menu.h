#pragma once

#include "minigames/old_menus/row_menu.h"
#include "minigames/old_menus/sample_card.h"

namespace radidode {

/// The race chooser from before the bulletin had its race board: a level, then a course.
class Race_Controller : public RowMenu {
 public:
  enum class Page { levels, beginner, medium, advanced };

  Race_Controller();

 private:
  void choose(std::size_t row) override;
  void draw(DrawList& out) override;

  void draw_rows(DrawList& out) const;

  Page click = Page::levels;
  SampleCard card_;
};

}  // namespace radidode
