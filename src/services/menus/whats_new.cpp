/*
 * Places and draws the changelog in two calls: the first measures the words, and the second takes
 * that rectangle back and draws them in it. Both build their style from the words' left edge, so
 * the text wraps as it was measured.
 */
#include "services/menus/whats_new.h"

namespace radidode {
namespace {

constexpr std::string_view kChangelog =
    "Freshly sprouted in v1.2.10:#"
    "- New tiles from the builder#"
    "- New art for Vazud and fruit#"
    "- New shaders, for extra wobble#"
    "- Bugs moved to the compost";

constexpr double kMargin = 48;

double news_scale(const GameState& state) {
  return (state.fit_scale() < 1 ? state.fit_scale() : 0.75) + 0.25;
}

TextStyle news_style(const GameState& state, double left) {
  // The type keeps its share of a large window, and its lines their room in a small one.
  constexpr double kLeastSpacingScale = 0.75;
  // At a fit of 1.5 the font is 36 and the line spacing 72. At 0.5 the font stays at 24 and the
  // spacing stops at 36.
  return {.font = {24 * std::max(state.fit_scale(), 1.0)},
          .scale = news_scale(state),
          .line_spacing = 48 * std::max(state.fit_scale(), kLeastSpacingScale),
          .max_width = state.gui_width - left - kMargin,
          .shadow = TextShadow{{-2, -2}, {kGrey, 0.5}}};
}

}  // namespace

Rect whats_new_words(const GameState& state, const DrawList& out, Vec2 at) {
  const Vec2 corner = at * news_scale(state);
  return Rect::at(corner, out.measure(kChangelog, news_style(state, corner.x)));
}

void draw_whats_new(const GameState& state, DrawList& out, const Rect& words, Breath breath) {
  // Breathing moves only the band's sides: a left breath of 1.5 puts that edge 72 pixels from the
  // words, which stay still.
  out.rectangle({words.left - kMargin * breath.left, 0, words.right + kMargin * breath.right,
                 state.gui_height},
                {kBlack, 0.3});
  out.text(kChangelog, words.origin(), news_style(state, words.left));
}

}  // namespace radidode
