/*
 * Draws paged hints over a dimmed screen and queues them so that one set shows at a time.
 * show_hint_once spawns a ShowTutorial, or hands the hint to the PagedOverlay already open; when
 * that one is destroyed, it puts each waiting hint through show_hint_once again, in order of
 * arrival. A hint is marked as shown only as its pages open, so one that waits or is dropped can
 * still be offered later.
 */
#include "core/ui/tutorial.h"

#include <algorithm>

#include "core/game.h"
#include "core/ui/button.h"
#include "core/ui/message_box.h"
#include "core/ui/style.h"

namespace radidode {

void PagedOverlay::draw_gui(DrawList& out) {
  constexpr double kSlideSpeed = 50;
  // Runs once per draw: from 600 at 50 each, a page settles on its 12th draw.
  slide_left_ = std::max(slide_left_ - kSlideSpeed, 0.0);
  dim_screen(*this, out);

  const Vec2 window = state().gui_size();
  const Vec2 rest{window.x / 2, window.y / 4};
  const std::string_view current = page(tutorial_currentmessage);
  // The pages take the presses on them; all others pass to what lies beneath.
  claim_area(*this, draw_tutorial(game(), out, rest, current, {-slide_left_, 0}));
  // Page 1 has nothing before it to slide out; page(0) would read before the table.
  if (slide_left_ > 0 && tutorial_currentmessage > 1) {
    const double gone = kSlideLength - slide_left_ + 2 * out.measure(current, {.font = font6}).x;
    claim_area(*this,
               draw_tutorial(game(), out, rest, page(tutorial_currentmessage - 1), {gone, 0}));
  }

  const bool is_last = tutorial_currentmessage >= tutorial_totalmessages();
  const Button button{.at = {window.x - kButtonSize.x / 1.5 * button_scale(), window.y * 5 / 6},
                      .text = is_last ? "Close" : "Next",
                      .scale = button_scale()};
  if (!button_clicked(*this, out, button)) return;
  if (is_last) return destroy();
  ++tutorial_currentmessage;
  slide_left_ = kSlideLength;
}

double ShowTutorial::button_scale() const {
  // A short window shrinks it too, or its bottom edge is cut off.
  const double usual = state().gui_scale() < 1 ? state().gui_scale() : kButtonScale;
  return std::min(usual, state().fit_scale());
}

// Compares only the hint, so a repeated request leaves the first one's pages and test in place.
void PagedOverlay::hold_back(const WaitingHint& hint) {
  const bool waits =
      std::any_of(waiting_.begin(), waiting_.end(),
                  [&hint](const WaitingHint& each) { return each.hint == hint.hint; });
  if (!waits) waiting_.push_back(hint);
}

void PagedOverlay::destroyed() {
  for (const WaitingHint& hint : waiting_)
    show_hint_once(game(), hint.hint, hint.pages, hint.still_there);
}

void show_hint_once(Game& game, Hint hint, Pages pages, StillThere still_there) {
  if (game.state.shown(hint) || !still_there(game)) return;
  if (PagedOverlay* showing = game.world.first<PagedOverlay>()) {
    return showing->hold_back({hint, pages, still_there});
  }
  game.state.shown(hint) = true;
  game.world.spawn<ShowTutorial>({}, pages);
}

void show_stats_hint_once(Game& game, StillThere still_there) {
  // Static, because Pages only points at the table and the overlay still reads it after this call
  // returns.
  static constexpr std::array<std::string_view, 5> kPages{
      "Welcome to your Vazud's stats menu!",
      "It knows all sorts of things about your Vazud,#some of which your Vazud does not.",
      "Here are most of its stats and levels,#and how far it has come#toward the next level.",
      "Not a fan of the name?#Tap it to choose another.",
      "When you are done, tap the keyboard's Enter key,#or the stats button in the corner.",
  };
  show_hint_once(game, Hint::stats_panel, kPages, still_there);
}

}  // namespace radidode
