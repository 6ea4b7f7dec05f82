#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game_entity.h"

namespace radidode {

/// Keeps a press on an overlay's button from the screen-space buttons that lie beneath it.
///
/// Those are tested before the overlay is drawn, so a button shields for the following frame too;
/// that also covers the frame in which its overlay closes.
class ButtonShield {
 public:
  void next_frame() {
    std::swap(buttons_, earlier_buttons_);
    buttons_.clear();
  }

  void add(Overlay owner, const Rect& area) {
    if (owner != Overlay::none) buttons_.push_back({owner, area});
  }

  /// Whether a button of an overlay above `asker` lies at the point.
  bool covers(Vec2 point, Overlay asker = Overlay::none) const {
    const auto in_the_way = [&](const Entry& button) {
      return button.owner > asker && button.area.surrounds(point);
    };
    return std::any_of(buttons_.begin(), buttons_.end(), in_the_way) ||
           std::any_of(earlier_buttons_.begin(), earlier_buttons_.end(), in_the_way);
  }

 private:
  struct Entry {
    Overlay owner;
    Rect area;
  };

  std::vector<Entry> buttons_;
  std::vector<Entry> earlier_buttons_;
};

}  // namespace radidode
