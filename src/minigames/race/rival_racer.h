#pragma once

#include "minigames/race/racer.h"

namespace radidode {

/// A rival. The course and the level decide what it can do and how it looks.
class MiniGame3_Race_Deze : public Racer {
 public:
  using Racer::Racer;

 private:
  void create() override;
};

}  // namespace radidode
