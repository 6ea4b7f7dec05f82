#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace radidode {

/// One of an entity's twelve timers. Each class names its own in an `enum class Timer`.
class TimerId {
 public:
  template <class Timer>
  requires std::is_enum_v<Timer>
  constexpr TimerId(Timer timer) : slot_(static_cast<int>(timer)) {}

  template <class Timer>
  constexpr Timer as() const {
    return static_cast<Timer>(slot_);
  }

  bool operator==(const TimerId&) const = default;

 private:
  friend class Timers;
  constexpr explicit TimerId(int slot) : slot_(slot) {}

  int slot_;
};

class Timers {
 public:
  /// Fires in the `frames`-th timer phase from now; 0 or less switches the timer off.
  void set(TimerId timer, int frames) {
    const unsigned bit = 1U << timer.slot_;
    frames_left_.at(timer.slot_) = frames > 0 ? frames : 0;
    running_ = frames > 0 ? running_ | bit : running_ & ~bit;
    due_ &= ~bit;
  }

  int frames_left(TimerId timer) const { return frames_left_.at(timer.slot_); }

  void count_down() {
    for (unsigned rest = running_; rest != 0; rest &= rest - 1) {
      const int slot = std::countr_zero(rest);
      if (--frames_left_[slot] == 0) due_ |= 1U << slot;
    }
    running_ &= ~due_;
  }

  /// The timers that have run out, lowest first, each once.
  std::optional<TimerId> take_due() {
    if (due_ == 0) return std::nullopt;
    const TimerId timer(std::countr_zero(due_));
    due_ &= due_ - 1;
    return timer;
  }

 private:
  static constexpr int kCount = 12;

  std::array<int, kCount> frames_left_{};
  unsigned running_ = 0;
  unsigned due_ = 0;
};

}  // namespace radidode
