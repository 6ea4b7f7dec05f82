#include "core/ui/turn_prompt.h"

#include <cmath>
#include <numbers>

#include "art/common.h"
#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

/// Below this the design screen's smallest words fall under about 12 pixels.
constexpr double kLeastWidth = 720;
/// A phone's width, at which the prompt is laid out.
constexpr double kPhoneWidth = 390;
/// How far it shrinks and grows with the window.
constexpr double kSmallest = 0.8;
constexpr double kLargest = 1.6;
/// From the window's middle, at the phone's width: the picture above, the words below.
constexpr Vec2 kPictureLift{0, 40};
constexpr Vec2 kWordsDrop{0, 110};
/// The share of the window that the words may fill.
constexpr double kWordsWidth = 0.9;
/// The picture lies on its side at the end of each turn.
constexpr double kQuarterTurn = 90;

}  // namespace

bool wants_turning(const Platform& platform, Vec2 window) {
  // A desktop window keeps the shape that the player dragged it to.
  return !platform.is_desktop() && window.y > window.x && window.x < kLeastWidth;
}

double TurnPrompt::turn() const {
  constexpr int kHold = 50, kTurn = 40;
  constexpr int kHalf = kHold + kTurn;
  // Each half of the cycle holds still, then turns: over, and in the second half back.
  const int at = age_ % (2 * kHalf);
  const double moved = std::clamp(static_cast<double>(at % kHalf - kHold) / kTurn, 0.0, 1.0);
  const double eased = (1 - std::cos(moved * std::numbers::pi)) / 2;
  return kQuarterTurn * (at < kHalf ? eased : 1 - eased);
}

void TurnPrompt::draw_gui(DrawList& out) {
  const GameState& state = this->state();
  const Rect window = state.gui_area();
  const double size = std::clamp(state.gui_width / kPhoneWidth, kSmallest, kLargest);
  out.rectangle(window, kInk);
  out.sprite(spr_turn_phone, window.centre() - kPictureLift * size,
             {.scale = Vec2(size), .angle = turn()});
  const TextStyle words{
      .font = font_stats, .scale = size, .max_width = window.width() * kWordsWidth};
  out.text("Turn your phone sideways", window.centre() + kWordsDrop * size, words.centred());

  const bool tapped = pointer_on(*this, window) && input().left().released;
  if (tapped && game().host.platform().in_browser) game().host.window().set_full_screen(true);
}

void follow_the_turn(Game& game) {
  const bool wanted = wants_turning(game.host.platform(), game.state.gui_size());
  if (wanted == game.is_open(Overlay::turn_prompt)) return;
  if (wanted) {
    game.world.spawn<TurnPrompt>({});
  } else {
    game.close(Overlay::turn_prompt);
  }
}

}  // namespace radidode
