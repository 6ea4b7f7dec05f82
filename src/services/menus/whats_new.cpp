#include "services/menus/whats_new.h"

namespace radidode {
namespace {

constexpr std::string_view kChangelog =
    "Freshly sprouted in v1.2.10:#"
    "- New tiles from the builder#"
    "- New art for Vazud and fruit#"
    "- New shaders, for extra wobble#"
    "- Bugs moved to the compost";

}  // namespace

void draw_whats_new(const GameState& state, DrawList& out, Vec2 at, Breath breath) {
  constexpr double kMargin = 48;
  const double scale = (state.fit_scale() < 1 ? state.fit_scale() : 0.75) + 0.25;
  const Vec2 corner = at * scale;
  // The type keeps its share of a large window.
  const TextStyle style{.font = {24 * std::max(state.fit_scale(), 1.0)},
                        .scale = scale,
                        .line_spacing = 48 * state.fit_scale(),
                        .max_width = state.gui_width - corner.x - kMargin,
                        .shadow = TextShadow{{-2, -2}, {kGrey, 0.5}}};
  const double right = corner.x + out.measure(kChangelog, style).x;
  out.rectangle(
      {corner.x - kMargin * breath.left, 0, right + kMargin * breath.right, state.gui_height},
      {kBlack, 0.3});
  out.text(kChangelog, corner, style);
}

}  // namespace radidode
