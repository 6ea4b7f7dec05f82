#pragma once

#include <span>

#include "core/ui/double_tap.h"
#include "creatures/vazud.h"
#include "services/bulletin/bulletin.h"

namespace radidode {

using Lines = std::span<const std::string_view>;

/// All that tells one visitor from another.
struct VisitorProfile {
  std::string_view name;
  BulletinMode service;
  bool (*is_due)(const LocalTime& now);
  int hat_type = 0;
  int mask_type = 0;
  Color vcolor;
  std::array<double, kAbilities.size()> levels{55, 1, 1, 1, 1};  ///< As `kAbilities` has them.
  double vflystat = 55;
  Lines chatter;
  Lines refusals;  ///< Of clothes; with none, they are ignored in silence.
};

/// A creature that is not the player's: it wanders, chatters, and opens its board on a double tap.
class Visitor : public Vazud, public DoubleTappable {
 public:
  bool answers_double_tap() const override;
  /// The introduction lets presses pass, but a visitor opens no board beneath it.
  Overlays held_back_by() const override { return Overlay::introduction; }
  Rect drawn_box() const override { return body_on_view(); }

 protected:
  explicit Visitor(const VisitorProfile& profile)
      : DoubleTappable(static_cast<GameEntity&>(*this)), profile_(profile) {}

  void create() override;
  void step() override;

 private:
  void animation_end() override { finish_action(); }
  void end_step() override;
  void draw(DrawList& out) override { draw_vazud(out); }
  void refuse_clothes() override;

  void take_profile();
  void answer_double_tap();
  void chatter();

  const VisitorProfile& profile_;
};

}  // namespace radidode
