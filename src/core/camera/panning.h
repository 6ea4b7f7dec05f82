#pragma once

// What the 2D view and the 3D camera share.

#include <optional>

#include "engine/input.h"

namespace radidode {

class Game;

/// This frame's move by the arrows or WASD, for a box that has not yet reached its limits.
Vec2 key_pan(const Input& input, const Rect& box, const Rect& limits);

/// A glide's speed is divided by it in every frame.
inline constexpr double kGlideDrag = 1.1;

/// This frame's share of a glide, which then slows.
double take_glide(double& speed);

/// How far apart the first two fingers are in the view, while both are down.
std::optional<double> pinch_span(const Game& game);

}  // namespace radidode
