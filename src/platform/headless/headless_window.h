#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/host.h"

namespace radidode {

/// A window that only remembers what it was told. It starts as large as the display.
class HeadlessWindow final : public Window {
 public:
  HeadlessWindow(Pixels display, bool resizable)
      : display_(display), size_(display), resizable_(resizable) {}

  Pixels size() const override { return full_screen_ ? display_ : size_; }
  void resize(Pixels size) override;
  Pixels position() const override { return (display_ - size()) / 2; }
  Pixels display_size() const override { return display_; }
  bool is_full_screen() const override { return full_screen_; }
  void set_full_screen(bool full) override { full_screen_ = full; }
  void show_message(std::string_view text) override { messages.emplace_back(text); }
  bool ask_question(std::string_view text) override;

  /// The player drags the window's edge, or turns the phone.
  void resize_by_player(Pixels size);

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;  ///< For the questions to come; no when they run out.

 private:
  Pixels display_;
  Pixels size_;
  bool resizable_;
  bool full_screen_ = false;
};

}  // namespace radidode
