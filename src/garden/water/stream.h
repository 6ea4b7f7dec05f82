#pragma once

// The water's way through the garden: from the rocks into the pond, down the river and over the
// falls into the sea.

#include "garden/water_rules.h"

namespace radidode {

/// The rocks from which the water springs. They are only for show.
class Waterfall : public GameEntity {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

/// The pond and the river's bed, in their sandy bank.
class BankedPond : public Pond1 {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

/// Water that something else draws.
class OpenWater : public Pond1 {
 public:
  explicit OpenWater(Vec2 extent) { hit_box = Rect::at({}, extent); }
};

class mask_river : public GameEntity, public RiverCurrent {
 private:
  void create() override;
  void step() override;
};

/// The falls, down the island's front slope.
class Waterfall2 : public GameEntity, public FallsCurrent {
 private:
  void create() override;
  void draw(DrawList& out) override;
};

}  // namespace radidode
