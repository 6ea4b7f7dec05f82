#pragma once

#include "core/vazud_record.h"
#include "engine/draw_list.h"

namespace radidode {

enum class FaceDirection { dirFront, dirBack, dirRight, dirLeft };

// clang-format off
enum Eyes : int {
  kEyesPlain, kEyesSoaring, kEyesDrowsy, kEyesAside, kEyesAhead, kEyesDashAside, kEyesDashAhead,
  kEyesShut, kEyesWet, kEyesCross, kEyesCrying,
};
// clang-format on
enum Mouth : int { kMouthPlain, kMouthTongue, kMouthOpen };
enum Wings : int { kWingsAtRest, kWingsUpOrDown, kWingsSideways };

/// All that decides one picture of a creature.
struct Look {
  Form form = Form::neutral;
  Color color = kWhite;
  double alpha = 1;
  double frame = 0;
  int eyes = kEyesPlain;
  int mouth = kMouthPlain;
  int hat = 0;
  int mask = 0;
  int wings = kWingsAtRest;
  double wing_size = 0;
  FaceDirection direction = FaceDirection::dirFront;
  int facing = 1;
  bool swimming = false;
};

/// Stacks the creature's layers on the current plane. At scale 1 the body is about 104 wide.
void draw_look(DrawList& out, const Look& look, Vec2 foot, Vec2 scale);

}  // namespace radidode
