#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/overlay.h"

namespace radidode {

/// The texts must outlive the overlay; constant tables do.
using Pages = std::span<const std::string_view>;

/// Whether what a hint explains is still there to be explained.
using StillThere = bool (*)(const Game& game);

/// A first-time hint that waits for the pages showing to close.
struct WaitingHint {
  Hint hint;
  Pages pages;
  StillThere still_there;
};

/// Dims the screen and shows one page at a time, with "Next" and at last "Close".
class PagedOverlay : public OverlayEntity {
 public:
  int tutorial_currentmessage = 1;

  int tutorial_totalmessages() const { return static_cast<int>(tutorial_message.size()); }

  /// Opens it once these pages have closed, unless it waits already.
  void hold_back(const WaitingHint& hint);

 protected:
  static constexpr double kButtonScale = 0.75;

  PagedOverlay(Overlay kind, Pages pages) : OverlayEntity(kind), tutorial_message(pages) {}

  virtual double button_scale() const { return kButtonScale; }
  /// The first hint that waits, and whose subject is still there, opens; the rest wait on it.
  void destroyed() override;

 private:
  static constexpr double kSlideLength = 600;

  void draw_gui(DrawList& out) override;
  std::string_view page(int number) const { return tutorial_message[number - 1]; }

  Pages tutorial_message;
  double slide_left_ = kSlideLength;  ///< Pixels that the new page still has to come.
  std::vector<WaitingHint> waiting_;
};

class ShowTutorial : public PagedOverlay {
 public:
  explicit ShowTutorial(Pages pages) : PagedOverlay(Overlay::tutorial, pages) {}

 private:
  double button_scale() const override;
};

/// Opens the pages unless this hint has been shown before. One hint shows at a time: while other
/// pages show, it waits for them to close, and it is dropped, still unseen, if by then what it
/// explains has gone.
void show_hint_once(Game& game, Hint hint, Pages pages, StillThere still_there);

/// Both the stats panel and the following camera bring this one up.
void show_stats_hint_once(Game& game, StillThere still_there);

}  // namespace radidode
