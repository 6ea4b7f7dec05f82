#pragma once

#include "core/save/save_data.h"
#include "garden/carriable.h"
#include "garden/motion.h"

namespace radidode {

/// What fruit and items share: they fall, are picked up by a press-and-hold, are stored or sold
/// over the side panels, and go with the water.
class Good : public Carriable, public Storable, public Persistent {
 public:
  bool floating = false;

  /// From the next frame on.
  void drop_from_sky() { set_timer(Timer::drop_in, 1); }

 protected:
  enum class Timer { identify, drop_in };

  explicit Good(HoldCategory kind) : Carriable(kind) {}

  void timer_fired(TimerId timer) override;
  void collisions() override;

  // For the step.
  void fall();
  void answer_hold(bool may_be_taken);

  // For the end-step, in this order.
  void be_carried();
  void go_with_water();

  Placement placement() const;
  /// What hangs on a bush is out of the water's reach.
  virtual bool hangs() const { return false; }

  int hand_move = 0;  ///< How much a pressed pointer has rubbed over it.

 private:
  void count_rubbing(bool pressed_long);

  Fall fall_;
  HoldMeter hold_meter_;
};

}  // namespace radidode
