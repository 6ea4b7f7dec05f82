#pragma once

#include <span>
#include <string_view>

#include "core/overlay.h"

namespace radidode {

/// The texts must outlive the overlay; constant tables do.
using Pages = std::span<const std::string_view>;

/// Dims the screen and shows one page at a time, with "Next" and at last "Close".
class PagedOverlay : public OverlayEntity {
 public:
  int tutorial_currentmessage = 1;

  int tutorial_totalmessages() const { return static_cast<int>(tutorial_message.size()); }

 protected:
  static constexpr double kButtonScale = 0.75;

  PagedOverlay(Overlay kind, Pages pages) : OverlayEntity(kind), tutorial_message(pages) {}

  virtual double button_scale() const { return kButtonScale; }

 private:
  static constexpr double kSlideLength = 600;

  void draw_gui(DrawList& out) override;
  std::string_view page(int number) const { return tutorial_message[number - 1]; }

  Pages tutorial_message;
  double slide_left_ = kSlideLength;  ///< Pixels that the new page still has to come.
};

class ShowTutorial : public PagedOverlay {
 public:
  explicit ShowTutorial(Pages pages) : PagedOverlay(Overlay::tutorial, pages) {}

 private:
  double button_scale() const override;
};

/// Opens the pages unless this hint has been shown before.
void show_hint_once(Game& game, Hint hint, Pages pages);

/// Both the stats panel and the following camera bring this one up.
void show_stats_hint_once(Game& game);

}  // namespace radidode
