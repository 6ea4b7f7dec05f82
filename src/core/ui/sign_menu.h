#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/overlay.h"
#include "core/ui/double_tap.h"

namespace radidode {

enum class Spot { top, left, right, bottom };

struct Sign {
  Spot spot = Spot::top;
  std::string_view label;
};

/// What a double tap elsewhere does to an open menu.
enum class Dismissal {
  none,
  fade,
  fade_from_first_page,
  fade_unless_alone,  ///< Also when the tap is on this thing and on another of its kind.
  at_once,
};

struct SignMenuStyle {
  Dismissal dismissal = Dismissal::fade;
  /// Besides the overlays that hold back every sign, which the press router knows.
  Overlays input_blockers;
  Overlays draw_blockers = kModalOverlays;
  bool rises = true;
};

enum class MenuPage { actions, yes_no };

/// The sign that lies at a point, if any: the thing whose menu it is, and the sign's `Spot`.
struct SignUnder {
  const GameEntity* thing = nullptr;
  int spot = 0;
};

/// The signposts that a double tap raises over a thing. The thing derives from this, passing
/// itself, and calls `menu_step` in its step and `draw_menu` in its `draw_front`.
class SignMenu : public DoubleTappable {
 public:
  int menu_open = 0;        ///< 0 is shut; the signs answer at 16.
  bool menu_close = false;  ///< It is fading out.
  MenuPage vazud_menu = MenuPage::actions;

  void close_menu() { menu_close = menu_open > 0; }

  /// Where the signs stand: over the owner, moved inward where they would leave the window.
  Vec2 sign_place() const;
  /// Asked under the signs of the Yes/No page, if anything is; the store draws it.
  virtual std::string_view question() const { return {}; }
  /// Where that question stands: it moves with the signs, and they make room for it.
  Rect question_box(const DrawList& out) const;

  /// The hand's answer to a double tap at that point of the ground.
  static void dismiss_around(const World& world, Vec2 point);
  /// The sign of a showing menu that lies at a point of the view; the nearest thing's if several.
  static SignUnder sign_at(const World& world, Vec2 point);

  bool answers_double_tap() const final;
  Overlays held_back_by() const final { return style_.input_blockers; }
  /// Unless the owner says otherwise, its picture is where a double tap finds it.
  Rect drawn_box() const override { return tap_box(); }

 protected:
  explicit SignMenu(GameEntity& owner, const SignMenuStyle& style = {})
      : DoubleTappable(owner), owner_(owner), style_(style) {}
  ~SignMenu() override = default;

  /// Both bring the owner's screen position up to date first.
  void menu_step();
  void draw_menu(DrawList& out);

  /// For `chosen`: turns to "Yes" and "No".
  void ask_to_confirm();

  /// The first page, in the order in which a release is tested.
  virtual std::vector<Sign> signs() const = 0;
  virtual void chosen(Spot spot) = 0;
  /// "Yes" was chosen.
  virtual void confirmed() {}
  /// Where a double tap finds the owner in the view; by default, its screen box.
  virtual Rect tap_box() const { return owner_.screen_box(); }
  /// Whether a double tap is meant for the owner; by default, when it is in its tap box.
  virtual bool is_tapped() const;
  /// Drawn after the signs, while they show.
  virtual void draw_notes(DrawList& /*out*/) {}

 private:
  std::vector<Sign> current_signs() const;
  void answer_double_tap();
  void answer_release();
  void advance_fade();
  bool is_out_of_reach();
  bool is_out_of_sight() const;
  void shut();

  GameEntity& owner_;
  SignMenuStyle style_;
  Vec2 sign_shift_{};  ///< Found where the signs were last drawn.
  /// Where the pointer was left when a hint's pages last showed, until it moves on.
  std::optional<Vec2> pointer_left_at_;
};

}  // namespace radidode
