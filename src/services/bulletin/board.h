#pragma once

#include <string_view>

#include "services/bulletin/panel.h"

namespace radidode {

/// One of the bulletin's services: a few pages, of which one shows at a time.
class Board {
 public:
  virtual ~Board() = default;

  virtual std::string_view title() const = 0;
  virtual void step(Game& /*game*/) {}
  /// Draws the current page and answers the pointer.
  virtual void run(Panel& panel) = 0;
};

/// A line that takes the place of a page's own for a while.
class Notice {
 public:
  void raise(std::string_view line, int frames) {
    line_ = line;
    frames_left_ = frames;
  }

  /// Once a frame; the time runs only while a page asks.
  std::string_view in_place_of(std::string_view usual) {
    if (frames_left_ == 0) return usual;
    --frames_left_;
    return line_;
  }

 private:
  std::string_view line_;
  int frames_left_ = 0;
};

}  // namespace radidode
