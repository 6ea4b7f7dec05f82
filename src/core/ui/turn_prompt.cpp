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
/// The window's picture is lower than the phone's, so it stands as near the words.
constexpr Vec2 kWindowLift{0, 10};
constexpr Vec2 kWordsDrop{0, 110};
/// The share of the window that the words may fill.
constexpr double kWordsWidth = 0.9;
/// The phone lies on its side at the end of each turn.
constexpr double kQuarterTurn = 90;
/// The window stretches from this share of its width to the whole.
constexpr double kNarrowest = 0.7;

bool turns_in_the_hand(const Platform& platform) {
  return platform.is_phone() || platform.system == System::tizen || platform.touch_screen;
}

}  // namespace

bool wants_turning(const Platform& platform, Vec2 window) {
  // A desktop window keeps the shape that the player dragged it to.
  return !platform.is_desktop() && window.y > window.x && window.x < kLeastWidth;
}

std::string_view turn_prompt_words(const Platform& platform) {
  return turns_in_the_hand(platform) ? "Turn your phone sideways" : "Widen the window to play";
}

double TurnPrompt::swing() const {
  constexpr int kHold = 50, kTurn = 40;
  constexpr int kHalf = kHold + kTurn;
  // Each half of the cycle holds still, then turns: over, and in the second half back.
  const int at = age_ % (2 * kHalf);
  const double moved = std::clamp(static_cast<double>(at % kHalf - kHold) / kTurn, 0.0, 1.0);
  const double eased = (1 - std::cos(moved * std::numbers::pi)) / 2;
  return at < kHalf ? eased : 1 - eased;
}

void TurnPrompt::draw_gui(DrawList& out) {
  const GameState& state = this->state();
  const Rect window = state.gui_area();
  const double size = std::clamp(state.gui_width / kPhoneWidth, kSmallest, kLargest);
  const Platform& platform = game().host.platform();
  out.rectangle(window, kInk);
  if (turns_in_the_hand(platform)) {
    out.sprite(spr_turn_phone, window.centre() - kPictureLift * size,
               {.scale = Vec2(size), .angle = kQuarterTurn * swing()});
  } else {
    const double stretch = kNarrowest + (1 - kNarrowest) * swing();
    out.sprite(spr_widen_window, window.centre() - kWindowLift * size,
               {.scale = {size * stretch, size}});
  }
  const TextStyle words{
      .font = font_stats, .scale = size, .max_width = window.width() * kWordsWidth};
  out.text(turn_prompt_words(platform), window.centre() + kWordsDrop * size, words.centred());

  // A desktop's full screen lies on its side too.
  const bool tapped = pointer_on(*this, window) && input().left().released;
  if (tapped && platform.in_browser) game().host.window().set_full_screen(true);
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
