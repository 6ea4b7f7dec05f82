#include "services/bulletin/calendar.h"

#include <cmath>

#include "core/hand/hand.h"
#include "core/ui/button.h"
#include "core/ui/style.h"

namespace radidode {
namespace {

constexpr int kWeek = 7;
constexpr std::array<std::string_view, kWeek> kInitials{"S", "M", "T", "W", "T", "F", "S"};
constexpr double kCornerRadius = 10;

// Black and red would sink into the dark page, so they get something pale to stand on.
constexpr Color kHighlight = Color::hex(0xffe28a);
constexpr Color kSticker = Color::hex(0xfffaf0);

Vec2 kept_place(const GameState& state) {
  return state.calg_x == 0 ? state.gui_size() : Vec2(state.calg_x, state.calg_y);
}

/// Within the bounds of this window. In a window too small for both bounds, the far one wins.
Vec2 held_inside(const GameState& state, Vec2 wished) {
  constexpr double kNearMargin = 128;
  constexpr Vec2 kFarMargin{320, 192};
  const double scale = Calendar::scale(state);
  const Vec2 farthest = state.gui_size() - kFarMargin * scale;
  return {std::min(std::max(wished.x, kNearMargin * scale), farthest.x),
          std::min(std::max(wished.y, kNearMargin * scale), farthest.y)};
}

/// A place kept from a larger window, or from before the phone was turned, is not squeezed against
/// the edge, where it would lie on whatever else is there: the corner takes it in.
Vec2 shown_place(const GameState& state) {
  constexpr double kNudge = 0.5;
  const Vec2 kept = kept_place(state);
  const Vec2 inside = held_inside(state, kept);
  return distance_between(kept, inside) < kNudge ? inside : held_inside(state, state.gui_size());
}

/// One month laid out in the window. Week -1 is the row of weekdays.
struct MonthPage {
  MonthPage(const GameState& state, const LocalTime& today)
      : scale(Calendar::scale(state)),
        cell(Calendar::kCell * scale),
        place(shown_place(state)),
        header(Rect::at(Calendar::corner(state), {Calendar::kWidth * scale, cell})),
        days(days_in_month(today.year, today.month)),
        blanks((static_cast<int>(today.weekday) + 5 * kWeek - (today.day - 1)) % kWeek) {}

  Vec2 centre_of(int weekday, int week) const { return place + Vec2(weekday + 1, week) * cell; }
  Vec2 centre_of(int day) const {
    const int index = blanks + day - 1;
    return centre_of(index % kWeek, index / kWeek);
  }
  /// The day whose cell holds the point, or 0 where there is none.
  int day_at(Vec2 point) const {
    const Vec2 cells = (point - place) / cell + Vec2(-0.5, 0.5);
    const int weekday = static_cast<int>(std::floor(cells.x));
    const int week = static_cast<int>(std::floor(cells.y));
    if (weekday < 0 || weekday >= kWeek || week < 0) return 0;
    const int day = week * kWeek + weekday - blanks + 1;
    return day <= days ? std::max(day, 0) : 0;
  }
  Rect sheet() const {
    Rect whole = header;
    whole.bottom = centre_of(days).y + cell / 2;
    return whole;
  }
  TextStyle ink(Color color) const {
    return TextStyle{.font = font_timers, .scale = scale, .paint = color}.centred();
  }

  double scale;
  double cell;
  Vec2 place;
  Rect header;
  int days;
  int blanks;  ///< Cells before the first day.
};

void draw_header(DrawList& out, const MonthPage& page, Weekday today, bool is_pointed_at) {
  if (is_pointed_at) out.rounded_rectangle(page.header, kCornerRadius * page.scale, kHighlight);
  for (int weekday = 0; weekday < kWeek; ++weekday) {
    const Color usual = weekday == static_cast<int>(today) ? kCyan : kWhite;
    out.text(kInitials[weekday], page.centre_of(weekday, -1),
             page.ink(is_pointed_at ? kBlack : usual));
  }
  const Rect& header = page.header;
  out.line({header.left, header.bottom}, {header.right, header.bottom}, kWhite);
}

enum class DayLook { plain, eventful, today, pointed_at };

void draw_day(DrawList& out, const MonthPage& page, int day, DayLook look) {
  constexpr std::array kInks{kWhite, kRed, kCyan, kBlack};
  const Circle mark{page.centre_of(day), 0.47 * page.cell};
  if (look == DayLook::eventful) out.disc(mark, kSticker);
  if (look == DayLook::today) out.ring(mark, kCyan, 1.5 * page.scale);
  if (look == DayLook::pointed_at) out.disc(mark, kHighlight);
  out.text(number_text(day), mark.centre, page.ink(look_up(kInks, look, kWhite)));
}

/// What the pointer is on: the grip, a day, or neither.
struct Pointing {
  bool on_grip = false;
  int day = 0;
};

/// The sheet is one control, far larger than its cells, which are too small for a fingertip.
/// So a finger that goes down on it scrubs across the days, each showing as it passes.
Pointing point_at(const Panel& panel, const MonthPage& page) {
  if (!pointer_on(panel.bulletin, page.sheet())) return {};
  const Vec2 pointer = panel.state.gui_mouse();
  if (!page.header.surrounds(pointer)) return {.day = page.day_at(pointer)};
  // A press that went down on the days does not take up the calendar on its way.
  const Switch& left = panel.game.input.left();
  const bool pressing = left.held || left.released;
  return {.on_grip = !pressing || panel.game.presses.began_in(panel.bulletin, page.header)};
}

}  // namespace

double Calendar::scale(const GameState& state) { return std::min(1.0, state.fit_scale()); }

Vec2 Calendar::corner(const GameState& state) {
  return shown_place(state) - Vec2(0, 1.5 * kCell * scale(state));
}

int Calendar::draw_calendar(Panel& panel, const LocalTime& today, const EventList& events) {
  const MonthPage page(panel.state, today);
  panel.out.rounded_rectangle(page.sheet(), kCornerRadius * page.scale, {kBlack, 0.4});

  const Pointing pointing = point_at(panel, page);
  draw_header(panel.out, page, today.weekday, pointing.on_grip);
  for (int day = 1; day <= page.days; ++day) {
    DayLook look = DayLook::plain;
    if (!events_on(events, {today.month, day}).empty()) look = DayLook::eventful;
    if (day == today.day) look = DayLook::today;
    if (day == pointing.day) look = DayLook::pointed_at;
    draw_day(panel.out, page, day, look);
  }
  drag(panel, pointing.on_grip);
  return pointing.day;
}

void Calendar::drag(Panel& panel, bool is_on_grip) {
  selected = press_of(panel.bulletin).held && (is_on_grip || selected);
  if (!selected) return;
  constexpr Vec2 kFromGrip{-kWidth / 2, kCell};
  GameState& state = panel.state;
  const Vec2 place = held_inside(state, state.gui_mouse() + kFromGrip * scale(state));
  state.calg_x = place.x;
  state.calg_y = place.y;
}

}  // namespace radidode
