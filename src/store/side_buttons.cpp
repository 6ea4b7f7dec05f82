/*
 * Finds, reports and draws the three buttons at the left edge, all from one table, so a button's
 * look and its hit zone cannot drift apart. Zones are kept in design pixels: they are scaled to
 * the window for pointer tests and for the edge furniture, but drawn as they stand. The label for
 * the hand's mode is drawn apart from the table.
 */
#include "store/side_buttons.h"

#include "art/store.h"
#include "core/game.h"
#include "engine/input.h"
#include "store/design_pixels.h"

namespace radidode {
namespace {

struct Face {
  SideButton button;
  std::string_view label;
  Sprite icon;
  Rect zone;
};

constexpr std::array<Face, 3> kFaces{{
    {SideButton::store, "Store", spr_icon_store, {0, 16, 150, 116}},
    {SideButton::backpack, "Backpack", spr_icon_backpack, {0, 132, 150, 232}},
    {SideButton::whistle, "Whistle", spr_icon_whistle, {0, 248, 150, 348}},
}};

}  // namespace

std::optional<SideButton> side_button_under_pointer(const GameEntity& owner) {
  // The zones are 100 high with gaps of 16 between them, so at most one can hold the pointer and
  // the order of the table does not matter.
  for (const Face& face : kFaces) {
    const Rect zone = face.zone.scaled(panel_scale(owner.state()));
    if (pointer_on(owner, zone, {}, control_key(face.label))) return face.button;
  }
  return std::nullopt;
}

void name_side_buttons(const GameEntity& owner) {
  for (const Face& face : kFaces) {
    owner.game().edge_furniture.add(face.zone.scaled(panel_scale(owner.state())));
  }
}

void draw_side_buttons(const GameEntity& owner, DrawList& out) {
  constexpr Vec2 kIcon{0, -15};
  constexpr Vec2 kLabel{0, 25};
  constexpr double kLabelWidth = 110;
  // A button under the pointer grows a little, and shrinks instead while the press is held.
  const double hovered_scale = press_of(owner).held ? 0.96 : 1.05;
  const std::optional<SideButton> hovered = side_button_under_pointer(owner);

  for (const Face& face : kFaces) {
    // With no button hovered the optional is empty and equals no face, so all keep scale 1.
    const double scale = face.button == hovered ? hovered_scale : 1;
    const Vec2 centre = face.zone.centre();
    out.sprite(spr_side_button, centre, {.scale = Vec2(scale)});
    // The offset is scaled with the button so that the icon keeps its place on it: at 1.05 it sits
    // 15.75 above the centre instead of 15.
    out.sprite(face.icon, centre + kIcon * scale, {.scale = Vec2(scale * 0.92)});
    TextStyle label = caption_style(kLabelWidth);
    label.scale = scale;
    out.text(face.label, centre + kLabel * scale, label);
  }
}

void draw_hand_mode(DrawList& out, HandMode mode) {
  static constexpr std::array<std::string_view, 3> kLabels{"Selection", "Pet/Swipe Mode",
                                                           "Kick Mode"};
  constexpr Vec2 kIcon{kDesignSize.x - 256, 98};
  constexpr Vec2 kLabel{kIcon.x, 130};
  constexpr Paint kFaint{kWhite, 0.7};
  if (mode == HandMode::normal) return;

  // Counted from the first mode that has a label, so the modes from selection on must keep the
  // order of both the labels and the sprite's frames.
  const int index = static_cast<int>(mode) - static_cast<int>(HandMode::selection);
  out.sprite(spr_hand_modes, kIcon, {.frame = 1.0 * index, .paint = kFaint});
  out.text(kLabels.at(index), kLabel,
           {.font = font_timers, .paint = kFaint, .halign = HAlign::centre, .outline = kInk});
}

}  // namespace radidode
