#include "store/stats_panel.h"

#include <fmt/core.h>

#include "art/store.h"
#include "core/game.h"
#include "creatures/deze.h"
#include "creatures/portrait.h"
#include "services/keyboard/keyboard.h"
#include "store/design_pixels.h"
#include "store/stat_bars.h"

namespace radidode {
namespace {

constexpr double kSlideSpeed = 15;  ///< Window pixels, like `rslime_x`.
constexpr double kSlideLength = 350;

// Both zones reach past the window, so that its very corner counts.
constexpr Rect kButtonZone{860, -1, 961, 64};
constexpr Rect kNameZone{645, -1, 961, 66.9};
constexpr Vec2 kButton{928, 32};

constexpr Rect kBox{663, -24, 944, 530};
constexpr double kCornerRadius = 18;
constexpr double kMargin = 682;

/// The frames of `spr_stat_icons`; the abilities' follow in the order of their rows.
enum class Icon { happiness, belly, agility, jump, speed, power, endurance, pencil };

struct AbilityRow {
  Ability ability;
  Icon icon;
};

constexpr std::array<AbilityRow, 5> kAbilityRows{{{kSwim, Icon::agility},
                                                  {kFly, Icon::jump},
                                                  {kRun, Icon::speed},
                                                  {kPower, Icon::power},
                                                  {kStamina, Icon::endurance}}};

/// Writes the panel's contents from the top down. Each piece slides a little further than the one
/// before, so they fan out as the panel moves.
class Sheet {
 public:
  Sheet(DrawList& out, double slide) : out_(out), slide_(slide) {}

  /// `window_scale` is how large the panel is drawn in the window.
  void heading(const VazudRecord& creature, double window_scale) {
    constexpr double kNameWidth = 180;
    constexpr Vec2 kName{32, 30};
    constexpr Vec2 kKind{32, 62};
    constexpr double kKindScale = 0.8;
    // The smallest words on the panel: in a low window they grow to the rows' size, for which
    // there is room between the name and the first row, rather than become too small to read.
    constexpr double kLeastKindHeight = 13;  ///< Window pixels.
    const double kind_scale =
        std::clamp(kLeastKindHeight / (font_stats.size * window_scale), kKindScale, kRowTextScale);
    const Vec2 corner = place(0);
    icon(Icon::pencil, corner + Vec2(0, kName.y));
    text(creature.name, corner + kName, {.scale = 1.2, .max_width = kNameWidth, .plain = true});
    text(fmt::format("{} {}", deze_a(creature.deze_type), deze_ev(creature.deze_evl)),
         corner + kKind, {.scale = kind_scale});
    fan_ += kFanStep;
  }

  void need(std::string_view label, Icon picture, double percent) {
    constexpr double kIndent = 21;  // The labels begin with two spaces.
    const Vec2 at = next_place(y_);
    icon(picture, at);
    text(label, at + Vec2(kIndent, 0), {.scale = kRowTextScale});
    draw_stat_bar(out_, spr_health_bar, next_place(y_ + kBarDrop), percent);
    y_ += kRowPitch;
  }

  void ability(const AbilityRow& row, const VazudRecord& creature) {
    constexpr double kIndent = 32;
    constexpr double kLevelWidth = 80;
    const Ability& ability = row.ability;
    const Vec2 at = next_place(y_);
    icon(row.icon, at);
    text(ability.label, at + Vec2(kIndent, 0), {.scale = kRowTextScale});
    text("Lv" + number_text(creature.*ability.level), next_place(y_) + Vec2(kStatBarSize.x, 0),
         {.scale = kRowTextScale, .halign = HAlign::right, .max_width = kLevelWidth});
    const Vec2 bar = next_place(y_ + kBarDrop);
    draw_stat_bar(out_, spr_stat_bar, bar, creature.*ability.progress);
    draw_lifetime_line(out_, bar, creature.*ability.points);
    y_ += kRowPitch;
  }

 private:
  static constexpr double kFanStep = 0.1;
  static constexpr double kRowPitch = 61;
  static constexpr double kBarDrop = 15;
  static constexpr double kRowTextScale = 0.88;

