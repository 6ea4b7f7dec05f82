#pragma once

#include <string>
#include <string_view>

#include "core/game_entity.h"

namespace radidode {

/// The text in the middle of the scene. It collects lines, and fades soon after the latest.
class Message : public GameEntity {
 public:
  void add_line(std::string_view line);

 private:
  enum class Timer { expire };

  void create() override;
  void timer_fired(TimerId /*timer*/) override { destroy(); }
  void draw(DrawList& out) override;

  std::string str;
};

/// Shows a line in the one `Message`.
void popup(World& world, std::string_view text);

}  // namespace radidode
