#pragma once

#include "core/game_entity.h"
#include "core/ui/double_tap.h"

namespace radidode {

/// The notice board on the lawn; a double tap opens the calendar.
class Billboard : public GameEntity, public DoubleTappable {
 public:
  Billboard() : DoubleTappable(static_cast<GameEntity&>(*this)) {}

  bool answers_double_tap() const override;
  Rect drawn_box() const override;

 private:
  void create() override;
  void step() override;
  void end_step() override;
  void draw(DrawList& out) override;

  bool is_tapped() const;
};

}  // namespace radidode
