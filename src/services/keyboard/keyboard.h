#pragma once

#include "core/overlay.h"

namespace radidode {

/// The on-screen keyboard. Spawning it is all that its caller does: it edits the player's name
/// while there is none, and else the selected creature's.
class Keyboard : public OverlayEntity {
 public:
  Keyboard() : OverlayEntity(Overlay::keyboard) {}
};

}  // namespace radidode
