#include "core/ui/message_box.h"

#include "core/game.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

constexpr double kDrop = 64;
constexpr double kCornerRadius = 12;
constexpr Paint kBoxPaint{kBlack, 0.3};
constexpr Color kSpeechRim = Color::hex(0x7cc8f5);

TextStyle box_text(Font font, double scale) {
  return TextStyle{.font = font, .scale = scale, .outline = kInk}.centred();
}

Rect box_around(Vec2 centre, Vec2 text_size, double scale) {
  return Rect::around(centre, {text_size.x + 32 * scale, 2 * text_size.y + 4 * scale});
}

}  // namespace

void draw_message(const Game& game, DrawList& out, Vec2 at, std::string_view text) {
  const double scale = game.state.capped_gui_scale();
  const TextStyle style = box_text(font_timers, scale);
  const Vec2 centre = at + Vec2(0, kDrop * scale);
  out.rounded_rectangle(box_around(centre, out.measure(text, style), scale), kCornerRadius * scale,
                        kBoxPaint);
  out.text(text, centre, style);
}

void draw_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text) {
  const GameState& state = game.state;
  const double scale = 1.5 * state.gui_scale();
  const bool fixed_size = game.host.platform().in_browser;
  const Vec2 fixed_text_size = Vec2(state.gui_width / 2, state.gui_height / 8) * scale;

  TextStyle style = box_text(font6, scale);
  style.max_width = std::min(state.gui_width * 0.9, fixed_size ? fixed_text_size.x : HUGE_VAL);
  const Vec2 centre = at + Vec2(0, kDrop * scale);
  const Rect box =
      box_around(centre, fixed_size ? fixed_text_size : out.measure(text, style), scale);

  const double radius = kCornerRadius * scale;
  out.rounded_rectangle(box, radius, kBoxPaint);
  out.frame(box, kSpeechRim, 2 * scale, radius);
  out.text(text, centre, style);
}

void dim_screen(const Game& game, DrawList& out) {
  out.rectangle(game.state.gui_area(), {kBlack, 0.6});
}

}  // namespace radidode
