/*
 * Puts together the calendar page: the date, today's events below it, and the events of the day
 * under the pointer beside the calendar. EventBoxes measures its events on construction, so that
 * the two posting functions know the full size before they choose a corner. The page is drawn and
 * its input answered in the same pass, which makes the order of calls in run matter.
 */
#include "services/bulletin/calendar_board.h"

#include <fmt/core.h>

#include "core/ui/style.h"
#include "core/ui/tutorial.h"
#include "services/bulletin/bulletin.h"

namespace radidode {
namespace {

constexpr std::array<std::string_view, 6> kTutorial{
    "This is the bulletin board,#the garden's most trusted source of news.",
    "It is also the only one.",
    "It keeps the real date and time,#and posts whatever is being celebrated today.",
    "Red days on the calendar have an event.#Point at one to read all about it.",
    "Calendar in the way?#Drag it around by its row of weekdays.",
    "Events come back every year,#so drop by now and then!",
};

// Shared by the date line and today's boxes, which keeps both centred on the same x.
constexpr double kDateX = 256;
constexpr double kPadding = 8;
constexpr Color kCork = Color::hex(0xbd8852);

std::string date_text(const LocalTime& time) {
  constexpr std::array<std::string_view, 7> kWeekdays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
  constexpr std::array<std::string_view, 12> kMonths{
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Months count from 1 and the table from 0, so month 3 reads March. Minutes are padded to two
  // digits and hours are not, as in 9:05.
  return fmt::format("{}, {} {} {}, {}:{:02}", look_up(kWeekdays, time.weekday, ""), time.day,
                     look_up(kMonths, time.month - 1, ""), time.year, time.hour, time.minute);
}

/// The boxes of one day's events, one below the other and equally wide.
class EventBoxes {
 public:
  EventBoxes(const Panel& panel, EventList events)
      : out_(panel.out),
        scale_(panel.state.capped_gui_scale()),
        events_(std::move(events)),
        name_{.font = font_stats, .scale = scale_, .paint = blend(kBlue, kCyan, 0.8)},
        lore_{.font = font6, .scale = scale_} {
    for (const CalendarEvent& event : events_) {
      const Vec2 box = size_of(event);
      // The widest box sets the width and the heights add up. Without events the size stays zero.
      size_ = {std::max(size_.x, box.x), size_.y + box.y};
    }
  }

  Vec2 size() const { return size_; }

  void draw_events(Vec2 corner, HAlign side) {
    name_.halign = lore_.halign = side;
    const Vec2 inset = Vec2(2 * kPadding, kPadding / 2) * scale_;
    // Needs HAlign to number left, centre and right as 0, 1 and 2. At scale 1, boxes 200 wide have
    // an inset of 16 and 168 between the insets, so the pen stands at 16, 100 or 184.
    const double across = inset.x + (size_.x - 2 * inset.x) * static_cast<int>(side) / 2;
    for (const CalendarEvent& event : events_) {
      const Rect box = Rect::at(corner, {size_.x, size_of(event).y});
      out_.rounded_rectangle(box, kPadding * scale_, kCork);  // Hides any writing beneath.
      out_.rounded_rectangle(box, kPadding * scale_, {kBlack, 0.7});
      out_.frame(box, kWhite, 1.5 * scale_, kPadding * scale_);
      const Vec2 pen = corner + Vec2(across, inset.y);
      out_.text(event.event_name, pen, name_);
      out_.text(event.event_lore, pen + Vec2(0, out_.measure(event.event_name, name_).y), lore_);
      // The next box starts on this one's lower edge, without a gap, as the summed height in size_
      // assumes.
      corner.y = box.bottom;
    }
  }

 private:
  Vec2 size_of(const CalendarEvent& event) const {
    const Vec2 name = out_.measure(event.event_name, name_);
    const Vec2 lore = out_.measure(event.event_lore, lore_);
    // At scale 1 this adds 32 across and 12 down. It must keep step with the inset in draw_events,
    // which takes 16 on each side and 4 above, leaving 8 below.
    return Vec2(std::max(name.x, lore.x), name.y + lore.y) + Vec2(4, 1.5) * kPadding * scale_;
  }

  DrawList& out_;
  // Must stay declared before the two styles, which read it while they are being initialised.
  double scale_;
  EventList events_;
  TextStyle name_;
  TextStyle lore_;
  Vec2 size_{};
};

void post_date(Panel& panel, const LocalTime& today) {
  constexpr Vec2 kAt{kDateX, 96};
  const TextStyle style{.font = font_stats, .scale = panel.scale, .outline = kInk};
  panel.out.text(date_text(today), kAt * panel.scale, style.centred());
}

/// Centred below the date line, unless that would push them past the window's left edge.
void post_below_date(Panel& panel, EventList events) {
  constexpr Vec2 kAt{kDateX, 164};
  EventBoxes boxes(panel, std::move(events));
  const double scale = panel.state.capped_gui_scale();
  // Half the width centres the boxes on kAt, and one calendar cell lifts them above it.
  const Vec2 to_corner{boxes.size().x / 2, Calendar::kCell * scale};
  Vec2 corner = kAt * panel.scale - to_corner;
  // At scale 1, boxes 520 wide would start at -4 and are moved to 8.
  corner.x = std::max(corner.x, kPadding * scale);
  if (boxes.size().y > 0) panel.out.readable(Rect::at(corner, boxes.size()));
  boxes.draw_events(corner, HAlign::centre);
}

/// On its right if there is room, and never outside the window.
void post_beside_calendar(Panel& panel, EventList events) {
  const GameState& state = panel.state;
  EventBoxes boxes(panel, std::move(events));
  const double gap = kPadding * state.capped_gui_scale();
  const Vec2 calendar = Calendar::corner(state);
  // The calendar has a scale of its own, so its width uses that one and the gap uses the boxes'
  // scale. With both at 1 and the calendar at 100, the boxes would start at 364, and 200 of width
  // needs a window of at least 564.
  const double on_right = calendar.x + Calendar::kWidth * Calendar::scale(state) + gap;
  const bool fits = on_right + boxes.size().x <= state.gui_width;
  // On the left the boxes end one gap before the calendar, but start no further left than 0. They
  // are level with its top unless that would take them past the window's lower edge, in which case
  // they move up.
  boxes.draw_events({fits ? on_right : std::max(calendar.x - gap - boxes.size().x, 0.0),
                     std::min(calendar.y, state.gui_height - boxes.size().y)},
                    fits ? HAlign::left : HAlign::right);
}

}  // namespace

void CalendarBoard::step(Game& game) {
  // The condition passed along holds while a bulletin in calendar mode is in the world.
  show_hint_once(game, Hint::bulletin, kTutorial, [](const Game& now) {
    return now.world.find<Bulletin>(
               [](const Bulletin& each) { return each.type == BulletinMode::calendar; }) != nullptr;
  });
}

void CalendarBoard::run(Panel& panel) {
  // Read anew on each run, so a page left open past midnight moves on to the next day.
  const LocalTime today = panel.game.host.now().local();
  panel.pin_poster({-0.05, 1.8}, 0.52);
  post_date(panel, today);
  post_below_date(panel, events_on(events_, {today.month, today.day}));
  // Putting the calendar down on the button is not a tap on it.
  if (panel.button({kRightColumn, -0.4}, "Close") && !calendar_.selected) panel.close();

  // Has to follow the button: drawing the calendar updates selected, which turns false once the
  // press is no longer held, and the check above needs the value from the frame before.
  const int pointed_day = calendar_.draw_calendar(panel, today, events_);
  // With the pointer on no day, pointed_day is 0 and the lookup is made for day 0 of the month.
  post_beside_calendar(panel, events_on(events_, {today.month, pointed_day}));
}

}  // namespace radidode
