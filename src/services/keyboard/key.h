#pragma once

#include <string>

#include "core/game_entity.h"

namespace radidode {

class Keyboard;

/// One character key of the on-screen keyboard.
class key : public GameEntity {
 public:
  /// `place` is its index in `kKeyFaces`.
  key(Keyboard& keyboard, std::size_t place);

  Overlay overlay() const override { return Overlay::keyboard; }

 private:
  void step() override;
  void draw_gui(DrawList& out) override;

  /// What it shows and types on the keyboard's current page.
  std::string currentKey() const;

  Handle<Keyboard> keyboard_;
  std::size_t place_;
  bool pressed = false;
};

}  // namespace radidode