  Vec2 place(double y) const { return {kMargin + slide_ * fan_, y}; }
  Vec2 next_place(double y) {
    fan_ += kFanStep;
    return place(y);
  }

  void icon(Icon which, Vec2 left_middle) {
    constexpr Vec2 kHalfWidth{14, 0};
    out_.sprite(spr_stat_icons, left_middle + kHalfWidth, {.frame = 1.0 * static_cast<int>(which)});
  }

  void text(std::string_view words, Vec2 at, TextStyle style) {
    style.font = font_stats;
    style.valign = VAlign::middle;
    style.shadow = TextShadow{{2, -1.8}};
    out_.text(words, at, style);
  }

  DrawList& out_;
  double slide_;
  double fan_ = 2;
  double y_ = 104;  ///< The middle of the next row's label.
};

void draw_panel(DrawList& out, const VazudRecord& creature, double slide, double window_scale) {
  if (slide >= kSlideLength) return;
  const Rect box = kBox.moved({slide, 0});
  out.rounded_rectangle(box, kCornerRadius, {kBlack, 0.6});
  out.frame(box, kWhite, 2, kCornerRadius);

  Sheet sheet(out, slide);
  sheet.heading(creature, window_scale);
  sheet.need("  Happiness", Icon::happiness, creature.vmood);
  sheet.need("  Belly", Icon::belly, creature.vbelly);
  for (const AbilityRow& row : kAbilityRows) sheet.ability(row, creature);
}

void slide_panel(Deze& creature, const GameState& state) {
  if (state.vsout) {
    if (creature.rslime_x > 0) creature.rslime_x -= kSlideSpeed;
  } else if (creature.rslime_x < kSlideLength * panel_scale(state)) {
    creature.rslime_x += kSlideSpeed;
  }
}

void answer_pointer(const GameEntity& owner, const Deze& creature) {
  const Switch& left = press_of(owner);
  const Vec2 origin = right_aligned(owner.state());
  bool& vsout = owner.state().vsout;
  // The button lies over the name strip, so it is claimed after it: a press that opened the
  // panel renames nothing. The keyboard holds back the name, so that one keyboard comes at a
  // time, but the button still closes the panel under it; both answer under the introduction.
  const bool on_name = creature.rslime_x <= 0 &&
                       pointer_on_zone(owner, kNameZone.moved(origin), Overlay::introduction);
  constexpr Overlays kSeenPast{Overlay::keyboard, Overlay::introduction};
  if (pointer_on_zone(owner, kButtonZone.moved(origin), kSeenPast) && left.pressed) vsout = !vsout;
  if (on_name && left.released) owner.world().spawn<Keyboard>({});
}

}  // namespace

Rect stats_button_area(const GameState& state) {
  return kButtonZone.moved(right_aligned(state)).scaled(panel_scale(state));
}

void name_stats_button(const GameEntity& owner) {
  owner.game().edge_furniture.add(stats_button_area(owner.state()));
}

void run_stats_panel(const GameEntity& owner, DrawList& out) {
  Deze* selected = nullptr;
  for (Deze& creature : owner.world().all<Deze>()) {
    slide_panel(creature, owner.state());
    if (creature.sss) selected = &creature;
  }
  if (selected == nullptr) return;

  selected->checkev();
  answer_pointer(owner, *selected);
  const DrawList::Scope scope = in_design_pixels(out, owner.state(), right_aligned(owner.state()));
  // The keyboard and a hint take the panel's place; the button stays, and closes it.
  if (!owner.game().is_open({Overlay::keyboard, Overlay::tutorial})) {
    const double slide = selected->rslime_x / panel_scale(owner.state());
    if (slide < kSlideLength) {
      const Rect box = kBox.moved({slide, 0}).moved(right_aligned(owner.state()));
      // The corner icon and the chooser show through the panel, and answer there.
      claim_backdrop(owner, box.scaled(panel_scale(owner.state())));
    }
    draw_panel(out, *selected, slide, panel_scale(owner.state()));
  }
  out.sprite(spr_stats_button, kButton);
}

}  // namespace radidode
