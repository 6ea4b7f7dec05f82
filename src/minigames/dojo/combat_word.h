#pragma once

#include <string_view>

#include "core/game_entity.h"

namespace radidode {

enum class Occasion { impact, dodge };

/// A word that drifts away from a fighter and fades. Its `z` is its age in frames.
class dojo_message : public GameEntity {
 public:
  explicit dojo_message(Occasion occasion) : occasion_(occasion) {}

 private:
  void create() override;
  void draw(DrawList& out) override;

  Occasion occasion_;
  std::string_view whatToSay;
  Color cc;
};

}  // namespace radidode
