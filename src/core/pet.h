#pragma once

#include "core/holdable.h"
#include "engine/world.h"

namespace radidode {

/// One of the player's creatures, as the hand and the camera know it.
class Pet : public Holdable {
 public:
  bool sss = false;  ///< The selected one, which the stats panel shows.

  /// Whether the hand carries it, until the press comes up.
  bool select_hand() const { return select(); }

  /// Its happiness, 0 to 100.
  virtual double mood() const = 0;
  virtual bool is_being_petted() const = 0;
  virtual void picked_up() = 0;
  /// What its job earned while the game was closed; nothing the second time.
  virtual double take_earnings() = 0;

 protected:
  explicit Pet(GameEntity& entity) : Holdable(entity, HoldCategory::creature) {}
};

/// Null leaves nobody selected.
inline void select_only(const World& world, const Pet* chosen) {
  for (Pet& pet : world.all<Pet>()) pet.sss = &pet == chosen;
}

}  // namespace radidode
