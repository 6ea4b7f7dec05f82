#pragma once

#include "engine/date_time.h"

namespace radidode {

/// A thing in the garden that goes on while nobody plays: it earns, grows or withers.
class Unattended {
 public:
  /// The game stood still from `left` to `now` with the garden open, and that counts as time
  /// away. What the thing has yet to count from the login at its creation covers it already.
  virtual void live_through(DateTime left, DateTime now) = 0;

 protected:
  virtual ~Unattended() = default;
};

}  // namespace radidode
