#pragma once

#include <initializer_list>

#include "core/game_entity.h"

namespace radidode {

/// Several overlays: `game().is_open({Overlay::main_menu, Overlay::keyboard})`.
class Overlays {
 public:
  constexpr Overlays() = default;
  constexpr Overlays(Overlay overlay) : bits_(bit(overlay)) {}
  constexpr Overlays(std::initializer_list<Overlay> overlays) {
    for (const Overlay overlay : overlays) bits_ |= bit(overlay);
  }

  constexpr bool has(Overlay overlay) const { return (bits_ & bit(overlay)) != 0; }
  constexpr void add(Overlay overlay) { bits_ |= bit(overlay); }

 private:
  static constexpr unsigned bit(Overlay overlay) { return 1U << static_cast<int>(overlay); }

  unsigned bits_ = 0;
};

/// While either is open, the garden takes no input.
inline constexpr Overlays kModalOverlays{Overlay::main_menu, Overlay::keyboard};
/// With the introduction, which also holds back the panels and the creatures' menus.
inline constexpr Overlays kModalOrIntroduction{Overlay::main_menu, Overlay::keyboard,
                                               Overlay::introduction};

/// Besides the scene, these hold back every control of the overlays beneath them, though they lie
/// over few of them: under the keyboard and the introduction the side panels do not answer. A
/// control that sees through one of them still does.
inline constexpr Overlays kHoldBackControlsBeneath{Overlay::keyboard, Overlay::introduction};

/// What takes the keys from the world while it is open: the keyboard types them.
inline constexpr Overlays kKeyTakers{Overlay::keyboard};

/// The paged hints and the introduction hold back only what lies under their pages and button:
/// every other press goes where it would without them.
inline constexpr Overlays kPassThroughOverlays{Overlay::tutorial, Overlay::introduction};

/// An overlay is open while an entity of its kind exists. Its kind is all that it declares: by it
/// the press router holds back what lies beneath, and gives it the keys.
class OverlayEntity : public GameEntity {
 public:
  explicit OverlayEntity(Overlay kind) : kind_(kind) {
    depth = kOverlayDepth - 10.0 * static_cast<int>(kind);
  }

  Overlay overlay() const final { return kind_; }

 private:
  static constexpr double kOverlayDepth = -2'000'000;

  Overlay kind_;
};

}  // namespace radidode
