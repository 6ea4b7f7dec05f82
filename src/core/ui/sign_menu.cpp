/*
 * Runs a menu of signs around a thing: a double tap opens it, a release on a sign answers it, and
 * it fades in and out as it is drawn. `menu_open` ties the steps together: 0 is closed, menu_step
 * raises it to 1, and draw_menu counts it up to 16, or down once `menu_close` is set. draw_menu
 * also stores `sign_shift_`, the move that keeps the signs inside the window, and sign_at and
 * answer_release test the pointer against the place it gives. The double tap's target and the
 * press's owner must be settled before menu_step reads them.
 */
#include "core/ui/sign_menu.h"

#include <cmath>
#include <numbers>

#include "art/common.h"
#include "core/game.h"
#include "core/ui/keep_inside.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

// Counted in draws. menu_step takes releases at this value alone, so a menu that is still opening
// answers none.
constexpr int kFullyOpen = 16;
constexpr double kOpaqueFrom = 14;
constexpr double kSignHeight = 97;
constexpr double kWidestLabel = 96;
constexpr double kPointerReach = 256;
constexpr Color kLabelOutline = Color::hex(0x4a2a12);

/// Relative to the owner's screen position, before the rise.
struct SpotLayout {
  Vec2 foot{};
  double tilt = 0;
  Vec2 label{};
  double label_tilt = 0;
  Rect hit_box;
};

SpotLayout layout_of(Spot spot, Vec2 owner_size) {
  const double half_width = owner_size.x / 2;
  const double top = -owner_size.y / 2;
  if (spot == Spot::top) {
    return {.foot = {0, top},
            .label = {0, top - 64},
            .hit_box = {-half_width, top - kSignHeight, half_width, top}};
  }
  if (spot == Spot::bottom) {
    return {.foot = {0, -top - kSignHeight / 2},
            .tilt = 180,
            .label = {0, -top + 8.75},
            .hit_box = {-half_width, owner_size.y - kSignHeight, half_width, owner_size.y}};
  }
  // However narrow the owner, the box reaches the label.
  const double side = spot == Spot::left ? -1 : 1;
  const Vec2 foot{90 * side, top + 50};
  // For an owner 60 wide and 100 high, the left foot is at (-90, 0) and its label at (-138, -48).
  // Half the width would end the box at -120, short of the label's centre; 64 carries it to -154.
  const double reach = std::max(half_width, 64.0);
  return {.foot = foot,
          .tilt = -45 * side,
          .label = foot + Vec2(48 * side, -48),
          .label_tilt = -45 * side,
          .hit_box = {foot.x - reach, foot.y - kSignHeight, foot.x + reach, foot.y}};
}

TextStyle label_style(const SpotLayout& layout, Paint paint) {
  return TextStyle{.font = font_timers,
                   .paint = paint,
                   .angle = layout.label_tilt,
                   .line_spacing = font_timers.size,
                   .max_width = kWidestLabel,
                   .outline = kLabelOutline}
      .centred();
}

Rect united(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

/// What a picture turned about its origin covers.
Rect turned_extent(const SpriteInfo& picture, double angle) {
  // Positive angles turn counterclockwise, with y running down: at 45 degrees the point (0, -97)
  // goes to about (-69, -69).
  const double radians = angle * std::numbers::pi / 180;
  const double c = std::cos(radians);
  const double s = std::sin(radians);
  const Rect flat = Rect::at(-picture.origin, picture.size);
  // Starts inside out, so that the first corner sets all four sides.
  Rect extent{1e9, 1e9, -1e9, -1e9};
  for (const Vec2 corner : {flat.origin(), Vec2(flat.right, flat.top), Vec2(flat.left, flat.bottom),
                            Vec2(flat.right, flat.bottom)}) {
    const Vec2 turned{corner.x * c + corner.y * s, -corner.x * s + corner.y * c};
    extent = {std::min(extent.left, turned.x), std::min(extent.top, turned.y),
              std::max(extent.right, turned.x), std::max(extent.bottom, turned.y)};
  }
  return extent;
}

/// What the signs cover, at any rise, about the owner's screen position.
Rect signs_extent(const DrawList& out, const std::vector<Sign>& signs, Vec2 owner_size,
                  double rise) {
  std::optional<Rect> extent;
  const auto add = [&extent](const Rect& part) { extent = extent ? united(*extent, part) : part; };
  for (const Sign& sign : signs) {
    const SpotLayout layout = layout_of(sign.spot, owner_size);
    // Added without the rise, because sign_at and answer_release test the hit boxes without it
    // too.
    add(layout.hit_box);
    add(turned_extent(out.atlas()[s_MenuSign], layout.tilt).moved(layout.foot + Vec2(0, rise)));
    const Vec2 label = out.measure(sign.label, label_style(layout, kWhite));
    // A tilted label takes the room of its turned box.
    const Vec2 room = layout.label_tilt == 0 ? label : Vec2((label.x + label.y) / std::sqrt(2.0));
    add(Rect::around(layout.label + Vec2(0, rise), room));
  }
  return extent.value_or(Rect{});
}

/// Whether a press at that point of the window would be the scene's own, as the player sees it.
bool is_world_at(const Game& game, Vec2 pixel) {
  // Signs are looked up in view coordinates but claims in window pixels, so the point is converted
  // for sign_at alone.
  const bool on_sign = SignMenu::sign_at(game.world, game.window_to_view(pixel)).thing != nullptr;
  return game.presses.owner_at(pixel, game.topmost_overlay(), on_sign) == PressOwner::world;
}

}  // namespace

