/*
 * Keeps the pointer's last six places, shifted by one each frame, and draws a streak through them
 * while the left button is down and the hold has lasted more than five frames.
 */
#include "core/hand/pointer_trail.h"

#include <algorithm>

namespace radidode {

void PointerTrail::advance_and_draw(const Input& input, DrawList& out) {
  constexpr int kDelay = 5;
  // Copied from the back because the ranges overlap: a forward copy would spread slot 0 over the
  // whole array.
  std::copy_backward(history_.begin(), history_.end() - 1, history_.end());
  history_[0] = input.pointer();
  // At the sixth held frame the count passes 5, and by then all six places date from this hold.
  v_m_time3 = input.left().held || input.middle().held ? std::min(v_m_time3 + 1, 2 * kDelay) : 0;
  if (!input.left().held || input.touch(1).finger().held || v_m_time3 <= kDelay) return;

  for (std::size_t i = 1; i + 1 < history_.size(); ++i) {
    out.triangle(history_[i - 1], history_[i] + 1.0, history_[i + 1], kWhite);
    out.triangle(history_[i + 1], history_[i], history_[i - 1], kWhite);
  }
}

}  // namespace radidode
