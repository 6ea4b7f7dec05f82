#pragma once

// What the character keys and the special keys share.

#include <string_view>

#include "core/game_entity.h"
#include "engine/draw_list.h"

namespace radidode {

/// Any of the pointer's buttons works a key.
struct KeyTouch {
  bool pressed = false;  ///< Held over the key.
  bool struck = false;   ///< Released over it in this frame.
};

bool any_button_held(const Input& input);
KeyTouch touch_of_key(const GameEntity& owner, const Rect& box);

void draw_key_cap(DrawList& out, Sprite cap, const Rect& box, bool down);
void draw_key_label(DrawList& out, std::string_view label, Vec2 centre, double scale);

}  // namespace radidode
