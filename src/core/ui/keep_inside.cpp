#include "core/ui/keep_inside.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/game.h"

namespace radidode {
namespace {

constexpr double kMargin = 4;

/// Along one axis: the move that brings [low, high] inside [least, most]; one too long for it is
/// centred.
double into_span(double low, double high, double least, double most) {
  if (high - low > most - least) return (least + most - low - high) / 2;
  if (low < least) return least - low;
  if (high > most) return most - high;
  return 0;
}

Vec2 into_area(const Rect& box, const Rect& area) {
  return {into_span(box.left, box.right, area.left, area.right),
          into_span(box.top, box.bottom, area.top, area.bottom)};
}

bool lies_inside(const Rect& box, const Rect& area) {
  return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
         box.bottom <= area.bottom;
}

/// Touching edges are clear.
bool meet(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The four moves that each take the box just off the zone.
std::array<Vec2, 4> moves_off(const Rect& box, const Rect& zone) {
  return {{{zone.right - box.left, 0},
           {zone.left - box.right, 0},
           {0, zone.bottom - box.top},
           {0, zone.top - box.bottom}}};
}

/// The shortest move, made of at most two moves off zones, after which the box stays inside the
/// area and meets no zone; none when there is no such move.
Vec2 off_zones(const Rect& box, const std::vector<Rect>& zones, const Rect& area) {
  const auto is_clear = [&](Vec2 move) {
    const Rect moved = box.moved(move);
    return lies_inside(moved, area) &&
           std::none_of(zones.begin(), zones.end(),
                        [&](const Rect& zone) { return meet(moved, zone); });
  };
  if (is_clear({})) return {};
  std::optional<Vec2> best;
  const auto consider = [&](Vec2 move) {
    if ((!best || length_of(move) < length_of(*best)) && is_clear(move)) best = move;
  };
  for (const Rect& first : zones) {
    if (!meet(box, first)) continue;
    for (const Vec2 move : moves_off(box, first)) {
      consider(move);
      for (const Rect& second : zones) {
        for (const Vec2 more : moves_off(box.moved(move), second)) {
          if (meet(box.moved(move), second)) consider(move + more);
        }
      }
    }
  }
  return best.value_or(Vec2{});
}

/// The move that brings a box of window pixels inside the window, and then off the zones.
Vec2 shift_off(const Game& game, const Rect& box, const std::vector<Rect>& zones) {
  const Rect area = game.state.gui_area().grown(-kMargin);
  const Vec2 shift = into_area(box, area);
  if (zones.empty()) return shift;
  std::vector<Rect> kept_off;
  kept_off.reserve(zones.size());
  for (const Rect& zone : zones) kept_off.push_back(zone.grown(kMargin));
  return shift + off_zones(box.moved(shift), kept_off, area);
}

}  // namespace

Vec2 inward_shift_in_window(const Game& game, const Rect& box, Clearance clearance) {
  if (clearance == Clearance::window) return shift_off(game, box, {});
  return shift_off(game, box, game.edge_furniture.zones());
}

Vec2 inward_shift(const Game& game, const DrawList& out, const Rect& box, Clearance clearance) {
  return inward_shift_clear_of(game, out, box, {}, clearance);
}

Vec2 inward_shift_clear_of(const Game& game, const DrawList& out, const Rect& box,
                           const std::vector<Rect>& keep_off, Clearance clearance) {
  const std::optional<Rect>& shown = out.window_area();
  if (!shown) return {};
  const Vec2 pixels_per_unit = game.state.gui_size() / shown->size();
  const auto in_window = [&](const Rect& each) {
    return Rect{(each.left - shown->left) * pixels_per_unit.x,
                (each.top - shown->top) * pixels_per_unit.y,
                (each.right - shown->left) * pixels_per_unit.x,
                (each.bottom - shown->top) * pixels_per_unit.y};
  };
  std::vector<Rect> zones;
  if (clearance == Clearance::window_and_furniture) zones = game.edge_furniture.zones();
  for (const Rect& each : keep_off) zones.push_back(in_window(each));
  return shift_off(game, in_window(box), zones) / pixels_per_unit;
}

Vec2 inward_shift_upright(const Game& game, Vec3 anchor, const Rect& box, Clearance clearance) {
  // The plane faces the camera, so its axes stay those of the window, at one scale.
  const auto on_screen = [&](Vec2 corner) {
    return game.to_view(anchor + Vec3(corner.x, 0, -corner.y));
  };
  const Vec2 top_left = on_screen(box.origin());
  const Vec2 bottom_right = on_screen({box.right, box.bottom});
  const Vec2 shown = bottom_right - top_left;
  if (shown.x <= 0 || shown.y <= 0) return {};
  // In 3D the view is the window.
  return inward_shift_in_window(game, Rect::spanning(top_left, bottom_right), clearance) *
         box.size() / shown;
}

}  // namespace radidode
