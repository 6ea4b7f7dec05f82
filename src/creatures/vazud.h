#pragma once

#include <string_view>

#include "art/creatures.h"
#include "core/game_entity.h"
#include "core/vazud_record.h"

namespace radidode {

enum class FaceDirection { dirFront, dirBack, dirRight, dirLeft };

/// Which blocks of the brain run besides idle walking.
struct BrainBlocks {
  bool move = false;  ///< Water and flight.
  bool hand = false;  ///< Being petted and kicked.
  bool eat = false;
  bool wear = false;
  bool moods = false;
};

/// Any creature: the player's, a visitor, a racer or a fighter. Its sprite is its current action;
/// that gives it a size and an animation's length, and is never drawn itself.
class Vazud : public GameEntity, public VazudRecord {
 public:
  int facing = 1;  ///< 1 right, -1 left.
  FaceDirection face_direction = FaceDirection::dirFront;
  int eyes_mood = 0;  ///< Which eyes, mouth and wings show.
  int vface = 0;
  int wings_use = 0;

  double vsleep = 0;    ///< What is left of the current action.
  double laziness = 1;  ///< Makes most of the brain's chances that many times rarer.
  bool vrunfast = false;
  bool flying = false;   ///< A take-off has been rolled.
  double v_flying = 0;   ///< Frames of climb left in a leap.
  bool vjumped = false;  ///< This leap has had its climb.

  VazudRecord& record() { return *this; }
  const VazudRecord& record() const { return *this; }

  /// Clears every speech bubble and says this in one of its own.
  void vazud_chat(std::string_view text);

 protected:
  /// A new creature's record, with its name, points, grades and id drawn, standing still.
  void take_start_values();
  /// The face starts each frame neutral; the action then sets it.
  void array_sprites();

  void vazud_brain(const BrainBlocks& blocks);
  /// The brain's first block: a chance of a new action once the last has run out.
  void choose_idle_action(bool moods);
  /// Carries out the current action for one frame.
  void SpriteActions();
  /// A hat or a mask was dropped on a creature that wears none.
  virtual void refuse_clothes() {}

  /// In either view.
  void draw_vazud(DrawList& out, bool with_shadow = true) const;
};

}  // namespace radidode