void SignMenu::dismiss_around(const World& world, Vec2 point) {
  const auto is_under = [point](const SignMenu& menu) {
    return menu.owner_.centred_box().surrounds(point);
  };
  // Counted in a pass of its own, since the closing pass needs the total: one such menu under the
  // point stays, but two both close.
  int rivals_under = 0;
  for (const SignMenu& menu : world.all<SignMenu>()) {
    if (menu.style_.dismissal == Dismissal::fade_unless_alone && is_under(menu)) ++rivals_under;
  }
  for (SignMenu& menu : world.all<SignMenu>()) {
    const Dismissal dismissal = menu.style_.dismissal;
    // The `at_once` kind is shut by answer_double_tap instead.
    if (dismissal == Dismissal::none || dismissal == Dismissal::at_once) continue;
    if (is_under(menu) && (dismissal != Dismissal::fade_unless_alone || rivals_under == 1))
      continue;
    menu.close_menu();
    if (dismissal == Dismissal::fade_from_first_page) menu.vazud_menu = MenuPage::actions;
  }
}

SignUnder SignMenu::sign_at(const World& world, Vec2 point) {
  SignUnder found;
  double nearest = 0;
  for (const SignMenu& menu : world.all<SignMenu>()) {
    const bool showing = menu.menu_open > 0 && !menu.menu_close;
    if (!showing || menu.owner_.game().is_open(menu.style_.input_blockers)) continue;
    const Vec2 from_owner = point - menu.sign_place();
    const double gap = length_of(from_owner);
    // Where signs of two menus overlap, the menu whose place is nearer the point wins; at equal
    // distance the one found first stays.
    if (found.thing != nullptr && gap >= nearest) continue;
    for (const Sign& sign : menu.current_signs()) {
      if (!layout_of(sign.spot, menu.owner_.size()).hit_box.surrounds(from_owner)) continue;
      found = {&menu.owner_, static_cast<int>(sign.spot)};
      nearest = gap;
      break;
    }
  }
  return found;
}

bool SignMenu::answers_double_tap() const { return is_tapped(); }

void SignMenu::menu_step() {
  owner_.update_screen_position();
  const Game& game = owner_.game();
  if (!game.state.doubletapped && menu_open == 0) return;
  if (game.is_open(style_.input_blockers)) return;
  if (game.state.doubletapped) answer_double_tap();
  if (menu_open == kFullyOpen && game.input.left().released) answer_release();
}

// Moves the fade on as well as drawing, so a second call in one frame would double its speed.
// While a draw blocker is open, the fade stands still.
void SignMenu::draw_menu(DrawList& out) {
  if (menu_open == 0 || owner_.game().is_open(style_.draw_blockers)) return;
  owner_.update_screen_position();
  advance_fade();
  // advance_fade may just have shut the menu.
  if (menu_open == 0) return;

  const Paint paint{kWhite, std::min(menu_open / kOpaqueFrom, 1.0)};
  const std::vector<Sign> shown = current_signs();
  // The signs are fitted at their final rise of 14, not the current one, so the shift does not
  // follow the rise. The signs themselves are first drawn at 28 and move up to 14.
  const double full_rise = style_.rises ? 30 - kFullyOpen : 0;
  Rect extent = signs_extent(out, shown, owner_.size(), full_rise).moved(owner_.screen_position());
  // Measured from the unshifted owner, as the signs are, so that one shift serves both.
  // question_box gives the same box with the shift applied.
  if (vazud_menu == MenuPage::yes_no && !question().empty()) {
    extent = united(extent, message_box(owner_.game(), out, owner_.screen_position(), question()));
  }
  sign_shift_ = inward_shift(owner_.game(), out, extent, Clearance::window_and_furniture);
  const Vec2 base = sign_place() + Vec2(0, style_.rises ? 30 - menu_open : 0);
  for (const Sign& sign : shown) {
    const SpotLayout layout = layout_of(sign.spot, owner_.size());
    out.sprite(s_MenuSign, base + layout.foot, {.angle = layout.tilt, .paint = paint});
    out.text(sign.label, base + layout.label, label_style(layout, paint));
  }
  draw_notes(out);
}

