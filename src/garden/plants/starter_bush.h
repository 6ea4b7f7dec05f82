#pragma once

#include "garden/layout/layered_object.h"

namespace radidode {

/// The bush that every garden has. It drops Basic fruit, which ripen on the ground around it.
class BG_Bush2 : public LayeredObject {
 public:
  double v_life = 0;  ///< The fruit meter.

 private:
  void create() override;
  void step() override;
  void draw(DrawList& out) override;

  void drop_fruit();
  void ripen_windfalls();
};

}  // namespace radidode
