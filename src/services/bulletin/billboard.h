#pragma once

#include "core/game_entity.h"

namespace radidode {

/// The notice board on the lawn; a double tap opens the calendar.
class Billboard : public GameEntity {
 private:
  void create() override;
  void step() override;
  void end_step() override;
  void draw(DrawList& out) override;

  bool is_tapped() const;
};

}  // namespace radidode
