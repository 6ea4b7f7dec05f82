#pragma once

#include <optional>

#include "engine/draw_list.h"

namespace radidode {

class Game;
class Input;

/// What the held keys ask for.
struct KeySteering {
  bool any_held = false;
  std::optional<double> direction;  ///< None when opposite keys cancel out.
};

KeySteering steering_by_keys(const Input& input);

/// The phones' thumb stick, in the view's lower left corner.
class TouchStick {
 public:
  void follow_fingers(const Game& game);
  void draw(DrawList& out, const Rect& view) const;

  bool is_held() const { return device_used.has_value(); }
  double direction() const { return analog_direction_ship; }
  /// From 0 at the centre to 1 at the rim.
  double tilt() const;

 private:
  std::optional<int> device_used;  ///< The touch point that holds it.
  double analog_direction_ship = 0;
  double analog_distance = 0;
};

}  // namespace radidode
