/*
 * Stands in for a real window: the program's resizing is kept within the display, while the
 * player's may change the display too.
 */
#include "platform/headless/headless_window.h"

#include <glm/common.hpp>

namespace radidode {

void HeadlessWindow::resize(Pixels size) {
  if (resizable_ && !full_screen_) size_ = glm::clamp(size, Pixels{1, 1}, display_);
}

bool HeadlessWindow::ask_question(std::string_view text) {
  questions.emplace_back(text);
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

void HeadlessWindow::resize_by_player(Pixels size) {
  size_ = glm::max(size, Pixels{1, 1});
  // Without resizing, window and display are one: turning 960 by 540 into 540 by 960 changes both.
  display_ = resizable_ ? glm::max(display_, size_) : size_;
}

}  // namespace radidode
