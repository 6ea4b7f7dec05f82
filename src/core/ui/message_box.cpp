/*
 * Places and paints two kinds of rounded text box, the small hint and the larger speech box, and
 * darkens the window beneath an overlay. Both boxes take their size from box_around and hang below
 * the caller's point until inward_shift brings them into the window. Placing and painting the hint
 * are separate steps, so a caller can take the box from message_box, move it and pass it to
 * draw_message_in, as draw_message does. The tutorial functions both end in draw_speech.
 */
#include "core/ui/message_box.h"

#include <optional>

#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/keep_inside.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

constexpr double kDrop = 64;
constexpr double kCornerRadius = 12;
constexpr double kSpeechScale = 1.5;
constexpr Paint kBoxPaint{kBlack, 0.3};
constexpr Color kSpeechRim = Color::hex(0x7cc8f5);

TextStyle box_text(Font font, double scale) {
  return TextStyle{.font = font, .scale = scale, .outline = kInk}.centred();
}

// Text of 100 by 20 at scale 1 gives a box of 132 by 44: the width gains a fixed 32, while the
// height doubles the text's and gains 4.
Rect box_around(Vec2 centre, Vec2 text_size, double scale) {
  return Rect::around(centre, {text_size.x + 32 * scale, 2 * text_size.y + 4 * scale});
}

/// Without a `room` for the text, the box takes the text's own size. The box is kept inside the
/// window where it rests, and then slides.
Rect draw_speech(const Game& game, DrawList& out, Vec2 at, std::string_view text,
                 std::optional<Vec2> room, Vec2 slide) {
  const GameState& state = game.state;
  const double scale = kSpeechScale * state.fit_scale();
  const double rim = 2 * scale;
  TextStyle style = box_text(font6, scale);
  style.max_width = room ? room->x : state.gui_width * 0.9;
  Rect box =
      box_around(at + Vec2(0, kDrop * scale), room ? *room : out.measure(text, style), scale);
  // The grown box leaves room for the frame's rim. `slide` stays out of the fitting, which would
  // otherwise hold the box at the window's edge instead of letting it slide past.
  box = box.moved(inward_shift(game, out, box.grown(rim)) + slide);

  const double radius = kCornerRadius * scale;
  out.rounded_rectangle(box, radius, kBoxPaint);
  out.frame(box, kSpeechRim, rim, radius);
  out.readable(box);
  out.text(text, box.centre(), style);
  return box;
}

}  // namespace

void draw_message(const Game& game, DrawList& out, Vec2 at, std::string_view text,
                  Clearance clearance) {
  const Rect box = message_box(game, out, at, text);
  draw_message_in(game, out, box.moved(inward_shift(game, out, box, clearance)), text);
}

// Measures with the font and scale that draw_message_in paints with; if the two differed, the text
// would no longer match its box.
Rect message_box(const Game& game, const DrawList& out, Vec2 at, std::string_view text) {
  const double scale = game.state.capped_gui_scale();
  return box_around(at + Vec2(0, kDrop * scale), out.measure(text, box_text(font_timers, scale)),
                    scale);
}

void draw_message_in(const Game& game, DrawList& out, const Rect& box, std::string_view text) {
  const double scale = game.state.capped_gui_scale();
  out.rounded_rectangle(box, kCornerRadius * scale, kBoxPaint);
  out.readable(box);
  out.text(text, box.centre(), box_text(font_timers, scale));
}

Rect draw_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text, Vec2 slide) {
  if (!game.host.platform().in_browser)
    return draw_speech(game, out, at, text, std::nullopt, slide);
  // The window's size is a factor already: with the whole scale, the box would outgrow a large one.
  const GameState& state = game.state;
  const double scale = kSpeechScale * state.capped_gui_scale();
  // In a window of 800 by 600 with a capped scale of 1, the room is 600 by 112.5 and the text
  // wraps at 600. The letters still take their size from fit_scale, in draw_speech.
  return draw_speech(game, out, at, text, state.gui_size() / Vec2(2, 8) * scale, slide);
}

void draw_snug_tutorial(const Game& game, DrawList& out, Vec2 at, std::string_view text) {
  draw_speech(game, out, at, text, std::nullopt, {});
}

void dim_screen(const GameEntity& overlay, DrawList& out) {
  const Rect window = overlay.state().gui_area();
  if (!kPassThroughOverlays.has(overlay.overlay())) claim_backdrop(overlay, window);
  out.rectangle(window, {kBlack, 0.6});
}

}  // namespace radidode
