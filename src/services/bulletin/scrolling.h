#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/ui/press_meter.h"
#include "services/bulletin/panel.h"

namespace radidode {

/// How far a list has been dragged along one axis.
struct DragScroll {
  double scroll = 0;  ///< Window pixels.
  PressMeter press;

  /// Once a frame, after the list has looked for taps. `along` is the pointer's place on the axis.
  void follow(const Panel& panel, double along, double least, double most);
};

/// A question above a row of buttons that is dragged sideways.
class ScrollingRow {
 public:
  struct Contents {
    std::string_view question;
    std::size_t count = 0;
    std::size_t reach = count;  ///< How many buttons' worth it can be dragged.
    /// Draws over the blank button with that index and centre.
    std::function<void(std::size_t, Vec2)> decorate;
    std::span<const std::string_view> labels;  ///< Or else the buttons carry these.
  };

  /// Answers the index of the button that was tapped.
  std::optional<std::size_t> run(Panel& panel, const Contents& contents);
  void rewind() { drag_.scroll = 0; }

 private:
  DragScroll drag_;
};

}  // namespace radidode
