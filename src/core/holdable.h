#pragma once

#include "core/game_entity.h"
#include "core/records.h"

namespace radidode {

/// Toys and tiles are `other`: they are never in the way.
enum class HoldCategory { egg, fruit, seed, creature, item, other };

/// A thing that competes for the hand. It passes itself: `Holdable(*this, HoldCategory::egg)`.
class Holdable {
 public:
  /// Whether the hand holds it: the press that picked it up is its own until it comes up.
  bool select() const;

  GameEntity& entity() const { return entity_; }
  HoldCategory category() const { return category_; }
  /// Whether, once the press comes up, it lets go of the hand itself where it lands; otherwise
  /// the hand lets go of it as the press comes up.
  virtual bool lands_itself() const { return false; }

 protected:
  Holdable(GameEntity& entity, HoldCategory category) : entity_(entity), category_(category) {}
  virtual ~Holdable() = default;

 private:
  GameEntity& entity_;
  HoldCategory category_;
};

/// A thing that can go into the backpack. It marks itself and calls `Hand::fold_in_after`.
class Storable {
 public:
  bool in_inventory = false;

  /// Appends its row and destroys itself.
  virtual void pack_into(Backpack& backpack) = 0;

 protected:
  virtual ~Storable() = default;
};

}  // namespace radidode
