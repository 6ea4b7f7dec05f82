#pragma once

#include <string>
#include <vector>

#include "core/vazud_record.h"
#include "engine/draw_list.h"

namespace radidode {

/// The stats panel beside the old race menu. It shows a default creature, not one of the player's.
class SampleCard {
 public:
  SampleCard();

  void draw(DrawList& out, Vec2 corner) const;

 private:
  struct Gauge {
    std::string label;
    Sprite bar;
    double percent;
  };

  VazudRecord creature_;
  std::string kind_;
  std::vector<Gauge> gauges_;
};

}  // namespace radidode
