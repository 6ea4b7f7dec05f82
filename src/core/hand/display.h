#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

namespace radidode {

class Game;

struct Resolution {
  std::string_view label;
  Pixels size{};
};

/// By `force_resolution`.
inline constexpr std::array<Resolution, 7> kResolutions{{
    {"'Fit Screen'"},
    {"960x540", {960, 540}},
    {"960x640", {960, 640}},
    {"1280x720", {1280, 720}},
    {"1440x810", {1440, 810}},
    {"1920x1080", {1920, 1080}},
    {"800x480", {800, 480}},
}};

/// The part of a 2D view that has the design screen's shape, about its centre: what the zoom and
/// the display choice size.
Rect design_part(const Rect& view);

/// The 2D view widened or heightened about its centre to the window's shape, so that the scene
/// keeps its proportions in any window.
Rect fitted_to_window(const Rect& view, Vec2 window);

/// Sizes the window by the player's choice and undoes the 2D zoom.
void apply_display_choice(Game& game);

/// Brings the screen-space layer, its pointer and the 3D view up to date with the window.
void follow_window(Game& game);

}  // namespace radidode