Vec2 SignMenu::sign_place() const { return owner_.screen_position() + sign_shift_; }

Rect SignMenu::question_box(const DrawList& out) const {
  return message_box(owner_.game(), out, sign_place(), question());
}

void SignMenu::ask_to_confirm() {
  vazud_menu = MenuPage::yes_no;
  owner_.game().presses.set_control_touch_scheme(HandMode::normal);
}

bool SignMenu::is_tapped() const { return tap_box().surrounds(owner_.game().view_pointer()); }

std::vector<Sign> SignMenu::current_signs() const {
  if (vazud_menu == MenuPage::actions) return signs();
  return {{Spot::left, "Yes"}, {Spot::right, "No"}};
}

void SignMenu::answer_double_tap() {
  // For the target, a double tap opens a closed menu and closes an open one. For the others, it
  // shuts those of the `at_once` kind without a fade and leaves the rest to dismiss_around.
  if (!is_double_tap_target()) {
    if (style_.dismissal == Dismissal::at_once) shut();
  } else if (menu_open == 0) {
    menu_open = 1;
  } else {
    close_menu();
  }
}

void SignMenu::answer_release() {
  const Vec2 pointer = owner_.game().view_pointer() - sign_place();
  const PressRouter& presses = owner_.game().presses;
  for (const Sign& sign : current_signs()) {
    // A press answers the one sign it went down on, if it comes up there too.
    if (!presses.is_on_sign(owner_, static_cast<int>(sign.spot))) continue;
    // A press that comes up off its sign chooses nothing, and the menu stays open.
    if (!layout_of(sign.spot, owner_.size()).hit_box.surrounds(pointer)) return;
    if (vazud_menu == MenuPage::actions) return chosen(sign.spot);
    close_menu();
    if (sign.spot == Spot::left) {
      // Set before confirmed() runs, so that a page chosen in there is not overwritten. After "No"
      // the page is left as it is until shut resets it.
      vazud_menu = MenuPage::actions;
      confirmed();
    }
    return;
  }
}

void SignMenu::advance_fade() {
  if (is_out_of_reach()) close_menu();
  menu_open = std::min(menu_open + 1, kFullyOpen);
  // The step up above comes first, so closing loses one a draw, except that a full menu drops from
  // 16 to 14. It then passes 13, 12 and so on, and shuts on the fifteenth draw.
  if (menu_close && (menu_open -= 2) < 1) shut();
}

bool SignMenu::is_out_of_reach() {
  const Game& game = owner_.game();
  // Signs over a thing that has gone from sight would act on what the player cannot see.
  if (is_out_of_sight()) return true;
  // Only the world's pointer counts: reaching for a button or a hint leaves the menu be. While a
  // hint's pages show, the pointer is on its way to them, wherever it is; once they have gone, it
  // still rests on their button until it moves.
  const Vec2 pointer = game.input.pointer();
  if (game.is_open(Overlay::tutorial)) {
    pointer_left_at_ = pointer;
    return false;
  }
  if (!is_world_at(game, pointer)) return false;
  if (pointer_left_at_ == pointer) return false;
  // The pointer has moved since the hint closed, so the remembered spot no longer excuses it.
  pointer_left_at_.reset();
  // A square, not a circle: a pointer 250 across and 250 down from the owner is still within
  // reach, though about 354 away.
  const Rect reach = Rect::around(owner_.screen_position(), Vec2(2 * kPointerReach));
  return !reach.surrounds(game.window_to_view(pointer));
}

bool SignMenu::is_out_of_sight() const {
  const Rect& view = owner_.world().view;
  return !tap_box().overlaps(view) && !drawn_box().overlaps(view);
}

// Clearing `menu_close` matters for the next opening: left set, it would take the count from 1 to
// 2 and back to 0 in the first draw. Resetting the page makes that opening start with the actions.
void SignMenu::shut() {
  menu_open = 0;
  menu_close = false;
  vazud_menu = MenuPage::actions;
}

}  // namespace radidode
